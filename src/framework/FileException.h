// A failure of the file underneath an archive, with the cause numbers the
// loaders map to their messages.
#pragma once

#include "framework/Exception.h"

class CFileException : public CException {
public:
    enum Cause {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(int cause = none, int osError = 0, std::string fileName = {});

    std::string GetErrorMessage() const override;

    // The cause that an errno value stands for.
    static int ErrnoToCause(int osError);
    [[noreturn]] static void ThrowOsError(int osError, const std::string& fileName);

    int m_cause;
    int m_lOsError;
    std::string m_strFileName;
};
