#include "testsupport/RecordingDC.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

DrawnPrimitive& CRecordingDC::Record(DrawnPrimitive::Kind kind)
{
    DrawnPrimitive& p = m_primitives.emplace_back();
    p.kind = kind;
    p.pen = GetPen();
    p.brush = GetBrush();
    p.font = GetFont();
    p.colour = GetTextColor();
    p.clip = m_clip;
    return p;
}

void CRecordingDC::Line(CPoint from, CPoint to)
{
    Record(DrawnPrimitive::Kind::Line).points = {from, to};
}

void CRecordingDC::Polyline(const std::vector<CPoint>& points)
{
    Record(DrawnPrimitive::Kind::Polyline).points = points;
}

void CRecordingDC::Polygon(const std::vector<CPoint>& points)
{
    Record(DrawnPrimitive::Kind::Polygon).points = points;
}

void CRecordingDC::Rectangle(const CRect& rect)
{
    Record(DrawnPrimitive::Kind::Rectangle).rect = rect;
}

void CRecordingDC::Ellipse(const CRect& rect)
{
    Record(DrawnPrimitive::Kind::Ellipse).rect = rect;
}

void CRecordingDC::FillRect(const CRect& rect, Colour colour)
{
    DrawnPrimitive& p = Record(DrawnPrimitive::Kind::FillRect);
    p.rect = rect;
    p.colour = colour;
}

int CRecordingDC::FontPixelSize() const
{
    return static_cast<int>(std::lround(std::abs(GetFont().tenthsOfPoint) * GetCaps().logPixelsY / 720.0));
}

std::vector<std::string> CRecordingDC::LayoutLines(const std::string& text, int width, unsigned flags) const
{
    if (flags & DT_SINGLELINE)
        return {text};
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!(flags & DT_WORDBREAK)) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            size_t pos = 0;
            while (pos <= paragraph.size()) {
                size_t space = paragraph.find(' ', pos);
                std::string word = paragraph.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
                std::string candidate = line.empty() ? word : line + " " + word;
                if (!line.empty() && static_cast<int>(candidate.size()) * CharWidth() > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (space == std::string::npos)
                    break;
                pos = space + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

int CRecordingDC::DrawText(const std::string& text, CRect& rect, unsigned flags)
{
    std::vector<std::string> lines = LayoutLines(text, rect.Width(), flags);
    int height = static_cast<int>(lines.size()) * LineHeight();
    if (flags & DT_CALCRECT) {
        size_t longest = 0;
        for (const std::string& line : lines)
            longest = std::max(longest, line.size());
        rect.right = rect.left + static_cast<int>(longest) * CharWidth();
        rect.bottom = rect.top + height;
        return height;
    }
    DrawnPrimitive& p = Record(DrawnPrimitive::Kind::Text);
    p.rect = rect;
    p.text = text;
    p.flags = flags;
    return height;
}

std::vector<DrawnPrimitive> CRecordingDC::OfKind(DrawnPrimitive::Kind kind) const
{
    std::vector<DrawnPrimitive> result;
    std::copy_if(m_primitives.begin(), m_primitives.end(), std::back_inserter(result),
                 [kind](const DrawnPrimitive& p) { return p.kind == kind; });
    return result;
}

std::vector<std::string> CRecordingDC::Texts() const
{
    std::vector<std::string> texts;
    for (const DrawnPrimitive& p : OfKind(DrawnPrimitive::Kind::Text))
        texts.push_back(p.text);
    return texts;
}
