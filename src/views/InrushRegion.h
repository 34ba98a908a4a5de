// The shaded region under 0.1 s up to the magnetising inrush current of the
// transformer below the selected device: a device feeding it must not trip
// there.
#pragma once

#include "views/DC.h"
#include "views/GraphLayout.h"

class CTransformerInstance;

class CInrushRegion {
public:
    static double InrushCurrent(const CTransformerInstance& transformer, double voltageBase);
    // Nothing when 0.1 s or the inrush current lies outside the plot.
    static void Draw(CDC& dc, const CGraphLayout& layout, const CTransformerInstance& transformer,
                     double voltageBase, bool colourOutput);
};
