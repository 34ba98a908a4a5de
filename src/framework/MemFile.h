// A file held in memory: archives over byte buffers, in tests and for copies.
#pragma once

#include "framework/File.h"

#include <vector>

// Lets code written for CFile work on a buffer that the object owns. Flush, Close and Abort do
// nothing, so the bytes outlive a Close and can still be fetched with GetBytes; that reference
// lasts as long as the object, and later writes show through it.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(std::vector<unsigned char> bytes, std::string name = {});

    bool Open(const std::string& fileName, unsigned openFlags, CFileException* error = nullptr) override;
    size_t Read(void* buffer, size_t count) override;
    void Write(const void* buffer, size_t count) override;
    uint64_t Seek(int64_t offset, SeekPosition from) override;
    uint64_t GetPosition() const override;
    uint64_t GetLength() const override;
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    const std::vector<unsigned char>& GetBytes() const { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
    size_t m_position = 0;
};
