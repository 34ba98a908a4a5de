// How a formula failure reaches the user. The expression hands every failure
// it is allowed to show to the installed reporter: the GUI installs the formula
// error dialog, tests install a recorder, and until then the default shows the
// same text in a message box.
#pragma once

#include <functional>
#include <string>

// Everything the error dialog shows for one failure.
struct FormulaFailure {
    std::string label;       // the formula's context, shown first
    std::string message;     // the status code's numbered two-line message
    std::string expression;  // the trimmed, upper-cased formula text
    int errorStart = 0;      // span of the expression to mark
    int errorLength = 0;
    std::string failingPart; // the run-time part that failed, or empty
    unsigned messageId = 0;  // the sentence that places the failure, or 0
};

using FormulaReporter = std::function<void(const FormulaFailure&)>;

// Installs a reporter and returns the one it replaces; an empty one restores the default.
FormulaReporter SetFormulaReporter(FormulaReporter reporter);
void ReportFormulaFailure(const FormulaFailure& failure);

// The failure's sentence with the failing part in place of its "%s"; with no
// sentence (message id 0), the failing part alone.
std::string FormulaFailureSentence(const FormulaFailure& failure);
// The whole text, one line each: label, message, sentence, expression.
std::string FormulaFailureText(const FormulaFailure& failure);
