#include "study/DeviceInstance.h"

#include "formula/FormulaExpression.h"
#include "framework/Archive.h"
#include "framework/Numeric.h"
#include "library/BreakerDeviceHeader.h"
#include "library/Device.h"
#include "library/FormulaList.h"
#include "library/Information.h"
#include "library/Keypad.h"
#include "library/Variable.h"
#include "study/ValueObject.h"

#include <algorithm>

IMPLEMENT_SERIAL(CDeviceInstance, CObject, 0)

namespace {

// Only an exact "0" means "no device name": some library entries carry it.
constexpr std::string_view kNoDeviceName = "0";

template <class T>
std::shared_ptr<T> FirstInRecords(const CObArray& devices)
{
    for (const CObArray::Element& element : devices) {
        if (auto device = std::dynamic_pointer_cast<CDevice>(element)) {
            if (auto found = device->FindObject<T>())
                return found;
        }
    }
    return nullptr;
}

void AddVariable(CObArray& variables, std::string name, double value)
{
    variables.Add(std::make_shared<CVariable>(std::move(name), value));
}

} // namespace

void CDeviceInstance::AddDevice(std::shared_ptr<CDevice> device)
{
    m_Devices.Add(std::move(device));
}

std::shared_ptr<CDevice> CDeviceInstance::GetDevice(size_t index) const
{
    return ElementOf<CDevice>(m_Devices, index);
}

void CDeviceInstance::ForEachRecordObject(const std::function<void(const CObArray::Element&)>& visit) const
{
    for (const CObArray::Element& element : m_Devices) {
        if (auto device = std::dynamic_pointer_cast<CDevice>(element)) {
            for (const CObArray::Element& object : device->m_objects)
                visit(object);
        }
    }
}

void CDeviceInstance::BuildVariables()
{
    if (m_strDeviceName == kNoDeviceName)
        m_strDeviceName.clear();
    AddVariable(m_Variables, "I", 0.0);
    ForEachRecordObject([this](const CObArray::Element& object) {
        if (auto formulas = std::dynamic_pointer_cast<CFormulaList>(object)) {
            for (const CFormula& formula : formulas->m_formulas)
                AddVariable(m_Variables, formula.m_strName, 0.0);
        } else if (std::dynamic_pointer_cast<CInformation>(object)) {
            m_bHasInformation = 1;
        }
    });
    std::shared_ptr<CKeypad> keypad = FindKeypad();
    if (keypad && keypad->GetCount() > 0) {
        m_nFirstKeypadVariable = static_cast<int32_t>(m_Variables.GetSize());
        for (const CKeypadEntry& entry : keypad->m_entries) {
            AddVariable(m_Variables, entry.m_strValueName, 0.0);
            AddVariable(m_Variables, entry.m_strPositionName, entry.GetStartPosition());
        }
    }
    m_nEndKeypadVariable = static_cast<int32_t>(m_Variables.GetSize());
    // The records' own named values are shared, not copied: the keypad
    // datasets and the formulas must see one and the same object.
    ForEachRecordObject([this](const CObArray::Element& object) {
        if (auto nested = std::dynamic_pointer_cast<CObArray>(object)) {
            for (const CObArray::Element& element : *nested)
                m_Variables.Add(element);
        }
    });
    AddVariable(m_Variables, "ID", m_FamilyEntry.m_nId);
    AddVariable(m_Variables, "V", m_dVoltage);
    StartKeypadValues();
}

// What the settings form shows when it first opens the device, so that the
// device grades, draws and goes back to Dravelink with those values before
// the form has ever shown it. Entries are taken in order: a selection formula
// sees the values of the entries before it.
void CDeviceInstance::StartKeypadValues()
{
    std::shared_ptr<CKeypad> keypad = FindKeypad();
    if (!keypad)
        return;
    for (size_t row = 0; row < keypad->m_entries.size(); ++row) {
        const CKeypadEntry& entry = keypad->m_entries[row];
        std::shared_ptr<CVariable> value = GetKeypadValue(row);
        std::shared_ptr<CVariable> position = GetKeypadPosition(row);
        size_t dataset = StartDataset(entry);
        size_t count = entry.CountPermittedValues(dataset);
        if (!value || !position || count == 0)
            continue;
        auto at = static_cast<size_t>(std::clamp<int64_t>(SaturatingToInt32(position->m_dValue), 0,
                                                          static_cast<int64_t>(count - 1)));
        if (std::optional<CKeypadEntry::PermittedValue> permitted = entry.GetPermittedValue(dataset, at))
            value->m_dValue = permitted->value;
    }
}

// The dataset the entry's selection formula chooses; the first one when it
// has none, fails, or names no dataset. Failures are the form's to report.
size_t CDeviceInstance::StartDataset(const CKeypadEntry& entry) const
{
    if (entry.m_strSelectionFormula.empty())
        return 0;
    CFormulaExpression expression(CFormulaExpression::kQuiet, "");
    int chosen = 0;
    if (!expression.SetFormula(entry.m_strSelectionFormula, &m_Variables) || !expression.EvaluateInteger(chosen))
        return 0;
    return entry.ChooseDataset(chosen) == CKeypadEntry::DatasetChoice::select ? static_cast<size_t>(chosen) : 0;
}

void CDeviceInstance::ReleaseDeviceData()
{
    m_Variables.RemoveAll();
    m_Devices.RemoveAll();
}

int CDeviceInstance::FindSettingByName(std::string_view name) const
{
    for (size_t i = 0; i < m_Variables.GetSize(); ++i) {
        const std::string* objectName = GetValueObjectName(m_Variables.GetAt(i).get());
        if (objectName && *objectName == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<CKeypad> CDeviceInstance::FindKeypad() const
{
    return FirstInRecords<CKeypad>(m_Devices);
}

std::shared_ptr<CBreakerDeviceHeader> CDeviceInstance::FindBreakerHeader() const
{
    return FirstInRecords<CBreakerDeviceHeader>(m_Devices);
}

bool CDeviceInstance::LookupBreakingCapacity()
{
    m_dIcu = kNoCapacity;
    m_dIcs = kNoCapacity;
    std::shared_ptr<CBreakerDeviceHeader> header = FindBreakerHeader();
    if (!header)
        return false;
    const std::vector<CBreakerCapacityEntry>& rows = header->m_capacities;
    const CBreakerCapacityEntry* chosen = nullptr;
    if (header->m_bFirstRow && rows.size() > 1) {
        chosen = &rows.front();
    } else {
        for (const CBreakerCapacityEntry& row : rows) {
            if (row.m_dVoltage + 0.5 >= m_dVoltage) {
                chosen = &row;
                break;
            }
        }
    }
    if (chosen) {
        m_dIcu = chosen->m_dIcu;
        m_dIcs = chosen->m_dIcs;
    }
    return m_dIcu != kNoCapacity;
}

bool CDeviceInstance::IsUnknown() const
{
    return m_FamilyEntry.m_strControlFile == kUnknownDataFile;
}

bool CDeviceInstance::IsRelay() const
{
    if (IsUnknown())
        return false;
    for (const CObArray::Element& element : m_Devices) {
        auto device = std::dynamic_pointer_cast<CDevice>(element);
        if (!device)
            continue;
        if (device->m_nKind == CDevice::kindRelay)
            return true;
        if (device->FindObject<CBreakerDeviceHeader>())
            return false;
    }
    return true;
}

std::string CDeviceInstance::GetCommonDeviceName() const
{
    std::string name;
    bool same = true;
    for (size_t i = 0; i < m_Devices.GetSize(); ++i) {
        std::shared_ptr<CDevice> device = GetDevice(i);
        if (!device || device->m_objects.IsEmpty())
            continue;
        if (i == 0)
            name = device->m_strManufacturer;
        else if (device->m_strManufacturer != name)
            same = false;
    }
    return same ? name : std::string();
}

size_t CDeviceInstance::GetKeypadPairCount() const
{
    // Without a keypad the two indices still span "I" and the formula
    // results, so the keypad decides how many pairs there are.
    std::shared_ptr<CKeypad> keypad = FindKeypad();
    if (!keypad || m_nFirstKeypadVariable < 0 || m_nEndKeypadVariable <= m_nFirstKeypadVariable)
        return 0;
    size_t stored = static_cast<size_t>(m_nEndKeypadVariable - m_nFirstKeypadVariable) / 2;
    return std::min(stored, keypad->GetCount());
}

std::shared_ptr<CVariable> CDeviceInstance::GetKeypadValue(size_t row) const
{
    if (row >= GetKeypadPairCount())
        return nullptr;
    return ElementOf<CVariable>(m_Variables, static_cast<size_t>(m_nFirstKeypadVariable) + 2 * row);
}

std::shared_ptr<CVariable> CDeviceInstance::GetKeypadPosition(size_t row) const
{
    if (row >= GetKeypadPairCount())
        return nullptr;
    return ElementOf<CVariable>(m_Variables, static_cast<size_t>(m_nFirstKeypadVariable) + 2 * row + 1);
}

void CDeviceInstance::Serialize(CArchive& ar)
{
    // The variables go first: the values they share with the records' nested
    // arrays are stored in full here and as references inside the records.
    m_Variables.Serialize(ar);
    m_Devices.Serialize(ar);
    m_FamilyEntry.Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nEndKeypadVariable << m_nFirstKeypadVariable << m_strFamily << m_strReference << m_strDeviceName
           << m_bHasInformation << m_dPscc << m_dIef;
    } else {
        ar >> m_nEndKeypadVariable >> m_nFirstKeypadVariable >> m_strFamily >> m_strReference >> m_strDeviceName
            >> m_bHasInformation >> m_dPscc >> m_dIef;
    }
}
