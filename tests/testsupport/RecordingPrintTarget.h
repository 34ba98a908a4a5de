// A print target that keeps every page as recorded primitives, for tests:
// pages have fixed capabilities for each orientation.
#pragma once

#include "testsupport/RecordingDC.h"
#include "views/PrintTarget.h"

#include <memory>
#include <vector>

class CRecordingPrintTarget : public CPrintTarget {
public:
    struct Page {
        PageOrientation orientation = PageOrientation::Portrait;
        std::unique_ptr<CRecordingDC> dc;
        std::unique_ptr<CRecordingDC> scaled; // null unless the page drew in scaled units
        int pixelsPerUnit = 1;
    };

    // The portrait capabilities; a landscape page swaps width and height.
    explicit CRecordingPrintTarget(const DeviceCaps& portrait, bool colour = true);

    CDC& MeasuringDC() override { return m_measuring; }
    CDC* StartPage(PageOrientation orientation) override;
    CDC& ScaledDC(int pixelsPerUnit) override;
    bool IsColour() const override { return m_bColour; }
    void Finish() override { m_bFinished = true; }

    const std::vector<Page>& Pages() const { return m_pages; }
    bool IsFinished() const { return m_bFinished; }

private:
    DeviceCaps m_portrait;
    bool m_bColour;
    bool m_bFinished = false;
    CRecordingDC m_measuring;
    std::vector<Page> m_pages;
};
