// One row of the update server's list of updates and notices, and the update
// levels that its names stand for.
#pragma once

#include "framework/OleDateTime.h"

#include <compare>
#include <cstdint>
#include <string>

struct UpdateItem {
    int32_t id = 0;     // at least 1; the key of the read-messages list
    std::string link;   // lower case; empty when the row has none
    std::string text;   // lines end in CR LF
    COleDateTime date;  // date part only
    std::string name;   // e.g. "SERVICEPACK 2 PATCH 3"
};

// Service pack first, then patch; (0, 0) when a name names no level.
struct UpdateLevel {
    int servicePack = 0;
    int patch = 0;

    auto operator<=>(const UpdateLevel&) const = default;
};
