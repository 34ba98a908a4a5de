// One adjustable setting of a trip unit or relay: how it is labelled and
// shown, which values it may take (its datasets) and which dataset applies.
// Copies of an entry share the dataset objects.
#pragma once

#include "framework/Archive.h"
#include "framework/ObArray.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CKeypadEntry : public CObject {
    DECLARE_SERIAL(CKeypadEntry)
public:
    // Decimals modes below 1 that are not a whole number.
    static constexpr int32_t kDecimalsByMagnitude = -1;
    static constexpr int32_t kDecimalsTrimmed = -2; // by magnitude, trailing zeros removed
    static constexpr int32_t kMaxDecimals = 4;
    // The fewest bytes a stored entry takes: seven empty strings, six int32 and
    // an empty datasets count.
    static constexpr size_t kMinStoredSize = 7 + 6 * 4 + 2;

    CKeypadEntry() = default;
    CKeypadEntry(std::string caption, std::string valueName, std::string positionName)
        : m_strCaption(std::move(caption)), m_strValueName(std::move(valueName)),
          m_strPositionName(std::move(positionName))
    {
    }
    // Shares the datasets: no record inside them is duplicated.
    CKeypadEntry(const CKeypadEntry&) = default;
    CKeypadEntry& operator=(const CKeypadEntry&) = default;

    void Serialize(CArchive& ar) override;

    // Appends an empty dataset and returns it, to be filled with CVariable,
    // CValueList and CValueRange records.
    std::shared_ptr<CObArray> AddDataset();
    size_t GetDatasetCount() const { return m_datasets.GetSize(); }
    // Null when the dataset is missing or is not a collection.
    std::shared_ptr<CObArray> GetDataset(size_t index) const;
    // One permitted value of a dataset and the text a row shows for it: a
    // CVariable by its name, a list's or a range's values by the decimals mode.
    struct PermittedValue {
        double value = 0.0;
        std::string text;
    };
    // The values a dataset permits: its records' values in record order.
    // Records of other kinds permit none.
    size_t CountPermittedValues(size_t dataset) const;
    // How many of them one record of a dataset contributes.
    static size_t CountRecordValues(const CObject* record);
    // Positions count across the whole dataset from 0; none past its end.
    std::optional<PermittedValue> GetPermittedValue(size_t dataset, size_t position) const;

    // What the selection formula's result, truncated to n, does to the dataset
    // in force: a negative n keeps it, an n past the datasets is refused.
    enum class DatasetChoice { keep, select, refuse };
    DatasetChoice ChooseDataset(int32_t n) const;
    // The notice for a refused choice.
    std::string GetDatasetRefusal(int32_t n) const;

    // The section of the settings form the row stands in, from mask & 0xFF00;
    // other section values have no heading.
    enum class Section { none, overload, selectiveShortCircuit, instantaneousShortCircuit, earthFault };
    Section GetSection() const;
    static constexpr int32_t kSectionBits = 0xFF00;
    static constexpr int32_t kEarthFaultBits = 0x7000;
    int32_t GetSectionBits() const { return m_nMask & kSectionBits; }

    // The position the setting starts with.
    int32_t GetStartPosition() const { return m_nInitialPosition == -1 ? 0 : m_nInitialPosition; }

    // A value as the row and the tooltip show it, by this entry's decimals mode.
    std::string FormatValue(double value) const { return FormatDecimals(value, m_nDecimals); }
    static std::string FormatDecimals(double value, int32_t decimals);

    std::string m_strCaption; // "&" escapes raised, lowered and Symbol characters; "&&" is "&"
    std::string m_strValueName;    // device variable holding the chosen value
    std::string m_strPositionName; // device variable holding its position in the dataset
    std::string m_strFourthText;   // carried with the entry, never read
    std::string m_strTipFormula;   // empty: no tooltip
    std::string m_strTipFormat;    // one "%s" for the tip value; empty: the value alone
    int32_t m_nInitialPosition = -1;
    int32_t m_nDecimals = kDecimalsByMagnitude;
    BYTE m_bCurrent = 0; // the value is a current, referred to the study's voltage base
    BYTE m_bGraph = 0;   // the graph labels the curves with this setting
    BYTE m_bTallRow = 0;
    int32_t m_nMask = 0; // 0xFF00: the form's section; the whole mask: the enabling bits
    CObArray m_datasets;
    std::string m_strSelectionFormula; // the number of the dataset in force, from 0
};
