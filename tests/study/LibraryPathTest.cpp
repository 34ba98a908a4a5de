/*
 * Resolves device names, written with backslashes or slashes and in any case, against a folder
 * filled with small files, and compares the result with the spelling on disk. Refused names
 * surface as CFileException, whose cause the tables check as badPath. A test has to write its
 * files before it resolves, because matching depends on what the folder holds at that moment.
 */
#include "study/LibraryPath.h"

#include "framework/FileException.h"
#include "testsupport/SmallDeviceLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(LibraryPath, RefusesNamesThatReachOutsideTheFolder)
{
    SmallDeviceLibrary library;
    // A name is refused for holding a parent step, not for where it ends: Fuses/../Fuse would stay
    // inside the folder and is rejected all the same. The drive form c:Fuse, without a separator,
    // counts as absolute too.
    for (const char* name : {"/etc/passwd", "C:\\Devices\\Fuse", "c:Fuse", "\\\\server\\share\\Fuse", "\\Fuse",
                             "..\\Fuse", "Fuses\\..\\..\\Fuse", "Fuses/../Fuse", "..", "", "\\"}) {
        SCOPED_TRACE(name);
        try {
            ResolveLibraryPath(library.Folder(), name, ".Dev");
            ADD_FAILURE() << "accepted";
        } catch (const CFileException& error) {
            EXPECT_EQ(error.m_cause, CFileException::badPath);
            // The error carries the name as passed in, without the .Dev that would have been
            // joined to it.
            EXPECT_EQ(error.m_strFileName, name);
        }
    }
}

TEST(LibraryPath, MatchesFoldersAndFilesWithoutRegardToCase)
{
    SmallDeviceLibrary library;
    library.WriteBytes("Orvane/Fuses/GG63.dev", "x");
    // The extension is matched without regard to case as well: gg63 plus .Dev finds GG63.dev, and
    // the spelling on disk is returned.
    EXPECT_EQ(ResolveLibraryPath(library.Folder(), "orvane\\FUSES\\gg63", ".Dev"),
              library.PathOf("Orvane/Fuses/GG63.dev"));
    // A single dot and a doubled separator drop out of the path.
    EXPECT_EQ(ResolveLibraryPath(library.Folder(), "Orvane/./Fuses//GG63.dev"), library.PathOf("Orvane/Fuses/GG63.dev"));
}

TEST(LibraryPath, FindsAFileWhoseNonAsciiNameWasCopiedAsUtf8)
{
    // Family entries spell names in the program's single-byte code page.
    SmallDeviceLibrary library;
    library.WriteBytes("L\xC3\xA9grand/Fus\xC3\xA9 63.Dev", "x");
    // This name holds the lone byte E9, which is not valid UTF-8, so a request must be able to
    // match raw bytes as well as converted ones.
    library.WriteBytes("Orvane/Fus\xE9.Dev", "x");
    EXPECT_EQ(ResolveLibraryPath(library.Folder(), "L\xE9GRAND\\fus\xE9 63", ".Dev"),
              library.PathOf("L\xC3\xA9grand/Fus\xC3\xA9 63.Dev"));
    EXPECT_EQ(ResolveLibraryPath(library.Folder(), "Orvane\\Fus\xE9", ".Dev"), library.PathOf("Orvane/Fus\xE9.Dev"));
}

TEST(LibraryPath, TheExtensionJoinsTheLastPartAsWritten)
{
    // A name ending in a separator names the file that is the bare extension.
    SmallDeviceLibrary library;
    library.WriteBytes("Orvane/.Dev", "x");
    library.WriteBytes("Orvane.Dev", "x");
    EXPECT_EQ(ResolveLibraryPath(library.Folder(), "Orvane\\", ".Dev"), library.PathOf("Orvane/.Dev"));
    // The last part is the dot plus .Dev, giving the plain file name ..Dev. No such file exists,
    // so it comes back as written.
    EXPECT_EQ(ResolveLibraryPath(library.Folder(), "Orvane\\.", ".Dev"), library.PathOf("Orvane/..Dev"));
}

TEST(LibraryPath, KeepsAMissingPartAsWrittenSoTheOpenReportsIt)
{
    SmallDeviceLibrary library;
    library.WriteBytes("Orvane/GG63.Dev", "x");
    // ORVANE exists and takes its spelling on disk; from Missing on, the parts are kept and
    // nothing is thrown.
    EXPECT_EQ(ResolveLibraryPath(library.Folder(), "ORVANE\\Missing\\GG63", ".Dev"),
              library.PathOf("Orvane/Missing/GG63.Dev"));
}

TEST(LibraryPath, RefusesNamesLongerOrDeeperThanALibraryHolds)
{
    SmallDeviceLibrary library;
    library.WriteBytes("Orvane/GG63.Dev", "x");
    // Orvane is the first part, so the loop starts at 1 and the name ends with exactly
    // kMaxLibraryNameParts parts.
    std::string deepest = "Orvane";
    for (size_t part = 1; part < kMaxLibraryNameParts; ++part)
        deepest += "\\a";
    EXPECT_NO_THROW(ResolveLibraryPath(library.Folder(), deepest));
    // 100 + 1 + 100 + 1 + 54 makes 256 characters, 260 with .Dev. One more c is refused below.
    const std::string longest = std::string(100, 'a') + "\\" + std::string(100, 'b') + "\\" + std::string(54, 'c');
    EXPECT_NO_THROW(ResolveLibraryPath(library.Folder(), longest, ".Dev"));
    std::string manyParts;
    for (int part = 0; part < 2000; ++part)
        manyParts += "a\\";
    // The last name has just two real parts, so its length alone must get it refused.
    for (const std::string& name : {longest + "c", deepest + "\\a", manyParts + "x",
                                    "Orvane" + std::string(100000, '/') + "GG63"}) {
        try {
            ResolveLibraryPath(library.Folder(), name, ".Dev");
            ADD_FAILURE() << "accepted a name of " << name.size() << " bytes";
        } catch (const CFileException& error) {
            EXPECT_EQ(error.m_cause, CFileException::badPath);
        }
    }
}

TEST(LibraryPath, RefusesALinkThatLeavesTheFolder)
{
    SmallDeviceLibrary library;
    SmallDeviceLibrary elsewhere;
    elsewhere.WriteBytes("Secret.Dev", "x");
    // The name Orvane\Secret holds no parent step; following the link is what shows that it leads
    // elsewhere.
    std::filesystem::create_directory_symlink(elsewhere.Folder(), library.PathOf("Orvane"));
    EXPECT_THROW(ResolveLibraryPath(library.Folder(), "Orvane\\Secret", ".Dev"), CFileException);
}

TEST(LibraryPath, ManufacturerFilesStayInThatManufacturersFolder)
{
    SmallDeviceLibrary library;
    library.WriteBytes("Orvane/Image/Front.bmp", "x");
    EXPECT_EQ(ResolveManufacturerPath(library.Folder(), "ORVANE", "Image", "front.BMP"),
              library.PathOf("Orvane/Image/Front.bmp"));
    // The manufacturer must be a single folder name, so even Orvane/Sub, which stays inside the
    // library, is refused.
    for (auto [manufacturer, file] : {std::pair{"Orvane\\..", "x.bmp"}, {"Other\\Orvane", "x.bmp"},
                                      {"Orvane/Sub", "x.bmp"}, {"", "x.bmp"},
                                      {"Orvane", "..\\..\\x.bmp"}}) {
        SCOPED_TRACE(std::string(manufacturer) + " " + file);
        EXPECT_THROW(ResolveManufacturerPath(library.Folder(), manufacturer, "Image", file), CFileException);
    }
}

} // namespace
