#include "DemoDevice.h"

#include "DemoLibrary.h"
#include "framework/MessageBox.h"
#include "library/Device.h"
#include "library/FormulaList.h"
#include "library/Keypad.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"
#include "library/Variable.h"
#include "study/DeviceDataReader.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

size_t CountOf(const CObject& record)
{
    if (auto list = dynamic_cast<const CValueList*>(&record))
        return list->GetCount();
    if (auto range = dynamic_cast<const CValueRange*>(&record))
        return range->GetValueCount();
    return dynamic_cast<const CVariable*>(&record) ? 1 : 0;
}

size_t CountValues(const CObArray& dataset)
{
    size_t count = 0;
    for (const CObArray::Element& record : dataset)
        count += CountOf(*record);
    return count;
}

// The permitted value at position (counted across the whole dataset).
double ValueAt(const CObArray& dataset, size_t position)
{
    for (const CObArray::Element& record : dataset) {
        size_t count = CountOf(*record);
        if (position < count) {
            if (auto list = std::dynamic_pointer_cast<CValueList>(record))
                return list->m_values[position];
            if (auto range = std::dynamic_pointer_cast<CValueRange>(record))
                return range->GetValue(position);
            return std::static_pointer_cast<CVariable>(record)->m_dValue;
        }
        position -= count;
    }
    throw std::out_of_range("position past the dataset");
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

    for (const CObArray::Element& record : m_instance.m_Devices) {
        for (const CObArray::Element& object : std::static_pointer_cast<CDevice>(record)->m_objects) {
            if (auto list = std::dynamic_pointer_cast<CFormulaList>(object)) {
                for (const CFormula& formula : list->m_formulas)
                    m_formulas.push_back(Parsed(formula.m_strExpression, m_instance.m_Variables, formula.m_strName));
            }
        }
    }
    if (settings == Settings::applied)
        ApplySettings();
}

void DemoDevice::ApplySettings()
{
    std::shared_ptr<CKeypad> keypad = m_instance.FindKeypad();
    m_datasets.assign(keypad ? keypad->GetCount() : 0, 0);
    for (size_t row = 0; row < m_datasets.size(); ++row) {
        const CKeypadEntry& entry = keypad->m_entries[row];
        if (!entry.m_strSelectionFormula.empty()) {
            int chosen = 0;
            if (!Parsed(entry.m_strSelectionFormula, m_instance.m_Variables, entry.m_strCaption)->EvaluateInteger(chosen))
                throw std::runtime_error("selection of " + entry.m_strCaption + " fails");
            if (chosen >= static_cast<int>(entry.GetDatasetCount()))
                throw std::runtime_error("selection of " + entry.m_strCaption + " asks for a missing dataset");
            if (chosen >= 0)
                m_datasets[row] = static_cast<size_t>(chosen);
        }
        const CObArray& dataset = *entry.GetDataset(m_datasets[row]);
        std::shared_ptr<CVariable> position = m_instance.GetKeypadPosition(row);
        auto index = static_cast<size_t>(std::max(0.0, position->m_dValue));
        index = std::min(index, CountValues(dataset) - 1);
        position->m_dValue = static_cast<double>(index);
        m_instance.GetKeypadValue(row)->m_dValue = ValueAt(dataset, index);
    }
}

void DemoDevice::EvaluateAt(double current)
{
    std::static_pointer_cast<CVariable>(m_instance.m_Variables.GetAt(0))->m_dValue = current;
    for (size_t n = 0; n < m_formulas.size(); ++n) {
        double result = 0.0;
        if (!m_formulas[n]->Evaluate(result))
            throw std::runtime_error(m_formulas[n]->GetLabel() + " fails at " + std::to_string(current) + " A (status "
                                     + std::to_string(m_formulas[n]->GetStatus()) + ")");
        std::static_pointer_cast<CVariable>(m_instance.m_Variables.GetAt(n + 1))->m_dValue = result;
    }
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

void DemoDevice::SetPosition(const std::string& valueName, int position)
{
    m_instance.GetKeypadPosition(RowOf(valueName))->m_dValue = position;
    ApplySettings();
}

size_t DemoDevice::DatasetInForce(const std::string& valueName) const
{
    return m_datasets[RowOf(valueName)];
}

size_t DemoDevice::ValueCount(const std::string& valueName) const
{
    size_t row = RowOf(valueName);
    return CountValues(*Entry(valueName).GetDataset(m_datasets[row]));
}
