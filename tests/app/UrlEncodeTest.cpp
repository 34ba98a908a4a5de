/*
 * Checks UrlEncode on pairs of raw and encoded text: a space becomes a plus, and bytes outside the
 * kept set become lower-case hex escapes.
 */
#include "app/UrlEncode.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEncode, KeepsUnreservedBytesAndEncodesTheRest)
{
    const std::pair<std::string, std::string> cases[] = {
        {"A b-c/\xE9", "A+b-c%2f%e9"},
        {"", ""},
        {"az_AZ.09-", "az_AZ.09-"},
        {"~?&=%+", "%7e%3f%26%3d%25%2b"},
        {std::string("\x00\x7F\xFF", 3), "%00%7f%ff"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(UrlEncode(text), expected) << text;
}

} // namespace
