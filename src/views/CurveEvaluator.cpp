/*
 * Runs a device's formulas over a list of sample currents and collects one or two lists of times.
 * The voltage is stored before the formulas are prepared, and one failing sample discards all
 * times gathered so far.
 */
#include "views/CurveEvaluator.h"

#include "library/Variable.h"
#include "study/DeviceFormulas.h"
#include "study/DeviceInstance.h"

std::optional<CurveTimes> CCurveEvaluator::Evaluate(CDeviceInstance& device, const std::vector<double>& currents,
                                                    int first, int second)
{
    int voltage = device.FindSettingByName("V");
    if (voltage > 0)
        if (auto v = std::dynamic_pointer_cast<CVariable>(device.m_Variables.GetAt(static_cast<size_t>(voltage))))
            v->m_dValue = device.m_dVoltage;
    CDeviceFormulas formulas;
    if (!formulas.Prepare(device, 0, CDeviceFormulas::CurveLabel(device)))
        return std::nullopt;
    CurveTimes times;
    // Five currents give four samples; the test for empty keeps size() - 1 from wrapping round.
    size_t samples = currents.empty() ? 0 : currents.size() - 1;
    times.first.reserve(samples);
    if (second >= 0)
        times.second.reserve(samples);
    for (size_t i = 0; i < samples; ++i) {
        if (!formulas.EvaluateAt(currents[i], true))
            return std::nullopt;
        times.first.push_back(formulas.Value(first));
        if (second >= 0)
            times.second.push_back(formulas.Value(second));
    }
    return times;
}
