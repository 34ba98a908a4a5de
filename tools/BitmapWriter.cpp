/*
 * Builds a complete Windows bitmap file in memory and returns it as a string of bytes. Encode
 * checks the sizes first, works out the offsets, then appends the file header, the info header,
 * the colour table and the pixel rows in that order. Nothing is patched afterwards, so the sizes
 * written early must match what follows.
 */
#include "BitmapWriter.h"

#include <stdexcept>

namespace {

void PutLittleEndian(std::string& out, uint32_t value, int bytes)
{
    // Lowest byte first: 62 in 4 bytes becomes 3E 00 00 00.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

} // namespace

std::string CBitmapWriter::Encode(int32_t width, int32_t height, const std::vector<Colour>& palette,
                                  const std::vector<uint8_t>& pixels)
{
    // An 8-bit index reaches at most 256 colours. The product is taken in size_t so that large
    // sides do not overflow 32 bits.
    if (width <= 0 || height <= 0 || palette.empty() || palette.size() > 256
        || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        throw std::invalid_argument("bitmap dimensions do not match its pixels");
    // A width of 5 gives a stride of 8; a width of 8 stays 8.
    const uint32_t stride = (static_cast<uint32_t>(width) + 3u) & ~3u; // rows end on 4-byte boundaries
    const uint32_t tableSize = static_cast<uint32_t>(palette.size()) * 4u;
    // With two colours the pixels start at 14 + 40 + 8 = 62.
    const uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize + tableSize;
    const uint32_t dataSize = stride * static_cast<uint32_t>(height);

    std::string out;
    out += "BM";
    PutLittleEndian(out, dataOffset + dataSize, 4);
    PutLittleEndian(out, 0, 4); // reserved
    PutLittleEndian(out, dataOffset, 4);

    PutLittleEndian(out, kInfoHeaderSize, 4);
    PutLittleEndian(out, static_cast<uint32_t>(width), 4);
    PutLittleEndian(out, static_cast<uint32_t>(height), 4); // positive: bottom row first
    PutLittleEndian(out, 1, 2);                              // planes
    PutLittleEndian(out, 8, 2);                              // bits per pixel
    PutLittleEndian(out, 0, 4);                              // no compression
    PutLittleEndian(out, dataSize, 4);
    PutLittleEndian(out, 2835, 4); // 72 dots per inch, in pixels per metre
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, static_cast<uint32_t>(palette.size()), 4);
    PutLittleEndian(out, 0, 4); // all colours matter

    for (const Colour& colour : palette) {
        // Table entries are stored blue, green, red and a zero byte, the reverse of Colour.
        out.push_back(static_cast<char>(colour[2]));
        out.push_back(static_cast<char>(colour[1]));
        out.push_back(static_cast<char>(colour[0]));
        out.push_back(0);
    }
    // The input has its top row first, so rows are taken from the end.
    for (int32_t row = height - 1; row >= 0; --row) {
        for (int32_t column = 0; column < width; ++column)
            out.push_back(static_cast<char>(pixels[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)]));
        // Adds 0 to 3 zero bytes, which dataSize already counts.
        out.append(stride - static_cast<uint32_t>(width), '\0');
    }
    return out;
}
