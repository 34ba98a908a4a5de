/*
 * Picks the symbol for a network item by its run-time type and draws it as lines, boxes and
 * circles through a small helper that shifts cell coordinates to the cell's origin. Draw sets up
 * brush and font, hands the helper to the drawing function of the item's type and then puts the
 * device context back as it was. Devices need a second choice, made by SymbolOf from the records
 * they hold. Leads that meet a neighbouring row run at x = 7 to the cell's edge at y = 0 or y =
 * 34, so moving one breaks the joined line.
 */
#include "views/ItemSymbols.h"

#include "library/BreakerDeviceHeader.h"
#include "library/Device.h"
#include "study/BusbarCFInstance.h"
#include "study/BusbarEFInstance.h"
#include "study/BusbarInstance.h"
#include "study/BusbarTOInstance.h"
#include "study/CableInstance.h"
#include "study/DBInstance.h"
#include "study/DeviceInstance.h"
#include "study/GeneratorInstance.h"
#include "study/LoadInstance.h"
#include "study/MSBInstance.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "study/TransformerInstance.h"

#include <algorithm>

namespace {

// Draws in cell coordinates with black pens of one to three pixels.
class Cell {
public:
    Cell(CDC& dc, CPoint origin) : m_dc(dc), m_origin(origin) {}

    void Line(int x1, int y1, int x2, int y2, int width = 1)
    {
        Width(width);
        m_dc.MoveTo(At(x1, y1));
        m_dc.LineTo(At(x2, y2));
    }
    void Path(std::initializer_list<CPoint> points, int width = 1)
    {
        Width(width);
        std::vector<CPoint> moved;
        for (CPoint p : points)
            moved.push_back(At(p.x, p.y));
        m_dc.Polyline(moved);
    }
    void Box(int l, int t, int r, int b, int width = 1)
    {
        Width(width);
        m_dc.Rectangle(CRect{m_origin.x + l, m_origin.y + t, m_origin.x + r, m_origin.y + b});
    }
    void Circle(int l, int t, int r, int b)
    {
        Width(1);
        m_dc.Ellipse(CRect{m_origin.x + l, m_origin.y + t, m_origin.x + r, m_origin.y + b});
    }
    // The brush is put back at once, so a box or circle drawn after the triangle is not filled
    // black. The pen stays selected, as with the other shapes.
    void FilledTriangle(CPoint a, CPoint b, CPoint c)
    {
        Width(1);
        Brush previous = m_dc.SelectBrush(Brush{false, kBlack});
        m_dc.Polygon({At(a.x, a.y), At(b.x, b.y), At(c.x, c.y)});
        m_dc.SelectBrush(previous);
    }
    void Text(const char* text, int l, int t, int r, int b)
    {
        CRect box{m_origin.x + l, m_origin.y + t, m_origin.x + r, m_origin.y + b};
        m_dc.DrawText(text, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

private:
    CPoint At(int x, int y) const { return CPoint{m_origin.x + x, m_origin.y + y}; }
    // Each shape except Text selects its pen here first, so no width carries over from one shape
    // to the next. The pen is not restored here; CItemSymbols::Draw does that once for the whole
    // symbol.
    void Width(int width) { m_dc.SelectPen(Pen{PenStyle::Solid, width, kBlack, false, true}); }

    CDC& m_dc;
    CPoint m_origin;
};

// The lead down to the fixed contact, with the isolation cross above it.
void DrawFixedContact(Cell& c, bool isolation)
{
    c.Line(7, 0, 7, 14);
    c.Line(4, 14, 10, 14);
    if (isolation) {
        c.Line(4, 4, 10, 10);
        c.Line(10, 4, 4, 10);
    }
}

void DrawBreaker(Cell& c, bool isolation)
{
    DrawFixedContact(c, isolation);
    // The blade starts at (13, 15), beside the contact bar that ends at x = 10, so the contact is
    // seen open; it then meets the lower lead at (7, 24).
    c.Path({{13, 15}, {7, 24}, {7, 34}});
}

void DrawRelay(Cell& c, bool isolation)
{
    DrawFixedContact(c, isolation);
    c.Path({{7, 34}, {7, 24}, {13, 15}});
    c.Circle(4, 26, 10, 30);
    c.Box(14, 26, 18, 30);
    c.Line(10, 28, 14, 28);
    // Two dashes, from y = 25 to 23 and from 21 to 19; the loop ends when y reaches 17.
    for (int y = 25; y > 17; y -= 4) // the broken operating link up to the blade
        c.Line(16, y, 16, y - 2);
}

void DrawDevice(Cell& c, const CDeviceInstance& device)
{
    // A device without a breaker header is drawn without the isolation cross. The fuse symbol has
    // no cross in either case.
    auto header = device.FindBreakerHeader();
    bool isolation = header && header->m_bIsolation;
    switch (CItemSymbols::SymbolOf(device)) {
    case CItemSymbols::DeviceSymbol::Fuse:
        c.Line(7, 0, 7, 34);
        c.Box(4, 7, 10, 27);
        break;
    case CItemSymbols::DeviceSymbol::Relay: DrawRelay(c, isolation); break;
    case CItemSymbols::DeviceSymbol::Breaker: DrawBreaker(c, isolation); break;
    }
}

void DrawCable(Cell& c, const CCableInstance& cable)
{
    c.Line(7, 0, 7, 34);
    // One slanted tick for each phase, 3 pixels apart: three phases start at y = 12, 15 and 18 on
    // the left. The clamp draws no ticks for a negative count and at most four for a large one.
    for (int k = 0; k < std::clamp(cable.m_nPhases, 0, 4); ++k)
        c.Path({{4, 12 + 3 * k}, {7, 11 + 3 * k}, {10, 10 + 3 * k}});
}

// There is no lead above the circle, so a source does not join to a row above it. Motor and load
// are the reverse: they have a lead above and none below.
void DrawSource(Cell& c)
{
    c.Circle(0, 13, 15, 28);
    c.Path({{3, 21}, {4, 19}, {5, 18}, {6, 19}, {7, 21}, {8, 23}, {9, 24}, {10, 23}, {11, 21}});
    c.Line(7, 28, 7, 34);
}

void DrawGenerator(Cell& c)
{
    c.Path({{7, 0}, {7, 4}, {3, 4}, {3, 9}});
    c.Circle(0, 9, 15, 24);
    c.Text("G", 0, 9, 15, 24);
    c.Path({{3, 24}, {3, 29}, {7, 29}, {7, 34}});
}

void DrawTransformer(Cell& c)
{
    c.Line(7, 0, 7, 6);
    c.Circle(0, 6, 15, 21);
    c.Circle(0, 13, 15, 28);
    c.Line(7, 28, 7, 34);
}

void DrawMotor(Cell& c)
{
    c.Line(7, 0, 7, 9);
    c.Circle(0, 9, 15, 24);
    c.Path({{5, 20}, {5, 14}, {7, 17}, {9, 14}, {9, 20}});
}

void DrawLoad(Cell& c)
{
    c.Line(7, 0, 7, 12);
    c.Box(1, 12, 13, 24, 2);
    c.Line(7, 14, 7, 21);
    c.FilledTriangle({4, 19}, {10, 19}, {7, 22});
}

void DrawBoxedBusbar(Cell& c, bool teeOff, bool thickBelow)
{
    if (teeOff) {
        c.Line(7, 0, 7, 9);
        c.Line(7, 4, 12, 4);
    } else {
        c.Line(7, 0, 7, 9);
        c.FilledTriangle({5, 5}, {9, 5}, {7, 9});
    }
    c.Box(0, 9, 14, 23, 2);
    // The thick lead has the same 3-pixel width as the plain busbar's line, so the two run on as
    // one bar across the row border.
    c.Line(7, 23, 7, 34, thickBelow ? 3 : 1);
}

} // namespace

CItemSymbols::DeviceSymbol CItemSymbols::SymbolOf(const CDeviceInstance& device)
{
    // The relay test comes first, so a relay that also holds a record with a breaker header is
    // still drawn as a relay.
    if (device.IsRelay())
        return DeviceSymbol::Relay;
    for (const CObArray::Element& element : device.m_Devices) {
        auto record = std::dynamic_pointer_cast<CDevice>(element);
        // The first record with a breaker header decides between fuse and breaker; later ones are
        // not looked at. Null elements and other kinds of object fail the cast and are skipped. If
        // none qualifies, as with an empty array, the device is drawn as a breaker.
        if (record && record->FindObject<CBreakerDeviceHeader>())
            return record->m_nKind == CDevice::kindFuse ? DeviceSymbol::Fuse : DeviceSymbol::Breaker;
    }
    return DeviceSymbol::Breaker;
}

void CItemSymbols::Draw(CDC& dc, CPoint origin, const CObject& item, const CObject* next)
{
    // The pen is only read here, because the shapes select their own; it must be saved before the
    // first of them draws.
    Pen previousPen = dc.GetPen();
    Brush previousBrush = dc.SelectBrush(Brush{true, kWhite});
    Font previousFont = dc.SelectFont(BoldFont(75));
    Cell c(dc, origin);
    // The first type that matches wins, so a class derived from another in this chain would have
    // to be tested before its base. An item of no listed type leaves the cell blank.
    if (auto device = dynamic_cast<const CDeviceInstance*>(&item))
        DrawDevice(c, *device);
    else if (auto cable = dynamic_cast<const CCableInstance*>(&item))
        DrawCable(c, *cable);
    else if (dynamic_cast<const CDBInstance*>(&item)) {
        c.Line(7, 0, 7, 14);
        c.Box(0, 14, 14, 20);
        // Fills the lower right half of the box, below the diagonal from its top right to its
        // bottom left corner.
        c.FilledTriangle({14, 14}, {14, 20}, {0, 20});
        c.Line(7, 20, 7, 34);
    } else if (dynamic_cast<const CMSBInstance*>(&item)) {
        c.Line(7, 0, 7, 34);
        c.Line(0, 17, 14, 17, 3);
    } else if (dynamic_cast<const CBusbarInstance*>(&item))
        c.Line(7, 0, 7, 34, 3);
    else if (dynamic_cast<const CBusbarEFInstance*>(&item) || dynamic_cast<const CBusbarCFInstance*>(&item))
        DrawBoxedBusbar(c, false, true);
    else if (dynamic_cast<const CBusbarTOInstance*>(&item))
        DrawBoxedBusbar(c, true, next && dynamic_cast<const CBusbarInstance*>(next));
    else if (dynamic_cast<const CGeneratorInstance*>(&item))
        DrawGenerator(c);
    else if (dynamic_cast<const CSourceInstance*>(&item))
        DrawSource(c);
    else if (dynamic_cast<const CTransformerInstance*>(&item))
        DrawTransformer(c);
    else if (dynamic_cast<const CMotorInstance*>(&item))
        DrawMotor(c);
    else if (dynamic_cast<const CLoadInstance*>(&item))
        DrawLoad(c);
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
    dc.SelectFont(previousFont);
}
