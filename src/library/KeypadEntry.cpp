/*
 * Archives one setting, lists the values its datasets permit and formats them for display. A
 * dataset is an array of records that each give one, several or no values. Counting and lookup
 * both rely on CountRecordValues, so a position means the same to each. ChooseDataset judges a
 * selection result, and GetDatasetRefusal words the notice when it is refused.
 */
#include "library/KeypadEntry.h"

#include "framework/TextFormat.h"
#include "library/CollectionAccess.h"
#include "library/FormulaText.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"
#include "library/Variable.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CKeypadEntry, CObject, 0)

namespace {

// Whole numbers are shown truncated toward zero. Printed from the double, so
// that values beyond the 32-bit range still show their own digits.
std::string FormatWhole(double value)
{
    // The format alone would round 2.7 to 3; truncating first gives 2.
    return Format("%.0f", std::trunc(value) + 0.0); // + 0.0 turns -0 into 0
}

std::string FormatByMagnitude(double value)
{
    // Decimals shrink as the value grows: 12.3456 gives 12.346, 1234.56 gives 1234.6 and 12345.6
    // gives 12345. Negative values meet the first test and keep four decimals.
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

// The value at a position below the record's CountValues.
double ValueAt(const CObject* record, size_t position)
{
    if (const auto* variable = DynamicDowncast<CVariable>(record))
        return variable->m_dValue;
    if (const auto* list = DynamicDowncast<CValueList>(record))
        return list->m_values[position];
    // The cast is not tested because records of other kinds count 0 values, so GetPermittedValue
    // does not come here with them.
    return DynamicDowncast<CValueRange>(record)->GetValue(position);
}

} // namespace

std::string CKeypadEntry::FormatDecimals(double value, int32_t decimals)
{
    if (decimals == kDecimalsByMagnitude)
        return FormatByMagnitude(value);
    if (decimals == kDecimalsTrimmed)
        return TrimTrailingZeros(FormatByMagnitude(value));
    // The two special modes are also below 1, so they must be handled before this test.
    if (decimals < 1)
        return FormatWhole(value);
    // Larger settings are capped: 7 decimals print as 4.
    return Format("%.*f", std::min(decimals, kMaxDecimals), value);
}

size_t CKeypadEntry::CountRecordValues(const CObject* record)
{
    if (DynamicDowncast<CVariable>(record))
        return 1;
    if (const auto* list = DynamicDowncast<CValueList>(record))
        return list->GetCount();
    if (const auto* range = DynamicDowncast<CValueRange>(record))
        return range->GetValueCount();
    return 0;
}

std::shared_ptr<CObArray> CKeypadEntry::AddDataset()
{
    // The caller fills this same array after it is added, and copies of the entry made later see
    // those records too.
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
        // The selection formula is stored before the initial position, unlike the order in which
        // the members are declared.
        ar << m_strCaption << m_strValueName << m_strPositionName << m_strFourthText << m_strTipFormula
           << m_strTipFormat << m_strSelectionFormula << m_nInitialPosition << m_nDecimals;
    } else {
        // The value's name stands in for a missing tip formula, so it is bounded as one.
        ar >> m_strCaption >> FormulaText{m_strValueName} >> m_strPositionName >> m_strFourthText
            >> FormulaText{m_strTipFormula} >> m_strTipFormat >> FormulaText{m_strSelectionFormula}
            >> m_nInitialPosition >> m_nDecimals;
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

size_t CKeypadEntry::CountPermittedValues(size_t dataset) const
{
    std::shared_ptr<CObArray> records = GetDataset(dataset);
    size_t count = 0;
    // A missing dataset counts 0 values, the same as an empty one.
    if (records) {
        for (const CObArray::Element& record : *records)
            count += CountRecordValues(record.get());
    }
    return count;
}

std::optional<CKeypadEntry::PermittedValue> CKeypadEntry::GetPermittedValue(size_t dataset, size_t position) const
{
    std::shared_ptr<CObArray> records = GetDataset(dataset);
    if (!records)
        return std::nullopt;
    // The position is reduced by each record's count until it falls inside one. With records of 1,
    // 3 and 2 values, position 4 becomes 3, then 0, and picks the third record's first value.
    for (const CObArray::Element& record : *records) {
        size_t count = CountRecordValues(record.get());
        if (position < count) {
            double value = ValueAt(record.get(), position);
            const auto* variable = DynamicDowncast<CVariable>(static_cast<const CObject*>(record.get()));
            return PermittedValue{value, variable ? variable->GetName() : FormatValue(value)};
        }
        position -= count;
    }
    return std::nullopt;
}

CKeypadEntry::DatasetChoice CKeypadEntry::ChooseDataset(int32_t n) const
{
    // Negative results must be caught before the cast, which would turn -1 into a huge index and
    // refuse it instead of keeping the dataset. With three datasets, 0 to 2 select and 3 is
    // refused.
    if (n < 0)
        return DatasetChoice::keep;
    return static_cast<size_t>(n) < GetDatasetCount() ? DatasetChoice::select : DatasetChoice::refuse;
}

std::string CKeypadEntry::GetDatasetRefusal(int32_t n) const
{
    // The first number counts from 0 and the second is a total, so "dataset 3 of 3" is a refusal.
    return Format("Attempting to select dataset %d of %d (%s)", n, static_cast<int>(GetDatasetCount()),
                  m_strSelectionFormula.c_str());
}

CKeypadEntry::Section CKeypadEntry::GetSection() const
{
    // The section bits must match as a whole, so a mask with both 0x100 and 0x200 has no section.
    switch (GetSectionBits()) {
    case 0x100:
        return Section::overload;
    case 0x200:
        return Section::selectiveShortCircuit;
    case 0x400:
        return Section::instantaneousShortCircuit;
    case 0x1000:
    case 0x2000:
    case 0x4000:
        return Section::earthFault;
    default:
        return Section::none;
    }
}
