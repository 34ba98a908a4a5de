// A fault in a device-library description: which file, which device and
// which field, so that the author can go straight to it.
#pragma once

#include "framework/Exception.h"

#include <string>

class CDescriptionError : public CException {
public:
    CDescriptionError(std::string file, std::string device, std::string field, std::string problem);

    // "file: device "name": field "path": problem", leaving out the parts that are empty.
    std::string GetErrorMessage() const override;

    std::string m_strFile;
    std::string m_strDevice;
    std::string m_strField;
    std::string m_strProblem;
};
