// What a menu or tool-bar command shows: whether it can be chosen and
// whether it carries a check mark.
#pragma once

struct CCommandState {
    bool enabled = true;
    bool checked = false;
    bool operator==(const CCommandState&) const = default;
};
