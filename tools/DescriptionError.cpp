/*
 * Keeps the four parts of a description fault and joins them on request; without a device, the
 * text reads like: lib.json: field "name": is missing.
 */
#include "DescriptionError.h"

CDescriptionError::CDescriptionError(std::string file, std::string device, std::string field, std::string problem)
    : m_strFile(std::move(file)), m_strDevice(std::move(device)), m_strField(std::move(field)),
      m_strProblem(std::move(problem))
{
}

std::string CDescriptionError::GetErrorMessage() const
{
    std::string message = m_strFile;
    if (!m_strDevice.empty())
        message += ": device \"" + m_strDevice + "\"";
    if (!m_strField.empty())
        message += ": field \"" + m_strField + "\"";
    return message + ": " + m_strProblem;
}
