/*
 * Keeps the cause and file name of an archive failure and maps the cause to a fixed message.
 */
#include "framework/ArchiveException.h"

CArchiveException::CArchiveException(int cause, std::string fileName)
    : m_cause(cause), m_strFileName(std::move(fileName))
{
}

std::string CArchiveException::GetErrorMessage() const
{
    // The format causes share one text and are handled first; genericException and unknown values
    // reach the default branch below.
    if (IsFormatError())
        return "Unexpected file format.";
    switch (m_cause) {
    case readOnly: return "Tried to write to an archive opened for loading.";
    case writeOnly: return "Tried to read from an archive opened for storing.";
    case none: return "No error occurred.";
    default: return "An unexpected error occurred while reading or writing the file.";
    }
}

bool CArchiveException::IsFormatError() const
{
    return m_cause == endOfFile || m_cause == badIndex || m_cause == badClass || m_cause == badSchema;
}
