// A bad description is reported with its file, the device and the field, so
// that its author can go straight to the fault.
#include "DescriptionReader.h"
#include "LibraryBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A fuse with one formula and a family entry for it; cases replace a part.
std::string Description(const std::string& device, const std::string& entries = R"([{"name": "16", "device": "M/D/F16"}])")
{
    // The device text is pasted between the brackets of "devices", so a caller can pass two
    // devices joined by a comma. The default entry names M/D/F16, so a device text that describes
    // another file needs its own entries.
    return R"({"manufacturer": "M", "devices": [)" + device + R"(], "families": [{"type": "Fuse", "name": "F", "entries": )"
           + entries + "}]}";
}

// The one capacity row stands at 400, which equals the rated voltage, so the table neither falls
// nor ends short of it. The formula reads nothing but I, which no object here has to define.
const char* const kGoodDevice = R"({"file": "M/D/F16", "kind": "Fuse", "objects": [
    {"class": "CBreakerDeviceHeader", "timeToBreak": 0.01, "ratedCurrent": 16, "ratedVoltage": 400, "capacities": [[400, 1, 1]]},
    {"class": "CFormulaList", "formulas": [{"name": "T", "expression": "1/I"}]}]})";

struct BadCase {
    const char* what;
    std::string description;
    // Where the error names one, this is the data file's name or, for a fault in a family entry,
    // the entry's name: "20" for the entry that points at M/D/F20.
    const char* device;
    // The path from the top of the description, with indices counted from 0. It is compared whole,
    // like the device.
    const char* field;
    // Only a part of the message, searched for inside it, so the wording around it can change
    // without breaking the case.
    const char* problem;
};

// The two sound objects come first, so the object under test has index 2 and its faults are
// expected under devices[0].objects[2].
std::string WithObject(const std::string& object)
{
    return Description(R"({"file": "M/D/F16", "kind": "Fuse", "objects": [
        {"class": "CBreakerDeviceHeader", "timeToBreak": 0.01, "ratedCurrent": 16, "ratedVoltage": 400, "capacities": [[400, 1, 1]]},
        {"class": "CFormulaList", "formulas": [{"name": "T", "expression": "1/I"}]}, )" + object + "]}");
}

// Some descriptions hold more than one fault, so the expected field also fixes which one is
// reported. The "Toaster" device has an empty object list as well, yet its kind is expected. The
// last two cases both lack a device header, but the one whose only formula is T_1 has to be
// reported for its missing trip time.
std::vector<BadCase> BadCases()
{
    // An index points at the value that breaks the rule, not at the one before it. In the table
    // falling in x the rows start with 1, 3 and 2, so the fault is at rows[2][0]; the capacity
    // voltages 400 and 230 give capacities[1][0].
    return {
        {"not JSON", "{\"manufacturer\": ", "", "", "is not valid JSON"},
        {"picture rows of unequal width",
         R"({"manufacturer": "M", "images": [{"file": "a.bmp", "palette": {"k": [0, 0, 0]}, "pixels": ["kk", "k"]}]})", "",
         "images[0].pixels[1]", "same, non-zero number"},
        {"picture pixel without a colour",
         R"({"manufacturer": "M", "images": [{"file": "a.bmp", "palette": {"k": [0, 0, 0]}, "pixels": ["kx"]}]})", "",
         "images[0].pixels[0]", "no palette colour"},
        {"shared object that uses itself",
         R"({"manufacturer": "M", "shared": {"a": {"use": "a"}}, "devices": [{"file": "M/X", "kind": "Fuse", "objects": [{"use": "a"}]}]})",
         "M/X", "shared.a.use", "too deeply"},
        {"unknown top field", R"({"manufacturer": "M", "device": []})", "", "device", "unknown field"},
        {"manufacturer leaves the folder", R"({"manufacturer": ".."})", "", "manufacturer", "plain file or folder name"},
        {"data file outside the library", Description(R"({"file": "../x", "kind": "Fuse", "objects": []})"), "",
         "devices[0].file", "plain file or folder name"},
        {"misspelt device field", Description(R"({"file": "M/D/F16", "kind": "Fuse", "colour": 1, "objects": []})"),
         "", "devices[0].colour", "unknown field"},
        {"unknown kind", Description(R"({"file": "M/D/F16", "kind": "Toaster", "objects": []})"), "M/D/F16",
         "devices[0].kind", "is not a device kind"},
        {"formula text not a text", WithObject(R"({"class": "CFormulaList", "formulas": [{"name": "X", "expression": 5}]})"),
         "M/D/F16", "devices[0].objects[2].formulas[0].expression", "must be a text"},
        {"non-ASCII text", WithObject(R"({"class": "CVariable", "name": "I\u00b2t", "value": 1})"), "M/D/F16",
         "devices[0].objects[2].name", "ASCII"},
        {"table falling in x", WithObject(R"({"class": "CTable", "name": "X", "rows": [[1, 1], [3, 2], [2, 3]]})"),
         "M/D/F16", "devices[0].objects[2].rows[2][0]", "ascend"},
        {"range that never ends", WithObject(R"({"class": "CValueRange", "name": "X", "start": 1, "end": 2, "step": 0})"),
         "M/D/F16", "devices[0].objects[2].step", "above 0"},
        {"unknown class", WithObject(R"({"class": "CGadget"})"), "M/D/F16", "devices[0].objects[2].class",
         "not a record class"},
        {"missing shared object", WithObject(R"({"use": "nothing"})"), "M/D/F16", "devices[0].objects[2].use",
         "no shared object"},
        {"table in a keypad dataset",
         WithObject(R"({"class": "CKeypad", "entries": [{"caption": "X", "value": "X", "position": "XP",
                      "datasets": [[{"class": "CTable", "name": "X", "rows": [[1, 1], [2, 2]]}]]}]})"),
         "M/D/F16", "devices[0].objects[2].entries[0].datasets[0][0].class", "CVariable, CValueList and CValueRange"},
        {"tip format without its value",
         WithObject(R"({"class": "CKeypad", "entries": [{"caption": "X", "value": "X", "position": "XP", "tipFormat": "Ir",
                      "datasets": []}]})"),
         "M/D/F16", "devices[0].objects[2].entries[0].tipFormat", "%s"},
        {"capacity voltages falling",
         Description(R"({"file": "M/D/F16", "kind": "Fuse", "objects": [{"class": "CBreakerDeviceHeader", "timeToBreak": 0,
                       "ratedCurrent": 16, "ratedVoltage": 230, "capacities": [[400, 1, 1], [230, 1, 1]]}]})"),
         "M/D/F16", "devices[0].objects[0].capacities[1][0]", "must not decrease"},
        {"capacity table short of the rated voltage",
         Description(R"({"file": "M/D/F16", "kind": "Fuse", "objects": [{"class": "CBreakerDeviceHeader", "timeToBreak": 0,
                       "ratedCurrent": 16, "ratedVoltage": 415, "capacities": [[230, 1, 1], [400, 1, 1]]}]})"),
         "M/D/F16", "devices[0].objects[0].capacities", "rated voltage"},
        {"data file described twice", Description(std::string(kGoodDevice) + "," + kGoodDevice), "M/D/F16",
         "devices[1].file", "described twice"},
        {"entry naming an undescribed file", Description(kGoodDevice, R"([{"name": "20", "device": "M/D/F20"}])"), "20",
         "families[0].entries[0].device", "no description defines"},
        {"formula naming a value nobody defines",
         Description(R"({"file": "M/D/F16", "kind": "Fuse", "objects": [{"class": "CFormulaList", "formulas": [
                       {"name": "T", "expression": "IN/I"}]}]})"),
         "M/D/F16", "devices[0].objects[0].formulas[0].expression", "Variable not found at \"IN\""},
        {"tip formula written wrongly",
         WithObject(R"({"class": "CKeypad", "entries": [{"caption": "X", "value": "X", "position": "XP", "tip": "X*(2",
                      "datasets": [[{"class": "CVariable", "name": "A", "value": 1}]]}]})"),
         "M/D/F16", "devices[0].objects[2].entries[0].tip", "too many open parentheses"},
        {"picture nobody draws", WithObject(R"({"class": "CControlDeviceHeader", "picture": "front.bmp"})"), "M/D/F16",
         "devices[0].objects[2].picture", "no image"},
        {"data file without a device header",
         Description(R"({"file": "M/D/F16", "kind": "Fuse", "objects": [{"class": "CFormulaList", "formulas": [
                       {"name": "T", "expression": "1/I"}]}]})"),
         "M/D/F16", "devices[0].objects", "no device header"},
        {"entry without a trip time",
         Description(R"({"file": "M/D/F16", "kind": "Fuse", "objects": [{"class": "CFormulaList", "formulas": [
                       {"name": "T_1", "expression": "1"}]}]})"),
         "16", "families[0].entries[0]", "no trip time"},
    };
}

} // namespace

TEST(DescriptionErrorTest, NamesTheFileTheDeviceAndTheField)
{
    for (const BadCase& bad : BadCases()) {
        SCOPED_TRACE(bad.what);
        // Each case needs fresh content: many of them describe M/D/F16, which would count as
        // described twice if an earlier case's devices were still there.
        CLibraryContent content;
        try {
            // Either step may raise the error, the reading or the check of the whole content, and
            // the case does not say which.
            CDescriptionReader(content).ReadText(bad.description, "bad.json");
            content.Check();
            // Reached only when neither step threw. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const CDescriptionError& error) {
            // Only CDescriptionError is caught. An exception of another type leaves the test body,
            // and the cases after it do not run.
            EXPECT_EQ(error.m_strFile, "bad.json");
            EXPECT_EQ(error.m_strDevice, bad.device);
            EXPECT_EQ(error.m_strField, bad.field);
            EXPECT_NE(error.m_strProblem.find(bad.problem), std::string::npos) << error.m_strProblem;
        }
    }
}

TEST(DescriptionErrorTest, MessageCarriesAllThreePlaces)
{
    // Built by hand, so this checks only how the parts are joined and quoted, independent of the
    // reader.
    CDescriptionError error("fuses.json", "M/D/F16", "objects[1].formulas[0].name", "must be a text");
    EXPECT_EQ(error.GetErrorMessage(),
              "fuses.json: device \"M/D/F16\": field \"objects[1].formulas[0].name\": must be a text");
}

TEST(DescriptionErrorTest, GoodDescriptionPasses)
{
    // The cases above build on the same device text. If it were refused itself, they could report
    // a fault of the shared part instead of their own.
    CLibraryContent content;
    CDescriptionReader(content).ReadText(Description(kGoodDevice), "good.json");
    content.Check();
    // Has to be an ASSERT, as the next lines index the first family.
    ASSERT_EQ(content.m_families.size(), 1u);
    // Put together from the manufacturer M, the fixed folder Family, the type Fuse and the name F.
    EXPECT_EQ(content.m_families[0].path, "M/Family/Fuse/F.fam");
    // The description writes the path with forward slashes, while the entry stores it with
    // backslashes.
    EXPECT_EQ(content.m_families[0].family.m_entries.at(0).m_strDeviceFile, "M\\D\\F16");
}

// Runs the builder on real files: descriptions go into src, and the library comes out in lib
// beside it. Every test gets a new temporary folder, so no test sees another's output.
class BuilderOutputTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "selvane-devicelib-XXXXXX").string();
        // mkdtemp replaces the X characters in place and returns the same buffer, so it needs a
        // writable string that lives until the path is copied into m_root.
        m_root = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(m_root / "src");
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    void WriteDescription(const std::string& name, const std::string& text) const
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Build reads it. Writing the same name again replaces the old text.
        std::ofstream(m_root / "src" / name) << text;
    }
    void Build() const
    {
        // The descriptions are an argument of WriteLibrary, so all of them are read before it
        // starts. An error thrown while reading therefore leaves the output folder untouched.
        CLibraryBuilder::WriteLibrary(CLibraryBuilder::ReadDescriptions((m_root / "src").string()),
                                      (m_root / "lib").string());
    }

    std::filesystem::path m_root;
};

TEST_F(BuilderOutputTest, BadDescriptionLeavesTheLastLibrary)
{
    WriteDescription("a.json", Description(kGoodDevice));
    Build();
    // Without these files from the first build, finding them after the failed one would prove
    // nothing.
    ASSERT_TRUE(std::filesystem::exists(m_root / "lib/M/D/F16.Dev"));
    ASSERT_TRUE(std::filesystem::exists(m_root / "lib/M/Family/Fuse/F.fam"));

    // A second, faulty file: the fault of one file stops the whole build.
    WriteDescription("b.json", R"({"manufacturer": "N", "devices": [{"file": "N/X", "kind": "Fuse", "objects": 1}]})");
    // The sound a.json is still in src, so this also shows that its devices are not written on
    // their own.
    EXPECT_THROW(Build(), CDescriptionError);
    EXPECT_TRUE(std::filesystem::exists(m_root / "lib/M/D/F16.Dev"));
    EXPECT_FALSE(std::filesystem::exists(m_root / "lib/N"));
    // A failed build must not leave a second folder beside the library either.
    EXPECT_FALSE(std::filesystem::exists(m_root / "lib.new"));
}

TEST_F(BuilderOutputTest, RebuildDropsFilesNoLongerDescribed)
{
    WriteDescription("a.json", Description(kGoodDevice));
    Build();
    std::filesystem::remove(m_root / "src/a.json");
    // Another manufacturer without devices takes the place of a.json, so the second build has a
    // description to read but nothing that belongs under M.
    WriteDescription("c.json", R"({"manufacturer": "P"})");
    Build();
    EXPECT_FALSE(std::filesystem::exists(m_root / "lib/M"));
    // The folder itself has to remain, which rules out that M is gone merely because the build
    // removed the library and wrote none.
    EXPECT_TRUE(std::filesystem::exists(m_root / "lib"));
}

// The output folder is replaced whole, so a folder the builder did not write
// (a mistyped argument, a real library) must survive.
TEST_F(BuilderOutputTest, FolderItDidNotWriteIsLeftAlone)
{
    WriteDescription("a.json", Description(kGoodDevice));
    // Both names are tried because a foreign folder at either one has to stop the build.
    for (const char* folder : {"lib", "lib.new"}) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(m_root / folder);
        std::ofstream(m_root / folder / "precious.txt") << "keep me";
        EXPECT_THROW(Build(), CDescriptionError);
        EXPECT_TRUE(std::filesystem::exists(m_root / folder / "precious.txt"));
        // Leaves one foreign folder at a time, so the second round cannot pass because of the
        // first, and the builds after the loop start with neither.
        std::filesystem::remove_all(m_root / folder);
    }
    Build(); // a missing folder is taken
    Build(); // and so is the library it wrote
    std::filesystem::remove(m_root / "lib/.selvane-devicelib");
    Build(); // or one that holds nothing but the files it writes
    // The builds above only had to run without throwing; this shows that the last one also left a
    // library with its data file.
    EXPECT_TRUE(std::filesystem::exists(m_root / "lib/M/D/F16.Dev"));
}
