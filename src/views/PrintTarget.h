// Where a print job puts its pages: a printer, a PDF file, the preview, or a
// recorder in tests. Each page is started in its own orientation and drawn
// through device contexts that belong to the target.
#pragma once

#include "views/DC.h"

enum class PageOrientation { Portrait = 1, Landscape = 2 };

class CPrintTarget {
public:
    CPrintTarget() = default;
    virtual ~CPrintTarget() = default;
    CPrintTarget(const CPrintTarget&) = delete;
    CPrintTarget& operator=(const CPrintTarget&) = delete;

    // Measures as a portrait page does, before any page is started, so that
    // the job can be paginated first.
    virtual CDC& MeasuringDC() = 0;
    // Starts the next page; its device contexts last until the next page or
    // Finish. Null when the device refuses to print.
    virtual CDC* StartPage(PageOrientation orientation) = 0;
    // Draws on the current page in units of about pixelsPerUnit device
    // pixels, the page being a whole number of units across and down.
    virtual CDC& ScaledDC(int pixelsPerUnit) = 0;
    virtual bool IsColour() const = 0;
    virtual void Finish() = 0;
};
