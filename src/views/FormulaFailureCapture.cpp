/*
 * Stores reported failures until destruction puts the previous reporter back, so nested captures
 * must end in reverse order of creation.
 */
#include "views/FormulaFailureCapture.h"

CFormulaFailureCapture::CFormulaFailureCapture()
    : m_previous(SetFormulaReporter([this](const FormulaFailure& f) { m_failures.push_back(f); }))
{
}

CFormulaFailureCapture::~CFormulaFailureCapture()
{
    SetFormulaReporter(m_previous);
}

std::optional<FormulaFailure> CFormulaFailureCapture::Last() const
{
    if (m_failures.empty())
        return std::nullopt;
    return m_failures.back();
}
