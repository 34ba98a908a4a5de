// The small value types of the drawing layer, in the conventions of the
// original platform's graphics: rectangles exclude their right and bottom
// edges, colours are 8-bit red, green and blue.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

struct CPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Edges worked out from values in files may lie anywhere in the int
    // range, so sizes are taken in 64 bits and saturated.
    int Width() const { return Saturated(int64_t{right} - left); }
    int Height() const { return Saturated(int64_t{bottom} - top); }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // True when the two share at least one pixel.
    bool Intersects(const CRect& other) const
    {
        return std::max(left, other.left) < std::min(right, other.right) &&
               std::max(top, other.top) < std::min(bottom, other.bottom);
    }
    friend bool operator==(const CRect&, const CRect&) = default;

    static int Saturated(int64_t value)
    {
        return static_cast<int>(
            std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

struct Colour {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};

// The pen styles of the original platform, in its numbering.
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Colour colour = kBlack;
    // A cosmetic pen is one device pixel wide whatever the scale.
    bool cosmetic = true;
    // Geometric pens end round and join round unless asked for flat ends and
    // mitred joins, as the single-line symbols are.
    bool flatEnds = false;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    bool hollow = true;
    Colour colour = kWhite;
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    std::string face = "Arial";
    int tenthsOfPoint = 75;
    int weight = 400;
    friend bool operator==(const Font&, const Font&) = default;
};

// The annotation fonts of the graph.
inline Font NormalFont() { return Font{"Arial", 75, 400}; }
inline Font BoldFont(int tenthsOfPoint) { return Font{"Arial", tenthsOfPoint, 700}; }
