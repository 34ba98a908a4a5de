// A printed study: the commissioning report (portrait), the time-current
// graph (landscape) and the single-line diagram (portrait), every page with
// the same footer. The job paginates once, then prints any range of pages
// through a print target; the screen layout and the document's zoom are as
// they were before.
#pragma once

#include "framework/OleDateTime.h"
#include "views/PrintTarget.h"
#include "views/StudyList.h"

#include <memory>
#include <string>
#include <vector>

class CDeviceInstance;
class CMainDoc;

struct PrintProgramInfo {
    std::string productName;
    std::string productVersion;
};

class CGraphPrintJob {
public:
    CGraphPrintJob(CMainDoc& doc, PrintProgramInfo program) : m_doc(doc), m_program(std::move(program)) {}

    // Takes the date and time the footer shows.
    void Prepare(const COleDateTime& now);
    // Paginates on the printer's portrait measurements; returns the page count.
    int Begin(CDC& portrait);
    PageOrientation OrientationOf(int page) const;
    // Draws the footer and the page's content; page counts from 1.
    void PrintPage(CPrintTarget& target, CDC& dc, int page);
    // Paginates, prints the pages from..to (clamped to the document) and
    // finishes the target. False when the device refused a page.
    bool Run(CPrintTarget& target, int fromPage = 1, int toPage = -1);

    int ReportPages() const { return m_nReportPages; }
    int DiagramPages() const { return m_nDiagramPages; }
    int TotalPages() const { return m_nTotalPages; }
    const std::string& PrintDate() const { return m_strPrintDate; }
    // Devices whose curve formulas failed on the graph page: left out there,
    // to be reported and removed once the job is over.
    const std::vector<std::shared_ptr<CDeviceInstance>>& FailedDevices() const { return m_failedDevices; }

private:
    void PrintFooter(CDC& dc, int page) const;
    void PrintGraph(CPrintTarget& target, CDC& dc);

    CMainDoc& m_doc;
    PrintProgramInfo m_program;
    COleDateTime m_printTime;
    std::string m_strPrintDate;
    DeviceTablePages m_pages;
    int m_nReportPages = 1;
    int m_nDiagramPages = 1;
    int m_nTotalPages = -1;
    std::vector<std::shared_ptr<CDeviceInstance>> m_failedDevices;
};
