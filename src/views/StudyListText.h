// The one to three description lines of a study-list row.
#pragma once

#include "framework/Object.h"

#include <string>
#include <vector>

struct RowText {
    std::vector<std::string> lines;
    int top = 0; // where the first 12-pixel line box starts below the row top
};

class CStudyListText {
public:
    static RowText Describe(const CObject& item, bool earthFault);
};
