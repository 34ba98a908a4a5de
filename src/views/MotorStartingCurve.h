// The starting characteristic of the motor at the end of the chain, for the
// starting method the motor uses, with its stall point.
#pragma once

#include "views/DC.h"
#include "views/GraphLayout.h"

#include <vector>

class CMotorInstance;

struct CurrentTime {
    double current; // A
    double time;    // s
    friend bool operator==(const CurrentTime&, const CurrentTime&) = default;
};

class CMotorStartingCurve {
public:
    // `fullLoad` is the motor's full-load current referred to the voltage base.
    // Empty for a starting method the program does not know.
    static std::vector<CurrentTime> Points(const CMotorInstance& motor, double fullLoad);
    static void Draw(CDC& dc, const CGraphLayout& layout, const CMotorInstance& motor, double fullLoad,
                     double scale);
};
