/*
 * Damages stored family and device records in many ways and checks that reading them ends in
 * success or in a defined archive exception. ReadOutcome turns a load into a word for the sweeps
 * over every truncation and changed byte; CauseOf turns it into a cause number for the tables of
 * handmade device files that DeviceHolding builds and ExpectCauses runs. The last tests go through
 * real files in the temporary folder.
 */
#include "LibraryFixtures.h"
#include "RecordBytes.h"

#include "framework/FileException.h"
#include "library/Device.h"
#include "library/Family.h"
#include "library/FormulaBudget.h"
#include "library/FormulaText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Reads the bytes as a Record file and tells how it ended: "ok", the archive
// exception's cause, or "other" for anything a damaged file must never raise.
template <class Record>
std::string ReadOutcome(const Bytes& bytes)
{
    // The record itself is dropped, since only the way the load ends matters. The catch-all turns
    // a stray exception such as std::bad_alloc into a word the sweeps can report along with the
    // position that caused it.
    try {
        LoadRecord<Record>(bytes);
        return "ok";
    } catch (const CArchiveException& e) {
        // The cause number goes into the text so that a failed comparison shows which other cause
        // was raised.
        return e.IsFormatError() ? "format" : "archive cause " + std::to_string(e.m_cause);
    } catch (...) {
        return "other";
    }
}

// Tries each proper prefix, from the empty file up to one byte short: a record of 3 bytes is read
// at lengths 0, 1 and 2. This holds only while no record can validly end early, so an optional
// field at the end of a format would break it.
template <class Record>
void ExpectEveryTruncationRefused(const Bytes& whole)
{
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_EQ(ReadOutcome<Record>(Bytes(whole.begin(), whole.begin() + length)), "format") << length;
}

// Any single byte replaced by any of a few telling values either still reads
// or is refused as a format error.
template <class Record>
void ExpectEveryChangedByteReadOrRefused(const Bytes& whole)
{
    for (size_t at = 0; at < whole.size(); ++at) {
        // The values lie at the edges of a byte: the smallest two, both sides of the sign bit, and
        // the largest two, of which 0xFF also opens the longer length form of a string. Where the
        // byte already has the value the file is unchanged, so "ok" must be accepted.
        for (unsigned char value : {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF}) {
            // A fresh copy each time keeps the damage to one byte.
            Bytes changed = whole;
            changed[at] = value;
            std::string outcome = ReadOutcome<Record>(changed);
            // The cast prints the value as a number; an unsigned char would be streamed as a
            // character.
            EXPECT_TRUE(outcome == "ok" || outcome == "format") << at << " " << int(value) << ": " << outcome;
        }
    }
}

// Exceptions of other types pass through and fail the calling test, so none stands only for a load
// that finished.
int CauseOf(const Bytes& bytes)
{
    try {
        LoadRecord<CDevice>(bytes);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

// A device file whose collection holds just the given object bytes.
ByteBuilder DeviceHolding(int count, const std::function<void(ByteBuilder&)>& objects)
{
    // The count is passed apart from the objects so that a case can state how many elements the
    // reader should expect, whatever bytes follow.
    ByteBuilder f;
    f.Str("").Int32(3).Str("").Str("").Str("").Str("").Str("").Int32(0).Str("").Int32(2).Date(0.0).Str("")
        .Int32(1).Count(static_cast<uint16_t>(count));
    objects(f);
    return f;
}

// A device file whose collection holds `count` objects, and the archive
// exception's cause its reading ends in.
struct CollectionCase {
    const char* what;
    int count;
    std::function<void(ByteBuilder&)> objects;
    // The cause none marks a case that must load.
    int cause;
};

// Taking the array by reference lets the compiler deduce N, so a table can grow without a length
// to keep in step.
template <size_t N>
void ExpectCauses(const CollectionCase (&cases)[N])
{
    for (const CollectionCase& c : cases)
        EXPECT_EQ(CauseOf(DeviceHolding(c.count, c.objects)), c.cause) << c.what;
}

} // namespace

TEST(DamagedFamilyFile, EveryTruncationIsAFormatError)
{
    ExpectEveryTruncationRefused<CFamily>(FamilyFileBytes());
}

TEST(DamagedDeviceFile, EveryTruncationIsAFormatError)
{
    ExpectEveryTruncationRefused<CDevice>(DeviceFileBytes());
}

TEST(DamagedFamilyFile, ChangedBytesReadOrRaiseTheArchiveException)
{
    ExpectEveryChangedByteReadOrRefused<CFamily>(FamilyFileBytes());
}

TEST(DamagedDeviceFile, ChangedBytesReadOrRaiseTheArchiveException)
{
    ExpectEveryChangedByteReadOrRefused<CDevice>(DeviceFileBytes());
}

TEST(DamagedLibraryFiles, BytesAfterTheRecordAreAFormatError)
{
    // One zero byte follows a complete record. A reader that merely stopped after the last field
    // would report "ok" here.
    EXPECT_EQ(ReadOutcome<CFamily>(FamilyFileBytes().Byte(0)), "format");
    EXPECT_EQ(ReadOutcome<CDevice>(DeviceFileBytes().Byte(0)), "format");
}

TEST(DamagedDeviceFile, MalformedCollectionsGiveTheirCause)
{
    // Classes and objects share one table numbered from 1. The first NewClass puts its class at 1
    // and its object at 2, so ObjectRef(1) names a class where an object is due, and ObjectRef(2)
    // inside the first array names that array while it is still being read. The oversized count
    // and length use the 32-bit form and claim 4294967295 items; the expected cause is the end of
    // the file, not a failed allocation.
    const CollectionCase cases[] = {
        {"unknown class", 1, [](ByteBuilder& f) { f.NewClass("CUnknown"); }, CArchiveException::badClass},
        {"keypad of another schema", 1, [](ByteBuilder& f) { f.NewClass("CKeypad", 1).Count(0); },
         CArchiveException::badSchema},
        {"reference to a class", 2,
         [](ByteBuilder& f) { f.NewClass("CVariable").Str("A").Double(1.0).ObjectRef(1); },
         CArchiveException::badIndex},
        {"reference ahead of the table", 1, [](ByteBuilder& f) { f.ObjectRef(3); }, CArchiveException::badIndex},
        {"array holding itself", 1, [](ByteBuilder& f) { f.NewClass("CObArray").Count(1).ObjectRef(2); },
         CArchiveException::badIndex},
        {"count beyond the file", 1,
         [](ByteBuilder& f) { f.NewClass("CObArray").Word(0xFFFF).Uint32(0xFFFFFFFF); },
         CArchiveException::endOfFile},
        {"string beyond the file", 1,
         [](ByteBuilder& f) { f.NewClass("CVariable").Byte(0xFF).Word(0xFFFF).Uint32(0xFFFFFFFF); },
         CArchiveException::endOfFile},
        {"keypad claiming more entries than bytes", 1,
         [](ByteBuilder& f) { f.NewClass("CKeypad").Count(1000); }, CArchiveException::endOfFile},
    };
    ExpectCauses(cases);
}

// Formulas run at every point of a curve, so what a record's formulas cost in
// all is bounded, counting a list the record names twice twice over.
TEST(DamagedDeviceFile, FormulasCostingMoreThanTheBudgetAreRefused)
{
    // A text of digits has no Bessel calls, so its cost is just its length.
    const std::string longest(kMaxFormulaTextLength, '1');
    // The cases below need the budget to be an exact, even multiple of the text bound. With a
    // bound of 100 and a budget of 1000, ten texts fill it; five texts named twice cost 1000 and
    // pass, while five and one character cost 501, twice 1002, and are refused.
    const size_t textsInBudget = kMaxDeviceFormulaCost / longest.size();
    auto formulaList = [&](ByteBuilder& f, size_t longTexts, const char* extra) {
        // The count precedes the formulas and must include the extra one, or the reader would take
        // its bytes for the next object.
        f.NewClass("CFormulaList").Count(static_cast<uint16_t>(longTexts + (*extra ? 1 : 0)));
        for (size_t i = 0; i < longTexts; ++i)
            f.Str("Q").Str(longest).Flag(1);
        if (*extra)
            f.Str("Q").Str(extra).Flag(1);
    };
    // ObjectRef(2) names the first list again, as its class holds index 1. ClassRef(1) instead
    // starts a second list of that class, so the last case spreads the cost over two separate
    // objects.
    const CollectionCase cases[] = {
        {"at the budget", 1, [&](ByteBuilder& f) { formulaList(f, textsInBudget, ""); }, CArchiveException::none},
        {"one character over", 1, [&](ByteBuilder& f) { formulaList(f, textsInBudget, "1"); },
         CArchiveException::badIndex},
        {"half the budget named twice", 2,
         [&](ByteBuilder& f) { formulaList(f, textsInBudget / 2, ""); f.ObjectRef(2); }, CArchiveException::none},
        {"just over half named twice", 2,
         [&](ByteBuilder& f) { formulaList(f, textsInBudget / 2, "1"); f.ObjectRef(2); },
         CArchiveException::badIndex},
        {"over in two lists", 2,
         [&](ByteBuilder& f) { formulaList(f, textsInBudget, ""); f.ClassRef(1).Count(1).Str("Q").Str("1").Flag(1); },
         CArchiveException::badIndex},
    };
    ExpectCauses(cases);
}

// Bessel functions cost as much as hundreds of ordinary operations: they are
// known by the words the parser reads, whatever their case or inner blanks.
TEST(FormulaCost, WeighsBesselCallsByTheWordsTheParserReads)
{
    struct Case {
        const char* text;
        size_t besselCalls;
    };
    // Words match whole, so XJN, JNX and ADJN count nothing, while JN without arguments counts
    // once. Both branches of IIF count, although a choice needs only one value.
    const Case cases[] = {
        {"100/I", 0},          {"JN(99,I)", 1},     {"yn (2, I)+J N(3,I)", 2}, {"JN(1,I)*JN(2,I);YN(3,I)", 3},
        {"XJN(1,I)+JNX+ADJN", 0}, {"IIF(A,JN(1,I),YN(1,I))", 2}, {"JN", 1},
    };
    // Blanks count as characters too. "JN(99,I)" has 8, so its cost is 8 plus one kBesselCallCost.
    for (const Case& c : cases)
        EXPECT_EQ(FormulaCost(c.text), std::string_view(c.text).size() + c.besselCalls * kBesselCallCost) << c.text;
}

TEST(DamagedDeviceFile, DeeplyNestedArraysAreRefused)
{
    auto nested = DeviceHolding(1, [](ByteBuilder& f) {
        f.NewClass("CObArray").Count(1);
        // With the array above this makes 1000 levels, each holding one element. The null closes
        // the innermost, so the bytes are well formed and only the depth is left to refuse.
        for (int depth = 1; depth < 1000; ++depth)
            f.ClassRef(1).Count(1);
        f.Null();
    });
    EXPECT_EQ(CauseOf(nested), CArchiveException::badIndex);
}

TEST(LibraryFile, WritesAndReadsFilesOnDisk)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("selvane-library-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string path = (folder / "AX.Dev").string();
    auto device = LoadRecord<CDevice>(DeviceFileBytes());
    WriteLibraryRecord(*device, path);
    EXPECT_EQ(SaveRecord(*ReadLibraryFile<CDevice>(path)), DeviceFileBytes().Get());
    std::filesystem::remove_all(folder);
}

TEST(LibraryFile, MissingFilesRaiseTheFileException)
{
    // Nothing creates this folder, so both the read and the write below have to fail.
    auto folder = std::filesystem::temp_directory_path() / "selvane-no-such-folder";
    try {
        ReadLibraryFile<CFamily>((folder / "F.fam").string());
        FAIL() << "read a missing file";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_NE(e.m_strFileName.find("F.fam"), std::string::npos);
    }
    CFamily family;
    EXPECT_THROW(WriteLibraryRecord(family, (folder / "F.fam").string()), CFileException);
}

TEST(LibraryFile, ArchiveExceptionsNameTheFile)
{
    auto folder = std::filesystem::temp_directory_path() / ("selvane-damaged-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string path = (folder / "Cut.fam").string();
    // The literal is split because a hex escape takes every hex digit after it, and A and B are
    // hex digits. The file holds a length of 2 and its two characters, then ends before the next
    // field. The unnamed stream closes at the end of the statement, so the bytes are on disk
    // before the read.
    std::ofstream(path, std::ios::binary) << "\x02" "AB";
    try {
        ReadLibraryFile<CFamily>(path);
        FAIL() << "read a truncated file";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        EXPECT_EQ(e.m_strFileName, path);
    }
    std::filesystem::remove_all(folder);
}
