// The study beside the plot: one 34-pixel row per network item with its
// symbol, colour key or line sample, description and warnings, then the
// warning notes. On paper a curve key takes its place, and the device table
// of the report is paginated here.
#pragma once

#include "views/DC.h"
#include "views/GraphLayout.h"

#include <utility>
#include <vector>

class CDeviceInstance;
class CMainDoc;

struct DeviceTablePages {
    int linesPerPage = 10;
    int linesFirstPage = 10;
    int notesLines = 0;
    int lineHeight = 120;
    int headerHeight = 100;
    std::vector<int> pageStarts; // first item of each page, then the item count
    int pages = 1;
};

class CStudyList {
public:
    static constexpr int kRowHeight = 34;

    CStudyList(const CMainDoc& doc, const CGraphLayout& layout, int firstRow, bool colourOutput)
        : m_doc(doc), m_layout(layout), m_nFirstRow(firstRow), m_bColourOutput(colourOutput)
    {
    }

    void Draw(CDC& dc) const;
    int LegendRowFromPoint(CPoint p) const;
    static bool CanDropAt(const CMainDoc& doc, int row, int dragRow);
    // The mark below the row a dragged row would be dropped after.
    void DrawInsertMark(CDC& dc, int row) const;
    void DrawPrintedCurveKey(CDC& dc, double scale, int widestReference) const;

    // (lines, longest group) of a device's settings in the printed table.
    static std::pair<int, int> CountSettingLines(const CDeviceInstance& device, int analysisType);
    // The rows a device's settings take in the printed table below its device
    // line. Each group prints as a column, so a group longer than the number
    // of groups needs more rows than there are lines.
    static int PrintedSettingRows(const CDeviceInstance& device, int analysisType);
    // On the printer: the project notes, when printed, take lines of the first page.
    static DeviceTablePages PaginateDeviceTable(const CMainDoc& doc, CDC& dc);

private:
    int RowTop(int item) const { return m_layout.m_nPlotTop + (item - m_nFirstRow) * kRowHeight; }
    int DrawDeviceRow(CDC& dc, int item, const CDeviceInstance& device, int y) const;
    void DrawDescription(CDC& dc, int item, int y) const;
    void DrawNotes(CDC& dc, int bits) const;
    static int MeasurePrintedNotes(const CMainDoc& doc, CDC& dc);

    const CMainDoc& m_doc;
    const CGraphLayout& m_layout;
    int m_nFirstRow;
    bool m_bColourOutput;
};
