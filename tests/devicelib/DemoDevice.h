// One device of the demo library, loaded as a study loads it, with its
// formulas parsed once against the instance's variables and evaluated in
// list order, each result stored in the variable after its position, as the
// graph does for every point of a curve.
#pragma once

#include "formula/FormulaExpression.h"
#include "study/DeviceInstance.h"

#include <memory>
#include <string>
#include <vector>

class CKeypadEntry;

class DemoDevice {
public:
    enum class Settings { applied, asBuilt };

    // The entry of that name in the family file (relative to the library).
    // With Settings::asBuilt the keypad values stay at 0, as the instance
    // builds them, until a setting is chosen.
    DemoDevice(const std::string& familyPath, const std::string& entryName, Settings settings = Settings::applied);

    // The value of every result at this current, in amperes.
    void EvaluateAt(double current);
    // The results of the formulas not marked per point, which the graph
    // works out once per paint and keeps along the whole curve.
    std::vector<double> OncePerPaintResults() const;
    // A result or setting by name, as the last evaluation left it.
    double Get(const std::string& name) const;
    // Evaluates at the current and reads one result.
    double At(double current, const std::string& result)
    {
        EvaluateAt(current);
        return Get(result);
    }

    // Chooses the setting's position as the keypad form does: a later
    // setting whose selection formula now gives another dataset keeps the
    // value it shows when that dataset offers it, else its position.
    void SetPosition(const std::string& valueName, int position);
    const CKeypadEntry& Entry(const std::string& valueName) const;
    size_t DatasetInForce(const std::string& valueName) const;
    size_t ValueCount(const std::string& valueName) const;

    CDeviceInstance& Instance() { return m_instance; }

private:
    // Every setting at its stored position, as the form builds its rows.
    void ApplySettings();
    size_t SelectedDataset(size_t row, size_t inForce);
    void Choose(size_t row, size_t position);
    size_t StoredPosition(size_t row);
    size_t RowOf(const std::string& valueName) const;

    CDeviceInstance m_instance;
    std::vector<std::unique_ptr<CFormulaExpression>> m_formulas;
    std::vector<bool> m_perPoint; // per formula
    std::vector<size_t> m_datasets; // in force, per keypad row
};
