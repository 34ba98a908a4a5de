/*
 * Loads family records from bytes, checks each field and entry, and saves them again to compare
 * the stored form. The sample comes from FamilyFileBytes; the empty, new and UTF-16 cases build
 * their own bytes.
 */
#include "LibraryFixtures.h"
#include "RecordBytes.h"

#include "library/Family.h"

#include <gtest/gtest.h>

TEST(FamilyFile, LoadsEveryField)
{
    auto family = LoadRecord<CFamily>(FamilyFileBytes());
    EXPECT_EQ(family->m_strFirstText, "AB");
    EXPECT_EQ(family->m_strSecondText, "");
    EXPECT_EQ(family->m_nFirstNumber, 7);
    // This date is one unsigned 32-bit number, unlike the status and day count in a device record.
    EXPECT_EQ(family->m_date.GetTime(), 0x5F5E1000u);
    EXPECT_EQ(family->m_nSecondNumber, 9);
    ASSERT_EQ(family->GetCount(), 2u);
    const CFamilyEntry& fuse = family->m_entries[0];
    EXPECT_EQ(fuse.GetName(), "100");
    // The escape stands for a single backslash in the stored name.
    EXPECT_EQ(fuse.GetDeviceFile(), "Fuse\\F100");
    EXPECT_EQ(fuse.GetControlFile(), "");
    EXPECT_EQ(fuse.GetSensorFile(), "");
    EXPECT_EQ(fuse.m_nId, 1);
    const CFamilyEntry& breaker = family->m_entries[1];
    EXPECT_EQ(breaker.GetName(), "0");
    EXPECT_EQ(breaker.GetControlFile(), "Acb\\E12");
    EXPECT_EQ(breaker.GetSensorFile(), "Acb\\S16");
    EXPECT_EQ(breaker.m_nId, 2);
}

TEST(FamilyFile, ResavesByteForByte)
{
    auto family = LoadRecord<CFamily>(FamilyFileBytes());
    EXPECT_EQ(SaveRecord(*family), FamilyFileBytes().Get());
}

TEST(FamilyFile, WithoutEntriesLoadsAnEmptyList)
{
    ByteBuilder bytes;
    // A zero count ends the file; no entry bytes may follow.
    bytes.Str("").Str("").Int32(0).Uint32(0).Int32(0).Count(0);
    auto family = LoadRecord<CFamily>(bytes);
    EXPECT_EQ(family->GetCount(), 0u);
    EXPECT_EQ(SaveRecord(*family), bytes.Get());
}

TEST(FamilyFile, NewFamilyStoresZeroForTheFieldsNobodySets)
{
    CFamily family;
    ByteBuilder expected;
    expected.Str("").Str("").Int32(0).Uint32(0).Int32(0).Count(0);
    EXPECT_EQ(SaveRecord(family), expected.Get());
}

TEST(FamilyFile, TextsWrittenAsUtf16ReadAsSingleByteText)
{
    ByteBuilder bytes;
    // The length after the marker counts characters, not bytes: 2 is followed by four bytes, low
    // byte first.
    bytes.Raw({0xFF, 0xFE, 0xFF, 0x00})                         // first text: marker, no characters
        .Raw({0xFF, 0xFE, 0xFF, 0x02, 'A', 0x00, 0xE9, 0x00}) // second text: "A", e acute
        .Int32(0).Uint32(0).Int32(0).Count(0);
    auto family = LoadRecord<CFamily>(bytes);
    EXPECT_EQ(family->m_strFirstText, "");
    // The character 0x00E9 becomes the single byte 0xE9.
    EXPECT_EQ(family->m_strSecondText, "A\xE9");
}
