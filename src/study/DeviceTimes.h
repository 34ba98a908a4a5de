// A device's trip times at given currents, for the grading margin.
#pragma once

#include <optional>
#include <vector>

class CDeviceInstance;
class CMainDoc;

class CDeviceTimes {
public:
    // Currents are referred to the study's voltage base. The time setting is
    // the lower band edge when `useFirst` is set (or the device has no band),
    // else the upper. None when the device has no time setting or a formula
    // fails.
    static std::optional<std::vector<double>> Evaluate(const CMainDoc& doc, CDeviceInstance& device, bool useFirst,
                                                       const std::vector<double>& currents);
};
