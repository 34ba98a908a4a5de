/*
 * Loads one family entry into a device instance, puts its keypad rows at their settings and
 * evaluates its formulas for the tests. The constructor adds the devices, builds the variables and
 * only then parses the formulas against them. From there on positions tie everything together:
 * variable 0 is the current, and formula n writes variable n + 1. SetPosition changes keypad
 * values but no formula result, so results are stale until EvaluateAt runs again, and Get reads
 * whatever stands in the variables. A lookup, parse or evaluation that fails throws
 * std::runtime_error, which ends the calling test.
 */
#include "DemoDevice.h"

#include "DemoLibrary.h"
#include "framework/MessageBox.h"
#include "framework/StringUtil.h"
#include "library/Device.h"
#include "library/FormulaList.h"
#include "library/Keypad.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"
#include "library/Variable.h"
#include "study/DeviceDataReader.h"
#include "testsupport/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

// The position of the text a row shows among a dataset's values, as the row
// looks up typed text: a number matches a list's or a range's value, or a
// variable whose name is that number; a variable also matches by its name.
std::optional<size_t> FindShownValue(const CObArray& dataset, const std::string& text)
{
    char* end = nullptr;
    double x = std::strtod(text.c_str(), &end);
    // The whole text has to be a number: "16" is one, while "16A" stops strtod at the A. An empty
    // text also leaves end at the terminator, hence the separate test.
    bool isNumber = !text.empty() && *end == '\0';
    // Counts values across all records of the dataset, not records: after one variable and a list
    // of three, the first value of a following range is at position 4.
    size_t position = 0;
    for (const CObArray::Element& record : dataset) {
        if (auto variable = std::dynamic_pointer_cast<CVariable>(record)) {
            const std::string& name = variable->m_strName;
            char* nameEnd = nullptr;
            std::strtod(name.c_str(), &nameEnd);
            bool nameIsNumber = !name.empty() && *nameEnd == '\0';
            // A numeric name only opens the comparison; what x has to equal is the variable's
            // value. The name comparison also serves texts that are no number.
            if ((isNumber && nameIsNumber && variable->m_dValue == x) || EqualsNoCase(text, name))
                return position;
            ++position;
        } else if (auto list = std::dynamic_pointer_cast<CValueList>(record)) {
            auto found = std::find(list->m_values.begin(), list->m_values.end(), x);
            // strtod gives 0 for a text without a number, so without isNumber such a text would
            // match a 0 in the list.
            if (isNumber && found != list->m_values.end())
                return position + static_cast<size_t>(found - list->m_values.begin());
            position += list->GetCount();
        } else if (auto range = std::dynamic_pointer_cast<CValueRange>(record)) {
            if (isNumber && range->m_dStart <= x && x <= range->m_dEnd) {
                // The small addend keeps a quotient just below a whole number from being cut down:
                // with start 0.1 and step 0.1, 0.3 gives 1.9999999999999998, which has to become
                // 2.
                auto k = static_cast<size_t>((x - range->m_dStart) / range->m_dStep + 1e-9);
                // Rejects a number between two steps: with start 1 and step 0.5, 1.2 gives k = 0,
                // which is 0.2 away, and the search goes on with the next record.
                if (std::abs(x - (range->m_dStart + static_cast<double>(k) * range->m_dStep)) < 1e-6)
                    return position + k;
            }
            position += range->GetValueCount();
        }
    }
    return std::nullopt;
}

std::unique_ptr<CFormulaExpression> Parsed(const std::string& text, const CObArray& names, const std::string& label)
{
    auto expression = std::make_unique<CFormulaExpression>(CFormulaExpression::kQuiet, label);
    if (!expression->SetFormula(text, &names))
        throw std::runtime_error(label + ": " + text + " does not parse (status "
                                 + std::to_string(expression->GetStatus()) + ")");
    return expression;
}

} // namespace

DemoDevice::DemoDevice(const std::string& familyPath, const std::string& entryName, Settings settings)
{
    std::unique_ptr<CFamily> family = DemoLibrary::ReadFamily(familyPath);
    const CFamilyEntry* entry = nullptr;
    // The loop runs to the end, so of several entries with the same name the last is taken. The
    // pointer leads into family, which has to outlive its use below.
    for (const CFamilyEntry& candidate : family->m_entries) {
        if (candidate.m_strName == entryName)
            entry = &candidate;
    }
    if (!entry)
        throw std::runtime_error(familyPath + " has no entry " + entryName);
    MessageBoxRecorder quiet;
    std::optional<CDeviceDataReader::Records> records = CDeviceDataReader(DemoLibrary::Folder()).ReadEntry(*entry, familyPath);
    if (!records)
        throw std::runtime_error(familyPath + " " + entryName + " does not load");
    m_instance.m_FamilyEntry = *entry;
    m_instance.m_strDeviceName = entry->m_strName;
    for (const std::shared_ptr<CDevice>& device : *records)
        m_instance.AddDevice(device);
    m_instance.m_dVoltage = 400.0;
    m_instance.BuildVariables();

    // Formulas are numbered through all lists of all devices, in the order the devices were added.
    // m_perPoint grows in step, so one index serves both vectors.
    for (const CObArray::Element& record : m_instance.m_Devices) {
        for (const CObArray::Element& object : std::static_pointer_cast<CDevice>(record)->m_objects) {
            if (auto list = std::dynamic_pointer_cast<CFormulaList>(object)) {
                for (const CFormula& formula : list->m_formulas) {
                    m_formulas.push_back(Parsed(formula.m_strExpression, m_instance.m_Variables, formula.m_strName));
                    m_perPoint.push_back(formula.m_bPerPoint != 0);
                }
            }
        }
    }
    if (settings == Settings::applied)
        ApplySettings();
}

// Returns inForce when the row has no selection formula or the entry says keep. The formula reads
// the variables as they stand, so the rows it depends on must have their values already.
size_t DemoDevice::SelectedDataset(size_t row, size_t inForce)
{
    const CKeypadEntry& entry = m_instance.FindKeypad()->m_entries[row];
    if (entry.m_strSelectionFormula.empty())
        return inForce;
    int chosen = 0;
    if (!Parsed(entry.m_strSelectionFormula, m_instance.m_Variables, entry.m_strCaption)->EvaluateInteger(chosen))
        throw std::runtime_error("selection of " + entry.m_strCaption + " fails");
    switch (entry.ChooseDataset(chosen)) {
    case CKeypadEntry::DatasetChoice::keep:
        return inForce;
    case CKeypadEntry::DatasetChoice::select:
        return static_cast<size_t>(chosen);
    case CKeypadEntry::DatasetChoice::refuse:
        break;
    }
    throw std::runtime_error("selection of " + entry.m_strCaption + " asks for a missing dataset");
}

void DemoDevice::Choose(size_t row, size_t position)
{
    const CKeypadEntry& entry = m_instance.FindKeypad()->m_entries[row];
    size_t count = entry.CountPermittedValues(m_datasets[row]);
    if (count == 0)
        return; // the row is disabled and keeps its stored position
    // Clamps to the last value: position 7 in a dataset of three becomes 2. With a count of 0 the
    // subtraction would wrap round, which the return above prevents.
    position = std::min(position, count - 1);
    m_instance.GetKeypadPosition(row)->m_dValue = static_cast<double>(position);
    m_instance.GetKeypadValue(row)->m_dValue = entry.GetPermittedValue(m_datasets[row], position)->value;
}

size_t DemoDevice::StoredPosition(size_t row)
{
    // A double of -1 or below has no defined conversion to size_t, so negative positions become 0
    // first.
    return static_cast<size_t>(std::max(0.0, m_instance.GetKeypadPosition(row)->m_dValue));
}

void DemoDevice::ApplySettings()
{
    std::shared_ptr<CKeypad> keypad = m_instance.FindKeypad();
    m_datasets.assign(keypad ? keypad->GetCount() : 0, 0);
    // Rows go from top to bottom because a row's selection formula may read the value Choose has
    // just stored for a row above it.
    for (size_t row = 0; row < m_datasets.size(); ++row) {
        m_datasets[row] = SelectedDataset(row, 0);
        Choose(row, StoredPosition(row));
    }
}

void DemoDevice::SetPosition(const std::string& valueName, int position)
{
    size_t changed = RowOf(valueName);
    Choose(changed, static_cast<size_t>(std::max(0, position)));
    const CKeypad& keypad = *m_instance.FindKeypad();
    // Rows above the changed one are left alone, and the changed row keeps its own dataset.
    for (size_t row = changed + 1; row < m_datasets.size(); ++row) {
        size_t chosen = SelectedDataset(row, m_datasets[row]);
        if (chosen == m_datasets[row])
            continue;
        // The row keeps the value it shows when the new dataset offers it,
        // and otherwise its position.
        std::optional<CKeypadEntry::PermittedValue> shown =
            keypad.m_entries[row].GetPermittedValue(m_datasets[row], StoredPosition(row));
        // The shown text had to be read under the old dataset; Choose below works with the new
        // one, so the switch belongs between them.
        m_datasets[row] = chosen;
        std::optional<size_t> found =
            shown ? FindShownValue(*keypad.m_entries[row].GetDataset(chosen), shown->text) : std::nullopt;
        // A row showing "16" at position 1 moves to position 2 if the new dataset lists 10, 12,
        // 16. If 16 is not offered it stays at position 1, or at the last value of a shorter
        // dataset.
        Choose(row, found.value_or(StoredPosition(row)));
    }
}

void DemoDevice::EvaluateAt(double current)
{
    std::static_pointer_cast<CVariable>(m_instance.m_Variables.GetAt(0))->m_dValue = current;
    // A formula sees the results of those before it at this current, but still the previous
    // evaluation's result of any after it, so list order matters.
    for (size_t n = 0; n < m_formulas.size(); ++n) {
        double result = 0.0;
        // A throw here leaves the results before this formula at the new current and the others at
        // the old one.
        if (!m_formulas[n]->Evaluate(result))
            throw std::runtime_error(m_formulas[n]->GetLabel() + " fails at " + std::to_string(current) + " A (status "
                                     + std::to_string(m_formulas[n]->GetStatus()) + ")");
        std::static_pointer_cast<CVariable>(m_instance.m_Variables.GetAt(n + 1))->m_dValue = result;
    }
}

std::vector<double> DemoDevice::OncePerPaintResults() const
{
    std::vector<double> results;
    for (size_t n = 0; n < m_formulas.size(); ++n) {
        // Results keep formula order, so two calls on the same device can be compared element by
        // element.
        if (!m_perPoint[n])
            results.push_back(std::static_pointer_cast<CVariable>(m_instance.m_Variables.GetAt(n + 1))->m_dValue);
    }
    return results;
}

double DemoDevice::Get(const std::string& name) const
{
    int index = m_instance.FindSettingByName(name);
    if (index < 0)
        throw std::runtime_error("no variable " + name);
    return std::static_pointer_cast<CVariable>(m_instance.m_Variables.GetAt(static_cast<size_t>(index)))->m_dValue;
}

size_t DemoDevice::RowOf(const std::string& valueName) const
{
    std::shared_ptr<CKeypad> keypad = m_instance.FindKeypad();
    for (size_t row = 0; keypad && row < keypad->GetCount(); ++row) {
        if (keypad->m_entries[row].m_strValueName == valueName)
            return row;
    }
    throw std::runtime_error("no setting " + valueName);
}

const CKeypadEntry& DemoDevice::Entry(const std::string& valueName) const
{
    return m_instance.FindKeypad()->m_entries[RowOf(valueName)];
}

size_t DemoDevice::DatasetInForce(const std::string& valueName) const
{
    return m_datasets[RowOf(valueName)];
}

size_t DemoDevice::ValueCount(const std::string& valueName) const
{
    // Counts the dataset in force only, so the number can change after SetPosition on an earlier
    // row.
    return Entry(valueName).CountPermittedValues(m_datasets[RowOf(valueName)]);
}
