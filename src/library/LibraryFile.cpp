/*
 * Reads and writes a root record through an archive, either on an open file or by path. The path
 * versions open the file and pass it to the others.
 */
#include "library/LibraryFile.h"

#include "framework/Archive.h"
#include "framework/FileException.h"
#include "framework/MirrorFile.h"

void ReadLibraryRecord(CObject& root, CFile& file)
{
    CArchive ar(&file, CArchive::load);
    root.Serialize(ar);
    ar.RequireEnd();
}

void ReadLibraryRecord(CObject& root, const std::string& path)
{
    CFile file(path, CFile::modeRead);
    ReadLibraryRecord(root, file);
}

void WriteLibraryRecord(CObject& root, CFile& file)
{
    CArchive ar(&file, CArchive::store);
    root.Serialize(ar);
    // Closing the archive flushes its buffer, which must happen before the caller closes the file.
    ar.Close();
}

void WriteLibraryRecord(CObject& root, const std::string& path)
{
    CMirrorFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, &error))
        throw error;
    // Should writing fail, the mirror file's destructor removes what was written.
    WriteLibraryRecord(root, file);
    // Reached only when the whole record was written, since an exception leaves earlier.
    file.Close();
}
