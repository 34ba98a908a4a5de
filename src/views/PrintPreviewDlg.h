// "Print Preview": the pages of a print job one under another, each on a
// sheet of its own size and orientation, all at one scale. "Print..." ends
// the preview asking for the print command; "Close" ends it.
#pragma once

#include "views/PreviewPrintTarget.h"

#include <QDialog>

#include <memory>
#include <vector>

class CPreviewPage;

class CPrintPreviewDlg : public QDialog {
public:
    // The answer of "Print...".
    static constexpr int kPrintAnswer = 2;
    // The longer side of a sheet, in device-independent screen pixels.
    static constexpr int kSheetLength = 800;

    CPrintPreviewDlg(const std::vector<std::shared_ptr<CPreviewPrintTarget::Page>>& pages, QWidget* parent = nullptr);

    const std::vector<CPreviewPage*>& PageWidgets() const { return m_pageWidgets; }

private:
    std::vector<CPreviewPage*> m_pageWidgets;
};
