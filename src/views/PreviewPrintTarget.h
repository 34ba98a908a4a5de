// The print preview's target: the printer measures every page, in the
// orientation the page prints in, but nothing reaches it; each page is drawn
// as an image of its whole sheet at the preview's scale, with the printer's
// layout for that page, so the preview shows the pages printing would make.
#pragma once

#include "views/PainterPrintTarget.h"

#include <QImage>
#include <QPageLayout>

#include <memory>
#include <vector>

class QPrinter;

class CPreviewPrintTarget : public CPainterPrintTarget {
public:
    struct Page {
        QPageLayout layout;
        int resolution = 0; // printer pixels per inch
        QImage sheet;       // the whole sheet, paper margins included
    };

    // sheetLength: the longer side of a sheet in device-independent screen
    // pixels; pixelRatio: screen pixels to each of those.
    CPreviewPrintTarget(QPrinter& printer, bool colour, int sheetLength, double pixelRatio);
    ~CPreviewPrintTarget() override;

    // The pages drawn so far; complete once the job has finished.
    const std::vector<std::shared_ptr<Page>>& Pages() const { return m_pages; }

protected:
    bool OpenPage() override;
    QTransform PageTransform() const override;

private:
    QPrinter& m_printer;
    double m_scale;      // sheet image pixels per printer pixel
    double m_pixelRatio;
    std::vector<std::shared_ptr<Page>> m_pages;
};
