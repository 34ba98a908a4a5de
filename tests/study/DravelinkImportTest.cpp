/*
 * Imports single lines into study documents and checks the resulting items, the messages shown and
 * the state left after a refusal. The fixture writes a small device library to disk and offers two
 * ways in: ImportFile goes through a real file, while Import and ImportInto hand over records in
 * memory. Records are listed from the load end and come out reversed, supply first, so expected
 * indexes run opposite to the lists. Recorders catch message boxes and error reports while they
 * live. Tests outside the fixture cover cable sizes and a demo library.
 */
#include "study/DravelinkImport.h"

#include "DravelinkFileBuilder.h"
#include "framework/MemFile.h"
#include "framework/MessageBox.h"
#include "library/Family.h"
#include "study/AdjustSettingsMode.h"
#include "study/CableInstance.h"
#include "study/CableMaster.h"
#include "study/DravelinkItems.h"
#include "study/ErrorReport.h"
#include "study/GeneratorInstance.h"
#include "study/LoadInstance.h"
#include "study/MainDoc.h"
#include "study/SelvaneGenerator.h"
#include "study/SelvaneLoad.h"
#include "study/SelvaneLoadCenter.h"
#include "study/SelvaneMCC.h"
#include "study/SelvanePD.h"
#include "study/SelvanePanelBoard.h"
#include "study/SelvaneSource.h"
#include "study/SelvaneTransformer.h"
#include "study/SelvaneUtility.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "study/TransformerInstance.h"
#include "testsupport/ErrorReportRecorder.h"
#include "testsupport/MessageBoxRecorder.h"
#include "testsupport/SmallDeviceLibrary.h"
#include "testsupport/StudyBuilders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using study_test::AddFormulas;

constexpr const char* kInvalid = "The Single Line exported by Dravelink is invalid";
constexpr const char* kOtherStandard =
    "The IEC Version of Selvane Cannot Open Discrimination\r\nfiles created by the NEC version of Dravelink";
constexpr const char* kNoSource = "The Single Line exported by Dravelink does not include a Source";
constexpr const char* kCannotOpen = "Unable to open Dravelink Discrimination File";
constexpr const char* kListOpening =
    "The following devices could not be read from Dravelink.\r\n\r\nThe devices will be shown in Selvane as "
    "'Unknown' at which time you will be able to right-click and select Replace to choose equivalent devices."
    "\r\n\r\n";

// The defaults lead to the one fuse the library can supply, so a test changes the family or the
// rating to force a placeholder. The currents, 12000 and 3000, differ from the 10000 and 5000 of
// the file builder. Names must differ within one container, or the import is refused.
std::shared_ptr<CSelvanePD> DeviceRecord(const std::string& name, int32_t id, const std::string& family = "Fuses\\gG",
                                         const std::string& rating = "63")
{
    auto record = std::make_shared<CSelvanePD>();
    record->m_strName = name;
    record->m_strManufacturer = "BS Devices";
    record->m_strFamily = family;
    record->m_strRating = rating;
    record->m_dPscc = 12000.0;
    record->m_dIef = 3000.0;
    record->m_nId = id;
    return record;
}

std::shared_ptr<CSelvaneSource> SourceRecord()
{
    auto source = std::make_shared<CSelvaneSource>();
    source->m_strName = "Utility";
    return source;
}

// A library with the generic 63 A fuse of family "Fuses\gG" and the
// placeholder device, and a file for each container to import.
class DravelinkImportTest : public ::testing::Test {
protected:
    DravelinkImportTest()
    {
        std::shared_ptr<CDevice> fuse = SmallDeviceLibrary::Breaker({230, 415});
        AddFormulas(*fuse, {"T"});
        library.Write("Generic/Fuse63.Dev", *fuse);
        CFamily family;
        // Names a device file that is not written, and comes before the 63 A entry, so an import
        // that took the first entry instead of matching the rating would not find a device.
        family.AddEntry(CFamilyEntry("32", "Generic\\Missing", "", "", 1));
        family.AddEntry(CFamilyEntry("63", "Generic\\Fuse63", "", "", 2));
        WriteFamily("Generic/Family/Fuses/gG.fam", family);
        std::shared_ptr<CDevice> placeholder = SmallDeviceLibrary::ControlUnit();
        AddFormulas(*placeholder, {"T"});
        // The placeholder lies in the root of the library; the import needs it as soon as one
        // device cannot be found.
        library.Write("Unknown.Dev", *placeholder);
    }

    void WriteFamily(const std::string& relative, CFamily& family) const
    {
        std::filesystem::create_directories(std::filesystem::path(library.PathOf(relative)).parent_path());
        WriteLibraryRecord(family, library.PathOf(relative));
    }

    std::string WriteFile(const std::vector<unsigned char>& bytes) const
    {
        // Built from a range, since the bytes contain zeros at which a C string would end.
        library.WriteBytes("single line.dat", std::string(bytes.begin(), bytes.end()));
        return library.PathOf("single line.dat");
    }

    bool ImportFile(const std::vector<unsigned char>& bytes)
    {
        return CDravelinkImport(document, library.Folder()).Run(WriteFile(bytes));
    }
    // Records listed as Dravelink lists them: furthest from the supply first.
    // Objects the test keeps are the ones the study takes: none goes through a file.
    bool ImportInto(CMainDoc& study, const std::vector<CObArray::Element>& records, int32_t focus = -1) const
    {
        CCableMaster container;
        for (const CObArray::Element& record : records)
            container.m_Elements.Add(record);
        container.m_nFocusId = focus;
        return CDravelinkImport(study, library.Folder()).ImportContainer(container);
    }
    bool Import(const std::vector<CObArray::Element>& records, int32_t focus = -1)
    {
        return ImportInto(document, records, focus);
    }

    template <class T>
    std::shared_ptr<T> ItemAt(size_t index) const
    {
        return DynamicDowncast<T>(document.m_items.GetAt(index));
    }

    SmallDeviceLibrary library;
    CStudyCombos combos;
    // Holds the address of combos, which is therefore declared first and outlives it.
    CMainDoc document{&combos};
    MessageBoxRecorder messages;
    ErrorReportRecorder reports;
};

TEST_F(DravelinkImportTest, BuildsTheStudyFromTheSupplyDownwardsAndLocksIt)
{
    ASSERT_TRUE(ImportFile(study_test::SingleLineSpec().Build()));
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(reports.Reports().empty());
    // The file lists load, cable, device and source; the study holds source, device, cable and
    // load at indexes 0 to 3.
    ASSERT_EQ(document.m_items.GetSize(), 4u);

    std::shared_ptr<CSourceInstance> source = ItemAt<CSourceInstance>(0);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->m_strReference, "Utility");
    EXPECT_EQ(source->m_dFaultLevel, 10000000.0);
    EXPECT_EQ(source->m_dPscc, 14433.76);
    EXPECT_EQ(source->m_nConnection, 3);

    // "BS Devices" are the library's generic devices.
    std::shared_ptr<CDeviceInstance> device = ItemAt<CDeviceInstance>(1);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->m_strReference, "Q1");
    // Only the last part of the record's family path remains as the family name; the whole path
    // served to find the family file.
    EXPECT_EQ(device->m_strFamily, "gG");
    EXPECT_EQ(device->m_FamilyEntry.m_strDeviceFile, "Generic\\Fuse63");
    EXPECT_EQ(device->m_dPscc, 10000.0);
    EXPECT_EQ(device->m_dIef, 5000.0);
    EXPECT_EQ(device->m_nDravelinkId, 7);
    // The device record carries no voltage; 400 V is that of the source above it.
    EXPECT_EQ(device->m_dVoltage, 400.0);

    std::shared_ptr<CCableInstance> cable = ItemAt<CCableInstance>(2);
    ASSERT_TRUE(cable);
    EXPECT_EQ(cable->m_strSize, "95mm2");
    EXPECT_EQ(cable->m_dSize, 95.0);
    EXPECT_EQ(cable->m_strConductor, "Cu XLPE");
    EXPECT_EQ(cable->m_dLength, 35.0);
    EXPECT_EQ(cable->m_nParallel, 2);
    EXPECT_EQ(cable->m_dDesignCurrent, 180.0);
    ASSERT_TRUE(ItemAt<CLoadInstance>(3));
    EXPECT_EQ(ItemAt<CLoadInstance>(3)->m_strReference, "Load 1");

    EXPECT_EQ(document.m_strTitle, "Job title");
    EXPECT_EQ(document.m_strProjectRef, "P1");
    EXPECT_EQ(document.m_strRevision, "A");
    EXPECT_EQ(document.m_strJobID, "J1");
    EXPECT_EQ(document.m_strEngineer, "Eng");
    EXPECT_EQ(document.m_strModifiedBy, "Mod");
    EXPECT_EQ(document.m_dtCreated.m_dt, 45000.5);
    EXPECT_EQ(document.m_dtSaved.m_dt, 45001.25);
    EXPECT_EQ(document.m_bLocked, 1);
    EXPECT_FALSE(document.CanAddDevice());
    EXPECT_TRUE(document.IsModified());
    // The file's focus, 7, is the identifier of Q1, and the selection and the combo's text must
    // both point to it.
    EXPECT_EQ(document.m_nSelected, 1);
    EXPECT_EQ(combos.device.GetCurrentText(), "Q1");
}

TEST_F(DravelinkImportTest, TheDeviceInFocusIsSelectedHoweverItWasBuilt)
{
    // The device carried whole keeps its settings but takes the record's name and values.
    std::shared_ptr<CDeviceInstance> carried = study_test::MakeBreakerInstance("Dravelink's own name");
    auto whole = DeviceRecord("Q7", 7);
    whole->m_DeviceInstances.Add(carried);
    ASSERT_TRUE(Import({DeviceRecord("F8", 8), whole, SourceRecord()}, 7));
    ASSERT_EQ(document.m_items.GetSize(), 3u);
    // The pointers are compared, as the study must take the carried object itself and not a copy
    // or a rebuilt device.
    EXPECT_EQ(document.m_items.GetAt(1), carried);
    EXPECT_EQ(carried->m_strReference, "Q7");
    EXPECT_EQ(carried->m_nDravelinkId, 7);
    EXPECT_EQ(carried->m_dPscc, 12000.0);
    EXPECT_EQ(document.m_nSelected, 1);
    EXPECT_EQ(combos.device.GetCurrentText(), "Q7");
    // The rebuilt device keeps its identifier too, so its settings can go back.
    EXPECT_EQ(ItemAt<CDeviceInstance>(2)->m_nDravelinkId, 8);

    // Here the device in focus, F9, is one rebuilt from the library, unlike the carried one above.
    CMainDoc other{&combos};
    ASSERT_TRUE(ImportInto(other, {DeviceRecord("F8", 8), DeviceRecord("F9", 9), SourceRecord()}, 9));
    EXPECT_EQ(other.GetSelectedDevice()->m_strReference, "F9");
}

TEST_F(DravelinkImportTest, DevicesTheLibraryLacksAreListedAndReplacedByPlaceholders)
{
    struct Case {
        int devices;
        bool adjustSettingsMode;
        const char* opening;
        bool moreNote;
    };
    // Ten devices fill the list without a note, twelve go past the limit, and the third case
    // changes the opening because of the mode.
    const Case cases[] = {
        {10, false, kListOpening, false},
        {12, false, kListOpening, true},
        {1, true,
         "No Curves are available for the following devices.\r\n\r\nThe devices will be labelled as 'Unknown'.\r\n\r\n",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.devices);
        CMainDoc study{&combos};
        std::vector<CObArray::Element> records;
        std::string lines;
        for (int i = 0; i < c.devices; ++i) {
            // The ratings 0 to 11 are not in the family, which has 32 and 63, so every device is
            // missing. The names must differ, or the import would be refused for that instead.
            records.push_back(DeviceRecord("D" + std::to_string(i), i, "Fuses\\gG", std::to_string(i)));
            // The import starts at the supply, so the last record comes first: with 12 devices the
            // list runs from 11A down to 2A.
            if (i < 10)
                lines += "BS Devices | Fuses\\gG | " + std::to_string(c.devices - 1 - i) + "A\r\n";
        }
        records.push_back(SourceRecord());
        MessageBoxRecorder boxes;
        g_bAdjustSettingsMode = c.adjustSettingsMode;
        bool created = ImportInto(study, records);
        // Reset before ASSERT_TRUE, which may leave the test: the mode is global and would carry
        // over to later cases and tests.
        g_bAdjustSettingsMode = false;
        ASSERT_TRUE(created);
        std::string more =
            c.moreNote ? "\r\nMore than 10 devices could not be read from Dravelink. Only the first 10 are listed above.\r\n"
                       : "";
        ASSERT_EQ(boxes.Messages().size(), 1u);
        EXPECT_EQ(boxes.Messages()[0].text, c.opening + lines + more);
        EXPECT_EQ(boxes.Messages()[0].type, MB_ICONEXCLAMATION);
        ASSERT_EQ(study.CountDevices(), c.devices);
        // GetDeviceAt counts from 1 and passes over the supply. The placeholder still takes the
        // record's own current, checked below as 3000.
        std::shared_ptr<CDeviceInstance> placeholder = study.GetDeviceAt(1);
        EXPECT_TRUE(placeholder->IsUnknown());
        EXPECT_EQ(placeholder->m_strFamily, "Unknown - Replace this Device");
        EXPECT_EQ(placeholder->m_dIef, 3000.0);
        // The container has no title here, so only the mode can give the study one.
        EXPECT_EQ(study.GetTitle(), c.adjustSettingsMode ? "Adjust Settings" : "");
    }
}

TEST_F(DravelinkImportTest, FamilyFilesThatCannotServeMakeTheDeviceUnreadable)
{
    library.WriteBytes("Generic/Family/Damaged.fam", std::string("\x05\x00\x00", 3));
    // Family paths start in Generic/Family, so the first two steps up lead to the library folder
    // and the third out of it. None of the four may stop the import: the device becomes a
    // placeholder and is listed.
    const std::pair<const char*, const char*> families[] = {
        {"missing family", "Fuses\\Missing"},
        {"damaged family", "Damaged"},
        {"family outside the library", "..\\..\\..\\Generic\\Family\\Fuses\\gG"},
        {"absolute family", "/etc/passwd"},
    };
    for (const auto& [name, family] : families) {
        SCOPED_TRACE(name);
        CMainDoc study{&combos};
        MessageBoxRecorder boxes;
        ASSERT_TRUE(ImportInto(study, {DeviceRecord("Q1", 1, family), SourceRecord()}));
        ASSERT_EQ(boxes.Messages().size(), 1u);
        // The list shows the family exactly as the record gives it, not a resolved path.
        EXPECT_NE(boxes.Messages()[0].text.find(std::string("BS Devices | ") + family + " | 63A"), std::string::npos);
        EXPECT_TRUE(study.GetDeviceAt(1)->IsUnknown());
    }
}

TEST_F(DravelinkImportTest, RecordsOfTheOtherStandardRefuseTheImportAndTheirNeighboursDoNot)
{
    auto generator = [](int32_t connection) {
        auto record = std::make_shared<CSelvaneGenerator>();
        record->m_nConnection = connection;
        return record;
    };
    auto transformer = [](int32_t code) {
        auto record = std::make_shared<CSelvaneTransformer>();
        record->m_nConnection = code;
        record->m_dImpedance = 5.0;
        return record;
    };
    struct Case {
        const char* name;
        CObArray::Element record;
        bool accepted;
    };
    // The first four classes are refused as they stand, while generators and transformers are
    // judged by their connection. The code 0x20002 is 2 with a higher bit added, so it is accepted
    // although it is larger than the refused 3.
    const Case cases[] = {
        {"utility", std::make_shared<CSelvaneUtility>(), false},
        {"motor control centre", std::make_shared<CSelvaneMCC>(), false},
        {"panel board", std::make_shared<CSelvanePanelBoard>(), false},
        {"load centre", std::make_shared<CSelvaneLoadCenter>(), false},
        {"generator connection 1", generator(1), false},
        {"generator connection 0", generator(0), true},
        {"transformer code 3", transformer(3), false},
        {"star-delta transformer with flags", transformer(0x20002), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMainDoc study{&combos};
        MessageBoxRecorder boxes;
        // The record stands at the supply end with one load below, so the accepted cases also show
        // that a generator or a transformer can be the supply.
        EXPECT_EQ(ImportInto(study, {std::make_shared<CSelvaneLoad>(), c.record}), c.accepted);
        EXPECT_EQ(boxes.Texts(), c.accepted ? std::vector<std::string>{} : std::vector<std::string>{kOtherStandard});
    }
}

TEST_F(DravelinkImportTest, AStarDeltaTransformerComputesItsFaultCurrentsWithItsFlags)
{
    auto record = std::make_shared<CSelvaneTransformer>();
    record->m_strName = "T1";
    record->m_dSecondaryVoltage = 415.0;
    record->m_dRating = 500000.0;
    record->m_dImpedance = 4.0;
    record->m_nConnection = 0x20002;
    // At the source's voltage the chain walk leaves the currents as the import computed them.
    std::shared_ptr<CSelvaneSource> source = SourceRecord();
    source->m_dVoltage = 11000.0;
    ASSERT_TRUE(Import({record, source}));
    std::shared_ptr<CTransformerInstance> transformer = ItemAt<CTransformerInstance>(1);
    ASSERT_TRUE(transformer);
    EXPECT_EQ(transformer->m_nWinding, 0x20002);
    EXPECT_EQ(transformer->m_dSecondaryVoltage, 415.0);
    // Given the same rating, impedance and winding and put through the same calculation, so the
    // comparison tells whether the import passed these on, flags included; it does not check the
    // formula itself.
    CTransformerInstance expected;
    expected.m_dRating = 500000.0;
    expected.m_dImpedance = 4.0;
    expected.m_nWinding = 0x20002;
    expected.CalcFaultCurrents();
    EXPECT_DOUBLE_EQ(transformer->m_dThroughFault, expected.m_dThroughFault);
    EXPECT_EQ(transformer->m_dEarthFault, 0.0);
}

TEST_F(DravelinkImportTest, ATransformerWithoutImpedanceOrRatingHasUnknownFaultCurrents)
{
    // Fault current is rating over impedance, so a zero impedance would divide by zero and a zero
    // rating has nothing to start from. Either must give zero currents and still let the import
    // succeed.
    for (auto [impedance, rating] : {std::pair{0.0, 500000.0}, std::pair{4.0, 0.0}}) {
        auto record = std::make_shared<CSelvaneTransformer>();
        record->m_strName = "T1";
        record->m_dImpedance = impedance;
        record->m_dRating = rating;
        CMainDoc study{&combos};
        ASSERT_TRUE(ImportInto(study, {record, SourceRecord()}));
        auto transformer = std::dynamic_pointer_cast<CTransformerInstance>(study.m_items.GetAt(1));
        ASSERT_TRUE(transformer);
        EXPECT_EQ(transformer->m_dThroughFault, 0.0) << impedance << " " << rating;
        EXPECT_EQ(transformer->m_dEarthFault, 0.0) << impedance << " " << rating;
    }
}

TEST_F(DravelinkImportTest, RefusalsTellWhyAndCreateNoStudy)
{
    // Takes any element, even a null one, so that a record can carry what it must not.
    auto carrying = [](const std::string& name, CObArray::Element object) {
        auto record = DeviceRecord(name, 1);
        record->m_DeviceInstances.Add(std::move(object));
        return record;
    };
    // One object goes into two records. Their names differ, so only the sharing can cause the
    // refusal.
    std::shared_ptr<CDeviceInstance> shared = study_test::MakeBreakerInstance("Q");
    struct Case {
        const char* name;
        std::function<bool()> run;
        std::string lastMessage;
    };
    const Case cases[] = {
        {"no supply", [&] { return Import({std::make_shared<CSelvaneLoad>(), DeviceRecord("Q1", 1)}); }, kNoSource},
        {"two devices of one name",
         [&] { return Import({DeviceRecord("Q1", 1), DeviceRecord("Q1", 2), SourceRecord()}); }, kInvalid},
        {"a device named like the source", [&] { return Import({DeviceRecord("Utility", 1), SourceRecord()}); },
         kInvalid},
        {"a device record carrying a load",
         [&] { return Import({carrying("Q1", std::make_shared<CSelvaneLoad>()), SourceRecord()}); }, kInvalid},
        {"a device record carrying nothing", [&] { return Import({carrying("Q1", nullptr), SourceRecord()}); },
         kInvalid},
        {"one device carried by two records",
         [&] { return Import({carrying("Q1", shared), carrying("Q2", shared), SourceRecord()}); }, kInvalid},
        {"no placeholder in the library",
         [&] {
             // The file stays removed for the later cases, which can follow because they fail
             // while their own file is opened or read, before a placeholder is needed. The rating
             // 40 is not in the family, so this case does need one.
             std::filesystem::remove(library.PathOf("Unknown.Dev"));
             return Import({DeviceRecord("Q1", 1, "Fuses\\gG", "40"), SourceRecord()});
         },
         "Unexpected Error Reading Dravelink Data - No Unknown Device"},
        {"a truncated file",
         [&] {
             std::vector<unsigned char> bytes = study_test::SingleLineSpec().Build();
             // Cuts off the four bytes of the focus and the last byte of the source's current.
             bytes.resize(bytes.size() - 5);
             return ImportFile(bytes);
         },
         kInvalid},
        {"a missing file", [&] { return CDravelinkImport(document, library.Folder()).Run(library.PathOf("none")); },
         kCannotOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxRecorder boxes;
        EXPECT_FALSE(c.run());
        ASSERT_FALSE(boxes.Texts().empty());
        // Other messages may come before the one that states the reason, so only the last is
        // compared.
        EXPECT_EQ(boxes.Texts().back(), c.lastMessage);
    }
}

// The super-user may write any file, so while this lives it works with the
// rights of an ordinary user, as the program's users do.
class OrdinaryUserRights {
public:
    // The state is remembered before the change, so the destructor knows whether there are rights
    // to restore.
    OrdinaryUserRights() : m_wasSuperUser(::geteuid() == 0)
    {
        // Only the effective user changes, so the process may return to 0 afterwards. ASSERT
        // macros cannot be used in a constructor, hence ADD_FAILURE.
        if (m_wasSuperUser && ::seteuid(kNobody) != 0)
            ADD_FAILURE() << "could not take an ordinary user's rights";
    }
    ~OrdinaryUserRights()
    {
        if (m_wasSuperUser && ::seteuid(0) != 0)
            std::abort();  // the tests after this one would run with the wrong rights
    }
    OrdinaryUserRights(const OrdinaryUserRights&) = delete;
    OrdinaryUserRights& operator=(const OrdinaryUserRights&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool m_wasSuperUser;
};

TEST_F(DravelinkImportTest, AReadOnlyFileIsRefusedSinceTheSettingsGoBackIntoIt)
{
    // The folder's mode lets everybody in, so the refusal comes from the file's mode 0444 and not
    // from a folder the ordinary user cannot enter.
    std::string path = WriteFile(study_test::SingleLineSpec().Build());
    ::chmod(library.Folder().c_str(), 0755);
    ::chmod(path.c_str(), 0444);
    {
        // The block ends before the next chmod, since an ordinary user who does not own the file
        // may not change its mode.
        OrdinaryUserRights rights;
        EXPECT_FALSE(CDravelinkImport(document, library.Folder()).Run(path));
    }
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCannotOpen});

    // The same file imports once it may be written.
    ::chmod(path.c_str(), 0666);
    CMainDoc other;
    // Declared last, so that the earlier rights are back before the document and the fixture are
    // destroyed.
    OrdinaryUserRights rights;
    EXPECT_TRUE(CDravelinkImport(other, library.Folder()).Run(path));
}

TEST_F(DravelinkImportTest, AnAbortReleasesEveryDeviceOnceAndEmptiesTheStudy)
{
    auto carrying = [](const std::string& name, std::shared_ptr<CDeviceInstance> device) {
        auto record = DeviceRecord(name, 1);
        record->m_DeviceInstances.Add(std::move(device));
        return record;
    };
    std::shared_ptr<CDeviceInstance> unprocessed = study_test::MakeBreakerInstance("X");
    std::shared_ptr<CDeviceInstance> first = study_test::MakeBreakerInstance("A");
    std::shared_ptr<CDeviceInstance> second = study_test::MakeBreakerInstance("B");
    // From the supply end the import meets the second device as Q, then the first under the same
    // name, and gives up before X.
    EXPECT_FALSE(Import({carrying("X", unprocessed), carrying("Q", first), carrying("Q", second), SourceRecord()}));
    EXPECT_TRUE(document.m_items.IsEmpty());
    // Empty devices and variables show the release, which must also reach X although it never
    // became an item.
    for (const auto& device : {unprocessed, first, second}) {
        EXPECT_TRUE(device->m_Devices.IsEmpty());
        EXPECT_TRUE(device->m_Variables.IsEmpty());
    }
}

TEST_F(DravelinkImportTest, TheFirstNewStudyAloneImports)
{
    bool pending = true;
    const std::string path = WriteFile(study_test::SingleLineSpec().Build());
    // The flag belongs to the caller and is cleared by the first call. The second call gets the
    // same path and yet makes an ordinary, unlocked study with one item.
    ASSERT_TRUE(CDravelinkImport::NewStudy(document, pending, path, library.Folder()));
    EXPECT_FALSE(pending);
    EXPECT_EQ(document.m_items.GetSize(), 4u);

    CMainDoc ordinary{&combos};
    ASSERT_TRUE(CDravelinkImport::NewStudy(ordinary, pending, path, library.Folder()));
    EXPECT_EQ(ordinary.m_items.GetSize(), 1u);
    EXPECT_EQ(ordinary.m_bLocked, 0);
}

TEST(DravelinkItemsTest, CableSizesAreTheNumbersTheirTextsStartWith)
{
    // Leading blanks are skipped and reading stops at the first character that does not fit:
    // -.5e1x is -0.5 * 10 = -5, and the e in 1e is dropped because no exponent follows. Text
    // without a leading number gives 0.
    const std::pair<const char*, double> cases[] = {
        {"95", 95.0},  {"2.5mm2", 2.5}, {" 16 mm", 16.0}, {"-.5e1x", -5.0}, {"1e", 1.0},
        {"4 x 95", 4.0}, {"x", 0.0},     {"", 0.0},        {".", 0.0},       {"+", 0.0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LeadingNumber(text), expected) << text;
}

// The demo library as shipped: its fuses are found by family and rating, and
// its placeholder serves a device it lacks.
TEST(DravelinkDemoLibraryTest, ImportsFusesAndPlaceholdersFromTheDemoLibrary)
{
    const std::filesystem::path folder = SELVANE_DEMO_LIBRARY;
    // The folder is fixed by the build, and the placeholder file tells whether the library is
    // there.
    if (!std::filesystem::exists(folder / "Unknown.Dev"))
        GTEST_SKIP() << "the demo library is not built";
    SmallDeviceLibrary files;
    CCableMaster container;
    auto fuse = DeviceRecord("F1", 1, "Fuse\\VG gG", "63");
    fuse->m_strManufacturer = "Vellmark";
    auto missing = DeviceRecord("F2", 2, "Fuse\\VG aM", "63");
    missing->m_strManufacturer = "Vellmark";
    // Added first, thus furthest from the supply and device 2 in the study.
    container.m_Elements.Add(missing);
    container.m_Elements.Add(fuse);
    container.m_Elements.Add(SourceRecord());
    // The container goes through Store and a file on disk, where the fixture's Import would hand
    // the records over directly.
    CMemFile bytes;
    container.Store(bytes);
    files.WriteBytes("line.dat", std::string(bytes.GetBytes().begin(), bytes.GetBytes().end()));

    CStudyCombos combos;
    CMainDoc document{&combos};
    MessageBoxRecorder messages;
    ErrorReportRecorder reports;
    ASSERT_TRUE(CDravelinkImport(document, folder.string()).Run(files.PathOf("line.dat")));
    EXPECT_TRUE(reports.Reports().empty());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("Vellmark | Fuse\\VG aM | 63A\r\n"), std::string::npos);
    ASSERT_EQ(document.CountDevices(), 2);
    EXPECT_EQ(document.GetDeviceAt(1)->m_strFamily, "VG gG");
    EXPECT_EQ(document.GetDeviceAt(1)->m_strDeviceName, "63");
    EXPECT_TRUE(document.GetDeviceAt(2)->IsUnknown());
}

} // namespace
