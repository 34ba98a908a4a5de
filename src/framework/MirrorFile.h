// Safe save: the data goes to a temporary file beside the target, which
// replaces the target only once it is whole on disk. A failure at any point
// leaves the previous file as it was.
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

private:
    std::string m_targetName;
    std::string m_tempName;
};
