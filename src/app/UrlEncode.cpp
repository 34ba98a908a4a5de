#include "app/UrlEncode.h"

namespace {

bool StaysAsItIs(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

} // namespace

std::string UrlEncode(std::string_view text)
{
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string encoded;
    for (unsigned char c : text) {
        if (StaysAsItIs(c)) {
            encoded += static_cast<char>(c);
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHexDigits[c >> 4];
            encoded += kHexDigits[c & 0xF];
        }
    }
    return encoded;
}
