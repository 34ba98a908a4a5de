/*
 * Builds an error's text from the program's string table and passes the report to one handler
 * shared by the whole program. Until another is installed, that handler is the message box.
 */
#include "study/ErrorReport.h"

#include "framework/MessageBox.h"
#include "framework/TextFormat.h"
#include "study/StringTable.h"

namespace {

void ShowInMessageBox(const ErrorReport& report)
{
    AfxMessageBox(report.firstLine + "\n" + report.FormatMessage() + "\n" + report.SecondText() + "\n" +
                      report.detail,
                  MB_OK | MB_ICONEXCLAMATION);
}

ErrorReportHandler& CurrentHandler()
{
    // Being local, the handler is created on first use, so reports work even while other static
    // objects are still being set up.
    static ErrorReportHandler handler = ShowInMessageBox;
    return handler;
}

} // namespace

std::string ErrorReport::FormatMessage() const
{
    // The table's own texts are the formats; nothing read from a file is one.
    return Format(LoadProgramString(messageId).c_str(), number1, number2);
}

std::string ErrorReport::SecondText() const
{
    return LoadProgramString(secondMessageId);
}

void ShowErrorReport(const ErrorReport& report)
{
    CurrentHandler()(report);
}

ErrorReportHandler SetErrorReportHandler(ErrorReportHandler handler)
{
    ErrorReportHandler previous = std::move(CurrentHandler());
    CurrentHandler() = handler ? std::move(handler) : ShowInMessageBox;
    return previous;
}
