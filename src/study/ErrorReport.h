// A numbered error as the program's error dialog shows it: a first line that
// names what failed, a numbered message with its two numbers, a sentence that
// says what was being done, and a detail (such as the file's name). The core
// reports through here; the GUI installs the dialog, tests install a recorder.
#pragma once

#include <functional>
#include <string>

struct ErrorReport {
    std::string firstLine;
    unsigned messageId = 0;
    int number1 = 0;  // fills the message's "%.02d"
    int number2 = 0;  // fills its "%d"
    unsigned secondMessageId = 0;
    std::string detail;

    bool operator==(const ErrorReport&) const = default;

    // The numbered message, formatted with the two numbers.
    std::string FormatMessage() const;
    std::string SecondText() const;
};

using ErrorReportHandler = std::function<void(const ErrorReport&)>;

void ShowErrorReport(const ErrorReport& report);
// Installs a handler and returns the one it replaces; an empty handler
// restores the default, which shows the report's lines in a message box.
ErrorReportHandler SetErrorReportHandler(ErrorReportHandler handler);
