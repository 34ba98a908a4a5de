// A device's curve at the sample currents, through the formula engine:
// formulas that do not depend on the current are evaluated once, the others
// at every sample.
#pragma once

#include <optional>
#include <vector>

class CDeviceInstance;

struct CurveTimes {
    std::vector<double> first;
    std::vector<double> second; // the upper band edge; empty for a single curve
};

class CCurveEvaluator {
public:
    // The times of the variables at `first` and, when not -1, `second`, at
    // every current but the last (the right edge of the sampled range). None
    // when a formula fails; the formula engine has reported it.
    static std::optional<CurveTimes> Evaluate(CDeviceInstance& device, const std::vector<double>& currents,
                                              int first, int second);
};
