/*
 * Routes each formula failure to one process-wide reporter slot, or to a message box while that
 * slot is empty, and builds the text the box shows.
 */
#include "formula/FormulaReporter.h"

#include "formula/FormulaMessages.h"
#include "framework/MessageBox.h"

namespace {

FormulaReporter& CurrentReporter()
{
    // Built on first use, so a reporter can be installed even during static initialisation.
    static FormulaReporter reporter;
    return reporter;
}

} // namespace

FormulaReporter SetFormulaReporter(FormulaReporter reporter)
{
    FormulaReporter previous = std::move(CurrentReporter());
    CurrentReporter() = std::move(reporter);
    return previous;
}

void ReportFormulaFailure(const FormulaFailure& failure)
{
    if (const FormulaReporter& reporter = CurrentReporter()) {
        reporter(failure);
        return;
    }
    AfxMessageBox(FormulaFailureText(failure), MB_OK | MB_ICONEXCLAMATION);
}

std::string FormulaFailureSentence(const FormulaFailure& failure)
{
    if (failure.messageId == 0)
        return failure.failingPart;
    // The failing part is filled in literally: it is never read as a format.
    std::string sentence = LoadFormulaString(failure.messageId);
    size_t placeholder = sentence.find("%s");
    // Just the first placeholder is filled, and a sentence without one leaves the failing part
    // out: "Bad %s here" with "LOG" gives "Bad LOG here".
    if (placeholder != std::string::npos)
        sentence.replace(placeholder, 2, failure.failingPart);
    return sentence;
}

std::string FormulaFailureText(const FormulaFailure& failure)
{
    return failure.label + "\n" + failure.message + "\n" + FormulaFailureSentence(failure) + "\n" +
           failure.expression;
}
