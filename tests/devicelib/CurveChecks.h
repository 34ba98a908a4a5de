// Checks shared by the curve tests: a band's edges in order around the
// nominal curve, and curves that never rise with the current.
#pragma once

#include "DemoDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// The formula engine's value for "no trip at this current".
inline constexpr double kNotSet = 2500000.0;

// Over log-spaced currents from low to high: first <= nominal <= second at
// every current, and none of the three rises as the current grows.
inline void ExpectOrderedFallingBand(DemoDevice& device, double low, double high, const std::string& first,
                                     const std::string& nominal, const std::string& second)
{
    double previous[3] = {kNotSet, kNotSet, kNotSet};
    const int steps = 200;
    for (int i = 0; i <= steps; ++i) {
        double current = low * std::pow(high / low, static_cast<double>(i) / steps);
        device.EvaluateAt(current);
        double times[3] = {device.Get(first), device.Get(nominal), device.Get(second)};
        SCOPED_TRACE(std::to_string(current) + " A");
        EXPECT_LE(times[0], times[1]);
        EXPECT_LE(times[1], times[2]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_LE(times[k], previous[k] * (1 + 1e-12));
            previous[k] = times[k];
        }
    }
}
