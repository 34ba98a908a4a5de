// A device context in the manner of the original platform's graphics: a
// selected pen, brush and font, a current position, a text colour and the
// text-drawing flags. The graph is painted only through this interface, so
// the same code draws on screen, into an image or onto paper, and a recorder
// can stand in for tests.
#pragma once

#include "views/DrawingTypes.h"

#include <string>
#include <vector>

// Text-drawing flags, with the platform's values.
enum TextFlags : unsigned {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_CALCRECT = 0x400,
};

// What the target is: its resolution, its drawable size in device pixels and
// whether it is paper.
struct DeviceCaps {
    int logPixelsX = 96;
    int logPixelsY = 96;
    int horzRes = 800;
    int vertRes = 600;
    bool printing = false;
};

class CDC {
public:
    explicit CDC(const DeviceCaps& caps) : m_caps(caps) {}
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Each returns what was selected before, to be selected again afterwards.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    const Pen& GetPen() const { return m_pen; }
    const Brush& GetBrush() const { return m_brush; }
    const Font& GetFont() const { return m_font; }

    void SetTextColor(Colour colour) { m_textColour = colour; }
    Colour GetTextColor() const { return m_textColour; }

    void MoveTo(CPoint p) { m_position = p; }
    void LineTo(CPoint p);
    CPoint GetCurrentPosition() const { return m_position; }

    // Polyline, polygon (alternate fill), rectangle and ellipse outline with the
    // pen and fill with the brush; the rectangle and ellipse exclude their right
    // and bottom edges.
    virtual void Polyline(const std::vector<CPoint>& points) = 0;
    virtual void Polygon(const std::vector<CPoint>& points) = 0;
    virtual void Rectangle(const CRect& rect) = 0;
    virtual void Ellipse(const CRect& rect) = 0;
    virtual void FillRect(const CRect& rect, Colour colour) = 0;
    // Draws the single-byte text in the rectangle, or with DT_CALCRECT only
    // measures it: the rectangle keeps its left and top and takes the text's
    // size. Returns the height of the text.
    virtual int DrawText(const std::string& text, CRect& rect, unsigned flags) = 0;

    // The clip rectangle is in the same coordinates as the drawing.
    virtual void SetClipRect(const CRect& rect) = 0;
    virtual void ClearClip() = 0;

    const DeviceCaps& GetCaps() const { return m_caps; }
    bool IsPrinting() const { return m_caps.printing; }
    // Device pixels per drawing unit: 1 unless the target is scaled.
    virtual double DeviceUnitsPerUnit() const { return 1.0; }

protected:
    virtual void Line(CPoint from, CPoint to) = 0;

private:
    DeviceCaps m_caps;
    Pen m_pen;
    Brush m_brush;
    Font m_font = NormalFont();
    Colour m_textColour = kBlack;
    CPoint m_position;
};
