// A device context that keeps every primitive with the state it was drawn
// in, so that tests can ask what a painter drew. Text is measured with fixed
// metrics (a character is half the font's pixel size plus one wide, a line is
// the pixel size plus two high), so layouts that depend on text come out the
// same on every machine.
#pragma once

#include "views/DC.h"

#include <optional>
#include <string>
#include <vector>

struct DrawnPrimitive {
    enum class Kind { Line, Polyline, Polygon, Rectangle, Ellipse, FillRect, Text };
    Kind kind = Kind::Line;
    std::vector<CPoint> points;
    CRect rect;
    std::string text;
    unsigned flags = 0;
    Pen pen;
    Brush brush;
    Font font;
    Colour colour; // the fill of FillRect, the text colour of Text
    std::optional<CRect> clip;
};

class CRecordingDC : public CDC {
public:
    explicit CRecordingDC(const DeviceCaps& caps = DeviceCaps{}) : CDC(caps) {}

    void Polyline(const std::vector<CPoint>& points) override;
    void Polygon(const std::vector<CPoint>& points) override;
    void Rectangle(const CRect& rect) override;
    void Ellipse(const CRect& rect) override;
    void FillRect(const CRect& rect, Colour colour) override;
    int DrawText(const std::string& text, CRect& rect, unsigned flags) override;
    void SetClipRect(const CRect& rect) override { m_clip = rect; }
    void ClearClip() override { m_clip.reset(); }

    const std::vector<DrawnPrimitive>& Primitives() const { return m_primitives; }
    std::vector<DrawnPrimitive> OfKind(DrawnPrimitive::Kind kind) const;
    // The drawn texts, in order, measurements left out.
    std::vector<std::string> Texts() const;
    void Clear() { m_primitives.clear(); }

    int FontPixelSize() const;
    int CharWidth() const { return FontPixelSize() / 2 + 1; }
    int LineHeight() const { return FontPixelSize() + 2; }

protected:
    void Line(CPoint from, CPoint to) override;

private:
    DrawnPrimitive& Record(DrawnPrimitive::Kind kind);
    std::vector<std::string> LayoutLines(const std::string& text, int width, unsigned flags) const;

    std::vector<DrawnPrimitive> m_primitives;
    std::optional<CRect> m_clip;
};
