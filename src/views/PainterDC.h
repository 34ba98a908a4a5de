// The device context on a QPainter: the screen, an image or a printer. The
// platform's rules that Qt lacks are kept here: rectangles and ellipses leave
// out their right and bottom edges, cosmetic pens are one device pixel, fonts
// are sized in points at the target's resolution, text is single-byte.
#pragma once

#include "views/DC.h"

#include <QRect>

#include <optional>

class QPainter;
class QStaticText;

class CPainterDC : public CDC {
public:
    // pixelScale: what the painter's transform makes of one device pixel of
    // the caps before any scaling of units (less than 1 where a page is shown
    // smaller than it prints).
    CPainterDC(QPainter& painter, const DeviceCaps& caps, double pixelScale = 1.0);

    void Polyline(const std::vector<CPoint>& points) override;
    void Polygon(const std::vector<CPoint>& points) override;
    void Rectangle(const CRect& rect) override;
    void Ellipse(const CRect& rect) override;
    void FillRect(const CRect& rect, Colour colour) override;
    int DrawText(const std::string& text, CRect& rect, unsigned flags) override;
    void SetClipRect(const CRect& rect) override;
    void ClearClip() override;
    double DeviceUnitsPerUnit() const override;

protected:
    void Line(CPoint from, CPoint to) override;

private:
    bool FillsAsRectangle(CPoint from, CPoint to) const;
    void ApplyPenAndBrush();
    void ApplyFont();
    int DrawLaidOutLine(const std::string& text, const QRect& box);
    const QStaticText& LaidOutLine(const std::string& text);

    QPainter& m_painter;
    double m_pixelScale;
    // What the painter was last given, so that unchanged state is not set again.
    std::optional<Pen> m_appliedPen;
    std::optional<Brush> m_appliedBrush;
    std::optional<Font> m_appliedFont;
    // The clip the drawing asked for, none when drawing is not clipped.
    std::optional<QRect> m_clip;
};
