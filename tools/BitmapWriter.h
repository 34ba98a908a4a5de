// Device pictures in the form the information view loads: an uncompressed
// Windows bitmap with an 8-bit colour table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CBitmapWriter {
public:
    using Colour = std::array<uint8_t, 3>; // red, green, blue

    // pixels holds width × height palette indexes, top row first.
    static std::string Encode(int32_t width, int32_t height, const std::vector<Colour>& palette,
                              const std::vector<uint8_t>& pixels);
};
