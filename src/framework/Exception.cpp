/*
 * Serves what() from GetErrorMessage, storing the text in m_what so the returned pointer outlives
 * the call.
 */
#include "framework/Exception.h"

const char* CException::what() const noexcept
{
    try {
        m_what = GetErrorMessage();
    } catch (...) {
        return "exception";
    }
    return m_what.c_str();
}
