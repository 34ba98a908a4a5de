// One page of the printed commissioning report: the headings, on the first
// page the project block, then a grey block per device with its settings,
// each group of settings in a column of its own.
#pragma once

#include "framework/OleDateTime.h"
#include "views/DC.h"
#include "views/StudyList.h"

#include <string>

class CDeviceInstance;
class CKeypadEntry;
class CMainDoc;

class CReportPage {
public:
    CReportPage(const CMainDoc& doc, const DeviceTablePages& pages, const std::string& documentTitle)
        : m_doc(doc), m_pages(pages), m_strDocumentTitle(documentTitle)
    {
    }

    // page counts from 1.
    void Print(CDC& dc, int page) const;

    // A date and time as the printed pages write them; empty when not valid.
    static std::string FormatDate(const COleDateTime& date);
    // The device's line above its settings: reference, rating, maker, family.
    static std::string DeviceLine(const CDeviceInstance& device);
    // The text of one setting as it stands: the value at the device's position
    // in the dataset the entry's selection formula picks.
    static std::string SettingValueText(const CDeviceInstance& device, const CKeypadEntry& entry, size_t row);

private:
    std::string TitleLine(int page) const;
    int TitleTop(int page) const;
    void PrintHeadings(CDC& dc, int page) const;
    void PrintProjectBlock(CDC& dc) const;
    void PrintDevices(CDC& dc, int page) const;
    void PrintDeviceBlock(CDC& dc, const CDeviceInstance& device, int rows, int top) const;
    void PrintSettings(CDC& dc, const CDeviceInstance& device, int top) const;

    const CMainDoc& m_doc;
    const DeviceTablePages& m_pages;
    std::string m_strDocumentTitle;
};
