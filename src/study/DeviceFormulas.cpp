#include "study/DeviceFormulas.h"

#include "formula/FormulaExpression.h"
#include "library/Device.h"
#include "library/FormulaList.h"
#include "library/Variable.h"
#include "study/DeviceInstance.h"

struct CDeviceFormulas::Entry {
    std::unique_ptr<CFormulaExpression> expression;
    bool dependsOnCurrent = false;
    std::shared_ptr<CVariable> result;

    bool Evaluate()
    {
        double value = 0.0;
        if (!expression->Evaluate(value))
            return false;
        if (result)
            result->m_dValue = value;
        return true;
    }
};

CDeviceFormulas::CDeviceFormulas() = default;
CDeviceFormulas::~CDeviceFormulas() = default;

namespace {

std::shared_ptr<CVariable> VariableAt(const CDeviceInstance& device, size_t index)
{
    if (index >= device.m_Variables.GetSize())
        return nullptr;
    return std::dynamic_pointer_cast<CVariable>(device.m_Variables.GetAt(index));
}

} // namespace

bool CDeviceFormulas::Prepare(CDeviceInstance& device, int mode, const std::string& label)
{
    m_entries.clear();
    m_device = &device;
    m_current = VariableAt(device, 0);
    if (m_current)
        m_current->m_dValue = 1.0;
    for (const CObArray::Element& element : device.m_Devices) {
        auto record = std::dynamic_pointer_cast<CDevice>(element);
        if (!record)
            continue;
        for (const CObArray::Element& object : record->m_objects) {
            auto list = std::dynamic_pointer_cast<CFormulaList>(object);
            if (!list)
                continue;
            for (const CFormula& formula : list->m_formulas) {
                Entry entry{std::make_unique<CFormulaExpression>(mode, label), formula.m_bPerPoint != 0,
                            VariableAt(device, m_entries.size() + 1)};
                if (!entry.expression->SetFormula(formula.m_strExpression, &device.m_Variables) || !entry.Evaluate())
                    return false;
                m_entries.push_back(std::move(entry));
            }
        }
    }
    return true;
}

bool CDeviceFormulas::EvaluateAt(double current, bool dependentOnly)
{
    if (m_current)
        m_current->m_dValue = current;
    for (Entry& entry : m_entries) {
        if ((entry.dependsOnCurrent || !dependentOnly) && !entry.Evaluate())
            return false;
    }
    return true;
}

double CDeviceFormulas::Value(int index) const
{
    if (!m_device || index < 0)
        return 0.0;
    std::shared_ptr<CVariable> variable = VariableAt(*m_device, static_cast<size_t>(index));
    return variable ? variable->m_dValue : 0.0;
}

std::string CDeviceFormulas::CurveLabel(const CDeviceInstance& device)
{
    std::string label = device.m_strReference + "/" + device.m_strFamily;
    if (!device.m_strDeviceName.empty())
        label += "/" + device.m_strDeviceName + "A";
    return label;
}

std::string CDeviceFormulas::TimesLabel(const CDeviceInstance& device)
{
    bool unnamed = device.m_strDeviceName.empty() || device.m_strDeviceName == "0";
    return device.m_strReference + "/" + device.m_strFamily + "/" + (unnamed ? "User" : device.m_strDeviceName);
}
