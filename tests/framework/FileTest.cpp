// Files on disk and in memory, and the safe save that replaces a file only
// once its new content is whole.
#include "framework/File.h"
#include "framework/FileException.h"
#include "framework/MemFile.h"
#include "framework/MirrorFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("selvane-file-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const char* name) const { return (m_dir / name).string(); }
    static void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string ReadText(const std::string& path)
    {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    size_t EntriesInDir() const { return static_cast<size_t>(std::distance(fs::directory_iterator(m_dir), {})); }

    // The pattern's six X replaced by the given characters.
    static std::string ReplaceRandom(std::string pattern, const std::string& random)
    {
        pattern.erase(pattern.size() - 6);
        return pattern + random;
    }

    // The process id of a writer that was killed while it saved the file;
    // its temporary file is left beside it.
    static pid_t LeaveKilledSave(const std::string& path)
    {
        const pid_t writer = ::fork();
        if (writer == 0) {
            CMirrorFile file;
            file.Open(path, CFile::modeCreate | CFile::modeWrite);
            file.Write("half", 4);
            ::_exit(0);  // no destructor runs, as when the process is killed
        }
        int status = 0;
        EXPECT_EQ(::waitpid(writer, &status, 0), writer);
        return writer;
    }

    fs::path m_dir;
};

TEST_F(FileOnDisk, ReadWriteSeekAndLength)
{
    std::string path = PathOf("data.bin");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("hello world", 11);
        EXPECT_EQ(file.GetLength(), 11u);
        file.Close();
    }
    CFile file(path, CFile::modeRead);
    EXPECT_EQ(file.GetFilePath(), path);
    EXPECT_EQ(file.Seek(6, CFile::begin), 6u);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "world");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    EXPECT_EQ(file.Seek(-5, CFile::end), 6u);
    EXPECT_EQ(file.SeekToBegin(), 0u);
}

TEST_F(FileOnDisk, OpenFailuresCarryTheirCause)
{
    const std::pair<std::string, int> cases[] = {
        {PathOf("missing.Dev"), CFileException::fileNotFound},
        {PathOf("no/such/dir/x.Dev"), CFileException::fileNotFound},
        {m_dir.string(), CFileException::badPath}, // a folder is no file
    };
    for (const auto& [path, cause] : cases) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(path, CFile::modeRead, &error)) << path;
        EXPECT_EQ(error.m_cause, cause) << path;
        EXPECT_EQ(error.m_strFileName, path);
        EXPECT_FALSE(file.IsOpen());
    }
    try {
        CFile file(PathOf("missing.Dev"), CFile::modeRead);
        FAIL() << "opened a missing file";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.GetErrorMessage(), PathOf("missing.Dev") + ": The file could not be located.");
        EXPECT_EQ(e.m_lOsError, ENOENT);
    }
}

// A named pipe without a writer would hold a blocking open for ever.
TEST_F(FileOnDisk, OnlyARegularFileOpensAndNothingElseIsWaitedFor)
{
    const std::string pipe = PathOf("pipe.Dev");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/null")}) {
        for (unsigned mode : {unsigned{CFile::modeRead}, unsigned{CFile::modeReadWrite}, unsigned{CFile::modeWrite}}) {
            CFile file;
            CFileException error;
            EXPECT_FALSE(file.Open(path, mode, &error)) << path << " mode " << mode;
            EXPECT_EQ(error.m_cause, CFileException::badPath) << path << " mode " << mode;
            EXPECT_FALSE(file.IsOpen());
        }
    }
}

TEST(FileException, CausesOfOperatingSystemErrors)
{
    const std::pair<int, int> cases[] = {
        {0, CFileException::none},           {ENOENT, CFileException::fileNotFound},
        {EISDIR, CFileException::badPath},   {ENXIO, CFileException::badPath},
        {EACCES, CFileException::accessDenied},
        {EROFS, CFileException::accessDenied}, {EMFILE, CFileException::tooManyOpenFiles},
        {ENOSPC, CFileException::diskFull},  {EIO, CFileException::hardIO},
        {EINVAL, CFileException::genericException},
    };
    for (const auto& [osError, cause] : cases)
        EXPECT_EQ(CFileException::ErrnoToCause(osError), cause) << osError;
    EXPECT_EQ(CFileException(99).GetErrorMessage(), "An unspecified error occurred.");
    EXPECT_EQ(CFileException(CFileException::diskFull).GetErrorMessage(), "The disk is full.");
}

TEST(MemFile, ReadsWritesAndSeeksInMemory)
{
    CMemFile file({'a', 'b', 'c'}, "memory");
    file.Seek(5, CFile::begin);
    file.Write("z", 1); // past the end: the gap is zero bytes
    EXPECT_EQ(file.GetBytes(), std::vector<unsigned char>({'a', 'b', 'c', 0, 0, 'z'}));
    file.SeekToBegin();
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 2), 2u);
    EXPECT_EQ(file.GetPosition(), 2u);
    file.Seek(10, CFile::begin);
    EXPECT_EQ(file.Read(buffer, 2), 0u);
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
}

TEST_F(FileOnDisk, SafeSaveReplacesTheFileOnlyWhenClosed)
{
    std::string path = PathOf("study.svs");
    WriteText(path, "old content");
    ::chmod(path.c_str(), 0640);
    {
        CMirrorFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.Write("new", 3);
        EXPECT_EQ(ReadText(path), "old content"); // nothing seen before the end
        file.Close();
    }
    EXPECT_EQ(ReadText(path), "new");
    EXPECT_EQ(EntriesInDir(), 1u); // no temporary left behind
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u); // the old file's permissions are kept
}

TEST_F(FileOnDisk, AbandonedSafeSaveLeavesTheOldFileWhole)
{
    std::string path = PathOf("study.svs");
    WriteText(path, "old content");
    try {
        CMirrorFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.Write("half", 4);
        throw std::runtime_error("the writer failed half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadText(path), "old content");
    EXPECT_EQ(EntriesInDir(), 1u);

    CMirrorFile aborted;
    ASSERT_TRUE(aborted.Open(path, CFile::modeCreate | CFile::modeWrite));
    aborted.Write("x", 1);
    aborted.Abort();
    EXPECT_EQ(ReadText(path), "old content");
    EXPECT_EQ(EntriesInDir(), 1u);
}

// A writer killed midway leaves its temporary file; the next save of the
// same file removes it, and nothing that a running writer may still use or
// that is not a temporary file of ours.
TEST_F(FileOnDisk, TheNextSaveRemovesWhatAKilledSaveLeft)
{
    const std::string path = PathOf("study.svs");
    WriteText(path, "old content");
    const pid_t killed = LeaveKilledSave(path);
    ASSERT_EQ(EntriesInDir(), 2u);
    EXPECT_EQ(ReadText(path), "old content");

    auto temporaryOf = [&](const char* target, long long writer, const char* random) {
        return ReplaceRandom(CMirrorFile::TemporaryPattern(PathOf(target), writer), random);
    };
    const std::vector<std::string> kept = {
        temporaryOf("study.svs", ::getpid(), "Run1ng"),  // this process still writes it
        temporaryOf("study.svs", 1, "Init01"),
        temporaryOf("other.svs", killed, "Other1"),
        temporaryOf("study.svs", killed, "Short"),
        PathOf("study.svs.AbCdEf"),
        PathOf("study.svs.~0.AbCdEf"),
    };
    for (const std::string& file : kept)
        WriteText(file, "someone's");
    const std::string folder = temporaryOf("study.svs", killed, "Folder");
    fs::create_directory(folder);
    const std::string link = temporaryOf("study.svs", killed, "Link01");
    fs::create_symlink(path, link);

    CMirrorFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    file.Write("new", 3);
    file.Close();
    EXPECT_EQ(ReadText(path), "new");
    for (const std::string& other : kept)
        EXPECT_EQ(ReadText(other), "someone's") << other;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(EntriesInDir(), 1 + kept.size() + 2);
}

// A full disk may be full of what killed saves left: they go before the
// new file is written, so even a save that fails removes them.
TEST_F(FileOnDisk, ASaveRemovesWhatAKilledSaveLeftBeforeItWrites)
{
    const std::string path = PathOf("study.svs");
    WriteText(path, "old content");
    LeaveKilledSave(path);
    ASSERT_EQ(EntriesInDir(), 2u);
    CMirrorFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    file.Abort();
    EXPECT_EQ(EntriesInDir(), 1u);
    EXPECT_EQ(ReadText(path), "old content");
}

// The process id in a temporary file's name tells only of this computer: a
// writer on another one that shares the folder, or in another process
// namespace, shows by the lock it holds on its file that it still writes.
TEST_F(FileOnDisk, ATemporaryFileStillLockedByItsWriterIsKept)
{
    const std::string path = PathOf("study.svs");
    WriteText(path, "old content");
    const pid_t elsewhere = LeaveKilledSave(path);
    ASSERT_EQ(EntriesInDir(), 2u);
    const auto isTemporary = [&](const fs::directory_entry& entry) { return entry.path() != path; };
    const fs::path temporary = std::find_if(fs::directory_iterator(m_dir), fs::directory_iterator(), isTemporary)->path();
    ASSERT_NE(temporary.filename().string().find(std::to_string(elsewhere)), std::string::npos);
    const int writing = ::open(temporary.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);

    CMirrorFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    file.Write("new", 3);
    file.Close();
    EXPECT_TRUE(fs::exists(temporary));
    ::close(writing);
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    file.Abort();
    EXPECT_FALSE(fs::exists(temporary));
}

// A writer that runs holds its own temporary file locked while it writes.
TEST_F(FileOnDisk, AWriterLocksItsTemporaryFileUntilItEnds)
{
    const std::string path = PathOf("study.svs");
    CMirrorFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    const fs::path temporary = fs::directory_iterator(m_dir)->path();
    const int other = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    file.Abort();
    ::close(other);
}

// The temporary file's name is longer than its target's; a target whose
// name is as long as a name may be is still saved, and what a killed save
// of it left is still found.
TEST_F(FileOnDisk, ATargetWithTheLongestNameIsSaved)
{
    const std::string name = std::string(251, 'n') + ".svs";
    const std::string path = PathOf(name.c_str());
    WriteText(path, "old content");
    ASSERT_EQ(ReadText(path), "old content");
    LeaveKilledSave(path);
    ASSERT_EQ(EntriesInDir(), 2u);
    CMirrorFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    file.Write("new", 3);
    file.Close();
    EXPECT_EQ(ReadText(path), "new");
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(FileOnDisk, FailedReplaceReportsAndLeavesTheTargetAlone)
{
    // A folder in the target's place cannot be replaced by a file.
    std::string path = PathOf("target");
    fs::create_directories(path + "/inside");
    CMirrorFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    file.Write("data", 4);
    EXPECT_THROW(file.Close(), CFileException);
    EXPECT_TRUE(fs::is_directory(path + "/inside"));
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(FileOnDisk, SafeSaveOfANewFileAndReadingThroughTheSameClass)
{
    std::string path = PathOf("new.fam");
    CMirrorFile writer;
    ASSERT_TRUE(writer.Open(path, CFile::modeCreate | CFile::modeWrite));
    writer.Write("abc", 3);
    writer.Close();
    EXPECT_EQ(ReadText(path), "abc");

    CMirrorFile reader;
    ASSERT_TRUE(reader.Open(path, CFile::modeRead));
    char buffer[4] = {};
    EXPECT_EQ(reader.Read(buffer, 3), 3u);
    reader.Close();
    EXPECT_EQ(ReadText(path), "abc");

    CFileException error;
    CMirrorFile inMissingFolder;
    EXPECT_FALSE(inMissingFolder.Open(PathOf("none/x.fam"), CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

} // namespace
