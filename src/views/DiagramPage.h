// One page of the printed single-line diagram: up to 36 items in two
// columns of 18, each with its symbol and description, the chain carried on
// from the foot of the first column to the head of the second, and a legend
// of the warnings shown on the page.
#pragma once

#include "views/PrintTarget.h"

#include <string>

class CMainDoc;

class CDiagramPage {
public:
    static constexpr int kItemsPerPage = 36;
    static constexpr int kItemsPerColumn = 18;
    static constexpr int kRowUnits = 34;

    CDiagramPage(CMainDoc& doc, const std::string& documentTitle) : m_doc(doc), m_strDocumentTitle(documentTitle) {}

    static int CountPages(const CMainDoc& doc);
    // Where the diagram lies on a page, in device pixels unless named units.
    struct Geometry {
        int v = 0;        // a sixth of an inch
        int t = 0;        // top of the title band
        int u = 0;        // height of the title band
        int top = 0;      // where the diagram starts
        int unit = 1;     // device pixels per drawing unit
        int column = 0;   // width of a column
    };
    static Geometry Measure(const DeviceCaps& caps);

    // o counts the diagram pages from 0. The page's device context must be
    // the target's current page.
    void Print(CPrintTarget& target, CDC& pageDC, int o) const;

private:
    void PrintHeadings(CDC& dc, const Geometry& g, int o) const;
    int PrintItems(CDC& dc, const Geometry& g, int first, int count, bool colour) const;
    void PrintLegend(CDC& dc, const Geometry& g, int horzRes, int bits, bool colour) const;

    CMainDoc& m_doc;
    std::string m_strDocumentTitle;
};
