// Stored forms of the value and formula records, their byte-for-byte round
// trip, and the values a range offers.
#include "testsupport/ArchiveTestSupport.h"

#include "framework/File.h"
#include "framework/ObArray.h"
#include "library/Dpoint.h"
#include "library/Formula.h"
#include "library/FormulaList.h"
#include "library/Table.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"
#include "library/Variable.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// Writes the record's own fields, as a record inside another is written.
Bytes StoredFields(CObject& record)
{
    // Serialize is called directly rather than through WriteObject, so no class tag precedes the
    // fields: a variable named "V" starts at once with 01 56.
    return Stored([&](CArchive& ar) { record.Serialize(ar); });
}

template <class Record>
Record LoadedFields(const Bytes& bytes)
{
    Record record;
    Loaded(bytes, [&](CArchive& ar) { record.Serialize(ar); });
    return record;
}

// Each record with known fields and its stored bytes.
struct StoredFormCase {
    const char* what;
    // A function rather than a finished record, so that each test builds its own and changes made
    // in one cannot reach another.
    std::function<std::unique_ptr<CObject>()> make;
    const char* hex;
};

std::unique_ptr<CObject> MakeList()
{
    auto list = std::make_unique<CValueList>();
    list->m_strName = "L";
    list->m_strText = "t";
    list->m_values = {1.0, 2.0};
    return list;
}

std::unique_ptr<CObject> MakeRange()
{
    auto range = std::make_unique<CValueRange>();
    range->m_strName = "R";
    // Three different numbers, so that fields stored in the wrong order show up: 0.5, 1.0 and 0.25
    // end in E0 3F, F0 3F and D0 3F.
    range->m_dStart = 0.5;
    range->m_dEnd = 1.0;
    range->m_dStep = 0.25;
    return range;
}

std::unique_ptr<CObject> MakeTable()
{
    auto table = std::make_unique<CTable>();
    table->m_strName = "T";
    table->AddRow(1.0, 2.0);
    return table;
}

std::unique_ptr<CObject> MakeFormulaList()
{
    auto list = std::make_unique<CFormulaList>();
    list->m_formulas.emplace_back("T", "I*2", true);
    list->m_formulas.emplace_back("K", "", false);
    return list;
}

// Strings are a length byte and the characters, counts take two bytes here, and doubles take eight
// with the lowest first, so 400.0 is 00 00 00 00 00 00 79 40. A formula's flag takes four bytes.
// LoadedFieldsAreThoseStored picks entries 4 and 9 by position, so a new entry belongs at the end,
// or those indices must move with it.
const StoredFormCase kStoredForms[] = {
    {"variable", [] { return std::make_unique<CVariable>("V", 400.0); }, "01 56 00 00 00 00 00 00 79 40"},
    {"new variable", [] { return std::make_unique<CVariable>(); }, "00 00 00 00 00 00 00 00 00"},
    {"value list", MakeList, "01 4C 01 74 02 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40"},
    {"empty value list", [] { return std::make_unique<CValueList>(); }, "00 00 00 00"},
    {"value range", MakeRange, "01 52 00 00 00 00 00 00 E0 3F 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 D0 3F"},
    {"point", [] { return std::make_unique<CDpoint>(1.0, 2.0); }, "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40"},
    {"table, new row with zero reserved bytes", MakeTable,
     "01 54 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40"},
    {"formula", [] { return std::make_unique<CFormula>("T", "I", true); }, "01 54 01 49 01 00 00 00"},
    {"new formula", [] { return std::make_unique<CFormula>(); }, "00 00 00 00 00 00"},
    {"formula list", MakeFormulaList, "02 00 01 54 03 49 2A 32 01 00 00 00 01 4B 00 00 00 00 00"},
    {"empty formula list", [] { return std::make_unique<CFormulaList>(); }, "00 00"},
};

TEST(ValueRecords, StoredFormsAndRoundTrip)
{
    for (const StoredFormCase& c : kStoredForms) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CObject> record = c.make();
        Bytes bytes = StoredFields(*record);
        EXPECT_EQ(ToHex(bytes), ToHex(Hex(c.hex)));
        // The runtime class makes a blank object of the same type, so the loop needs no case per
        // record. Storing that object again after the load catches a field that is written but not
        // read back, as long as its value differs from the default.
        std::unique_ptr<CObject> back = record->GetRuntimeClass()->CreateObject();
        Loaded(bytes, [&](CArchive& ar) { back->Serialize(ar); });
        EXPECT_EQ(StoredFields(*back), bytes);
    }
}

TEST(ValueRecords, EveryCutShortStreamIsEndOfFile)
{
    for (const StoredFormCase& c : kStoredForms) {
        Bytes whole = Hex(c.hex);
        const CRuntimeClass* cls = c.make()->GetRuntimeClass();
        // Each length from 0 to one short of the whole is tried, 0 to 9 for the ten-byte variable;
        // the full length is left out because it loads. Some cuts fall between fields: the value
        // list cut to 14 bytes promises two values and holds one.
        for (size_t length = 0; length < whole.size(); ++length) {
            Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            std::unique_ptr<CObject> record = cls->CreateObject();
            EXPECT_EQ(LoadFailure(cut, [&](CArchive& ar) { record->Serialize(ar); }), CArchiveException::endOfFile)
                << c.what << " cut to " << length;
        }
    }
}

TEST(ValueRecords, LoadedFieldsAreThoseStored)
{
    CValueList list = LoadedFields<CValueList>(Hex("01 4C 01 74 02 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40"));
    EXPECT_EQ(list.GetName(), "L");
    EXPECT_EQ(list.m_strText, "t");
    EXPECT_EQ(list.m_values, std::vector<double>({1.0, 2.0}));

    // One value loads: whether a formula may use such a list is the parser's concern.
    CValueList single = LoadedFields<CValueList>(Hex("00 00 01 00 00 00 00 00 00 00 24 40"));
    EXPECT_EQ(single.GetCount(), 1u);

    CValueRange range = LoadedFields<CValueRange>(Hex(kStoredForms[4].hex));
    EXPECT_EQ(range.GetName(), "R");
    EXPECT_EQ(std::vector<double>({range.m_dStart, range.m_dEnd, range.m_dStep}), std::vector<double>({0.5, 1.0, 0.25}));

    CFormulaList formulas = LoadedFields<CFormulaList>(Hex(kStoredForms[9].hex));
    ASSERT_EQ(formulas.GetCount(), 2u);
    EXPECT_EQ(formulas.m_formulas[0].GetName(), "T");
    EXPECT_EQ(formulas.m_formulas[0].m_strExpression, "I*2");
    EXPECT_EQ(formulas.m_formulas[0].m_bPerPoint, 1);
    EXPECT_EQ(formulas.m_formulas[1].m_bPerPoint, 0);

    CDpoint copy(CDpoint(3.0, 4.0));
    EXPECT_EQ(copy.m_x, 3.0);
    EXPECT_EQ(copy.m_y, 4.0);
    EXPECT_EQ(CDpoint().m_x, 0.0);
}

TEST(ValueRecords, PerPointFlagReadsAnyNonzeroAsTrueAndWritesOne)
{
    // The stored flag is 7. It loads as 1 and goes out as 1, so this record, unlike a table with
    // its reserved bytes, does not come back byte for byte.
    CFormula formula = LoadedFields<CFormula>(Hex("01 54 01 49 07 00 00 00"));
    EXPECT_EQ(formula.m_bPerPoint, 1);
    EXPECT_EQ(ToHex(StoredFields(formula)), "01 54 01 49 01 00 00 00");
}

TEST(ValueRecords, TableKeepsItsReservedBytes)
{
    // Five bytes come before the rows: the name "T" in two, an empty second text in one and the
    // count 2 in two. Each row is then 24 bytes: eight reserved, x and y.
    Bytes stored = Hex("01 54 00 02 00"
                       " 3C A2 41 00 CD CD CD CD 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40"
                       " 01 02 03 04 05 06 07 08 00 00 00 00 00 00 08 40 00 00 00 00 00 00 10 40");
    CTable table = LoadedFields<CTable>(stored);
    ASSERT_EQ(table.GetCount(), 2u);
    EXPECT_EQ(table.m_rows[1].m_x, 3.0);
    EXPECT_EQ(table.m_rows[1].m_y, 4.0);
    EXPECT_EQ(StoredFields(table), stored);

    // A row added later gets zeros; the loaded rows keep theirs.
    table.AddRow(5.0, 6.0);
    Bytes grown = StoredFields(table);
    // Bytes 5 to 12 are the first row's reserved bytes. The added row is the final 24 bytes, and
    // its first eight are checked next.
    EXPECT_EQ(ToHex(Bytes(grown.begin() + 5, grown.begin() + 13)), "3C A2 41 00 CD CD CD CD");
    EXPECT_EQ(ToHex(Bytes(grown.end() - 24, grown.end() - 16)), "00 00 00 00 00 00 00 00");

    // Rows put straight into the array have no reserved bytes of their own: zeros too.
    CTable direct;
    direct.m_rows = {CDpoint(1.0, 2.0)};
    // With both texts empty only four bytes precede the row, so its reserved bytes are at 4 to 11.
    Bytes directBytes = StoredFields(direct);
    EXPECT_EQ(ToHex(Bytes(directBytes.begin() + 4, directBytes.begin() + 12)), "00 00 00 00 00 00 00 00");
}

TEST(ValueRecords, CountsBeyondTheDataAreRefused)
{
    // FF FF announces that a 32-bit count follows, so the first three cases claim 4294967295 items
    // with no data behind them. The others claim one or two items and end too early: the last
    // value list promises two values and has eight bytes, enough for one. Each must end as a plain
    // end of file, not as a failed huge allocation.
    const std::pair<const char*, const CRuntimeClass*> cases[] = {
        {"00 00 FF FF FF FF FF FF", RUNTIME_CLASS(CValueList)},
        {"00 00 FF FF FF FF FF FF", RUNTIME_CLASS(CTable)},
        {"FF FF FF FF FF FF", RUNTIME_CLASS(CFormulaList)},
        {"00 00 02 00 00 00 00 00 00 00 F0 3F", RUNTIME_CLASS(CValueList)},
        {"00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", RUNTIME_CLASS(CTable)},
        {"02 00 00 00 00 00 00 00", RUNTIME_CLASS(CFormulaList)},
    };
    for (const auto& [hex, cls] : cases) {
        std::unique_ptr<CObject> record = cls->CreateObject();
        EXPECT_EQ(LoadFailure(Hex(hex), [&](CArchive& ar) { record->Serialize(ar); }), CArchiveException::endOfFile)
            << cls->GetName() << ": " << hex;
    }
}

struct RangeCase {
    double start, end, step;
    std::vector<double> values;
};

// The number of values is the whole part of q = (end - start) / step, plus one for the start. From
// 0 to 2.5 by 1, q is 2.5, so there are three values and the end itself is not offered. A q less
// than a millionth below a whole number counts as that number, since the division can fall just
// short.
TEST(ValueRange, OffersStartPlusEachWholeStep)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const RangeCase cases[] = {
        {0.0, 1.0, 0.25, {0.0, 0.25, 0.5, 0.75, 1.0}},
        {0.0, 2.5, 1.0, {0.0, 1.0, 2.0}},
        {0.0, 1.0, 0.3, {0.0, 0.3, 0.6, 0.9}},
        {0.0, 0.9, 0.3, {0.0, 0.3, 0.6, 0.9}},      // q is a hair below 3
        {0.0, 2.9999995, 1.0, {0.0, 1.0, 2.0, 3.0}}, // within a millionth counts as 3
        {0.0, 2.9999, 1.0, {0.0, 1.0, 2.0}},
        {0.0, 3.0000001, 1.0, {0.0, 1.0, 2.0, 3.0}},
        {1.0, 0.0, -0.5, {1.0, 0.5, 0.0}},         // a falling range
        {2.0, 2.0, 1.0, {2.0}},
        // No sensible run: the start alone.
        {2.0, 2.0, 0.0, {2.0}},
        {0.0, 1.0, 0.0, {0.0}},
        {0.0, 1.0, -0.25, {0.0}},
        {1.0, 0.0, 0.25, {1.0}},
        {0.0, 1.0, nan, {0.0}},
        {0.0, nan, 1.0, {0.0}},
        {0.0, inf, 1.0, {0.0}},
        {0.0, 1e12, 1.0, {0.0}},                   // more values than any keypad holds
    };
    for (const RangeCase& c : cases) {
        CValueRange range;
        range.m_dStart = c.start;
        range.m_dEnd = c.end;
        range.m_dStep = c.step;
        // An ASSERT, because the loop below runs to the expected size and must not ask for a value
        // beyond those the range has.
        ASSERT_EQ(range.GetValueCount(), c.values.size()) << c.start << " " << c.end << " " << c.step;
        for (size_t k = 0; k < c.values.size(); ++k)
            EXPECT_NEAR(range.GetValue(k), c.values[k], 1e-12) << c.start << " " << c.end << " " << c.step;
    }
    EXPECT_EQ(CValueRange().GetValueCount(), 1u);
}

// Every record in one collection, as a device file holds them: reserved bytes
// from an old writer, and the first variable met again as a reference.
TEST(ValueRecords, CollectionFixtureSavesAgainByteForByte)
{
    const char* fixtures = std::getenv("SELVANE_FIXTURES");
    // Stops here when the variable is unset, as building a std::string from a null pointer is
    // undefined.
    ASSERT_TRUE(fixtures) << "SELVANE_FIXTURES is not set";
    std::string path = std::string(fixtures) + "/framework/ValueRecords.bin";
    CFile file(path, CFile::modeRead);
    Bytes original(file.GetLength());
    ASSERT_EQ(file.Read(original.data(), original.size()), original.size());

    // Read through an archive over the file itself, as a loader does.
    file.SeekToBegin();
    CObArray records;
    {
        CArchive ar(&file, CArchive::load);
        records.Serialize(ar);
        // Bytes left over would mean that some record took fewer than were stored for it, even if
        // the fields checked below looked right.
        EXPECT_EQ(ar.GetBytesLeft(), 0u);
    }
    ASSERT_EQ(records.GetSize(), 6u);
    auto variable = DynamicDowncast<CVariable>(records.GetAt(0));
    auto list = DynamicDowncast<CValueList>(records.GetAt(1));
    auto range = DynamicDowncast<CValueRange>(records.GetAt(2));
    auto table = DynamicDowncast<CTable>(records.GetAt(3));
    auto formulas = DynamicDowncast<CFormulaList>(records.GetAt(4));
    ASSERT_TRUE(variable && list && range && table && formulas);
    // The very same object, not an equal one: the sixth element was stored as a reference to the
    // first.
    EXPECT_EQ(records.GetAt(5), records.GetAt(0));
    EXPECT_EQ(variable->GetName(), "IS");
    EXPECT_EQ(list->m_values, std::vector<double>({1.0, 1.5, 2.5}));
    EXPECT_EQ(range->GetValueCount(), 20u);
    ASSERT_EQ(table->GetCount(), 4u);
    EXPECT_EQ(table->m_rows[2].m_x, 2.0); // equal neighbours: a step in the table
    EXPECT_EQ(formulas->m_formulas.at(0).m_strExpression, "TMS*0.14/(POW(I/IS,0.02)-1)");

    // Saving has to write the sixth element as a reference again; a second full copy of the
    // variable would change the bytes.
    EXPECT_EQ(Stored([&](CArchive& ar) { records.Serialize(ar); }), original);
}

} // namespace
