// A ".fam" or ".Dev" file holds one root record (CFamily, CDevice) serialised
// directly: no class tag and no header. The builder tool, the loaders and the
// fuzz targets read and write these files through here.
//
// Failures escape as CFileException (the file cannot be opened, read or
// written) or CArchiveException (the bytes are not such a record), both
// carrying the file's name.
#pragma once

#include "framework/File.h"
#include "framework/Object.h"

#include <memory>
#include <string>

// Reads root's fields from the file's current position to its end.
void ReadLibraryRecord(CObject& root, CFile& file);
void ReadLibraryRecord(CObject& root, const std::string& path);
void WriteLibraryRecord(CObject& root, CFile& file);
// Safe save: an existing file is replaced only once the new one is whole.
void WriteLibraryRecord(CObject& root, const std::string& path);

// Reads a whole file from a CFile or a path into a new Record.
template <class Record, class Source>
std::unique_ptr<Record> ReadLibraryFile(Source&& source)
{
    auto record = std::make_unique<Record>();
    ReadLibraryRecord(*record, std::forward<Source>(source));
    return record;
}
