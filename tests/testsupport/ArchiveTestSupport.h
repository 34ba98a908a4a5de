// Byte-level helpers for tests of stored forms: hex text in, archives over
// memory, bytes out.
#pragma once

#include "framework/Archive.h"
#include "framework/ArchiveException.h"
#include "framework/MemFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<unsigned char>;

// "03 41 42" (spaces and '·' separators ignored) as bytes.
inline Bytes Hex(std::string_view text)
{
    Bytes out;
    int high = -1;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            continue;
        int nibble = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        if (high < 0) {
            high = nibble;
        } else {
            out.push_back(static_cast<unsigned char>(high << 4 | nibble));
            high = -1;
        }
    }
    return out;
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

inline Bytes AsBytes(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

inline std::string ToHex(const Bytes& bytes)
{
    std::string out;
    char cell[4];
    for (unsigned char b : bytes) {
        std::snprintf(cell, sizeof cell, out.empty() ? "%02X" : " %02X", b);
        out += cell;
    }
    return out;
}

// What the writer puts into a storing archive, as bytes.
inline Bytes Stored(const std::function<void(CArchive&)>& writer)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        writer(ar);
        ar.Close();
    }
    return file.GetBytes();
}

// Runs the reader over a loading archive of the bytes; fails the test unless
// every byte was consumed.
inline void Loaded(const Bytes& bytes, const std::function<void(CArchive&)>& reader)
{
    CMemFile file(bytes, "test.bin");
    CArchive ar(&file, CArchive::load);
    reader(ar);
    EXPECT_EQ(ar.GetBytesLeft(), 0u) << "bytes left unread";
}

// The cause of the archive exception the reader raises, or -1 for none.
inline int LoadFailure(const Bytes& bytes, const std::function<void(CArchive&)>& reader)
{
    CMemFile file(bytes, "test.bin");
    CArchive ar(&file, CArchive::load);
    try {
        reader(ar);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return -1;
}
