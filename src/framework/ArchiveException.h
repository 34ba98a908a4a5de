// A malformed or unreadable archive stream.
#pragma once

#include "framework/Exception.h"

class CArchiveException : public CException {
public:
    enum Cause {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };

    explicit CArchiveException(int cause = none, std::string fileName = {});

    std::string GetErrorMessage() const override;
    // The causes that mean the bytes are not a file of the expected kind.
    bool IsFormatError() const;

    int m_cause;
    std::string m_strFileName;
};
