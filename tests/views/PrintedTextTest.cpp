#include "library/BreakerDeviceHeader.h"
#include "library/Device.h"
#include "library/Keypad.h"
#include "library/SensorDeviceHeader.h"
#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "study/StudyCombos.h"
#include "testsupport/RecordingPrintTarget.h"
#include "testsupport/TestDevices.h"
#include "views/GraphPrintJob.h"
#include "views/InfoPainter.h"
#include "views/PainterDC.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PrintedText {
    std::string text;
    CRect rect;
    unsigned flags;
    Font font;
};

// Paints for real, so that boxes measured from text come out as on paper,
// and keeps each text it is asked to draw.
class TextCollectingDC : public CPainterDC {
public:
    TextCollectingDC(QPainter& painter, const DeviceCaps& caps) : CPainterDC(painter, caps) {}
    int DrawText(const std::string& text, CRect& rect, unsigned flags) override
    {
        if (!(flags & DT_CALCRECT) && !text.empty())
            texts.push_back({text, rect, flags, GetFont()});
        return CPainterDC::DrawText(text, rect, flags);
    }
    std::vector<PrintedText> texts;
};

// The ink of one text drawn alone in the box, on a sheet with room round it
// for the box Unbounded grows.
CRect InkOf(const PrintedText& t, const DeviceCaps& caps, const CRect& box)
{
    const int roomX = caps.logPixelsX / 2 + 1;
    const int roomY = caps.logPixelsY / 2 + 1;
    QImage sheet(t.rect.Width() + 2 * roomX, t.rect.Height() + 2 * roomY, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.translate(roomX - t.rect.left, roomY - t.rect.top);
    CPainterDC dc(painter, caps);
    dc.SelectFont(t.font);
    CRect drawn = box;
    dc.DrawText(t.text, drawn, t.flags);
    painter.end();
    CRect ink{sheet.width(), sheet.height(), -1, -1};
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (qGray(sheet.pixel(x, y)) < 160)
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
    return {ink.left - roomX + t.rect.left, ink.top - roomY + t.rect.top, ink.right - roomX + t.rect.left,
            ink.bottom - roomY + t.rect.top};
}

// The box grown away from its alignment, so nothing in it is cut. Wrapped
// text of several words keeps its width, which decides its lines; a single
// word is one line in any width.
CRect Unbounded(const PrintedText& t, const DeviceCaps& caps)
{
    CRect r = t.rect;
    const int x = caps.logPixelsX / 2;
    const int y = caps.logPixelsY / 2;
    if (!(t.flags & DT_WORDBREAK) || t.text.find(' ') == std::string::npos) {
        if (t.flags & DT_CENTER) {
            r.left -= x;
            r.right += x;
        } else if (t.flags & DT_RIGHT) {
            r.left -= x;
        } else {
            r.right += x;
        }
    }
    if ((t.flags & DT_SINGLELINE) && (t.flags & DT_VCENTER)) {
        r.top -= y;
        r.bottom += y;
    } else if ((t.flags & DT_SINGLELINE) && (t.flags & DT_BOTTOM)) {
        r.top -= y;
    } else {
        r.bottom += y;
    }
    return r;
}

std::shared_ptr<CDeviceInstance> RelayWithCharAndTms()
{
    auto device = test_devices::MakeDevice("Relay 1", CDevice::kindRelay, true, {});
    auto keypad = std::make_shared<CKeypad>();
    for (const char* caption : {"Char", "TMS"}) {
        CKeypadEntry entry(caption, std::string(caption) + "V", std::string(caption) + "P");
        entry.m_nMask = 0x101;
        keypad->m_entries.push_back(entry);
    }
    device->GetDevice(0)->AddObject(keypad);
    device->BuildVariables();
    return device;
}

// A4's printable area at a resolution, as at 600 dpi, turned for the page.
DeviceCaps SheetCaps(int dpi, bool landscape)
{
    const int across = 4791 * dpi / 600;
    const int down = 6849 * dpi / 600;
    return landscape ? DeviceCaps{dpi, dpi, down, across, true} : DeviceCaps{dpi, dpi, across, down, true};
}

// The texts of one printed page, painted for real on the page's own context.
std::vector<PrintedText> TextsOfPage(CMainDoc& doc, int dpi, int page, bool landscape)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TextCollectingDC measuring(painter, SheetCaps(dpi, false));
    TextCollectingDC dc(painter, SheetCaps(dpi, landscape));
    CRecordingPrintTarget target(SheetCaps(dpi, landscape));
    CGraphPrintJob job(doc, PrintProgramInfo{"Selvane", "1.2.3"});
    job.Prepare(COleDateTime(2026, 12, 31, 9, 5, 7));
    job.Begin(measuring);
    // The diagram's own drawing goes to the target's scaled context; its page
    // context carries the title band and the footer.
    target.StartPage(landscape ? PageOrientation::Landscape : PageOrientation::Portrait);
    job.PrintPage(target, dc, page);
    painter.end();
    return dc.texts;
}

bool Overlap(const CRect& a, const CRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool IsFooter(const PrintedText& t, const DeviceCaps& caps)
{
    return t.rect.bottom == caps.vertRes - 1 && (t.flags & DT_BOTTOM);
}

// Every text of the report, the graph and the diagram pages prints whole and
// within its own column, whatever the printer's resolution: descenders below
// a band a line of the font does not fit, a caption wider than its box; and
// nothing the page draws runs into the footer.
TEST(PrintedText, EveryPagesTextsAreWholeAtEveryResolution)
{
    CStudyCombos combos;
    CMainDoc doc(&combos);
    doc.SetTitle("grading1.sel");
    doc.m_strTitle = "grading1";
    doc.m_strProjectRef = "Pumping station";
    doc.m_items.Add(RelayWithCharAndTms());
    for (int dpi : {72, 150, 300, 600}) {
        for (int page : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << dpi << " dpi, page " << page);
            const bool landscape = page == 2;
            const DeviceCaps caps = SheetCaps(dpi, landscape);
            const std::vector<PrintedText> texts = TextsOfPage(doc, dpi, page, landscape);
            ASSERT_FALSE(texts.empty());
            std::vector<CRect> footers;
            std::vector<CRect> others;
            for (const PrintedText& t : texts) {
                SCOPED_TRACE(t.text);
                const CRect ink = InkOf(t, caps, t.rect);
                EXPECT_EQ(ink, InkOf(t, caps, Unbounded(t, caps)));
                EXPECT_GE(ink.left, std::max(t.rect.left - 1, 0));
                EXPECT_LE(ink.right, std::min(t.rect.right + 1, caps.horzRes - 1));
                EXPECT_LT(ink.bottom, caps.vertRes);
                (IsFooter(t, caps) ? footers : others).push_back(ink);
            }
            EXPECT_EQ(footers.size(), 3u);
            for (const CRect& footer : footers)
                for (const CRect& other : others)
                    EXPECT_FALSE(Overlap(footer, other))
                        << footer.left << "," << footer.top << " against " << other.left << "," << other.top;
        }
    }
}

std::shared_ptr<CDevice> Record(const char* name, int32_t kind)
{
    return std::make_shared<CDevice>("Orvane", kind, "OAB", name, "Air breaker, draw-out", "Quarry pumps", "P-1",
                                     CDevice::usageLv, "Typical gq", CDevice::createdByManufacturer,
                                     COleDateTime(2024, 3, 5, 14, 7, 0), "", 3);
}

// The information sheet draws on screens of any density, and each text of
// its panels is whole there too.
TEST(PrintedText, InformationSheetTextsAreWholeAtEveryResolution)
{
    auto breaker = Record("OAB 16g", CDevice::kindAcb);
    auto header = std::make_shared<CBreakerDeviceHeader>(false, 0.03, 1600.0, 690.0, 4, true, false);
    header->AddCapacity(230.0, 100000.0, 80000.0);
    breaker->AddObject(header);
    auto sensor = Record("OAS 800y", CDevice::kindCurrentTransformer);
    sensor->AddObject(std::make_shared<CSensorDeviceHeader>(false, 800.0, 1.0));
    CDeviceInstance device;
    device.AddDevice(breaker);
    device.AddDevice(sensor);
    for (int dpi : {72, 150, 300, 600}) {
        SCOPED_TRACE(dpi);
        const DeviceCaps caps{dpi, dpi, 1000 * dpi / 96, 800 * dpi / 96, false};
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        TextCollectingDC dc(painter, caps);
        const int lineHeight = CInfoPainter::MeasureLineHeight(dc);
        CInfoPainter(dc, lineHeight).DrawPanels(device, CInfoPainter::Measure(device, lineHeight, caps.horzRes));
        painter.end();
        ASSERT_FALSE(dc.texts.empty());
        for (const PrintedText& t : dc.texts) {
            SCOPED_TRACE(t.text);
            EXPECT_EQ(InkOf(t, caps, t.rect), InkOf(t, caps, Unbounded(t, caps)));
        }
    }
}

} // namespace
