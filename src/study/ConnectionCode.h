// A supply's or transformer's connection code: the kind of connection (vector
// group or system type) in the low 16 bits, an option in bit 17, and further
// flags carried from Dravelink in the rest of the high half.
#pragma once

#include <cstdint>

inline constexpr int32_t kConnectionKindMask = 0xFFFF;
inline constexpr int32_t kConnectionOptionBit = 0x20000;

inline int32_t GetConnectionKind(int32_t code) { return code & kConnectionKindMask; }
inline bool HasConnectionOption(int32_t code) { return (code & kConnectionOptionBit) != 0; }
// Replaces the kind and keeps the flags.
inline int32_t WithConnectionKind(int32_t code, int32_t kind)
{
    return (code & ~kConnectionKindMask) | (kind & kConnectionKindMask);
}
