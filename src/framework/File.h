// A binary file on disk. Failures of the operating system are thrown as
// CFileException with the file's name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct stat;

class CFile {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens at once, throwing on failure.
    CFile(const std::string& fileName, unsigned openFlags);
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Returns false and fills *error (when given) on failure. Only a regular
    // file opens: a folder, a named pipe or a device fails at once with
    // badPath, as a missing file does, and the open never waits for one.
    virtual bool Open(const std::string& fileName, unsigned openFlags, class CFileException* error = nullptr);
    // Returns fewer bytes than asked only at the end of the file.
    virtual size_t Read(void* buffer, size_t count);
    virtual void Write(const void* buffer, size_t count);
    virtual uint64_t Seek(int64_t offset, SeekPosition from);
    virtual uint64_t GetPosition() const;
    virtual uint64_t GetLength() const;
    // The open file's identity, size and times; false when it cannot be read.
    bool GetStatus(struct stat& info) const;
    virtual void Flush();
    virtual void Close();
    // Closes without reporting errors: the way out after a failure.
    virtual void Abort();

    uint64_t SeekToBegin() { return Seek(0, begin); }
    const std::string& GetFilePath() const { return m_fileName; }
    bool IsOpen() const { return m_fd >= 0; }

protected:
    [[noreturn]] void ThrowLastError() const;

    int m_fd = -1;
    std::string m_fileName;
};
