// Safe save: the data goes to a temporary file beside the target, which
// replaces the target only once it is whole on disk. A failure at any point
// leaves the previous file as it was.
//
// The temporary file is named "<target>.~<process id>.XXXXXX" and stays
// locked while its writer writes. A save that was killed leaves its
// temporary file behind; the next save of the same target removes those
// whose writer no longer runs before it writes its own.
#pragma once

#include "framework/File.h"

class CMirrorFile : public CFile {
public:
    ~CMirrorFile() override;

    // Opens the temporary file for writing; reading modes open the file itself.
    bool Open(const std::string& fileName, unsigned openFlags, CFileException* error = nullptr) override;
    // Flushes the data to disk and renames the temporary file over the target.
    void Close() override;
    // Removes the temporary file; the target is untouched.
    void Abort() override;

    // The temporary file a process writes for the target; the six X stand
    // for the random characters that make it unique.
    static std::string TemporaryPattern(const std::string& fileName, long long processId);

private:
    static void RemoveStaleTemporaries(const std::string& fileName);

    std::string m_targetName;
    std::string m_tempName;
};
