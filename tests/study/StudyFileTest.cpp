/*
 * Tests how CMainDoc opens, checks and saves study files. StudyFileSpec supplies the bytes of a
 * valid study, a test changes one or more fields, and Open runs them through OpenFromFile while
 * recording the message boxes. Saving tests work on real files in a ScratchFolder and compare
 * bytes, after evening out the save date where two files should otherwise match. The documents
 * share the fixture's combos, but loops open each case in a new document so that nothing carries
 * over from the case before.
 */
#include "StudyFileBuilder.h"
#include "testsupport/StudyBuilders.h"

#include "framework/FileException.h"
#include "framework/MessageBox.h"
#include "framework/MirrorFile.h"
#include "library/FormulaBudget.h"
#include "library/FormulaList.h"
#include "library/FormulaText.h"
#include "library/Information.h"
#include "study/BusbarTOInstance.h"
#include "study/CableInstance.h"
#include "study/MainDoc.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "study/TransformerInstance.h"
#include "testsupport/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace study_test;

namespace {

// Every refusal below ends with this message, either alone or after one that gives the particular
// reason.
const std::string kUnexpected = "Unexpected file format.";

// A new, empty folder for one test, deleted with all its contents when the object goes out of
// scope. Paths from File are of use only while it lives.
class ScratchFolder {
public:
    ScratchFolder()
    {
        // mkdtemp overwrites the six X characters in place with a unique ending, so the pattern
        // has to be a writable string and not a literal.
        std::string pattern = testing::TempDir() + "studyXXXXXX";
        m_path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    std::string File(const std::string& name) const { return (m_path / name).string(); }
    // Counts the entries directly inside the folder, which lets a test notice a leftover temporary
    // file whatever its name.
    size_t Count() const
    {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(m_path), {}));
    }

private:
    std::filesystem::path m_path;
};

// Binary mode keeps every byte as it is on disk. A file that cannot be opened gives an empty
// vector, so callers compare sizes or contents before indexing.
std::vector<unsigned char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces any earlier content. The stream is closed on return, so the bytes can be read back at
// once.
void WriteAll(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The outcome of one opening: whether it succeeded, and the message texts in the order they were
// shown.
struct Opened {
    bool ok;
    std::vector<std::string> messages;
};

// Opens a study from memory, without touching the disk. The bytes are taken by value, so a caller
// can go on using its own vector, for instance to compare it with a later save.
Opened Open(CMainDoc& doc, std::vector<unsigned char> bytes)
{
    // Has to exist before OpenFromFile runs, so that the messages are recorded, and its texts are
    // copied out before it is destroyed.
    MessageBoxRecorder recorder;
    CMemFile file(std::move(bytes), "study.svs");
    bool ok = doc.OpenFromFile(file);
    return {ok, recorder.Texts()};
}

// Writes an item array as the first objects of an archive, as a study holds it.
std::vector<unsigned char> ItemBytes(std::initializer_list<std::shared_ptr<CObject>> items)
{
    CObArray array;
    for (const auto& item : items)
        array.Add(item);
    // Back references in these bytes count classes and objects from the start of the archive. They
    // stay valid inside a study because only plain values, no tagged objects, come before the item
    // array.
    return StoreBytes(array);
}

// Builds a device with reference Q1 and one zero-valued variable per name, but no device record.
// The names matter: the set I, T_1, T_2 makes a study of version 3 refuse to open.
std::shared_ptr<CDeviceInstance> DeviceWithSettings(std::initializer_list<const char*> names)
{
    auto device = std::make_shared<CDeviceInstance>();
    device->m_strReference = "Q1";
    for (const char* name : names)
        device->m_Variables.Add(std::make_shared<CVariable>(name, 0.0));
    // Puts the end of the keypad variables at the end of the list, the state a valid device needs.
    // Variables that a test adds afterwards lie beyond this end.
    device->m_nEndKeypadVariable = static_cast<int32_t>(device->m_Variables.GetSize());
    return device;
}

// The document keeps a pointer to the combos, so they are declared first: members are built in
// this order and destroyed in reverse, which lets the combos outlive the document.
class StudyFileTest : public ::testing::Test {
protected:
    CStudyCombos combos;
    CMainDoc doc{&combos};
};

} // namespace

// Neighbouring fields of the same type mostly get different values, so that a reader which swaps
// or skips one is caught.
TEST_F(StudyFileTest, HandBuiltStudyLandsInEveryMember)
{
    StudyFileSpec spec;
    Opened opened = Open(doc, spec.Build());
    ASSERT_TRUE(opened.ok);
    EXPECT_TRUE(opened.messages.empty());
    EXPECT_EQ(doc.m_dtCreated.m_dt, 45000.5);
    EXPECT_EQ(doc.m_dtSaved.m_dt, 45001.25);
    EXPECT_EQ(doc.m_strProjectRef, "P-1");
    EXPECT_EQ(doc.m_strRevision, "B");
    EXPECT_EQ(doc.m_strJobID, "J7");
    EXPECT_EQ(doc.m_strEngineer, "Eng");
    EXPECT_EQ(doc.m_strModifiedBy, "Mod");
    EXPECT_EQ(doc.m_strNotes, "Notes");
    EXPECT_EQ(doc.m_strTitle, "Title");
    EXPECT_EQ(doc.m_bGrid, 0);
    EXPECT_EQ(doc.m_bReserved, 1);
    EXPECT_EQ(doc.GetGraphMode(), 2);
    EXPECT_EQ(doc.GetAnalysisType(), 1);
    // Stops the test if the array is empty, because the next line takes the first element.
    ASSERT_EQ(doc.m_items.GetSize(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<CSourceInstance>(doc.m_items.GetAt(0))->m_dVoltage, 11000.0);
    EXPECT_EQ(doc.m_nEditedSetting, 3);
    EXPECT_EQ(doc.IsMarginShown(), 1);
    EXPECT_EQ(doc.m_bLocked, 1);
    EXPECT_EQ(doc.m_strGradeUpstream, "Q1");
    EXPECT_EQ(doc.m_strGradeDownstream, "Q2");
    EXPECT_EQ(doc.m_bShowMaxLV3phFault, 1);
    // The only zero among seven flags stored in a row. If the reader slipped by one field, a 1
    // would land here.
    EXPECT_EQ(doc.m_bShowPsccIef, 0);
    EXPECT_EQ(doc.m_bShowSourcePscc, 1);
    EXPECT_EQ(doc.m_dMarginCurrent, 50.0);
    EXPECT_EQ(doc.m_dMaxTripTime, 20.0);
    EXPECT_EQ(doc.m_nFaultType, 0);
    EXPECT_EQ(doc.m_bPrintNotes, 1);
    EXPECT_EQ(doc.m_bToleranceBands, 1);
    EXPECT_EQ(doc.GetOffsetX(), 5);
    EXPECT_EQ(doc.GetOffsetY(), 6);
    EXPECT_EQ(doc.m_bNoLimitCurve, 1);
    // The file holds no list of levels, only a base number. The list comes from the chain itself,
    // here the single source of 11000 V.
    EXPECT_EQ(doc.m_voltageLevels, (std::vector<int32_t>{11000})) << "the chain is walked on opening";
}

// StudyFileSpec writes the later fields only from the version that introduced them: margin
// current, trip time and fault type from 2, print notes from 3, tolerance bands and offsets from
// 4, the limit curve flag from 5. Each row lists what the document must hold when its file ends
// earlier. Version 8 still opens, although the document itself writes 7.
TEST_F(StudyFileTest, VersionGatesAndTheirDefaults)
{
    struct Case {
        std::string header;
        int32_t version;
        int32_t analysisType;
        // When false, the grading pair and the margin flag are dropped although the file contains
        // them, the margin current is 0 and the fault type 1. This applies to version 1 and to
        // files without a header.
        bool gradingKept;
        double maxTripTime;
        BYTE printNotes;
        BYTE bands;
        // Before version 4 the offset is not stored and depends on the analysis type: type 1 gives
        // 0 and type 2 gives -2. From version 4 on, the stored 5 is used.
        int32_t offsetX;
        BYTE noLimit;
    };
    const Case cases[] = {
        {"", -1, 2, false, 100.0, 0, 0, -2, 0},
        {"ZELMAR IEC ", 1, 1, false, 100.0, 0, 0, 0, 0},
        {"ZELMAR IEC ", 3, 2, true, 20.0, 1, 0, -2, 0},
        {"ZELMAR IEC ", 4, 1, true, 20.0, 1, 1, 5, 0},
        {"OEM IEC    ", 5, 1, true, 20.0, 1, 1, 5, 1},
        {"ZELMAR IEC ", 8, 1, true, 20.0, 1, 1, 5, 1},
    };
    for (const Case& c : cases) {
        StudyFileSpec spec;
        spec.header = c.header;
        spec.version = c.version;
        spec.analysisType = c.analysisType;
        CMainDoc study(&combos);
        Opened opened = Open(study, spec.Build());
        ASSERT_TRUE(opened.ok) << "version " << c.version;
        EXPECT_EQ(study.m_strTitle, "Title") << "version " << c.version;
        EXPECT_EQ(study.IsMarginShown(), c.gradingKept ? 1 : 0) << "version " << c.version;
        EXPECT_EQ(study.m_strGradeUpstream, c.gradingKept ? "Q1" : "") << "version " << c.version;
        EXPECT_EQ(study.m_dMarginCurrent, c.gradingKept ? 50.0 : 0.0) << "version " << c.version;
        EXPECT_EQ(study.m_nFaultType, c.gradingKept ? 0 : 1) << "version " << c.version;
        EXPECT_EQ(study.m_dMaxTripTime, c.maxTripTime) << "version " << c.version;
        EXPECT_EQ(study.m_bPrintNotes, c.printNotes) << "version " << c.version;
        EXPECT_EQ(study.m_bToleranceBands, c.bands) << "version " << c.version;
        EXPECT_EQ(study.GetOffsetX(), c.offsetX) << "version " << c.version;
        EXPECT_EQ(study.m_bNoLimitCurve, c.noLimit) << "version " << c.version;
    }
}

// Starts from a study that opens and spoils one thing per case, so a refusal can be traced to that
// change. The message list is compared as a whole, which makes a missing, extra or reordered
// message fail too.
TEST_F(StudyFileTest, RefusedStudiesSayWhyAndOpenNothing)
{
    // Applies a change to a default spec and returns the result, so each case states only what
    // differs from a valid study.
    auto with = [](auto change) {
        StudyFileSpec spec;
        change(spec);
        return spec;
    };
    // Headers must be exactly 11 characters, padded with spaces, because the version number
    // follows directly after them.
    auto withHeader = [&](const char* header) { return with([&](StudyFileSpec& s) { s.header = header; }); };
    auto withVersion = [&](int32_t version) { return with([&](StudyFileSpec& s) { s.version = version; }); };
    StudyFileSpec emptyItems;
    // A two-byte element count of zero: a well-formed array, but a study without any item.
    emptyItems.items = {0x00, 0x00};
    StudyFileSpec invalidDate;
    invalidDate.createdStatus = 1;
    StudyFileSpec unknownDateStatus;
    unknownDateStatus.createdStatus = 7;
    // The device that BandSettingsOpenFromVersionFour opens in a version 4 file; here the lower
    // version alone causes the refusal.
    StudyFileSpec necDevice = withVersion(3);
    necDevice.items = ItemBytes({std::make_shared<CSourceInstance>(), DeviceWithSettings({"I", "T_1", "T_2"})});
    StudyFileSpec notAnItem;
    notAnItem.items = ItemBytes({std::make_shared<CVariable>("I", 0.0)});
    StudyFileSpec nullItem;
    nullItem.items = {0x01, 0x00, 0x00, 0x00}; // one element, the null tag
    // The class takes index 1 in the archive and the source index 2, so the tag 0x0002 names that
    // same source again.
    StudyFileSpec itemTwice;
    itemTwice.items = OneSourceItems();
    itemTwice.items[0] = 2;                          // two elements...
    itemTwice.items.insert(itemTwice.items.end(), {0x02, 0x00}); // ...the second a reference to the first
    // Both devices hold a pointer to one record. The archive stores it once and refers back to it
    // from the second device, so reading would again give two owners of one object.
    auto sharedRecord = MakeRecord(CDevice::kindFuse);
    auto first = std::make_shared<CDeviceInstance>();
    auto second = std::make_shared<CDeviceInstance>();
    first->AddDevice(sharedRecord);
    second->AddDevice(sharedRecord);
    StudyFileSpec recordShared;
    recordShared.items = ItemBytes({first, second});
    StudyFileSpec keypadOutside;
    auto badKeypad = DeviceWithSettings({"I"});
    // The list has a single variable, so an end of 5 points past it.
    badKeypad->m_nEndKeypadVariable = 5;
    keypadOutside.items = ItemBytes({badKeypad});
    StudyFileSpec nullVariable;
    auto withHole = DeviceWithSettings({"I"});
    // Added after the keypad end was set, so the end is still 1 and within the list. The null
    // entry is the only thing wrong.
    withHole->m_Variables.Add(nullptr);
    nullVariable.items = ItemBytes({withHole});
    StudyFileSpec recordNotDevice;
    auto notRecord = DeviceWithSettings({"I"});
    // Added to the array directly, since this object is a variable and not a device record.
    notRecord->m_Devices.Add(std::make_shared<CVariable>("X", 1.0));
    recordNotDevice.items = ItemBytes({notRecord});
    StudyFileSpec recordTwice;
    // Differs from the shared record above in that both references sit inside the same device.
    auto repeating = DeviceWithSettings({"I"});
    auto repeatedRecord = MakeRecord(CDevice::kindFuse);
    repeating->AddDevice(repeatedRecord);
    repeating->AddDevice(repeatedRecord);
    recordTwice.items = ItemBytes({repeating});
    StudyFileSpec costlyFormulas;
    auto costly = DeviceWithSettings({"I"});
    auto costlyRecord = MakeRecord(CDevice::kindFuse);
    auto formulas = std::make_shared<CFormulaList>();
    // Each formula has the greatest length allowed, so only their sum can break the limit. The
    // loop runs while the cost so far is within the budget and thus ends one formula beyond it:
    // with a budget of 10 and a length of 4 it would add three, 12 in all.
    for (size_t cost = 0; cost <= kMaxDeviceFormulaCost; cost += kMaxFormulaTextLength)
        formulas->m_formulas.emplace_back("Q", std::string(kMaxFormulaTextLength, '1'), true);
    costlyRecord->AddObject(formulas);
    costly->AddDevice(costlyRecord);
    costlyFormulas.items = ItemBytes({costly});

    const std::string nec = "IEC versions of ZELMAR Selvane cannot display NEC studies.";
    const std::string newer = "Cannot open studies created with a more recent version of ZELMAR Selvane.";
    const std::string necDevices = "IEC versions of ZELMAR Selvane cannot display studies containing NEC devices.";
    struct Case {
        const char* what;
        StudyFileSpec spec;
        std::vector<std::string> messages;
    };
    // Where two messages are listed, the particular reason is shown first and the general one
    // after it.
    const Case cases[] = {
        {"NEC header", withHeader("ZELMAR NEC "), {nec, kUnexpected}},
        {"NEC after OEM", withHeader("OEM NEC    "), {nec, kUnexpected}},
        {"version 9", withVersion(9), {newer, kUnexpected}},
        {"empty item array", emptyItems, {kUnexpected}},
        {"invalid created date", invalidDate, {kUnexpected}},
        {"unknown date status", unknownDateStatus, {kUnexpected}},
        {"NEC device below version 4", necDevice, {necDevices, kUnexpected}},
        {"an item of another class", notAnItem, {kUnexpected}},
        {"a null item", nullItem, {kUnexpected}},
        {"one item twice", itemTwice, {kUnexpected}},
        {"a record shared by two devices", recordShared, {kUnexpected}},
        {"keypad pairs outside the variables", keypadOutside, {kUnexpected}},
        {"a hole among the variables", nullVariable, {kUnexpected}},
        {"a record that is no device record", recordNotDevice, {kUnexpected}},
        {"one record twice in a device", recordTwice, {kUnexpected}},
        {"formulas over a record's budget", costlyFormulas, {kUnexpected}},
    };
    for (const Case& c : cases) {
        CMainDoc study(&combos);
        Opened opened = Open(study, c.spec.Build());
        EXPECT_FALSE(opened.ok) << c.what;
        EXPECT_EQ(opened.messages, c.messages) << c.what;
    }
}

// Arrays that each hold the one before twice: the file names every array once
// and refers back to it, so it stays small while the paths through it number
// 2^depth.
TEST_F(StudyFileTest, ArraysSharedManyTimesOverOpenPromptly)
{
    auto level = std::make_shared<CObArray>();
    for (int depth = 0; depth < 60; ++depth) {
        auto next = std::make_shared<CObArray>();
        // Adding the same array twice doubles the paths at each level but adds only one more
        // reference to the file.
        next->Add(level);
        next->Add(level);
        level = next;
    }
    auto device = DeviceWithSettings({"I"});
    // The nested arrays go in among the device's variables, where the checks on opening have to
    // deal with them. After 60 levels there are 2^60 paths, so a walk that follows each one would
    // never finish.
    device->m_Variables.Add(level);
    StudyFileSpec spec;
    spec.items = ItemBytes({std::make_shared<CSourceInstance>(), device});
    ASSERT_LT(spec.Build().size(), 2000u);
    Opened opened = Open(doc, spec.Build());
    // Either outcome is accepted, as long as a refusal gives the usual message. The point is that
    // opening returns at all.
    EXPECT_TRUE(opened.ok || opened.messages == std::vector<std::string>{kUnexpected});
}

// The last field depends on the version: a version 7 file ends with the limit curve flag, version
// 1 and headerless files already with the source Pscc flag. The end of the file therefore has to
// be checked for each of these layouts.
TEST_F(StudyFileTest, BytesAfterTheLastFieldRefuseTheFile)
{
    auto withTrailingByte = [](StudyFileSpec spec) {
        std::vector<unsigned char> bytes = spec.Build();
        bytes.push_back(0);
        return bytes;
    };
    StudyFileSpec headerless;
    headerless.header.clear();
    StudyFileSpec versionOne;
    versionOne.version = 1;
    // One item fewer counted than stored: the last item's bytes would be read
    // as the grading and view settings.
    StudyFileSpec itemUncounted;
    itemUncounted.items = ItemBytes({std::make_shared<CSourceInstance>(), DeviceWithSettings({"I"})});
    // Lowers the count from two to one by its low byte and leaves the bytes of both items in
    // place.
    itemUncounted.items[0] = 1;
    const std::pair<const char*, std::vector<unsigned char>> cases[] = {
        {"version 7", withTrailingByte(StudyFileSpec())},
        {"version 1", withTrailingByte(versionOne)},
        {"no header", withTrailingByte(headerless)},
        {"an item not counted", itemUncounted.Build()},
    };
    for (const auto& [what, bytes] : cases) {
        CMainDoc study(&combos);
        Opened opened = Open(study, bytes);
        EXPECT_FALSE(opened.ok) << what;
        EXPECT_EQ(opened.messages, std::vector<std::string>{kUnexpected}) << what;
    }
}

// A graph mode outside 0 to 3 does not refuse the study. It is moved to the nearest limit: -1
// becomes 0, and 4 or anything larger becomes 3.
TEST_F(StudyFileTest, GraphModeOutsideItsRangeIsClamped)
{
    const std::pair<int32_t, int32_t> cases[] = {{-1, 0}, {0, 0}, {3, 3}, {4, 3}, {1224835077, 3}};
    for (const auto& [stored, read] : cases) {
        StudyFileSpec spec;
        spec.graphMode = stored;
        CMainDoc study(&combos);
        ASSERT_TRUE(Open(study, spec.Build()).ok) << stored;
        EXPECT_EQ(study.GetGraphMode(), read) << stored;
    }
}

// Fixes the lower end of the version check: the same settings are refused in a version 3 file.
TEST_F(StudyFileTest, BandSettingsOpenFromVersionFour)
{
    StudyFileSpec spec;
    spec.version = 4;
    spec.items = ItemBytes({std::make_shared<CSourceInstance>(), DeviceWithSettings({"I", "T_1", "T_2"})});
    EXPECT_TRUE(Open(doc, spec.Build()).ok);
}

// The stored currents 1.0 and 2.0 are deliberately wrong. After opening they must be replaced by
// values worked out from the transformer's ratings, so stale figures in a file cannot survive.
TEST_F(StudyFileTest, OpeningRecomputesTransformerFaultCurrents)
{
    auto stale = std::make_shared<CTransformerInstance>();
    // Star-star gives an earth fault of two thirds, 699.82 A, instead of the 404.04 A a new
    // transformer starts with. The result can then come only from a calculation with this winding.
    stale->m_nWinding = CTransformerInstance::kStarStar;
    stale->m_dThroughFault = 1.0;
    stale->m_dEarthFault = 2.0;
    StudyFileSpec spec;
    spec.items = ItemBytes({std::make_shared<CSourceInstance>(), stale});
    ASSERT_TRUE(Open(doc, spec.Build()).ok);
    // The source is item 0, so the transformer is item 1.
    auto transformer = std::dynamic_pointer_cast<CTransformerInstance>(doc.m_items.GetAt(1));
    ASSERT_TRUE(transformer);
    EXPECT_NEAR(transformer->m_dThroughFault, 1049.7278, 1e-4);
    EXPECT_NEAR(transformer->m_dEarthFault, 2.0 / 3.0 * 1049.7278, 1e-4);
}

// Cuts the file at every length from zero to one byte short of whole, so that each field is once
// the one that breaks off. Every cut must end in a refusal with exactly one message, and never in
// a partly accepted study or an escaping exception.
TEST_F(StudyFileTest, EveryTruncationFailsCleanly)
{
    std::vector<unsigned char> whole = StudyFileSpec().Build();
    for (size_t length = 0; length < whole.size(); ++length) {
        CMainDoc study(&combos);
        Opened opened = Open(study, std::vector<unsigned char>(whole.begin(), whole.begin() + length));
        EXPECT_FALSE(opened.ok) << length;
        EXPECT_EQ(opened.messages, std::vector<std::string>{kUnexpected}) << length;
    }
}

// An index of 99 or -5 lies outside the items, while 0 is within them but names the source, which
// cannot be the selection. All three become -1, and the study still opens.
TEST_F(StudyFileTest, SelectionOutsideTheItemsOrOnAnotherItemIsDropped)
{
    for (int32_t selected : {99, -5, 0}) {
        StudyFileSpec spec;
        spec.selected = selected;
        CMainDoc study(&combos);
        ASSERT_TRUE(Open(study, spec.Build()).ok);
        EXPECT_EQ(study.m_nSelected, -1) << selected;
    }
    StudyFileSpec spec;
    spec.voltageBase = 12; // beyond the levels: the first level serves
    CMainDoc study(&combos);
    ASSERT_TRUE(Open(study, spec.Build()).ok);
    // The one source gives a single level of 11000 V, which is used in place of the missing level
    // 12.
    EXPECT_EQ(study.GetVoltageBaseValue(), 11000.0);
}

// The spec has to match what the document writes, including version 7 and build 1. Raising either
// in the writer means changing the default in StudyFileSpec as well.
TEST_F(StudyFileTest, ReadingThenWritingGivesTheSameBytesButTheSaveDate)
{
    std::vector<unsigned char> original = StudyFileSpec().Build();
    ASSERT_TRUE(Open(doc, original).ok);
    ScratchFolder folder;
    std::string path = folder.File("copy.svs");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    std::vector<unsigned char> saved = ReadAll(path);
    // Equal sizes are required before the copy below, which writes into the saved bytes at a fixed
    // offset.
    ASSERT_EQ(saved.size(), original.size());
    // Saving sets a new date, so its eight bytes, 35 to 42, are taken from the original. The
    // status in front of them is still compared.
    std::copy_n(original.begin() + kSavedDateOffset, 8, saved.begin() + kSavedDateOffset);
    EXPECT_EQ(saved, original);
    EXPECT_FALSE(doc.IsModified());
}

namespace {

// A chain with every kind of item, and a device carrying shared library values.
void BuildFullStudy(CMainDoc& doc)
{
    doc.OnNewDocument();
    auto device = MakeBreakerInstance("Q1");
    auto values = std::make_shared<CObArray>();
    values->Add(std::make_shared<CVariable>("K", 3.0));
    device->GetDevice(0)->AddObject(values);
    auto information = std::make_shared<CInformation>();
    information->AddDocument("Data sheet", "q1.pdf");
    device->GetDevice(0)->AddObject(information);
    // The variables are built again once the record carries its additional objects, so that the
    // list matches the record as it now stands.
    device->m_Variables.RemoveAll();
    device->BuildVariables();
    device->m_dPscc = 20000.0;
    doc.InsertDeviceItem(device, -1);
    doc.InsertTransformerItem(std::make_shared<CTransformerInstance>(), 1);
    doc.InsertDeviceItem(MakeBreakerInstance("Q2"), -1);
    auto cable = std::make_shared<CCableInstance>();
    cable->m_strReference = "C1";
    // The cable and the busbar go straight into the item array; the breakers, transformer and
    // motor pass through the document's insert methods.
    doc.m_items.Add(cable);
    doc.m_items.Add(std::make_shared<CBusbarTOInstance>());
    doc.InsertMotorItem(std::make_shared<CMotorInstance>());
    doc.m_strNotes = "notes";
    doc.m_dMarginCurrent = 123.0;
    // Comes last, when both breakers are in the chain and Q2 can be found.
    doc.FillDeviceCombo(std::string("Q2"));
}

// Turns the whole chain into bytes, so two documents can be compared in one step across every
// stored field. Members that are not stored take no part.
std::vector<unsigned char> ItemsOf(const CMainDoc& doc)
{
    CObArray copy;
    for (const auto& item : doc.m_items)
        copy.Add(item);
    return StoreBytes(copy);
}

} // namespace

// Covers what a hand-built file does not: many kinds of item together, with shared library values.
// Comparing the reopened study finds fields lost on reading or writing, and the second save shows
// that opening did not alter what gets stored.
TEST_F(StudyFileTest, StudyBuiltInCodeSavesAndOpensWhole)
{
    BuildFullStudy(doc);
    ScratchFolder folder;
    std::string path = folder.File("full.svs");
    ASSERT_TRUE(doc.OnSaveDocument(path));

    CMainDoc reopened(&combos);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(ItemsOf(reopened), ItemsOf(doc));
    EXPECT_EQ(reopened.m_strTitle, doc.m_strTitle);
    EXPECT_EQ(reopened.m_strNotes, "notes");
    EXPECT_EQ(reopened.m_dMarginCurrent, 123.0);
    EXPECT_EQ(reopened.m_nSelected, doc.m_nSelected);
    EXPECT_EQ(reopened.m_bNoLimitCurve, 1);
    EXPECT_EQ(reopened.m_dtCreated, doc.m_dtCreated);
    // Saving also updates the date in the document that was saved, so both sides hold the same new
    // value.
    EXPECT_EQ(reopened.m_dtSaved, doc.m_dtSaved);
    EXPECT_EQ(reopened.m_voltageLevels, doc.m_voltageLevels);
    EXPECT_EQ(reopened.GetVoltageBase(), doc.GetVoltageBase()) << "the stored base designates the same level";
    auto q1 = reopened.GetDeviceAt(reopened.FindDevice("Q1"));
    ASSERT_TRUE(q1);
    EXPECT_EQ(q1->m_dPscc, 20000.0);
    EXPECT_EQ(q1->m_bHasInformation, 1);
    EXPECT_EQ(q1->m_dVoltage, 11000.0) << "the chain walk ran";

    std::string again = folder.File("again.svs");
    ASSERT_TRUE(reopened.OnSaveDocument(again));
    std::vector<unsigned char> first = ReadAll(path);
    std::vector<unsigned char> second = ReadAll(again);
    ASSERT_EQ(first.size(), second.size());
    // The two files were saved at different moments, so the date of the first is put into the
    // second before comparing.
    std::copy_n(first.begin() + kSavedDateOffset, 8, second.begin() + kSavedDateOffset);
    EXPECT_EQ(first, second);
}

// Whatever version was opened, the file is written as version 7. Older studies are raised to it,
// and a version 8 study is written back as 7.
TEST_F(StudyFileTest, OldStudiesAreWrittenInTheCurrentFormat)
{
    for (int32_t version : {-1, 1, 8}) {
        StudyFileSpec spec;
        // Without a header the builder writes no version at all, so -1 only labels the case.
        spec.header = version < 0 ? "" : "ZELMAR IEC ";
        spec.version = version;
        CMainDoc study(&combos);
        ASSERT_TRUE(Open(study, spec.Build()).ok);
        ScratchFolder folder;
        ASSERT_TRUE(study.OnSaveDocument(folder.File("old.svs")));
        std::vector<unsigned char> bytes = ReadAll(folder.File("old.svs"));
        ByteBuilder start;
        start.Chars("ZELMAR IEC ").Int32(7);
        // std::equal reads as many bytes as the expected start has, 11 for the header and 4 for
        // the version, so the saved file must be at least that long.
        ASSERT_GE(bytes.size(), start.Get().size());
        EXPECT_TRUE(std::equal(start.Get().begin(), start.Get().end(), bytes.begin())) << version;
    }
}

// A new study has no creation date until it is first saved. That save gives it one, equal to the
// save date.
TEST_F(StudyFileTest, SavingAStudyNeverDatedDatesItNow)
{
    doc.OnNewDocument();
    ScratchFolder folder;
    ASSERT_TRUE(doc.OnSaveDocument(folder.File("new.svs")));
    EXPECT_EQ(doc.m_dtCreated, doc.m_dtSaved);
    EXPECT_GT(doc.m_dtSaved.m_dt, 45000.0);
    std::vector<unsigned char> bytes = ReadAll(folder.File("new.svs"));
    // Guards the reads below, which cover the 11 header characters and the low byte of the version
    // number behind them.
    ASSERT_GE(bytes.size(), 15u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 11), "ZELMAR IEC ");
    EXPECT_EQ(bytes[11], 7);
}

namespace {

// Acts like a disk with room for a set number of bytes, counted over all writes together. With 100
// allowed, a write of 60 leaves 40; a second write of 60 stores 40 bytes and then throws the
// disk-full error. A write that exactly fits still succeeds.
class FailingMirrorFile : public CMirrorFile {
public:
    explicit FailingMirrorFile(size_t allowed) : m_allowed(allowed) {}
    void Write(const void* buffer, size_t count) override
    {
        if (count > m_allowed) {
            // The part that fits is written before the error, so the save is left with a
            // half-written file to clean up, as on a real full disk.
            CMirrorFile::Write(buffer, m_allowed);
            throw CFileException(CFileException::diskFull, ENOSPC, GetFilePath());
        }
        m_allowed -= count;
        CMirrorFile::Write(buffer, count);
    }

private:
    size_t m_allowed;
};

// Replaces only the file that the document saves into. The rest of the save, with its error
// handling and message, is that of CMainDoc.
class StudyOnFullDisk : public CMainDoc {
public:
    StudyOnFullDisk(CStudyCombos* combos, size_t allowed) : CMainDoc(combos), m_allowed(allowed) {}

protected:
    std::unique_ptr<CMirrorFile> CreateSaveFile() override { return std::make_unique<FailingMirrorFile>(m_allowed); }

private:
    size_t m_allowed;
};

} // namespace

// Breaks off a save over an existing file at several points. The old file must remain byte for
// byte, no other file may stay in the folder, and the document must still count as modified so
// that the changes are not taken for saved.
TEST_F(StudyFileTest, InterruptedSaveLeavesThePreviousFileWhole)
{
    ScratchFolder folder;
    std::string path = folder.File("study.svs");
    std::vector<unsigned char> previous = StudyFileSpec().Build();
    WriteAll(path, previous);
    CMainDoc full(&combos);
    BuildFullStudy(full);
    // The trial save goes to a folder of its own, because the count below expects just one file in
    // the other.
    ScratchFolder sizing;
    ASSERT_TRUE(full.OnSaveDocument(sizing.File("size.svs")));
    size_t size = ReadAll(sizing.File("size.svs")).size();

    // The limits run from a failure on the very first byte to one on the very last. size - 1 works
    // because each study below has the same content as the one measured.
    for (size_t allowed : {size_t{0}, size_t{1}, size_t{11}, size_t{100}, size / 2, size - 1}) {
        StudyOnFullDisk study(&combos, allowed);
        BuildFullStudy(study);
        // Created after the study is built, so only messages from the save are recorded.
        MessageBoxRecorder recorder;
        EXPECT_FALSE(study.OnSaveDocument(path)) << allowed;
        EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Failed to save document: the disk is full."});
        EXPECT_EQ(ReadAll(path), previous) << allowed;
        EXPECT_EQ(folder.Count(), 1u) << "no temporary file is left behind";
        EXPECT_TRUE(study.IsModified());
    }
}

// Goes through OnOpenDocument because the error arises when the file is looked up on disk, a step
// that Open leaves out. The message must name the full path and be the only one shown.
TEST_F(StudyFileTest, MissingFileIsReported)
{
    ScratchFolder folder;
    std::string path = folder.File("absent.svs");
    MessageBoxRecorder recorder;
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_EQ(recorder.Texts(), std::vector<std::string>{
                                    path + "\nCannot find this file.\nPlease verify that the correct path and file "
                                           "name are given."});
}
