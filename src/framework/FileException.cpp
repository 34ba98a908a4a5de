/*
 * Turns errno values into the framework's cause numbers and those into message texts. ThrowOsError
 * is the usual way in: it maps the error, keeps the raw errno beside the cause and throws with the
 * file's name. The mapping loses detail, so m_lOsError is what still tells apart errors that share
 * a cause.
 */
#include "framework/FileException.h"

#include <cerrno>
#include <cstring>

CFileException::CFileException(int cause, int osError, std::string fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName))
{
}

std::string CFileException::GetErrorMessage() const
{
    // Indexed by Cause: a new cause needs its text at the same position, and the bound below must
    // move with the last one.
    static const char* const kTexts[] = {
        "No error occurred.",
        "An unspecified error occurred.",
        "The file could not be located.",
        "All or part of the path is invalid.",
        "The permitted number of open files was exceeded.",
        "The file could not be accessed.",
        "There was an attempt to use an invalid file handle.",
        "The current working directory cannot be removed.",
        "There are no more directory entries.",
        "There was an error trying to set the file pointer.",
        "There was a hardware error.",
        "SHARE.EXE was not loaded, or a shared region was locked.",
        "There was an attempt to lock a region that was already locked.",
        "The disk is full.",
        "The end of file was reached.",
    };
    // m_cause is a plain int that may hold anything, so a number outside 0 to 14 gets the generic
    // text. Cause 13 for a file "a.dat" gives "a.dat: The disk is full."
    const char* text = (m_cause >= 0 && m_cause <= endOfFile) ? kTexts[m_cause] : kTexts[genericException];
    return m_strFileName.empty() ? text : m_strFileName + ": " + text;
}

int CFileException::ErrnoToCause(int osError)
{
    switch (osError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EISDIR:
    // CFile::Open also sets EISDIR and ENXIO itself when it turns away something that is not a
    // regular file.
    case ENXIO: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS: return accessDenied;
    case EBADF: return invalidFile;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case ETXTBSY:
    case EBUSY: return sharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    default: return genericException;
    }
}

void CFileException::ThrowOsError(int osError, const std::string& fileName)
{
    throw CFileException(ErrnoToCause(osError), osError, fileName);
}
