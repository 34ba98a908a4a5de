// Records every numbered error report shown while it lives.
#pragma once

#include "study/ErrorReport.h"

#include <iosfwd>
#include <vector>

class ErrorReportRecorder {
public:
    ErrorReportRecorder();
    ~ErrorReportRecorder();
    ErrorReportRecorder(const ErrorReportRecorder&) = delete;
    ErrorReportRecorder& operator=(const ErrorReportRecorder&) = delete;

    const std::vector<ErrorReport>& Reports() const { return m_reports; }

private:
    std::vector<ErrorReport> m_reports;
    ErrorReportHandler m_previous;
};

// Lets test failures show a report's fields.
void PrintTo(const ErrorReport& report, std::ostream* out);
