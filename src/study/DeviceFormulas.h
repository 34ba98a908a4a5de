// A device's curve formulas, parsed once against its values and evaluated in
// record order as often as needed; each result is stored in the value that
// follows "I", in formula order, where later formulas and the graph read it.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CDeviceInstance;
class CFormulaExpression;
class CVariable;

class CDeviceFormulas {
public:
    CDeviceFormulas();
    ~CDeviceFormulas();
    CDeviceFormulas(const CDeviceFormulas&) = delete;
    CDeviceFormulas& operator=(const CDeviceFormulas&) = delete;

    // Sets "I" to 1, then parses and evaluates every formula once. False at
    // the first failure, which the formula engine reports under the label.
    bool Prepare(CDeviceInstance& device, int mode, const std::string& label);
    // Sets "I" and evaluates the formulas again: every one, or only those that
    // depend on the current.
    bool EvaluateAt(double current, bool dependentOnly);
    // The value at a position of the device's value list; 0 for one that is
    // not a number.
    double Value(int index) const;

    // The label curve failures are reported under: reference/family/nameA.
    static std::string CurveLabel(const CDeviceInstance& device);
    // The label margin failures are reported under: reference/family/name,
    // "User" standing for a device without a name.
    static std::string TimesLabel(const CDeviceInstance& device);

private:
    struct Entry;
    std::vector<Entry> m_entries;
    std::shared_ptr<CVariable> m_current;
    const CDeviceInstance* m_device = nullptr;
};
