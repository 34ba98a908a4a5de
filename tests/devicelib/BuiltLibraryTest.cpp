// What the build wrote is a library the program can use: every file reads and
// saves again byte for byte, every family entry loads as a study loads it, and
// the pictures and documents the records name are there.
#include "CaptionMarkup.h"
#include "DemoDevice.h"
#include "DemoLibrary.h"

#include "framework/MemFile.h"
#include "framework/MessageBox.h"
#include "library/ControlDeviceHeader.h"
#include "library/Device.h"
#include "library/Information.h"
#include "library/Keypad.h"
#include "library/LibraryFile.h"
#include "study/DeviceDataReader.h"
#include "testsupport/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::vector<unsigned char> BytesOf(const std::string& relativePath)
{
    std::ifstream in(std::filesystem::path(DemoLibrary::Folder()) / relativePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class Record>
void ExpectSavesAgainUnchanged(const std::string& relativePath)
{
    SCOPED_TRACE(relativePath);
    std::vector<unsigned char> bytes = BytesOf(relativePath);
    CMemFile in(bytes, relativePath);
    Record record;
    ReadLibraryRecord(record, in);
    EXPECT_EQ(in.GetPosition(), bytes.size()) << "bytes left unread";
    CMemFile out;
    WriteLibraryRecord(record, out);
    EXPECT_EQ(out.GetBytes(), bytes);
}

// How many characters a setting row's caption field shows: about four of its
// font, with the blank the row puts before the caption.
constexpr size_t kCaptionFieldCharacters = 4;

// The keypad of a data file, or null.
std::shared_ptr<CKeypad> KeypadIn(const std::string& relativePath)
{
    return ReadLibraryFile<CDevice>((std::filesystem::path(DemoLibrary::Folder()) / relativePath).string())
        ->FindObject<CKeypad>();
}

bool LibraryHas(const std::string& manufacturer, const std::string& folder, const std::string& file)
{
    return std::filesystem::is_regular_file(std::filesystem::path(DemoLibrary::Folder()) / manufacturer / folder / file);
}

} // namespace

TEST(BuiltLibraryTest, EveryFileSavesAgainByteForByte)
{
    std::vector<std::string> devices = DemoLibrary::FilesWithExtension(".Dev");
    std::vector<std::string> families = DemoLibrary::FilesWithExtension(".fam");
    ASSERT_FALSE(devices.empty());
    ASSERT_FALSE(families.empty());
    for (const std::string& path : devices)
        ExpectSavesAgainUnchanged<CDevice>(path);
    for (const std::string& path : families)
        ExpectSavesAgainUnchanged<CFamily>(path);
}

TEST(BuiltLibraryTest, EveryEntryLoadsWithItsPicturesAndDocuments)
{
    MessageBoxRecorder messages;
    CDeviceDataReader reader(DemoLibrary::Folder());
    size_t pictures = 0, documents = 0;
    for (const std::string& path : DemoLibrary::FilesWithExtension(".fam")) {
        std::unique_ptr<CFamily> family = DemoLibrary::ReadFamily(path);
        for (const CFamilyEntry& entry : family->m_entries) {
            SCOPED_TRACE(path + " " + entry.m_strName);
            std::optional<CDeviceDataReader::Records> records = reader.ReadEntry(entry, path);
            ASSERT_TRUE(records.has_value());
            for (const std::shared_ptr<CDevice>& device : *records) {
                if (auto control = device->FindObject<CControlDeviceHeader>(); control && !control->m_strPicture.empty()) {
                    EXPECT_TRUE(LibraryHas(device->m_strManufacturer, "Image", control->m_strPicture));
                    ++pictures;
                }
                if (auto information = device->FindInformation()) {
                    for (size_t i = 0; i < information->GetCount(); ++i) {
                        ASSERT_NE(information->GetDocument(i), nullptr);
                        EXPECT_TRUE(LibraryHas(device->m_strManufacturer, "Information",
                                               information->GetDocument(i)->m_strFileName));
                        ++documents;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_GT(pictures, 0u);
    EXPECT_GT(documents, 0u);
}

TEST(BuiltLibraryTest, PictureIsAnEightBitWindowsBitmap)
{
    std::vector<std::string> pictures = DemoLibrary::FilesWithExtension(".bmp");
    ASSERT_FALSE(pictures.empty());
    for (const std::string& path : pictures) {
        SCOPED_TRACE(path);
        std::vector<unsigned char> bytes = BytesOf(path);
        ASSERT_GT(bytes.size(), 54u);
        auto word = [&](size_t at, int size) {
            uint32_t value = 0;
            for (int i = size - 1; i >= 0; --i)
                value = (value << 8) | bytes[at + static_cast<size_t>(i)];
            return value;
        };
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(word(2, 4), bytes.size());
        EXPECT_EQ(word(28, 2), 8u); // bits per pixel: the information view builds its palette from the table
        uint32_t width = word(18, 4), height = word(22, 4), colours = word(46, 4);
        EXPECT_EQ(word(10, 4), 54u + 4u * colours);
        EXPECT_EQ(bytes.size(), 54u + 4u * colours + ((width + 3u) & ~3u) * height);
    }
}

// Curves may be drawn before the keypad form has put the settings in: no
// formula may then fail, or the program would drop the device from the study.
TEST(BuiltLibraryTest, EveryDeviceEvaluatesBeforeItsSettingsAreApplied)
{
    for (const std::string& path : DemoLibrary::FilesWithExtension(".fam")) {
        std::unique_ptr<CFamily> family = DemoLibrary::ReadFamily(path);
        for (const CFamilyEntry& entry : family->m_entries) {
            SCOPED_TRACE(path + " " + entry.m_strName);
            DemoDevice device(path, entry.m_strName, DemoDevice::Settings::asBuilt);
            for (double current : {0.01, 1.0, 1000.0, 1e6})
                EXPECT_NO_THROW(device.EvaluateAt(current)) << current << " A";
        }
    }
}

// The graph works those out at 1 A and keeps them along the curve, while the
// grading works out every formula at every current: both must agree.
TEST(BuiltLibraryTest, FormulasWorkedOutOncePerPaintDoNotDependOnTheCurrent)
{
    for (const std::string& path : DemoLibrary::FilesWithExtension(".fam")) {
        std::unique_ptr<CFamily> family = DemoLibrary::ReadFamily(path);
        for (const CFamilyEntry& entry : family->m_entries) {
            SCOPED_TRACE(path + " " + entry.m_strName);
            DemoDevice device(path, entry.m_strName);
            device.EvaluateAt(1.0);
            std::vector<double> once = device.OncePerPaintResults();
            for (double current : {0.01, 30.0, 5000.0, 1e6}) {
                device.EvaluateAt(current);
                EXPECT_EQ(device.OncePerPaintResults(), once) << current << " A";
            }
        }
    }
}

// The printed settings start a new column after a tall row, so a tall row
// closes its section: a section printed across two columns would stand
// beside the next one's settings.
TEST(BuiltLibraryTest, TallRowsCloseTheirSection)
{
    for (const std::string& path : DemoLibrary::FilesWithExtension(".Dev")) {
        std::shared_ptr<CKeypad> keypad = KeypadIn(path);
        for (size_t row = 0; keypad && row + 1 < keypad->GetCount(); ++row) {
            const CKeypadEntry& entry = keypad->m_entries[row];
            if (entry.m_bTallRow) {
                EXPECT_NE(entry.GetSection(), keypad->m_entries[row + 1].GetSection())
                    << path << ": \"" << entry.m_strCaption << "\"";
            }
        }
    }
}

TEST(BuiltLibraryTest, EveryCaptionFitsTheRowsCaptionField)
{
    size_t captions = 0;
    for (const std::string& path : DemoLibrary::FilesWithExtension(".Dev")) {
        std::shared_ptr<CKeypad> keypad = KeypadIn(path);
        for (size_t row = 0; keypad && row < keypad->GetCount(); ++row, ++captions) {
            const std::string& caption = keypad->m_entries[row].m_strCaption;
            std::string shown = ShownCaption(caption);
            std::erase_if(shown, [](char c) { return c == '_' || c == '^'; });
            EXPECT_LE(shown.size(), kCaptionFieldCharacters) << path << ": \"" << caption << "\"";
        }
    }
    EXPECT_GT(captions, 0u);
}
