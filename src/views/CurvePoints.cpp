/*
 * Turns a graph layout and evaluated times into pixel points for curve lines and bands. One
 * current is sampled per pixel column; columns come from currents, rows from times, and
 * SamplePoints pairs them by index. BuildLine and BuildBand then thin level stretches through
 * RunThinner and cut the points against a clip row.
 */
#include "views/CurvePoints.h"

#include <algorithm>

namespace {

// Keeps the first and the last point of every run of equal y.
class RunThinner {
public:
    explicit RunThinner(std::vector<CPoint>& out) : m_out(out) {}

    // The first point of a run goes out at once; later ones are only held, each replacing the one
    // before, until another y or Flush writes the held one. Rows 5, 5, 5, 7 leave the first 5, the
    // third 5 and the 7.
    void Add(CPoint p)
    {
        if (m_started && p.y == m_previous.y) {
            m_previous = p;
            ++m_run;
            return;
        }
        Flush();
        m_out.push_back(p);
        m_previous = p;
        m_started = true;
    }
    void Flush()
    {
        if (m_run > 0)
            m_out.push_back(m_previous);
        m_run = 0;
    }

private:
    std::vector<CPoint>& m_out;
    CPoint m_previous;
    int m_run = 0;
    bool m_started = false;
};

std::vector<CPoint> WalkEdge(const std::vector<CPoint>& samples, int clipTop)
{
    std::vector<CPoint> edge;
    RunThinner thinner(edge);
    bool reached = false;
    for (const CPoint& p : samples) {
        // Leading points above clipTop are kept; only a return above it ends the edge. With
        // clipTop 10, rows 4, 12, 20, 8, 15 keep 4, 12 and 20.
        if (reached && p.y < clipTop)
            break;
        reached = reached || p.y >= clipTop;
        thinner.Add(p);
    }
    thinner.Flush();
    return edge;
}

} // namespace

std::vector<double> CCurvePoints::SampleCurrents(const CGraphLayout& layout, double lowestCurrent)
{
    if (!layout.IsDrawable())
        return {};
    int xmin = layout.CurrentToX(lowestCurrent);
    int xmax = layout.CurrentToX(1000000.0);
    std::vector<double> currents;
    currents.reserve(static_cast<size_t>(std::max(0, xmax - xmin + 1)));
    for (int x = xmin; x <= xmax; ++x)
        currents.push_back(layout.XToCurrent(x));
    return currents;
}

std::vector<int> CCurvePoints::SampleColumns(const CGraphLayout& layout, const std::vector<double>& currents,
                                             double ratio)
{
    std::vector<int> columns(currents.size());
    for (size_t i = 0; i < currents.size(); ++i)
        columns[i] = std::max(0, layout.CurrentToX(ratio * currents[i]));
    return columns;
}

std::vector<CPoint> CCurvePoints::SamplePoints(const CGraphLayout& layout, const std::vector<int>& columns,
                                               const std::vector<double>& times)
{
    // CCurveEvaluator yields one time fewer than there are currents, so the shorter list sets the
    // count.
    std::vector<CPoint> points(std::min(columns.size(), times.size()));
    // Definite-time stretches repeat one time over many columns: its row is
    // worked out once.
    double lastTime = 0.0;
    int lastRow = std::max(0, layout.TimeToY(lastTime));
    for (size_t i = 0; i < points.size(); ++i) {
        if (times[i] != lastTime) {
            lastTime = times[i];
            lastRow = std::max(0, layout.TimeToY(lastTime));
        }
        points[i] = CPoint{columns[i], lastRow};
    }
    return points;
}

std::vector<CPoint> CCurvePoints::BuildLine(const std::vector<CPoint>& samples, int clipBottom)
{
    std::vector<CPoint> points;
    RunThinner thinner(points);
    for (const CPoint& p : samples)
        thinner.Add(p);
    thinner.Flush();
    // Searches from the end for the last segment with a point below clipBottom and drops
    // everything after that segment's start. With clipBottom 100, rows 20, 120, 90, 80 become 20,
    // 120.
    for (size_t n = points.size(); n-- > 1;) {
        if (points[n - 1].y > clipBottom || points[n].y > clipBottom) {
            points.resize(n);
            break;
        }
    }
    return points;
}

std::vector<CPoint> CCurvePoints::BuildBand(const std::vector<CPoint>& first, const std::vector<CPoint>& second,
                                            int clipTop)
{
    std::vector<CPoint> polygon = WalkEdge(first, clipTop);
    std::vector<CPoint> back = WalkEdge(second, clipTop);
    // The second edge is added backwards so that the outline goes out along one edge and returns
    // along the other.
    polygon.insert(polygon.end(), back.rbegin(), back.rend());
    return polygon;
}
