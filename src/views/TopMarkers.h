// The labelled markers along the top of the plot (fault levels, transformer
// and load currents). Kept after a paint for the interaction code's hit tests.
#pragma once

#include "views/DC.h"
#include "views/GraphLayout.h"

#include <string>
#include <vector>

class CTopMarkers {
public:
    void Clear();
    // Records a marker unless its current lies outside the shown range.
    void Add(CDC& dc, const CGraphLayout& layout, const std::string& label, const std::string& value,
             double current);
    // Sorts the markers by their left edges and, when neighbours overlap,
    // staggers them in two rows from the right; draws the leader lines and
    // the labels. Returns the height of the marker band.
    int Draw(CDC& dc, const CGraphLayout& layout);

    const std::vector<std::string>& Texts() const { return m_markerTexts; }
    const std::vector<CRect>& Rects() const { return m_markerRects; }
    const std::vector<int>& Xs() const { return m_markerX; }

private:
    void SortByLeftEdge();
    bool Overlap() const;

    std::vector<std::string> m_markerTexts;
    std::vector<CRect> m_markerRects;
    std::vector<int> m_markerX;
};

// The resolution factor the annotations scale their gaps by.
double AnnotationDpi(const CDC& dc);
