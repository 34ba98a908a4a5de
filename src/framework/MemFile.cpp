/*
 * Carries out the CFile operations on a byte vector and a position of its own, leaving the
 * inherited descriptor at -1. Reads and writes both start at m_position and advance it, so data
 * just written is read back only after a seek.
 */
#include "framework/MemFile.h"

#include "framework/FileException.h"

#include <algorithm>
#include <cstring>

CMemFile::CMemFile(std::vector<unsigned char> bytes, std::string name) : m_bytes(std::move(bytes))
{
    m_fileName = std::move(name);
}

bool CMemFile::Open(const std::string& fileName, unsigned, CFileException*)
{
    // Takes only the name; the bytes and the position stay as they are.
    m_fileName = fileName;
    return true;
}

size_t CMemFile::Read(void* buffer, size_t count)
{
    // A seek may leave the position past the end; nothing is available there, and the unsigned
    // subtraction would wrap.
    size_t available = m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
    size_t n = std::min(count, available);
    if (n > 0)
        std::memcpy(buffer, m_bytes.data() + m_position, n);
    m_position += n;
    return n;
}

void CMemFile::Write(const void* buffer, size_t count)
{
    if (count == 0)
        return;
    // Grows only as far as needed, and resize fills any gap with zeros: 4 bytes written at
    // position 10 of a 6-byte file make 14 bytes, with 6 to 9 zero.
    if (m_position + count > m_bytes.size())
        m_bytes.resize(m_position + count);
    std::memcpy(m_bytes.data() + m_position, buffer, count);
    m_position += count;
}

uint64_t CMemFile::Seek(int64_t offset, SeekPosition from)
{
    int64_t base = from == begin ? 0 : from == current ? static_cast<int64_t>(m_position)
                                                        : static_cast<int64_t>(m_bytes.size());
    int64_t target = base + offset;
    if (target < 0)
        throw CFileException(CFileException::badSeek, 0, m_fileName);
    m_position = static_cast<size_t>(target);
    return m_position;
}

uint64_t CMemFile::GetPosition() const
{
    return m_position;
}

uint64_t CMemFile::GetLength() const
{
    return m_bytes.size();
}
