// Arbitrary bytes read as a library file. A damaged file may raise only the
// archive or the file exception; a file that reads must stand the accessors
// the program calls on it, and save to bytes that read back and save again
// unchanged.
#pragma once

#include "framework/ArchiveException.h"
#include "framework/FileException.h"
#include "framework/MemFile.h"
#include "library/LibraryFile.h"

#include <cstdint>
#include <vector>

template <class Record>
std::vector<unsigned char> SaveForFuzzing(Record& record)
{
    CMemFile file;
    WriteLibraryRecord(record, file);
    return file.GetBytes();
}

template <class Record, class Exercise>
int FuzzLibraryFile(const uint8_t* data, size_t size, const char* name, Exercise exercise)
{
    std::unique_ptr<Record> record;
    try {
        CMemFile file(std::vector<unsigned char>(data, data + size), name);
        record = ReadLibraryFile<Record>(file);
    } catch (const CArchiveException&) {
        return 0;
    } catch (const CFileException&) {
        return 0;
    }
    exercise(*record);
    std::vector<unsigned char> saved = SaveForFuzzing(*record);
    CMemFile again(saved, name);
    if (SaveForFuzzing(*ReadLibraryFile<Record>(again)) != saved)
        __builtin_trap();
    return 0;
}
