/*
 * Checks how a device instance turns its library records into one flat array of variables, and how
 * lookups, classification, release and storage work on the result. A keypad fixture supplies a
 * record whose value list is held in several places, so that sharing can be followed through
 * building, releasing and loading. The other tests build small instances, often from tables of
 * cases in which the order of the records matters.
 */
#include "testsupport/StudyBuilders.h"

#include "framework/ArchiveException.h"
#include "library/Information.h"
#include "library/SensorDeviceHeader.h"

#include <gtest/gtest.h>

using namespace study_test;

namespace {

std::string NameAt(const CDeviceInstance& device, size_t index)
{
    // A wrong element type gives a marker text, so a comparison of names fails with a readable
    // difference instead of a crash.
    auto variable = ElementOf<CVariable>(device.m_Variables, index);
    return variable ? variable->m_strName : "<not a variable>";
}

double ValueAt(const CDeviceInstance& device, size_t index)
{
    // The element must be a CVariable: the result of the cast is used unchecked.
    return ElementOf<CVariable>(device.m_Variables, index)->m_dValue;
}

// A relay-like record: two formula results, a keypad of three rows whose
// first two datasets share one value list, and a nested array of named values.
struct KeypadDevice {
    std::shared_ptr<CDeviceInstance> instance = std::make_shared<CDeviceInstance>();
    // Held by the datasets of rows 0 and 1 and by the nested array, so the tests can tell a shared
    // object from an equal copy.
    std::shared_ptr<CValueList> sharedList = std::make_shared<CValueList>();
    std::shared_ptr<CVariable> constant = std::make_shared<CVariable>("K", 2.5);

    KeypadDevice()
    {
        sharedList->m_strName = "IrValues";
        sharedList->m_values = {0.4, 0.5, 1.0};
        std::shared_ptr<CDevice> record = MakeRecord(CDevice::kindElectronic);
        AddFormulas(*record, {"T", "T"});
        auto keypad = std::make_shared<CKeypad>();
        const char* rows[][2] = {{"Ir", "IrPos"}, {"Isd", "IsdPos"}, {"tsd", "tsdPos"}};
        for (auto& names : rows) {
            CKeypadEntry& entry = keypad->AddEntry(CKeypadEntry("Row", names[0], names[1]));
            entry.m_nInitialPosition = 2;
        }
        // Row 0 gets -1 in place of the 2 set in the loop, to cover a setting without a usable
        // start position.
        keypad->m_entries[0].m_nInitialPosition = -1;
        keypad->m_entries[0].AddDataset()->Add(sharedList);
        keypad->m_entries[1].AddDataset()->Add(sharedList);
        record->AddObject(keypad);
        auto values = std::make_shared<CObArray>();
        values->Add(sharedList);
        values->Add(constant);
        record->AddObject(values);
        record->AddObject(std::make_shared<CInformation>());
        instance->m_strReference = "Q1";
        // BuildVariables is expected to turn this "0" into an empty name.
        instance->m_strDeviceName = "0";
        instance->m_FamilyEntry.m_nId = 42;
        instance->m_dVoltage = 230.0;
        instance->AddDevice(record);
        // Must come last, since the variables are laid out from the records, the family entry's id
        // and the voltage set above.
        instance->BuildVariables();
    }
};

} // namespace

TEST(DeviceInstance, BuildVariablesLaysOutResultsKeypadPairsAndSharedValues)
{
    KeypadDevice fixture;
    const CDeviceInstance& device = *fixture.instance;
    // "I", two formula results, three pairs, two shared values, "ID", "V".
    ASSERT_EQ(device.m_Variables.GetSize(), 13u);
    // The keypad range is half open: "I" at 0 and the results at 1 and 2 put the first pair at 3,
    // and three pairs of two end before 9.
    EXPECT_EQ(device.m_nFirstKeypadVariable, 3);
    EXPECT_EQ(device.m_nEndKeypadVariable, 9);
    std::vector<std::string> names;
    // Stops at 9 because the element there is a value list, not a variable.
    for (size_t i = 0; i < 9; ++i)
        names.push_back(NameAt(device, i));
    EXPECT_EQ(names, (std::vector<std::string>{"I", "T", "T", "Ir", "IrPos", "Isd", "IsdPos", "tsd", "tsdPos"}));
    EXPECT_EQ(ValueAt(device, 4), 0.0) << "an initial position of -1 starts at 0";
    EXPECT_EQ(ValueAt(device, 6), 2.0);
    EXPECT_EQ(device.m_Variables.GetAt(9), fixture.sharedList) << "shared, not copied";
    EXPECT_EQ(device.m_Variables.GetAt(10), fixture.constant);
    EXPECT_EQ(NameAt(device, 11), "ID");
    EXPECT_EQ(ValueAt(device, 11), 42.0);
    EXPECT_EQ(NameAt(device, 12), "V");
    EXPECT_EQ(ValueAt(device, 12), 230.0);
    EXPECT_EQ(device.m_strDeviceName, "");
    EXPECT_EQ(device.m_bHasInformation, 1);
    EXPECT_EQ(device.GetKeypadPairCount(), 3u);
    // Each pair holds the value and then its position, so the position of row 1 is at 3 + 2 * 1 +
    // 1 = 6.
    EXPECT_EQ(device.GetKeypadPosition(1)->m_strName, "IsdPos");
    // Rows count from 0, so row 3 is one past the last and gives null.
    EXPECT_EQ(device.GetKeypadValue(3), nullptr);
}

TEST(DeviceInstance, WithoutKeypadNoPairExists)
{
    std::shared_ptr<CDeviceInstance> device = MakeBreakerInstance("Q1");
    // A start of 0 marks a missing keypad, since index 0 belongs to "I" when there is one. The
    // count must test for this: the bounds alone, (2 - 0) / 2, would give one pair.
    EXPECT_EQ(device->m_nFirstKeypadVariable, 0);
    EXPECT_EQ(device->m_nEndKeypadVariable, 2);
    EXPECT_EQ(device->GetKeypadPairCount(), 0u);
}

TEST(DeviceInstance, FindSettingByNameTakesTheFirstExactName)
{
    KeypadDevice fixture;
    // Both formula results are named "T", at 1 and 2, and the lower index wins. The comparison is
    // exact, so "t" is not found.
    EXPECT_EQ(fixture.instance->FindSettingByName("T"), 1);
    EXPECT_EQ(fixture.instance->FindSettingByName("t"), -1);
    EXPECT_EQ(fixture.instance->FindSettingByName("IrValues"), 9) << "value lists are found by name too";
    EXPECT_EQ(fixture.instance->FindSettingByName("T_1"), -1);
}

TEST(DeviceInstance, LookupBreakingCapacityPicksTheRow)
{
    struct Case {
        const char* what;
        std::initializer_list<CapacityRow> rows;
        bool firstRow;
        double voltage;
        bool found;
        double icu;
        double ics;
    };
    // A row serves when its voltage plus 0.5 reaches the device's voltage. At 399.6 the row of
    // 399.0 falls short with 399.5, and that of 399.2 serves with 399.7. At exactly 399.5 the row
    // of 399.0 still serves. With the slash flag set, row 0 is taken even though its 230 is below
    // 400, provided there is a second row.
    const Case cases[] = {
        {"first row reaching the voltage", {{399.0, 1.0, 2.0}, {399.2, 3.0, 4.0}}, false, 399.6, true, 3.0, 4.0},
        {"the half-volt allowance", {{399.0, 1.0, 2.0}, {415.0, 3.0, 4.0}}, false, 399.5, true, 1.0, 2.0},
        {"slash rating takes row 0", {{230.0, 1.0, 2.0}, {400.0, 3.0, 4.0}}, true, 400.0, true, 1.0, 2.0},
        {"slash rating needs two rows", {{230.0, 1.0, 2.0}}, true, 400.0, false, 2500000.0, 2500000.0},
        {"above every row", {{230.0, 1.0, 2.0}}, false, 400.0, false, 2500000.0, 2500000.0},
    };
    for (const Case& c : cases) {
        std::shared_ptr<CDeviceInstance> device = MakeBreakerInstance("Q1", 415.0, c.rows, c.firstRow);
        device->m_dVoltage = c.voltage;
        EXPECT_EQ(device->LookupBreakingCapacity(), c.found) << c.what;
        EXPECT_EQ(device->m_dIcu, c.icu) << c.what;
        EXPECT_EQ(device->m_dIcs, c.ics) << c.what;
    }
    CDeviceInstance noHeader;
    // Set to a value that is not the default, so the test shows that a failed lookup overwrites an
    // earlier result.
    noHeader.m_dIcu = 1.0;
    EXPECT_FALSE(noHeader.LookupBreakingCapacity());
    EXPECT_EQ(noHeader.m_dIcu, CDeviceInstance::kNoCapacity);
    EXPECT_EQ(noHeader.m_dIcs, CDeviceInstance::kNoCapacity);
}

TEST(DeviceInstance, IsRelayFollowsTheRecordOrder)
{
    auto breaker = [] {
        std::shared_ptr<CDevice> record = MakeRecord(CDevice::kindMccb);
        AddBreakerHeader(*record, 415.0, {});
        return record;
    };
    auto relay = [] { return MakeRecord(CDevice::kindRelay); };
    auto sensor = [] {
        std::shared_ptr<CDevice> record = MakeRecord(CDevice::kindCurrentTransformer);
        record->AddObject(std::make_shared<CSensorDeviceHeader>());
        return record;
    };
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<CDevice>> records;
        bool relay;
    };
    // A breaker makes the instance a non-relay only when it stands before the relay. A sensor
    // alone, or no record at all, counts as a relay.
    const Case cases[] = {
        {"relay before breaker", {relay(), breaker()}, true},
        {"breaker before relay", {breaker(), relay()}, false},
        {"sensor alone", {sensor()}, true},
        {"nothing", {}, true},
    };
    for (const Case& c : cases) {
        CDeviceInstance device;
        for (const auto& record : c.records)
            device.AddDevice(record);
        EXPECT_EQ(device.IsRelay(), c.relay) << c.what;
    }
    CDeviceInstance unknown;
    // This control file name overrides the records: the instance holds a relay record and is still
    // not a relay.
    unknown.m_FamilyEntry.m_strControlFile = "Unknown";
    unknown.AddDevice(relay());
    EXPECT_FALSE(unknown.IsRelay());
}

TEST(DeviceInstance, CommonDeviceNameIsTheSharedManufacturer)
{
    auto withObject = [](const char* maker) {
        std::shared_ptr<CDevice> record = MakeRecord(CDevice::kindMccb, maker);
        // The formulas make the record non-empty. A record without objects has no say in the
        // common name when it comes later, but empties the name when it comes first.
        AddFormulas(*record, {"T"});
        return record;
    };
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<CDevice>> records;
        std::string name;
    };
    const Case cases[] = {
        {"all the same", {withObject("Acme"), withObject("Acme")}, "Acme"},
        {"they differ", {withObject("Acme"), withObject("Other")}, ""},
        {"an empty later record is ignored", {withObject("Acme"), MakeRecord(CDevice::kindMccb, "Other")}, "Acme"},
        {"an empty first record", {MakeRecord(CDevice::kindMccb, "Acme"), withObject("Acme")}, ""},
    };
    for (const Case& c : cases) {
        CDeviceInstance device;
        for (const auto& record : c.records)
            device.AddDevice(record);
        EXPECT_EQ(device.GetCommonDeviceName(), c.name) << c.what;
    }
}

TEST(DeviceInstance, ReleaseDeviceDataFreesSharedValuesOnce)
{
    std::weak_ptr<CValueList> list;
    std::weak_ptr<CDevice> record;
    {
        KeypadDevice fixture;
        // Weak pointers watch the objects without keeping them alive.
        list = fixture.sharedList;
        record = fixture.instance->GetDevice(0);
        // The fixture's own references must go first, or the list would outlive the release and
        // the check below would fail.
        fixture.sharedList.reset();
        fixture.constant.reset();
        fixture.instance->ReleaseDeviceData();
        EXPECT_TRUE(fixture.instance->m_Variables.IsEmpty());
        EXPECT_TRUE(fixture.instance->m_Devices.IsEmpty());
    }
    EXPECT_TRUE(list.expired());
    EXPECT_TRUE(record.expired());
}

TEST(DeviceInstance, StoredFormRestoresSharingAndSavesTheSameBytes)
{
    KeypadDevice fixture;
    CDeviceInstance& original = *fixture.instance;
    // The first setting is moved away from its start values, so the loaded ones can only have come
    // from the stored bytes.
    original.GetKeypadValue(0)->m_dValue = 0.5;
    original.GetKeypadPosition(0)->m_dValue = 1.0;
    original.m_dPscc = 12000.0;
    original.m_dIef = 3000.0;
    original.m_bDisableEF = 1;
    original.m_bDisableOC = 1;
    original.m_nDravelinkId = 9;
    original.m_nWarnings = 5;
    std::vector<unsigned char> bytes = StoreBytes(original);

    CDeviceInstance loaded;
    LoadInPlace(loaded, bytes);
    // Storing the loaded instance again must give identical bytes, which covers stored members not
    // compared one by one below.
    EXPECT_EQ(StoreBytes(loaded), bytes);
    ASSERT_EQ(loaded.m_Variables.GetSize(), original.m_Variables.GetSize());
    auto nested = loaded.GetDevice(0)->FindObject<CObArray>();
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->GetAt(0), loaded.m_Variables.GetAt(9)) << "one object, held twice";
    auto keypad = loaded.FindKeypad();
    // Rows 0 and 1 must again hold the same list object, not two equal lists.
    EXPECT_EQ(keypad->m_entries[0].GetDataset(0)->GetAt(0), keypad->m_entries[1].GetDataset(0)->GetAt(0));
    EXPECT_EQ(loaded.GetKeypadValue(0)->m_dValue, 0.5);
    EXPECT_EQ(loaded.GetKeypadPosition(0)->m_dValue, 1.0);
    EXPECT_EQ(loaded.m_strReference, "Q1");
    EXPECT_EQ(loaded.m_FamilyEntry.m_nId, 42);
    EXPECT_EQ(loaded.m_dPscc, 12000.0);
    EXPECT_EQ(loaded.m_dIef, 3000.0);
    EXPECT_EQ(loaded.m_bHasInformation, 1);
    // What the network computes and the Dravelink link are not stored.
    EXPECT_EQ(loaded.m_bDisableEF, 0);
    EXPECT_EQ(loaded.m_bDisableOC, 0);
    EXPECT_EQ(loaded.m_nDravelinkId, -1);
    EXPECT_EQ(loaded.m_nWarnings, 0);
    // The original had 230 here, so 0 shows that the voltage is not restored.
    EXPECT_EQ(loaded.m_dVoltage, 0.0);
    EXPECT_EQ(loaded.m_dIcu, CDeviceInstance::kNoCapacity);
}

TEST(DeviceInstance, AnotherStoredSchemaIsRefused)
{
    CDeviceInstance device;
    std::vector<unsigned char> bytes = StoreTagged(device);
    // Tag FF FF, then the schema word.
    ASSERT_EQ(bytes[2], 0);
    // Changes the schema from 0 to 1 and leaves the other bytes alone, so the refusal can only
    // come from the schema check.
    bytes[2] = 1;
    try {
        LoadTagged(bytes);
        FAIL() << "no exception";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.m_cause, CArchiveException::badSchema);
    }
}
