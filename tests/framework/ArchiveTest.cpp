// The archive's primitive encodings: numbers, strings, counts, raw blocks and
// direct file access around the archive.
#include "testsupport/ArchiveTestSupport.h"

#include "framework/FileException.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// One row of the table: write stores a single value, hex spells the bytes expected, and readsBack
// extracts from the stored bytes and tells whether the value survived. The std::function members
// let rows of different value types share one array.
struct PrimitiveCase {
    const char* what;
    std::function<void(CArchive&)> write;
    const char* hex;
    std::function<bool(CArchive&)> readsBack;
};

template <class T>
std::function<bool(CArchive&)> ReadsBack(T expected)
{
    // The expected value is captured by copy because the parameter is gone by the time the
    // returned function runs.
    return [expected](CArchive& ar) {
        T value {};
        ar >> value;
        // The bytes are compared, not the values: NaN is unequal to itself, so == would fail its
        // row, and -0.0 == 0.0 would hide a lost sign.
        return std::memcmp(&value, &expected, sizeof(T)) == 0;
    };
}

TEST(ArchivePrimitives, StoredLittleEndianAndReadBack)
{
    const double negativeZero = -0.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The lowest byte comes first. For example 400.0 is 1.5625 times 2 to the 8th, so its exponent
    // field is 1023 + 8 = 0x407 and its fraction starts with 9; the bits 0x4079000000000000 are
    // stored as six zero bytes, then 79 40.
    const PrimitiveCase cases[] = {
        {"byte", [](CArchive& ar) { ar << uint8_t(0xAB); }, "AB", ReadsBack(uint8_t(0xAB))},
        {"char", [](CArchive& ar) { ar << char('A'); }, "41", ReadsBack(char('A'))},
        {"word", [](CArchive& ar) { ar << uint16_t(0x1234); }, "34 12", ReadsBack(uint16_t(0x1234))},
        {"short -2", [](CArchive& ar) { ar << int16_t(-2); }, "FE FF", ReadsBack(int16_t(-2))},
        {"int32 -1", [](CArchive& ar) { ar << int32_t(-1); }, "FF FF FF FF", ReadsBack(int32_t(-1))},
        {"dword", [](CArchive& ar) { ar << uint32_t(0x01020304); }, "04 03 02 01", ReadsBack(uint32_t(0x01020304))},
        {"double 1.0", [](CArchive& ar) { ar << 1.0; }, "00 00 00 00 00 00 F0 3F", ReadsBack(1.0)},
        {"double 400.0", [](CArchive& ar) { ar << 400.0; }, "00 00 00 00 00 00 79 40", ReadsBack(400.0)},
        {"double -0.0", [&](CArchive& ar) { ar << negativeZero; }, "00 00 00 00 00 00 00 80", ReadsBack(negativeZero)},
        {"double NaN", [&](CArchive& ar) { ar << nan; }, "00 00 00 00 00 00 F8 7F", ReadsBack(nan)},
        {"float 1.0", [](CArchive& ar) { ar << 1.0f; }, "00 00 80 3F", ReadsBack(1.0f)},
    };
    for (const PrimitiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = Stored(c.write);
        // The expected text goes through Hex and ToHex so that both sides are spelled alike.
        EXPECT_EQ(ToHex(bytes), ToHex(Hex(c.hex)));
        Loaded(bytes, [&](CArchive& ar) { EXPECT_TRUE(c.readsBack(ar)); });
    }
}

TEST(ArchivePrimitives, ShortReadIsEndOfFile)
{
    // LoadFailure gives the cause of the exception, or -1 if the load went through. Here three
    // bytes are offered to a four-byte value; a partly filled value must never be returned as if
    // it had been read.
    EXPECT_EQ(LoadFailure(Hex("01 02 03"), [](CArchive& ar) { int32_t v; ar >> v; }), CArchiveException::endOfFile);
    EXPECT_EQ(LoadFailure(Hex("01"), [](CArchive& ar) { uint16_t v; ar >> v; }), CArchiveException::endOfFile);
    EXPECT_EQ(LoadFailure(Hex(""), [](CArchive& ar) { uint8_t v; ar >> v; }), CArchiveException::endOfFile);
    EXPECT_EQ(LoadFailure(Hex("00 00 00 00 00 00 F0"), [](CArchive& ar) { double v; ar >> v; }),
              CArchiveException::endOfFile);
}

TEST(ArchivePrimitives, FlagTravelsAsInt32AndAnyNonzeroReadsAsOne)
{
    for (BYTE flag : {BYTE(0), BYTE(1), BYTE(7)}) {
        // SerializeFlag works in both directions, so it takes a variable it can write to. The copy
        // keeps flag unchanged for choosing the expected text.
        BYTE copy = flag;
        EXPECT_EQ(ToHex(Stored([&](CArchive& ar) { ar.SerializeFlag(copy); })), flag ? "01 00 00 00" : "00 00 00 00");
    }
    // In 00 00 00 80 the lowest byte is zero, so a reader that narrowed the number to a BYTE
    // before testing it would wrongly give 0. The test has to look at all 32 bits.
    for (const char* stored : {"07 00 00 00", "00 00 00 80", "FF FF FF FF"}) {
        BYTE flag = 0;
        Loaded(Hex(stored), [&](CArchive& ar) { ar.SerializeFlag(flag); });
        EXPECT_EQ(flag, 1) << stored;
    }
}

// The prefix holds only the length bytes; the text itself follows them in the archive.
struct StringCase {
    size_t length;
    const char* prefix;
};

TEST(ArchiveStrings, ShortestPrefixForEveryLength)
{
    // Lengths below 255 take one byte. FF introduces a 16-bit length, as 300 = 0x012C gives FF 2C
    // 01, and FF FF FF introduces a 32-bit one, as 70000 = 0x11170 gives 70 11 01 00 after it.
    // 65535 needs the long form because FF FF in the 16-bit place is itself the sign for it.
    const StringCase cases[] = {
        {0, "00"},
        {3, "03"},
        {254, "FE"},
        {255, "FF FF 00"},
        {300, "FF 2C 01"},
        {65533, "FF FD FF"},
        // 0xFFFE after 0xFF would read as the Unicode marker, so this length needs the long form.
        {65534, "FF FF FF FE FF 00 00"},
        {65535, "FF FF FF FF FF 00 00"},
        {70000, "FF FF FF 70 11 01 00"},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        if (c.length > 0)
            text.front() = '\0'; // embedded NULs are kept: the length comes from the prefix
        Bytes bytes = Stored([&](CArchive& ar) { ar << text; });
        Bytes prefix = Hex(c.prefix);
        // This must stop the test on a mismatch, since the next step slices prefix.size() bytes
        // off the front and would run past the end of a shorter result.
        ASSERT_EQ(bytes.size(), prefix.size() + c.length);
        EXPECT_EQ(ToHex(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(prefix.size()))),
                  ToHex(prefix));
        std::string back;
        Loaded(bytes, [&](CArchive& ar) { ar >> back; });
        EXPECT_EQ(back, text);
    }
}

TEST(ArchiveStrings, ReaderAcceptsLongerPrefixesAndTheUnicodeMarker)
{
    // After the marker FF FE FF the length is given again in the same three forms, but it counts
    // 16-bit units and not bytes: 02 is followed by the four bytes 41 00 42 00. The surrogate pair
    // therefore counts as two units of its length 3, though it becomes a single '?'.
    const std::pair<const char*, std::string> cases[] = {
        {"03 41 42 43", "ABC"},
        {"FF 03 00 41 42 43", "ABC"},
        {"FF FF FF 03 00 00 00 41 42 43", "ABC"},
        {"FF FE FF 02 41 00 42 00", "AB"},
        {"FF FE FF 00", ""},
        {"FF FE FF FF 02 00 41 00 42 00", "AB"},
        // Characters the code page lacks become '?'; the euro sign has a byte of its own.
        {"FF FE FF 03 AC 20 01 04 E9 00", "\x80?\xE9"},
        // A surrogate pair is one character outside the code page.
        {"FF FE FF 03 3D D8 00 DE 41 00", "?A"},
        // The text ends at the first U+0000, but the whole stored length is consumed.
        {"FF FE FF 03 41 00 00 00 42 00", "A"},
    };
    for (const auto& [hex, expected] : cases) {
        // Starting from a non-empty text shows that reading an empty string really clears the
        // target.
        std::string text = "unchanged";
        Loaded(Hex(hex), [&](CArchive& ar) { ar >> text; });
        EXPECT_EQ(text, expected) << hex;
    }
}

TEST(ArchiveStrings, MalformedStringsFailWithTheirCause)
{
    // After one marker, FF FE FF is a second marker and not the length 65534, hence badIndex. The
    // last row announces 0x7FFFFFFF units, which is 0xFFFFFFFE bytes, with only two bytes present,
    // so the check has to allow for two bytes per unit.
    const std::pair<const char*, int> cases[] = {
        {"03 41 42", CArchiveException::endOfFile},
        {"FF 05", CArchiveException::endOfFile},
        {"FF FF FF 01 00", CArchiveException::endOfFile},
        {"FF FE FF 02 41 00 42", CArchiveException::endOfFile},
        {"FF FE FF FF FE FF 01 41 00", CArchiveException::badIndex}, // the marker may not repeat
        // A length far beyond the data is refused before anything is allocated.
        {"FF FF FF FF FF FF FF 41", CArchiveException::endOfFile},
        {"FF FE FF FF FF FF FF FF FF 7F 41 00", CArchiveException::endOfFile},
    };
    for (const auto& [hex, cause] : cases)
        EXPECT_EQ(LoadFailure(Hex(hex), [](CArchive& ar) { std::string s; ar >> s; }), cause) << hex;
}

TEST(ArchiveCounts, ShortestFormAndReadBack)
{
    // A count is a 16-bit word, and FF FF announces a 32-bit one, so 65535 itself must use the
    // long form. Unlike a string length, 65534 stays short here, because counts have no Unicode
    // marker to clash with.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "00 00"}, {5, "05 00"}, {65534, "FE FF"}, {65535, "FF FF FF FF 00 00"}, {70000, "FF FF 70 11 01 00"},
    };
    for (const auto& [count, hex] : cases) {
        EXPECT_EQ(ToHex(Stored([value = count](CArchive& ar) { ar.WriteCount(value); })), ToHex(Hex(hex)));
        uint32_t back = 0;
        Loaded(Hex(hex), [&](CArchive& ar) { back = ar.ReadCount(); });
        EXPECT_EQ(back, count);
    }
}

TEST(ArchiveCounts, CountBeyondTheBytesLeftIsRefused)
{
    // Five elements of 8 bytes need 40 bytes; 39 are there.
    Bytes fiveDoublesShort = Concat({Hex("05 00"), Bytes(39, 0)});
    // The argument is the number of bytes each element needs at least. It lets a false count be
    // refused before the caller reserves memory for it.
    EXPECT_EQ(LoadFailure(fiveDoublesShort, [](CArchive& ar) { ar.ReadCount(8); }), CArchiveException::endOfFile);
    Bytes fiveDoubles = Concat({Hex("05 00"), Bytes(40, 0)});
    // The limit is inclusive: 5 * 8 = 40 bytes needed and 40 left is accepted, and -1 confirms
    // that nothing was thrown.
    EXPECT_EQ(LoadFailure(fiveDoubles, [](CArchive& ar) { EXPECT_EQ(ar.ReadCount(8), 5u); }), -1);
    // The long form announces 4294967295 elements of 24 bytes with nothing left to read.
    EXPECT_EQ(LoadFailure(Hex("FF FF FF FF FF FF"), [](CArchive& ar) { ar.ReadCount(24); }),
              CArchiveException::endOfFile);
    // FF FF alone promises a 32-bit count that does not follow.
    EXPECT_EQ(LoadFailure(Hex("FF FF"), [](CArchive& ar) { ar.ReadCount(); }), CArchiveException::endOfFile);
}

TEST(ArchiveRawBlocks, ReadReturnsWhatIsThereAndReadExactInsists)
{
    Bytes data = Hex("01 02 03");
    Loaded(data, [](CArchive& ar) {
        unsigned char out[8] = {};
        // Read reports the end of the data through its result, first 3 of the 8 bytes asked for
        // and then 0, and does not throw. Callers that need the full block use ReadExact.
        EXPECT_EQ(ar.Read(out, sizeof out), 3u);
        EXPECT_EQ(out[2], 3);
        EXPECT_EQ(ar.Read(out, sizeof out), 0u);
    });
    EXPECT_EQ(LoadFailure(data, [](CArchive& ar) { unsigned char out[4]; ar.ReadExact(out, 4); }),
              CArchiveException::endOfFile);
    // A block larger than the buffer goes through whole, in both directions.
    Bytes big(10000);
    // Multiplying by 7 makes the low byte run through all 256 values before it repeats, so lost or
    // misplaced pieces of the block show up in the comparison.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<unsigned char>(i * 7);
    // The single bytes on both sides check that a large block keeps its order with values written
    // before and after it, and that it may start at an odd offset.
    Bytes stored = Stored([&](CArchive& ar) { ar << uint8_t(0x55); ar.Write(big.data(), big.size()); ar << uint8_t(0xAA); });
    EXPECT_EQ(stored, Concat({Hex("55"), big, Hex("AA")}));
    Loaded(stored, [&](CArchive& ar) {
        uint8_t first = 0, last = 0;
        Bytes back(big.size());
        ar >> first;
        ar.ReadExact(back.data(), back.size());
        // Getting 0xAA here shows that ReadExact consumed exactly 10000 bytes.
        ar >> last;
        EXPECT_EQ(back, big);
        EXPECT_EQ(last, 0xAA);
    });
}

TEST(ArchiveFileAccess, RawBytesBeforeTheFirstReadThenArchiveData)
{
    // A header written straight to the file, then archive data from offset 11.
    CMemFile file(Concat({AsBytes("ZELMAR IEC "), Hex("07 00 00 00")}));
    // Creating the archive must not read ahead: the file position has to stay at 0 for the direct
    // read below. The archive takes over from wherever the file stands at the first extraction.
    CArchive ar(&file, CArchive::load);
    char header[11];
    ASSERT_EQ(file.Read(header, sizeof header), sizeof header);
    EXPECT_EQ(std::string(header, sizeof header), "ZELMAR IEC ");
    int32_t version = 0;
    ar >> version;
    EXPECT_EQ(version, 7);
    EXPECT_EQ(ar.GetBytesLeft(), 0u);

    // A rewind discards what the archive buffered and starts again at byte 0.
    ar.RewindFile();
    // All 11 header bytes and 4 data bytes count again, since the archive now starts from the
    // beginning of the file.
    EXPECT_EQ(ar.GetBytesLeft(), 15u);
    uint8_t first = 0;
    ar >> first;
    EXPECT_EQ(first, 'Z');
}

TEST(ArchiveFileAccess, FlushBeforeWritingToTheFileDirectly)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << int32_t(7);
    // Without this the four bytes could still sit in the archive's buffer, and the "!" written
    // directly would land in front of them.
    ar.Flush();
    file.Write("!", 1);
    ar << uint8_t(0x42);
    // Closing pushes out the last buffered byte before the file's content is examined.
    ar.Close();
    EXPECT_EQ(ToHex(file.GetBytes()), "07 00 00 00 21 42");
}

TEST(ArchiveFileAccess, WrongDirectionIsRefused)
{
    CMemFile storeFile;
    CArchive storing(&storeFile, CArchive::store);
    int32_t value = 0;
    try {
        storing >> value;
        FAIL() << "read from a storing archive";
    } catch (const CArchiveException& e) {
        // The cause names what the archive can do, not what was tried: reading from a storing
        // archive gives writeOnly, and writing to a loading one gives readOnly.
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
    EXPECT_EQ(LoadFailure(Hex("00"), [](CArchive& ar) { ar << int32_t(1); }), CArchiveException::readOnly);
}

TEST(ArchiveExceptions, CarryCauseFileNameAndMessage)
{
    // The name given to the memory file has to reach the exception unchanged, backslashes and
    // letter case included. One byte is too short for an int32, which provokes the failure.
    CMemFile file(Hex("01"), "C:\\Lib\\fuse.Dev");
    CArchive ar(&file, CArchive::load);
    try {
        int32_t v;
        ar >> v;
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        EXPECT_EQ(e.m_strFileName, "C:\\Lib\\fuse.Dev");
        EXPECT_EQ(e.GetErrorMessage(), "Unexpected file format.");
    }
    // These causes mean that the content cannot be understood; the ones in the next loop stem from
    // wrong use or other trouble and must not be reported as a bad file.
    for (int cause : {CArchiveException::endOfFile, CArchiveException::badIndex, CArchiveException::badClass,
                      CArchiveException::badSchema})
        EXPECT_TRUE(CArchiveException(cause).IsFormatError()) << cause;
    for (int cause : {CArchiveException::none, CArchiveException::genericException, CArchiveException::readOnly,
                      CArchiveException::writeOnly})
        EXPECT_FALSE(CArchiveException(cause).IsFormatError()) << cause;
}

} // namespace
