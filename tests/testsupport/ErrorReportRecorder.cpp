#include "testsupport/ErrorReportRecorder.h"

#include <ostream>
#include <utility>

ErrorReportRecorder::ErrorReportRecorder()
    : m_previous(SetErrorReportHandler([this](const ErrorReport& report) { m_reports.push_back(report); }))
{
}

ErrorReportRecorder::~ErrorReportRecorder()
{
    SetErrorReportHandler(std::move(m_previous));
}

void PrintTo(const ErrorReport& report, std::ostream* out)
{
    *out << '{' << report.firstLine << ", " << report.messageId << ", " << report.number1 << ", " << report.number2
         << ", " << report.secondMessageId << ", " << report.detail << '}';
}
