// The single-line symbol of each network item, drawn in a cell 15 pixels
// wide and 34 high so that the symbols of neighbouring rows join into one
// line diagram.
#pragma once

#include "framework/Object.h"
#include "views/DC.h"

class CDeviceInstance;

class CItemSymbols {
public:
    static constexpr int kCellWidth = 15;
    static constexpr int kRowHeight = 34;

    enum class DeviceSymbol { Fuse, Breaker, Relay };
    static DeviceSymbol SymbolOf(const CDeviceInstance& device);

    // `next` is the item below, or null; a tee-off busbar joins a busbar
    // below it with a thick line.
    static void Draw(CDC& dc, CPoint cell, const CObject& item, const CObject* next);
};
