/*
 * Holds the selected tools and the current position; LineTo passes each segment to the derived
 * class's Line, then moves on.
 */
#include "views/DC.h"

#include <utility>

Pen CDC::SelectPen(const Pen& pen)
{
    return std::exchange(m_pen, pen);
}

Brush CDC::SelectBrush(const Brush& brush)
{
    return std::exchange(m_brush, brush);
}

Font CDC::SelectFont(const Font& font)
{
    return std::exchange(m_font, font);
}

void CDC::LineTo(CPoint p)
{
    Line(m_position, p);
    m_position = p;
}
