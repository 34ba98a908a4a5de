// Reads and writes records over bytes in memory, the way library files hold
// them: a root record by its own Serialize, anything else as a tagged object.
#pragma once

#include "framework/Archive.h"
#include "framework/MemFile.h"
#include "library/LibraryFile.h"

#include <memory>
#include <vector>

using Bytes = std::vector<unsigned char>;

template <class Record>
std::unique_ptr<Record> LoadRecord(const Bytes& bytes)
{
    CMemFile file(bytes, "fixture");
    return ReadLibraryFile<Record>(file);
}

inline Bytes SaveRecord(CObject& record)
{
    CMemFile file;
    WriteLibraryRecord(record, file);
    return file.GetBytes();
}

template <class Record>
std::shared_ptr<Record> LoadTagged(const Bytes& bytes)
{
    CMemFile file(bytes, "fixture");
    CArchive ar(&file, CArchive::load);
    return ar.ReadObjectOf<Record>();
}

inline Bytes SaveTagged(const CObject& record)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(&record);
    ar.Close();
    return file.GetBytes();
}
