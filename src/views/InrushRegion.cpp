/*
 * Shades the part of the graph a transformer's inrush occupies, from the plot's left edge to the
 * inrush current and from 0.1 s down to the plot's bottom.
 */
#include "views/InrushRegion.h"

#include "study/TransformerInstance.h"

#include <algorithm>

// Current rises as the base voltage falls: primary voltage 11000, multiplier 10 and rated primary
// 100 on base 400 give 27.5 * 1000 = 27500.
double CInrushRegion::InrushCurrent(const CTransformerInstance& t, double voltageBase)
{
    return t.m_dPrimaryVoltage / voltageBase * (t.m_dInrushMultiplier * t.m_dRatedPrimary);
}

void CInrushRegion::Draw(CDC& dc, const CGraphLayout& layout, const CTransformerInstance& transformer,
                         double voltageBase, bool colourOutput)
{
    int y0 = layout.TimeToY(0.1);
    if (y0 >= layout.m_nPlotBottom)
        return;
    int right = std::min(layout.m_nPlotRight, layout.CurrentToX(InrushCurrent(transformer, voltageBase)));
    if (right <= layout.m_nPlotLeft)
        return;
    Colour colour = colourOutput ? Colour{191, 255, 191} : Colour{192, 192, 192};
    Pen previousPen = dc.SelectPen(Pen{PenStyle::Solid, 1, colour, false, false});
    Brush previousBrush = dc.SelectBrush(Brush{false, colour});
    dc.Rectangle(CRect{layout.m_nPlotLeft, y0, right, layout.m_nPlotBottom});
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
}
