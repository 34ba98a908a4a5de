/*
 * Checks how devices enter a study: built from a family entry's files, added, put in place of
 * another, or chosen through a wizard. The loader works directly on the document, so the tests
 * read the outcome from the document's items and selection, while recorders catch error reports
 * and message boxes. Most failures are checked against a snapshot of the items taken beforehand.
 * The last fixture repeats the main paths on a private copy of the demo library.
 */
#include "study/DeviceLoader.h"

#include "framework/MessageBox.h"
#include "library/Family.h"
#include "library/Keypad.h"
#include "library/ValueList.h"
#include "study/CableInstance.h"
#include "study/DeviceWizard.h"
#include "study/DocumentMessages.h"
#include "study/ErrorReport.h"
#include "study/MainDoc.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "testsupport/ErrorReportRecorder.h"
#include "testsupport/MessageBoxRecorder.h"
#include "testsupport/SmallDeviceLibrary.h"
#include "testsupport/StudyBuilders.h"

#include <gtest/gtest.h>

namespace {

using study_test::AddFormulas;

// A study of a source, a device, a cable and a motor, with a library holding
// a fuse with a time curve, one without, a breaker with a banded curve, a
// relay made of three files and a truncated copy of the relay's sensor.
class DeviceLoaderTest : public ::testing::Test {
protected:
    DeviceLoaderTest() : loader(document, library.Folder())
    {
        // The result names decide whether a device can be added: "T", or "T_1" and "T_2" for a
        // band, count as time, and "TMIN" does not.
        WriteDevice("Orvane/Fuse63.Dev", {"T"});
        WriteDevice("Orvane/NoCurve.Dev", {"TMIN"});
        WriteDevice("Orvane/Banded.Dev", {"T_1", "T_2"});
        library.Write("Orvane/Control.Dev", *SmallDeviceLibrary::ControlUnit());
        library.Write("Orvane/Sensor.Dev", *SmallDeviceLibrary::Sensor());
        const std::string sensor = library.ReadBytes("Orvane/Sensor.Dev");
        // Half of the sensor file: it opens normally and ends too early while being read.
        library.WriteBytes("Orvane/Truncated.Dev", sensor.substr(0, sensor.size() / 2));

        // The tests rely on these places: source 0, device 1, cable 2, motor 3.
        document.m_items.Add(std::make_shared<CSourceInstance>());
        document.m_items.Add(study_test::MakeBreakerInstance("Incomer"));
        document.m_items.Add(std::make_shared<CCableInstance>());
        document.m_items.Add(std::make_shared<CMotorInstance>());
        document.m_nSelected = 1;
    }

    void WriteDevice(const std::string& path, std::initializer_list<const char*> results)
    {
        // Both voltages ascend and the table passes the curve check, so only the result names
        // differ between the files.
        std::shared_ptr<CDevice> device = SmallDeviceLibrary::Breaker({230, 415});
        AddFormulas(*device, results);
        library.Write(path, *device);
    }

    std::vector<CObArray::Element> Items() const
    {
        // Copies the held pointers, not the objects, so comparing two snapshots shows an exchanged
        // item as well as an added or a missing one.
        return {document.m_items.begin(), document.m_items.end()};
    }

    // Declared before the loader, which is built from the document and this library's folder.
    // Members are constructed in the order of their declaration, so the loader has to come after
    // both.
    SmallDeviceLibrary library;
    CMainDoc document;
    CDeviceLoader loader;
    ErrorReportRecorder reports;
    MessageBoxRecorder messages;
};

TEST_F(DeviceLoaderTest, BuildsAnInstanceFromTheEntrysFiles)
{
    const CFamilyEntry entry("ACB 800", "Orvane\\Fuse63", "orvane\\control", "ORVANE\\SENSOR", 4);
    std::shared_ptr<CDeviceInstance> instance = loader.CreateDeviceInstance(entry, "Air Breakers", "Q1");
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->m_strReference, "Q1");
    EXPECT_EQ(instance->m_strFamily, "Air Breakers");
    EXPECT_EQ(instance->m_strDeviceName, "ACB 800");
    // The instance keeps the entry as it was written, although the file on disk is spelt
    // "Orvane/Sensor.Dev".
    EXPECT_EQ(instance->m_FamilyEntry.m_strSensorFile, "ORVANE\\SENSOR");
    ASSERT_EQ(instance->m_Devices.GetSize(), 3u);
    EXPECT_EQ(instance->GetDevice(2)->m_nKind, CDevice::kindCurrentTransformer);
}

TEST_F(DeviceLoaderTest, AddingAtTheEndKeepsTheMotorLastAndSelectsTheDevice)
{
    // An index of -1 means the end, which is the place before the motor: the new device gets 3 and
    // the motor moves to 4. A result of 0 means success.
    EXPECT_EQ(loader.AddDeviceFromFamily(CFamilyEntry("63", "Orvane\\Fuse63", "", "", 1), "Fuses", "F1", -1), 0);
    ASSERT_EQ(document.m_items.GetSize(), 5u);
    std::shared_ptr<CDeviceInstance> added = document.GetDeviceAt(3);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->m_strReference, "F1");
    EXPECT_GE(added->FindSettingByName("T"), 0);
    EXPECT_EQ(document.m_nSelected, 3);
    EXPECT_EQ(document.IsMarginShown(), 0);

    // An index within the list inserts there, so "F2" takes 1 and the old device at 1 moves up.
    // The selection follows the new device.
    EXPECT_EQ(loader.AddDeviceFromFamily(CFamilyEntry("B", "Orvane\\Banded", "", "", 2), "Breakers", "F2", 1), 0);
    EXPECT_EQ(document.GetDeviceAt(1)->m_strReference, "F2");
    EXPECT_EQ(document.m_nSelected, 1);
    EXPECT_TRUE(reports.Reports().empty());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(DeviceLoaderTest, FailuresLeaveTheStudyAsItWas)
{
    struct Case {
        const char* name;
        CFamilyEntry entry;
        unsigned reportedId;  // 0: told in a message box instead
    };
    // The last case must stay last. Its replacement succeeds and changes item 1, after which the
    // snapshot would no longer match for a case that follows.
    const Case cases[] = {
        {"missing control unit", CFamilyEntry("x", "Orvane\\Fuse63", "Orvane\\Missing", "", 0), 10202},
        {"truncated sensor", CFamilyEntry("x", "Orvane\\Fuse63", "Orvane\\Control", "Orvane\\Truncated", 0), 10214},
        {"path leaving the folder", CFamilyEntry("x", "Orvane\\..\\..\\Fuse63", "", "", 0), kInvalidPathErrorId},
        {"no time expression", CFamilyEntry("x", "Orvane\\NoCurve", "", "", 0), 0},
    };
    const std::vector<CObArray::Element> before = Items();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These two catch what the loader tells the user during one case, so that counts from
        // different cases do not add up.
        ErrorReportRecorder recorder;
        MessageBoxRecorder boxes;
        EXPECT_EQ(loader.AddDeviceFromFamily(c.entry, "Fuses", "F1", -1), 1);
        EXPECT_EQ(loader.ReplaceDevice(c.entry, "Fuses", 1), c.reportedId ? 1 : 0);
        if (c.reportedId) {
            // One report comes from the attempt to add and one from the attempt to replace.
            ASSERT_EQ(recorder.Reports().size(), 2u);
            EXPECT_EQ(recorder.Reports()[0].messageId, c.reportedId);
            EXPECT_EQ(Items(), before);
            EXPECT_EQ(document.m_nSelected, 1);
        } else {
            // Replacing makes no time check: only adding is refused.
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Cannot Find an Expression that Evaluates to Time"});
            EXPECT_EQ(boxes.Messages()[0].type, MB_OK);
            // Only the size is compared here, because item 1 is now another instance.
            EXPECT_EQ(document.m_items.GetSize(), before.size());
        }
    }
}

// The Dravelink record the device came from stays its own, so that its
// settings still go back there after Replace or Default Settings.
TEST_F(DeviceLoaderTest, ReplacingKeepsTheNameAndTheDravelinkRecordAndTakesThePlace)
{
    // Kept beyond the replacement, to check afterwards what became of the old instance.
    std::shared_ptr<CDeviceInstance> old = document.GetDeviceAt(1);
    old->m_nDravelinkId = 17;
    EXPECT_EQ(loader.ReplaceDevice(CFamilyEntry("B", "Orvane\\Banded", "", "", 2), "Breakers", 1), 0);
    std::shared_ptr<CDeviceInstance> replaced = document.GetDeviceAt(1);
    ASSERT_TRUE(replaced);
    EXPECT_NE(replaced, old);
    EXPECT_EQ(replaced->m_strReference, "Incomer");
    EXPECT_EQ(replaced->m_nDravelinkId, 17);
    EXPECT_EQ(replaced->m_strFamily, "Breakers");
    EXPECT_GE(replaced->FindSettingByName("T_1"), 0);
    // The replaced instance gives up its records even while something else still holds it.
    EXPECT_EQ(old->m_Devices.GetSize(), 0u);
    EXPECT_EQ(document.m_items.GetSize(), 4u);
    EXPECT_EQ(document.m_nSelected, 1);

    const std::vector<CObArray::Element> before = Items();
    // Below the list, a cable, one past the last of four items, and far beyond: none of them names
    // a device, so each call returns 1.
    for (int index : {-1, 2, 4, 100})
        EXPECT_EQ(loader.ReplaceDevice(CFamilyEntry("63", "Orvane\\Fuse63", "", "", 1), "Fuses", index), 1) << index;
    EXPECT_EQ(Items(), before);
}

// A keypad of three settings: a time multiplier starting at its third value;
// a pick-up whose dataset follows the multiplier, starting past its end; and
// one without a start position.
std::shared_ptr<CDevice> KeypadDevice()
{
    std::shared_ptr<CDevice> device = SmallDeviceLibrary::Breaker({415});
    AddFormulas(*device, {"T"});
    auto keypad = std::make_shared<CKeypad>();
    auto list = [](std::vector<double> values) {
        auto records = std::make_shared<CValueList>();
        records->m_values = std::move(values);
        return records;
    };
    CKeypadEntry tms("TMS", "TMS", "TMSP");
    // Positions count from 0, so 2 selects 0.5 from the list below.
    tms.m_nInitialPosition = 2;
    tms.AddDataset()->Add(list({0.1, 0.2, 0.5, 1.0}));
    CKeypadEntry pickUp("Is", "IS", "ISP");
    pickUp.m_nInitialPosition = 7;
    // The formula is evaluated with the current multiplier. With TMS at 0.5 it is greater than 0.4
    // and the second dataset applies, so the multiplier must have its start value before this row
    // is worked out.
    pickUp.m_strSelectionFormula = "IF(TMS,GT,0.4)";
    pickUp.AddDataset()->Add(list({1.0, 2.0}));
    pickUp.AddDataset()->Add(list({10.0, 20.0, 30.0}));
    CKeypadEntry curve("Curve", "K", "KP");
    curve.AddDataset()->Add(list({3.0, 4.0}));
    // The order matters: TMS is row 0 and stands before the pick-up that depends on it.
    for (CKeypadEntry* entry : {&tms, &pickUp, &curve})
        keypad->AddEntry(*entry);
    device->AddObject(keypad);
    return device;
}

TEST_F(DeviceLoaderTest, EveryWayOfCreatingADeviceStartsItsSettingsWhereTheFormWould)
{
    library.Write("Orvane/Keyed.Dev", *KeypadDevice());
    const CFamilyEntry entry("R", "Orvane\\Keyed", "", "", 5);
    auto expectStartSettings = [](const std::shared_ptr<CDeviceInstance>& device) {
        ASSERT_TRUE(device);
        ASSERT_EQ(device->GetKeypadPairCount(), 3u);
        // Row 0 takes the third value, 0.5. Row 1 uses {10, 20, 30} and starts at 7, so its value
        // is the last one, 30, while the position stays 7 and is not cut back. Row 2 has no start
        // position and takes the first value, 3, at position 0.
        const double values[] = {0.5, 30.0, 3.0};
        const double positions[] = {2.0, 7.0, 0.0};
        for (size_t row = 0; row < 3; ++row) {
            EXPECT_EQ(device->GetKeypadValue(row)->m_dValue, values[row]) << row;
            EXPECT_EQ(device->GetKeypadPosition(row)->m_dValue, positions[row]) << row;
        }
    };
    ASSERT_EQ(loader.AddDeviceFromFamily(entry, "Relays", "R1", -1), 0);
    // Found by name, so the check does not depend on where the device was inserted.
    expectStartSettings(document.GetDeviceAt(document.FindDevice("R1")));
    // A replacement must give the same start settings as an addition, not those of the device it
    // replaces.
    ASSERT_EQ(loader.ReplaceDevice(entry, "Relays", 1), 0);
    expectStartSettings(document.GetDeviceAt(1));
}

// A wizard that answers as told and writes down where it was loaded from.
class FakeWizard : public CDeviceWizard {
public:
    FakeWizard(int answer, std::string result, std::string deviceFile = "Orvane\\Fuse63")
        : m_answer(answer), m_result(std::move(result)), m_deviceFile(std::move(deviceFile))
    {
    }
    int DoWizard(int mode, CFamilyEntry& entry, std::string& result) override
    {
        // Any other mode is answered with 0 and leaves the entry and the result untouched.
        if (mode != kModeChooseDevice)
            return 0;
        entry = CFamilyEntry("63", m_deviceFile, "", "", 1);
        result = m_result;
        return m_answer;
    }

private:
    int m_answer;
    std::string m_result;
    std::string m_deviceFile;
};

class DeviceWizardTest : public DeviceLoaderTest {
protected:
    void UseWizard(int answer, std::string result)
    {
        // The loader function outlives this call. It captures the answer and the result by value,
        // but reaches loadedFrom through the fixture.
        SetDeviceWizardLoader([this, answer, result](const std::string& path) {
            loadedFrom = path;
            return std::make_unique<FakeWizard>(answer, result);
        });
    }
    // Removes the function that points into this fixture, so that none is left behind for the next
    // test, one of which counts on having no wizard.
    ~DeviceWizardTest() override { SetDeviceWizardLoader({}); }

    std::string loadedFrom;
};

TEST_F(DeviceWizardTest, AChosenDeviceIsAddedAfterTheIndexUnderAUniqueName)
{
    UseWizard(CDeviceWizard::kDeviceChosen, "Orvane\\Family\\Fuses gG");
    // Mode 0 adds after the given index, so index 0 puts the device at 1. The maker's name is
    // given in lower case and still leads to the folder "Orvane".
    EXPECT_TRUE(loader.RunDeviceWizard("orvane", 0, 0));
    EXPECT_EQ(loadedFrom, library.PathOf("Orvane/Pickwend/wizard.so"));
    std::shared_ptr<CDeviceInstance> added = document.GetDeviceAt(1);
    ASSERT_TRUE(added);
    // The wizard returns a path-like text, of which only the part after the last backslash becomes
    // the family.
    EXPECT_EQ(added->m_strFamily, "Fuses gG");
    EXPECT_EQ(added->m_strReference, "Device 1");

    // After the last item but one, or out of range: at the end, before the motor.
    EXPECT_TRUE(loader.RunDeviceWizard("Orvane", 0, 3));
    ASSERT_TRUE(document.GetDeviceAt(4));
    EXPECT_EQ(document.GetDeviceAt(4)->m_strReference, "Device 2");
    EXPECT_EQ(document.m_items.GetSize(), 6u);
}

TEST_F(DeviceWizardTest, ReplacingThroughTheWizard)
{
    UseWizard(CDeviceWizard::kDeviceChosen, "Fuses gG");
    // Mode 1 replaces the device at the index itself, which keeps its name "Incomer" where an
    // added device gets a numbered one.
    EXPECT_TRUE(loader.RunDeviceWizard("Orvane", 1, 1));
    EXPECT_EQ(document.GetDeviceAt(1)->m_strFamily, "Fuses gG");
    EXPECT_EQ(document.GetDeviceAt(1)->m_strReference, "Incomer");
}

TEST_F(DeviceWizardTest, AChoiceThatCannotBeCarriedOutIsAFailure)
{
    UseWizard(CDeviceWizard::kDeviceChosen, "Fuses gG");
    const std::vector<CObArray::Element> before = Items();
    // Item 2 is a cable: there is no device to replace.
    EXPECT_FALSE(loader.RunDeviceWizard("Orvane", 1, 2));
    EXPECT_EQ(Items(), before);

    // This wizard chooses a file without a time result. Adding refuses it, and the refusal must
    // reach the caller as false.
    SetDeviceWizardLoader([](const std::string&) {
        return std::make_unique<FakeWizard>(CDeviceWizard::kDeviceChosen, "Fuses", "Orvane\\NoCurve");
    });
    EXPECT_FALSE(loader.RunDeviceWizard("Orvane", 0, 0));
    EXPECT_EQ(Items(), before);
}

TEST_F(DeviceWizardTest, NothingHappensWithoutAWizardAChoiceOrAnUnlockedStudy)
{
    const std::vector<CObArray::Element> before = Items();
    EXPECT_FALSE(loader.RunDeviceWizard("Orvane", 0, 0));  // no loader: no wizard
    // A wizard is present from here on, but its answer is not kDeviceChosen, so the entry it
    // filled in must be ignored.
    UseWizard(0, "Fuses");
    EXPECT_FALSE(loader.RunDeviceWizard("Orvane", 0, 0));
    UseWizard(CDeviceWizard::kDeviceChosen, "Fuses");
    // The wizard would now choose a device, so only the maker's name ".." can stop the call.
    EXPECT_FALSE(loader.RunDeviceWizard("..", 0, 0));
    // With a valid name and a choice at hand, the lock alone has to keep the study unchanged.
    document.m_bLocked = 1;
    EXPECT_FALSE(loader.RunDeviceWizard("Orvane", 0, 0));
    EXPECT_EQ(Items(), before);
}

TEST(DeviceWizardResult, TheFamilyNameFollowsTheLastBackslash)
{
    EXPECT_EQ(CDeviceLoader::FamilyNameFromWizardResult("Orvane\\Family\\Fuses gG"), "Fuses gG");
    EXPECT_EQ(CDeviceLoader::FamilyNameFromWizardResult("Fuses gG"), "Fuses gG");
    // Nothing follows the backslash, so the whole text is kept instead of an empty family name.
    EXPECT_EQ(CDeviceLoader::FamilyNameFromWizardResult("Orvane\\"), "Orvane\\");
    EXPECT_EQ(CDeviceLoader::FamilyNameFromWizardResult(""), "");
}

// The library the program ships, and damaged copies of it.
class DemoLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping here leaves SetUp before anything is copied, and the test body does not run.
        if (!std::filesystem::exists(std::filesystem::path(SELVANE_DEMO_LIBRARY) / "Vellmark"))
            GTEST_SKIP() << "the demo library is not built";
        // Tests delete and overwrite files, so they work on a copy and leave the shipped library
        // alone.
        std::filesystem::copy(SELVANE_DEMO_LIBRARY, copy.Folder(), std::filesystem::copy_options::recursive);
        // The study holds only a source and no motor, so the first device added at the end gets
        // index 1.
        document.m_items.Add(std::make_shared<CSourceInstance>());
    }

    CFamilyEntry Entry(const std::string& familyFile, size_t index = 0) const
    {
        std::unique_ptr<CFamily> family = ReadLibraryFile<CFamily>(copy.PathOf(familyFile));
        // at() throws when the family has fewer entries, so a changed library ends the test
        // instead of reading past the list.
        return family->m_entries.at(index);
    }

    std::vector<CObArray::Element> Items() const { return {document.m_items.begin(), document.m_items.end()}; }

    SmallDeviceLibrary copy;
    CMainDoc document;
    CDeviceLoader loader{document, copy.Folder()};
    ErrorReportRecorder reports;
    MessageBoxRecorder messages;
};

TEST_F(DemoLibraryTest, EveryFamilysFirstDeviceIsAdded)
{
    for (const auto& file : std::filesystem::recursive_directory_iterator(copy.Folder())) {
        if (file.path().extension() != ".fam")
            continue;
        // The path below the library folder also serves as the device's name, which tells the
        // devices apart.
        const std::string familyFile = std::filesystem::relative(file.path(), copy.Folder()).string();
        SCOPED_TRACE(familyFile);
        EXPECT_EQ(loader.AddDeviceFromFamily(Entry(familyFile), file.path().stem().string(), familyFile, -1), 0);
    }
    // The source and at least four devices, so the test cannot pass by finding no families.
    EXPECT_GE(document.m_items.GetSize(), 5u);
    EXPECT_TRUE(reports.Reports().empty());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(DemoLibraryTest, AFuseIsAddedAndReplacedFromItsFamily)
{
    ASSERT_EQ(loader.AddDeviceFromFamily(Entry("Vellmark/Family/Fuse/VG gG.fam", 0), "VG gG", "F1", -1), 0);
    const CFamilyEntry second = Entry("Vellmark/Family/Fuse/VG gG.fam", 1);
    ASSERT_EQ(loader.ReplaceDevice(second, "VG gG", 1), 0);
    std::shared_ptr<CDeviceInstance> fuse = document.GetDeviceAt(1);
    ASSERT_TRUE(fuse);
    EXPECT_EQ(fuse->m_strReference, "F1");
    EXPECT_EQ(fuse->m_strDeviceName, second.m_strName);
    // A fuse entry names a device file only, so there is one record and none is left from the
    // first fuse.
    EXPECT_EQ(fuse->m_Devices.GetSize(), 1u);
}

TEST_F(DemoLibraryTest, DamagedCopiesAreReportedAndLeaveTheStudyUnchanged)
{
    const std::string acb = "Orsina/Family/ACB/OAB LSIG.fam";
    std::filesystem::remove(copy.PathOf("Orsina/Devices/OAS-800.Dev"));
    const std::string sensor = copy.ReadBytes("Orsina/Devices/OAS-1250.Dev");
    copy.WriteBytes("Orsina/Devices/OAS-1250.Dev", sensor.substr(0, sensor.size() / 2));
    std::unique_ptr<CDevice> fuse = ReadLibraryFile<CDevice>(copy.PathOf("Vellmark/Devices/gG/VG-16.Dev"));
    // The file is written back whole and readable, but without capacities. It therefore passes the
    // reading and fails in the curve check.
    fuse->FindObject<CBreakerDeviceHeader>()->m_capacities.clear();
    copy.Write("Vellmark/Devices/gG/VG-16.Dev", *fuse);
    CFamilyEntry leaving = Entry("Vellmark/Family/Fuse/VG gG.fam", 1);
    // The first ".." only returns to the library folder, and the second climbs above it. A path
    // that begins inside the library must still be refused for where it leads.
    leaving.m_strDeviceFile = "Vellmark\\..\\..\\" + std::filesystem::path(SELVANE_DEMO_LIBRARY).filename().string() +
                              "\\Vellmark\\Devices\\gG\\VG-20";

    struct Case {
        const char* name;
        CFamilyEntry entry;
        ErrorReport expected;
    };
    const Case cases[] = {
        {"missing sensor file", Entry(acb, 0),
         {"OAB LSIG", 10202, 1, 0, kReadingSensorDataId, copy.PathOf("Orsina/Devices/OAS-800.Dev")}},
        {"truncated sensor file", Entry(acb, 1),
         {"OAB LSIG", 10214, 1, 0, kReadingSensorDataId, copy.PathOf("Orsina/Devices/OAS-1250.Dev")}},
        {"failed curve check", Entry("Vellmark/Family/Fuse/VG gG.fam", 0),
         {"OAB LSIG", kNoCapacityTableId, 1, 0, kReadingDeviceDataId, ""}},
        {"path leaving the folder", leaving,
         {"OAB LSIG", kInvalidPathErrorId, 1, 0, kReadingDeviceDataId, leaving.m_strDeviceFile}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ErrorReportRecorder recorder;
        // Each case passes the same family name, even for the fuses, so each expected report
        // begins with "OAB LSIG".
        EXPECT_EQ(loader.AddDeviceFromFamily(c.entry, "OAB LSIG", "Q1", -1), 1);
        ASSERT_EQ(recorder.Reports().size(), 1u);
        EXPECT_EQ(recorder.Reports()[0], c.expected);
        // The source is still alone: no half-built device was left in the study.
        EXPECT_EQ(document.m_items.GetSize(), 1u);
    }
}

} // namespace
