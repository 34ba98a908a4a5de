// Collects the formula failures reported while it lives, in place of the
// installed reporter, so that no dialog opens while something is painted;
// the failures are shown once the paint (or the print job) is over.
#pragma once

#include "formula/FormulaReporter.h"

#include <optional>
#include <vector>

class CFormulaFailureCapture {
public:
    CFormulaFailureCapture();
    ~CFormulaFailureCapture();
    CFormulaFailureCapture(const CFormulaFailureCapture&) = delete;
    CFormulaFailureCapture& operator=(const CFormulaFailureCapture&) = delete;

    std::optional<FormulaFailure> Last() const;

private:
    FormulaReporter m_previous;
    std::vector<FormulaFailure> m_failures;
};
