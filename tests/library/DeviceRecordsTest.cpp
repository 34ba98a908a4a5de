/*
 * Checks what device records and the objects in them become when loaded, and that saving gives the
 * stored bytes back. Whole devices come from the sample DeviceFileBytes, so the expected values
 * and element positions here must follow that sample. Single objects go through LoadTagged and
 * SaveTagged and are compared with bytes built field by field in the test. The remaining tests
 * cover default values, the making of a generic breaker, searches that find nothing and the texts
 * for stored numbers.
 */
#include "LibraryFixtures.h"
#include "RecordBytes.h"

#include "library/BreakerDeviceHeader.h"
#include "library/ControlDeviceHeader.h"
#include "library/Device.h"
#include "library/FormulaList.h"
#include "library/Information.h"
#include "library/Keypad.h"
#include "library/SensorDeviceHeader.h"
#include "library/Table.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"
#include "library/Variable.h"

#include <gtest/gtest.h>

namespace {

// Position 3 is where the sample device keeps its array of named values. Callers dereference the
// result at once, so the sample must keep an array there.
std::shared_ptr<CObArray> NamedValuesOf(const CDevice& device)
{
    return ElementOf<CObArray>(device.m_objects, 3);
}

} // namespace

TEST(DeviceFile, LoadsTheIdentity)
{
    auto device = LoadRecord<CDevice>(DeviceFileBytes());
    EXPECT_EQ(device->m_strManufacturer, "Ardent");
    EXPECT_EQ(device->m_nKind, CDevice::kindAcb);
    EXPECT_EQ(device->m_strFamily, "AX");
    EXPECT_EQ(device->m_strName, "AX 1600");
    EXPECT_EQ(device->m_strDescription, "Air breaker");
    EXPECT_EQ(device->m_strPartNumber, "AX-16");
    // The usage is a set of bits, so one device can carry several.
    EXPECT_EQ(device->m_nUsage, CDevice::usageLv | CDevice::usageHv);
    EXPECT_EQ(device->m_strCreatedBy, "Lab");
    EXPECT_EQ(device->m_nCreateStatus, CDevice::createdByManufacturer);
    EXPECT_EQ(device->m_createdOn, COleDateTime(36526.0));
    EXPECT_EQ(device->m_nVersion, 3);
    // A null element counts towards the size: the sixth one is null and is still kept in its
    // place.
    EXPECT_EQ(device->m_objects.GetSize(), 6u);
    EXPECT_EQ(device->m_objects.GetAt(5), nullptr);
}

TEST(DeviceFile, LoadsTheBreakerHeaderAndItsCapacities)
{
    auto device = LoadRecord<CDevice>(DeviceFileBytes());
    auto header = device->FindObject<CBreakerDeviceHeader>();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->m_bGeneric, 0);
    // The time is held in seconds, so this is 40 ms.
    EXPECT_DOUBLE_EQ(header->m_dTimeToBreak, 0.04);
    EXPECT_EQ(header->m_dRatedCurrent, 1600.0);
    EXPECT_EQ(header->m_dRatedVoltage, 690.0);
    EXPECT_EQ(header->m_nMaxPoles, 4);
    EXPECT_EQ(header->m_bIsolation, 1);
    EXPECT_EQ(header->m_bFirstRow, 0);
    // Asserting the size first ends the test before an index could run past the end.
    ASSERT_EQ(header->m_capacities.size(), 2u);
    EXPECT_EQ(header->m_capacities[1].m_dVoltage, 690.0);
    EXPECT_EQ(header->m_capacities[1].m_dIcu, 50000.0);
    EXPECT_EQ(header->m_capacities[1].m_dIcs, 40000.0);
}

TEST(DeviceFile, LoadsFormulasKeypadValuesAndInformation)
{
    auto device = LoadRecord<CDevice>(DeviceFileBytes());
    auto formulas = device->FindObject<CFormulaList>();
    ASSERT_NE(formulas, nullptr);
    ASSERT_EQ(formulas->GetCount(), 2u);
    EXPECT_EQ(formulas->m_formulas[1].GetName(), "T");
    EXPECT_EQ(formulas->m_formulas[1].m_bPerPoint, 1);

    auto keypad = device->FindObject<CKeypad>();
    ASSERT_NE(keypad, nullptr);
    ASSERT_EQ(keypad->GetCount(), 2u);
    const CKeypadEntry& ir = keypad->m_entries[0];
    EXPECT_EQ(ir.m_strCaption, "Ir");
    EXPECT_EQ(ir.m_strValueName, "IR");
    EXPECT_EQ(ir.m_strPositionName, "IR_POS");
    EXPECT_EQ(ir.m_strTipFormula, "IR*IN");
    EXPECT_EQ(ir.m_strTipFormat, "%s A");
    EXPECT_EQ(ir.m_nInitialPosition, 2);
    // In FormatDecimals -2 is no digit count but the mode that drops trailing zeros.
    EXPECT_EQ(ir.m_nDecimals, -2);
    EXPECT_EQ(ir.m_bCurrent, 1);
    EXPECT_EQ(ir.m_nMask, 0x100);
    const CKeypadEntry& tsd = keypad->m_entries[1];
    EXPECT_EQ(tsd.m_strFourthText, "x");
    EXPECT_EQ(tsd.m_strSelectionFormula, "I2T_ON");
    EXPECT_EQ(tsd.GetStartPosition(), 0);
    EXPECT_EQ(tsd.m_bGraph, 1);
    EXPECT_EQ(tsd.m_bTallRow, 1);
    EXPECT_EQ(tsd.GetDatasetCount(), 2u);

    // The table comes second among the named values; the first is the variable OFF, which the
    // keypad's datasets refer to as well.
    auto table = ElementOf<CTable>(*NamedValuesOf(*device), 1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetName(), "TBL");
    EXPECT_EQ(table->m_rows[1].m_x, 2.0);
    EXPECT_EQ(table->m_rows[1].m_y, 5.0);

    auto information = device->FindInformation();
    ASSERT_NE(information, nullptr);
    ASSERT_EQ(information->GetCount(), 1u);
    EXPECT_EQ(information->GetDocument(0)->m_strTitle, "Data sheet");
    EXPECT_EQ(information->GetDocument(0)->m_strFileName, "A16.pdf");
}

// Compares pointers, not contents. A reader that built a new object for each reference would still
// give the right names, but a change to one would no longer reach the others.
TEST(DeviceFile, RecordsReferredToTwiceAreOneRecord)
{
    auto device = LoadRecord<CDevice>(DeviceFileBytes());
    // The keypad pointer is a temporary, but the device also holds the keypad, so the reference
    // stays valid as long as the device lives.
    const auto& entries = device->FindObject<CKeypad>()->m_entries;
    auto irDataset = entries[0].GetDataset(0);
    auto off = ElementOf<CVariable>(*irDataset, 1);
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->GetName(), "OFF");
    // The same OFF is second in the first setting's dataset, first in the other setting's dataset
    // and first among the named values.
    EXPECT_EQ(entries[1].GetDataset(0)->GetAt(0), off);
    EXPECT_EQ(NamedValuesOf(*device)->GetAt(0), off);
    auto range = ElementOf<CValueRange>(*irDataset, 0);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(entries[1].GetDataset(1)->GetAt(0), range);
}

TEST(DeviceFile, ResavesByteForByte)
{
    auto device = LoadRecord<CDevice>(DeviceFileBytes());
    // Equal bytes need more than equal fields: shared objects have to go out once and then as
    // references, and the order of the elements must be kept.
    EXPECT_EQ(SaveRecord(*device), DeviceFileBytes().Get());
}

TEST(DeviceFile, DroppingACopyOfAKeypadEntryLeavesTheOriginalWhole)
{
    auto device = LoadRecord<CDevice>(DeviceFileBytes());
    auto keypad = device->FindObject<CKeypad>();
    {
        // The copy shares its datasets with the original, as the two comparisons show. The inner
        // block destroys it before the device is saved, so the save proves that the original's
        // datasets are still there and unchanged.
        CKeypadEntry copy(keypad->m_entries[1]);
        EXPECT_EQ(copy.GetDataset(0), keypad->m_entries[1].GetDataset(0));
        EXPECT_EQ(copy.GetDataset(0)->GetAt(1), keypad->m_entries[1].GetDataset(0)->GetAt(1));
    }
    EXPECT_EQ(SaveRecord(*device), DeviceFileBytes().Get());
}

TEST(BreakerDeviceHeader, SchemaOneHasNoFirstRowFlagAndSavesAsSchemaTwo)
{
    // The fields both schemas have in common: generic flag, time to break, rated current, rated
    // voltage, poles and isolation flag. Schema 2 puts the first-row flag between these and the
    // capacity count.
    auto fields = [](ByteBuilder& f) {
        f.Flag(1).Double(0.01).Double(63.0).Double(400.0).Int32(3).Flag(0);
    };
    ByteBuilder schemaOne;
    schemaOne.NewClass("CBreakerDeviceHeader", 1);
    fields(schemaOne);
    schemaOne.Count(1).Double(400.0).Double(6000.0).Double(4500.0);

    auto header = LoadTagged<CBreakerDeviceHeader>(schemaOne);
    EXPECT_EQ(header->m_bGeneric, 1);
    EXPECT_EQ(header->m_dRatedCurrent, 63.0);
    EXPECT_EQ(header->m_dRatedVoltage, 400.0);
    EXPECT_EQ(header->m_nMaxPoles, 3);
    // Schema 1 stores no such flag, so it must come out as 0 and not as the first word of what
    // follows.
    EXPECT_EQ(header->m_bFirstRow, 0);
    ASSERT_EQ(header->m_capacities.size(), 1u);
    EXPECT_EQ(header->m_capacities[0].m_dIcs, 4500.0);

    ByteBuilder schemaTwo;
    schemaTwo.NewClass("CBreakerDeviceHeader", 2);
    fields(schemaTwo);
    // The added Flag(0) and the schema number are the only differences from the bytes loaded
    // above. An old header is thus rewritten in the newer form on its first save.
    schemaTwo.Flag(0).Count(1).Double(400.0).Double(6000.0).Double(4500.0);
    EXPECT_EQ(SaveTagged(*header), schemaTwo.Get());
}

TEST(BreakerDeviceHeader, SetFirstRowFlagReadsBack)
{
    ByteBuilder bytes;
    // The last flag word is the first-row flag. Any word but zero means set, so 7 reads as 1.
    bytes.NewClass("CBreakerDeviceHeader", 2).Flag(0).Double(0).Double(0).Double(0).Int32(3).Flag(0).Flag(7).Count(0);
    EXPECT_EQ(LoadTagged<CBreakerDeviceHeader>(bytes)->m_bFirstRow, 1);
}

TEST(SensorDeviceHeader, StoresOutputCurrentBeforeSenseCurrent)
{
    // The constructor takes the sense current before the output current, the reverse of the stored
    // order. The two values differ so that a swap on either side would show.
    CSensorDeviceHeader sensor(false, 5.0, 1.0);
    ByteBuilder expected;
    expected.NewClass("CSensorDeviceHeader")
        .Flag(0)     // separate
        .Double(1.0) // rated output current
        .Double(5.0); // rated sense current
    ASSERT_EQ(SaveTagged(sensor), expected.Get());
    auto loaded = LoadTagged<CSensorDeviceHeader>(expected);
    EXPECT_EQ(loaded->m_dRatedSenseCurrent, 5.0);
    EXPECT_EQ(loaded->m_dRatedOutputCurrent, 1.0);
}

TEST(ControlDeviceHeader, StoredForm)
{
    ByteBuilder bytes;
    bytes.NewClass("CControlDeviceHeader")
        .Flag(1)         // separate
        .Double(0.00005) // input current, A
        .Str("spare")    // text
        .Str("E12.bmp"); // picture
    auto control = LoadTagged<CControlDeviceHeader>(bytes);
    EXPECT_EQ(control->m_bSeparate, 1);
    // An exact comparison is right here, as the eight bytes of the double pass through without
    // arithmetic.
    EXPECT_EQ(control->m_dInputCurrent, 0.00005);
    EXPECT_EQ(control->m_strText, "spare");
    EXPECT_EQ(control->m_strPicture, "E12.bmp");
    EXPECT_EQ(SaveTagged(*control), bytes.Get());
}

TEST(BreakerCapacityEntry, AsAnObjectStoresItsThreeValues)
{
    ByteBuilder expected;
    // The order is voltage, Icu, Ics. Only an entry saved as an object of its own gets a class
    // tag; in a breaker header the capacities follow their count as bare triples.
    expected.NewClass("CBreakerCapacityEntry").Double(400.0).Double(50000.0).Double(36000.0);
    EXPECT_EQ(SaveTagged(CBreakerCapacityEntry(400.0, 50000.0, 36000.0)), expected.Get());
}

// What a record nobody has filled in stores: the defaults, and 0 for the
// fields that no one sets.
TEST(LibraryRecords, NewRecordsStoreTheirDefaults)
{
    ByteBuilder device;
    device.Str("").Int32(12).Str("").Str("").Str("").Str("").Str("").Int32(0).Str("").Int32(2).Date(0.0)
        .Str("").Int32(0).Count(0);
    CDevice newDevice;
    EXPECT_EQ(SaveRecord(newDevice), device.Get());

    ByteBuilder breaker;
    // The 3 is the number of poles, a default that is not zero.
    breaker.NewClass("CBreakerDeviceHeader", 2).Flag(0).Double(0).Double(0).Double(0).Int32(3).Flag(0).Flag(0)
        .Count(0);
    EXPECT_EQ(SaveTagged(CBreakerDeviceHeader()), breaker.Get());

    ByteBuilder control;
    // The input current of a new control header starts at 1.0, as do both rated currents of the
    // sensor header below.
    control.NewClass("CControlDeviceHeader").Flag(0).Double(1.0).Str("").Str("");
    EXPECT_EQ(SaveTagged(CControlDeviceHeader()), control.Get());

    ByteBuilder sensor;
    sensor.NewClass("CSensorDeviceHeader").Flag(0).Double(1.0).Double(1.0);
    EXPECT_EQ(SaveTagged(CSensorDeviceHeader()), sensor.Get());

    ByteBuilder keypad;
    keypad.NewClass("CKeypad").Count(1);
    for (int i = 0; i < 7; ++i)
        keypad.Str("");
    // The two -1 words are the initial position and the decimals. The final count says that a new
    // entry has no datasets.
    keypad.Int32(-1).Int32(-1).Flag(0).Flag(0).Flag(0).Int32(0).Count(0);
    CKeypad newKeypad;
    newKeypad.AddEntry(CKeypadEntry());
    EXPECT_EQ(SaveTagged(newKeypad), keypad.Get());
}

TEST(Device, GenericBreakerIsAUserRecordWithOneHeader)
{
    CDevice::GenericBreaker input;
    input.manufacturer = "Ardent";
    input.description = "Feeder";
    // Given in milliseconds but stored in seconds: 20.0 becomes 0.02 in the header.
    input.timeToBreakMs = 20.0;
    input.ratedCurrent = 250.0;
    input.ratedVoltage = 415.0;
    input.poles = 4;
    input.isolation = true;
    input.firstCapacity = CBreakerCapacityEntry(415.0, 36000.0, 25000.0);
    // The creation time is passed in, so the test can compare it exactly without depending on the
    // clock. The whole part counts days and the half is noon.
    COleDateTime now(45000.5);

    // The second capacity is still unset in this call, so the header gets a single row.
    auto oneRow = CDevice::CreateGenericBreaker(input, now);
    EXPECT_EQ(oneRow->m_nKind, CDevice::kindOtherBreaker);
    EXPECT_EQ(oneRow->m_strManufacturer, "Ardent");
    EXPECT_EQ(oneRow->m_strDescription, "Feeder");
    EXPECT_EQ(oneRow->m_strCreatedBy, "User");
    EXPECT_EQ(oneRow->m_nCreateStatus, CDevice::createdByUser);
    EXPECT_EQ(oneRow->m_createdOn, now);
    EXPECT_EQ(oneRow->m_nVersion, 1);
    ASSERT_EQ(oneRow->m_objects.GetSize(), 1u);
    auto header = oneRow->FindObject<CBreakerDeviceHeader>();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->m_bGeneric, 1);
    EXPECT_DOUBLE_EQ(header->m_dTimeToBreak, 0.02);
    EXPECT_EQ(header->m_nMaxPoles, 4);
    EXPECT_EQ(header->m_bIsolation, 1);
    EXPECT_EQ(header->m_bFirstRow, 0);
    EXPECT_EQ(header->m_capacities.size(), 1u);

    // Setting it on the same input adds a row after the first, which keeps index 0.
    input.secondCapacity = CBreakerCapacityEntry(690.0, 20000.0, 15000.0);
    auto twoRows = CDevice::CreateGenericBreaker(input, now);
    ASSERT_EQ(twoRows->FindObject<CBreakerDeviceHeader>()->m_capacities.size(), 2u);
    EXPECT_EQ(twoRows->FindObject<CBreakerDeviceHeader>()->m_capacities[1].m_dVoltage, 690.0);
}

TEST(Device, FindsNoInformationWhereThereIsNone)
{
    CDevice device;
    // A null and an object of another class make both searches step over elements that do not
    // match and come back with null.
    device.AddObject(nullptr);
    device.AddObject(std::make_shared<CVariable>("X", 1.0));
    EXPECT_EQ(device.FindInformation(), nullptr);
    EXPECT_EQ(device.FindObject<CKeypad>(), nullptr);
}

struct TextCase {
    int32_t value;
    const char* text;
};

TEST(Device, KindTexts)
{
    // The list's type is deduced from its first element, so only that one names TextCase. The
    // numbers 21 and -1 lie past either end of the known kinds and give an empty text.
    for (const TextCase& c : {TextCase{0, "ACB"}, {3, "Fuse"}, {4, "Relay"}, {11, "Thermal/Magnetic"},
                              {12, "Electronic"}, {16, "Current Transformer"}, {20, "MCP"}, {21, ""}, {-1, ""}})
        EXPECT_EQ(CDevice::GetKindText(c.value), c.text) << c.value;
}

TEST(Device, UsageTexts)
{
    // The bits are 1 for LV, 2 for MV and 4 for HV, so 5 gives "LV HV ". Each name brings its own
    // trailing blank, and callers get the last one too.
    for (const TextCase& c : {TextCase{0, ""}, {1, "LV "}, {2, "MV "}, {5, "LV HV "}, {7, "LV MV HV "}})
        EXPECT_EQ(CDevice::GetUsageText(c.value), c.text) << c.value;
}

TEST(Device, CreateStatusTexts)
{
    // Numbers without a status, above or below the range, give an empty text, not an error.
    for (const TextCase& c : {TextCase{0, "Created by Zelmar"}, {1, "Created by Manufacturer"},
                              {2, "Created by User"}, {3, ""}, {-1, ""}})
        EXPECT_EQ(CDevice::GetCreateStatusText(c.value), c.text) << c.value;
}
