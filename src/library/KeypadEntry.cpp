#include "library/KeypadEntry.h"

#include "framework/TextFormat.h"
#include "library/CollectionAccess.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CKeypadEntry, CObject, 0)

namespace {

// Whole numbers are shown truncated toward zero. Printed from the double, so
// that values beyond the 32-bit range still show their own digits.
std::string FormatWhole(double value)
{
    return Format("%.0f", std::trunc(value) + 0.0); // + 0.0 turns -0 into 0
}

std::string FormatByMagnitude(double value)
{
    if (value < 10.0)
        return Format("%.04f", value);
    if (value < 100.0)
        return Format("%.03f", value);
    if (value < 1000.0)
        return Format("%.02f", value);
    if (value < 10000.0)
        return Format("%.01f", value);
    return FormatWhole(value);
}

std::string TrimTrailingZeros(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

std::string CKeypadEntry::FormatDecimals(double value, int32_t decimals)
{
    if (decimals == kDecimalsByMagnitude)
        return FormatByMagnitude(value);
    if (decimals == kDecimalsTrimmed)
        return TrimTrailingZeros(FormatByMagnitude(value));
    if (decimals < 1)
        return FormatWhole(value);
    return Format("%.*f", std::min(decimals, kMaxDecimals), value);
}

std::shared_ptr<CObArray> CKeypadEntry::AddDataset()
{
    auto dataset = std::make_shared<CObArray>();
    m_datasets.Add(dataset);
    return dataset;
}

std::shared_ptr<CObArray> CKeypadEntry::GetDataset(size_t index) const
{
    return ElementOf<CObArray>(m_datasets, index);
}

void CKeypadEntry::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strCaption << m_strValueName << m_strPositionName << m_strFourthText << m_strTipFormula
           << m_strTipFormat << m_strSelectionFormula << m_nInitialPosition << m_nDecimals;
    } else {
        ar >> m_strCaption >> m_strValueName >> m_strPositionName >> m_strFourthText >> m_strTipFormula
            >> m_strTipFormat >> m_strSelectionFormula >> m_nInitialPosition >> m_nDecimals;
    }
    ar.SerializeFlag(m_bCurrent);
    ar.SerializeFlag(m_bGraph);
    ar.SerializeFlag(m_bTallRow);
    if (ar.IsStoring())
        ar << m_nMask;
    else
        ar >> m_nMask;
    m_datasets.Serialize(ar);
}
