/*
 * Checks keypad entries from their stored form up to what a user can choose: flag words, the
 * formatting of values, the permitted values in each dataset, the choice of a dataset and the
 * section headings between rows. Most entries are built in memory; the flag and formula-length
 * tests load handmade bytes through LoadTagged. The dataset tests share EntryWithMixedDatasets, so
 * their counts and positions depend on the order in which it adds records.
 */
#include "RecordBytes.h"
#include "testsupport/ByteBuilder.h"

#include "framework/ArchiveException.h"
#include "library/Formula.h"
#include "library/FormulaText.h"
#include "library/Keypad.h"
#include "library/Table.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"
#include "library/Variable.h"

#include <gtest/gtest.h>

TEST(KeypadEntry, FlagWordsReadAsZeroOrOneAndWriteBackSo)
{
    auto entry = [](int32_t current, int32_t graph, int32_t tall) {
        ByteBuilder f;
        f.NewClass("CKeypad").Count(1);
        for (int i = 0; i < 7; ++i)
            f.Str("");
        f.Int32(-1).Int32(-1).Flag(current).Flag(graph).Flag(tall).Int32(0).Count(0);
        return f;
    };
    // Both 5 and -1 are other than zero and so read as 1. This is a case where saving does not
    // give the loaded bytes back: the words are written as 0, 1 and 1.
    auto keypad = LoadTagged<CKeypad>(entry(0, 5, -1));
    const CKeypadEntry& loaded = keypad->m_entries[0];
    EXPECT_EQ(loaded.m_bCurrent, 0);
    EXPECT_EQ(loaded.m_bGraph, 1);
    EXPECT_EQ(loaded.m_bTallRow, 1);
    EXPECT_EQ(SaveTagged(*keypad), entry(0, 1, 1).Get());
}

TEST(KeypadEntry, DecimalsModes)
{
    struct Case {
        int32_t decimals;
        double value;
        const char* text;
    };
    // Mode -1 shows five significant digits, giving up a decimal for each further digit before the
    // point, but 12345.6 is cut to 12345, not rounded. Mode -2 drops trailing zeros after the
    // point only, so 100 stays whole. Zero and -5 cut towards zero: -2.7 gives -2. Positive
    // numbers set the decimals and round, with 0.125 going up to 0.13, and 7 still shows just
    // four.
    for (const Case& c : {
             Case{-1, 9.87654, "9.8765"}, {-1, 12.5, "12.500"}, {-1, 123.456, "123.46"}, {-1, 1234.56, "1234.6"},
             {-1, 12345.6, "12345"}, {-1, -5.0, "-5.0000"},
             {-2, 12.5, "12.5"}, {-2, 3.0, "3"}, {-2, 100.0, "100"}, {-2, 12000.0, "12000"},
             {0, 12.9, "12"}, {0, -2.7, "-2"}, {-5, 7.9, "7"},
             {2, 0.125, "0.13"}, {4, 1.0, "1.0000"}, {7, 12.345678, "12.3457"},
         })
        EXPECT_EQ(CKeypadEntry::FormatDecimals(c.value, c.decimals), c.text) << c.decimals << " " << c.value;
}

namespace {

// A setting with a dataset of every kind of record, including ones that
// permit nothing, and a second dataset of one single-element list.
CKeypadEntry EntryWithMixedDatasets()
{
    // The first dataset permits 9 values: one from the variable at position 0, three from the list
    // at 1 to 3, none from the null or the table, and five from the range at 4 to 8.
    CKeypadEntry entry("Isd", "ISD", "ISD_POS");
    entry.m_nDecimals = CKeypadEntry::kDecimalsTrimmed;
    entry.m_strSelectionFormula = "I2T_ON";
    auto mixed = entry.AddDataset();
    mixed->Add(std::make_shared<CVariable>("OFF", 2500000.0));
    auto list = std::make_shared<CValueList>();
    list->m_values = {0.1, 0.2, 0.3};
    mixed->Add(list);
    mixed->Add(nullptr);
    auto table = std::make_shared<CTable>();
    table->AddRow(1.0, 2.0);
    mixed->Add(table);
    auto range = std::make_shared<CValueRange>();
    // The start is left at its default of 0, so the steps are 0, 0.25, 0.5, 0.75 and 1, with the
    // end included.
    range->m_dEnd = 1.0;
    range->m_dStep = 0.25;
    mixed->Add(range);
    auto single = std::make_shared<CValueList>();
    single->m_values = {6.0};
    entry.AddDataset()->Add(single);
    return entry;
}

} // namespace

TEST(KeypadEntry, PermittedValuesRunAcrossTheDatasetsRecords)
{
    CKeypadEntry entry = EntryWithMixedDatasets();
    EXPECT_EQ(entry.CountPermittedValues(0), 9u);
    struct Case {
        size_t position;
        double value;
        const char* text;
    };
    // A variable shows its name in place of its number. The other texts follow the entry's trimmed
    // decimals, so 1.0 shows as "1".
    for (const Case& c : {Case{0, 2500000.0, "OFF"}, {1, 0.1, "0.1"}, {3, 0.3, "0.3"}, {4, 0.0, "0"},
                          {5, 0.25, "0.25"}, {8, 1.0, "1"}}) {
        auto permitted = entry.GetPermittedValue(0, c.position);
        ASSERT_TRUE(permitted) << c.position;
        EXPECT_EQ(permitted->value, c.value) << c.position;
        EXPECT_EQ(permitted->text, c.text) << c.position;
    }
    // Positions count from 0, so 9 is the first one past the end and gives no value.
    EXPECT_FALSE(entry.GetPermittedValue(0, 9));

    EXPECT_EQ(entry.CountPermittedValues(1), 1u);
    EXPECT_EQ(entry.GetPermittedValue(1, 0)->value, 6.0);
    // A dataset index past the last one acts like an empty dataset and raises nothing.
    EXPECT_EQ(entry.CountPermittedValues(2), 0u);
    EXPECT_FALSE(entry.GetPermittedValue(2, 0));
}

TEST(KeypadEntry, ADatasetThatIsNoCollectionPermitsNothing)
{
    CKeypadEntry entry;
    // Added straight to m_datasets, as AddDataset would supply a collection. GetDataset gives null
    // for it, and counting has to cope with that.
    entry.m_datasets.Add(std::make_shared<CVariable>("X", 1.0));
    EXPECT_EQ(entry.GetDataset(0), nullptr);
    EXPECT_EQ(entry.CountPermittedValues(0), 0u);
}

TEST(KeypadEntry, ChoosingADataset)
{
    CKeypadEntry entry = EntryWithMixedDatasets();
    using Choice = CKeypadEntry::DatasetChoice;
    // A negative choice leaves the current dataset as it is, while one at or past the count is
    // refused.
    EXPECT_EQ(entry.ChooseDataset(-1), Choice::keep);
    EXPECT_EQ(entry.ChooseDataset(0), Choice::select);
    EXPECT_EQ(entry.ChooseDataset(1), Choice::select);
    EXPECT_EQ(entry.ChooseDataset(2), Choice::refuse);
    // The first number is the index counted from 0 and the second is the count, so "2 of 2" is one
    // too far. The selection formula follows in brackets.
    EXPECT_EQ(entry.GetDatasetRefusal(2), "Attempting to select dataset 2 of 2 (I2T_ON)");
}

TEST(Keypad, SectionHeadingsOpenEachRunOfRowsInOneSection)
{
    struct Row {
        int32_t mask;
        bool heading;
    };
    // The order of the rows matters: 0x4000 shows no heading after 0x2000, since the earth-fault
    // values share one section, but does after 0x0500. Low bits do not matter, so 0x0101 and
    // 0x0100 are in the same section.
    const Row rows[] = {
        {0x0001, false}, // no section
        {0x0101, true},  {0x0100, false}, // overload
        {0x0200, true},  {0x0400, true},  // selective, then instantaneous short circuit
        {0x0300, false},                  // not a section value
        {0x2000, true},  {0x2000, false}, {0x2000, false}, {0x4000, false}, {0x1000, false}, // earth fault
        {0x0100, true},
        // After a section value holding earth-fault bits, earth-fault rows
        // show no heading of their own.
        {0x3000, false}, {0x1000, false}, {0x1100, false}, {0x2000, false},
        {0x0500, false}, {0x4000, true},
    };
    CKeypad keypad;
    for (const Row& row : rows) {
        CKeypadEntry entry;
        entry.m_nMask = row.mask;
        keypad.AddEntry(entry);
    }
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(keypad.StartsSection(i), rows[i].heading) << i;
    // An index past the last row gives false and no exception.
    EXPECT_FALSE(keypad.StartsSection(std::size(rows)));
}

// Formula texts longer than any device needs mark a damaged file: each is
// evaluated over and over, at a cost that grows with its length.
TEST(FormulaTexts, LongerThanTheBoundAreRefusedWherePresentInAFile)
{
    auto formula = [](const std::string& text) {
        ByteBuilder f;
        f.NewClass("CFormula").Str("T").Str(text).Flag(1);
        return f;
    };
    // Writes one entry whose seven texts are empty except the one at the given index, so a refusal
    // can only come from that text.
    auto keypadEntry = [](int formulaField, const std::string& text) {
        ByteBuilder f;
        f.NewClass("CKeypad").Count(1);
        for (int field = 0; field < 7; ++field)
            f.Str(field == formulaField ? text : "");
        f.Int32(-1).Int32(-1).Flag(0).Flag(0).Flag(0).Int32(0).Count(0);
        return f;
    };
    const std::string longest(kMaxFormulaTextLength, '1');
    // One character more than the bound; together the two texts pin the limit exactly.
    const std::string tooLong = longest + "1";
    EXPECT_EQ(LoadTagged<CFormula>(formula(longest))->m_strExpression, longest);
    EXPECT_THROW(LoadTagged<CFormula>(formula(tooLong)), CArchiveException);
    // The value's name is evaluated in place of a tip formula the entry lacks.
    const int valueName = 1, tipFormula = 4, selectionFormula = 6;
    // Each field is tried at the bound as well, which shows that the refusal comes from the length
    // and not from text in that field.
    for (int field : {valueName, tipFormula, selectionFormula}) {
        EXPECT_NO_THROW(LoadTagged<CKeypad>(keypadEntry(field, longest))) << field;
        EXPECT_THROW(LoadTagged<CKeypad>(keypadEntry(field, tooLong)), CArchiveException) << field;
    }
}
