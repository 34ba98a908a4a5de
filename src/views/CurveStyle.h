// How the curves are told apart: by twelve colours where colour can be
// shown, else black in five repeating line styles.
#pragma once

#include "views/DrawingTypes.h"

class CMainDoc;

struct CurveStyle {
    Colour colour;
    PenStyle style = PenStyle::Solid;
    friend bool operator==(const CurveStyle&, const CurveStyle&) = default;
};

CurveStyle GetCurveStyle(int index, bool colourOutput);
// A tolerance band is filled with its curve colour four fifths of the way to white.
Colour BandFillColour(Colour curve);
// A device keeps the style of its line in the main frame's device list.
int GetCurveStyleIndex(const CMainDoc& doc, int item);
