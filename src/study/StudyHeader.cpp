/*
 * Recognises a study file's header and its standard from the opening bytes.
 */
#include "study/StudyHeader.h"

namespace {

std::string_view View(const StudyHeaderBytes& bytes)
{
    // The size is passed because the array has no terminating null.
    return std::string_view(bytes.data(), bytes.size());
}

} // namespace

bool IsStudyHeader(const StudyHeaderBytes& bytes)
{
    return View(bytes).starts_with("ZELMAR ") || View(bytes).starts_with("OEM ");
}

bool IsOtherStandardHeader(const StudyHeaderBytes& bytes)
{
    return View(bytes).find("NEC") != std::string_view::npos;
}
