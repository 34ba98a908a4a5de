/*
 * Computes trip times by preparing the device's formulas once, picking the time value to read, and
 * evaluating at each current in turn. The answer has one time per current, in the same order, or
 * is empty as a whole.
 */
#include "study/DeviceTimes.h"

#include "study/DeviceFormulas.h"
#include "study/DeviceInstance.h"
#include "study/MainDoc.h"

std::optional<std::vector<double>> CDeviceTimes::Evaluate(const CMainDoc& doc, CDeviceInstance& device,
                                                          bool useFirst, const std::vector<double>& currents)
{
    if (device.m_Variables.GetSize() < 2)
        return std::nullopt;
    CDeviceFormulas formulas;
    if (!formulas.Prepare(device, 0, CDeviceFormulas::TimesLabel(device)))
        return std::nullopt;
    int first = -1;
    int second = -1;
    doc.GetCurveParameters(device, first, second);
    int chosen = (useFirst || second == -1) ? first : second;
    if (chosen < 0)
        return std::nullopt;
    // On a 400 V device with an 800 V base the scale is 0.5, so 100 A becomes 200 A.
    double scale = device.m_dSystemVoltage / doc.GetVoltageBaseValue();
    if (!(scale > 0.0))
        scale = 1.0; // a device the chain walk has not reached yet sits at the base
    std::vector<double> times;
    times.reserve(currents.size());
    for (double current : currents) {
        if (!formulas.EvaluateAt(current / scale, false))
            return std::nullopt;
        times.push_back(formulas.Value(chosen));
    }
    return times;
}
