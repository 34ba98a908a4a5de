/*
 * Prints a small study through Qt's own paint devices and checks what comes out: page sizes in the
 * PDF, pixels on the preview sheets, failure reports and the choices handed to the print query. A
 * shared fixture builds a study that fills four pages, and its helper sends it through the print
 * command into an in-memory PDF. Page order matters, because the tests index the result as report,
 * graph, diagram, diagram. The last group leaves the command out and drives the print targets
 * directly, checking resolution, orientation and unit scaling.
 */
#include "formula/FormulaReporter.h"
#include "study/CableInstance.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "testsupport/TestDevices.h"
#include "views/GraphPrintCommand.h"
#include "views/GraphView.h"
#include "views/PainterPrintTarget.h"
#include "views/PreviewPage.h"
#include "views/PrintPreviewDlg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using test_devices::MakeDevice;

// The page sizes of a PDF, in points, in page order.
std::vector<std::pair<int, int>> MediaBoxes(const QByteArray& pdf)
{
    std::vector<std::pair<int, int>> boxes;
    // The boxes are matched as plain text, so this relies on uncompressed page dictionaries and on
    // boxes that start at 0 0. Latin-1 maps each byte to one character, so binary streams in the
    // file do not upset the conversion.
    QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        auto match = it.next();
        // Rounded because A4 is not a whole number of points: 595.28 by 841.89 becomes 595 by 842.
        boxes.emplace_back(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()));
    }
    return boxes;
}

// The study holds 42 items: a source, a breaker and forty cables. A diagram page takes 36, so the
// diagram needs two pages, with 36 items and then 6.
class PrintCommand : public testing::Test {
protected:
    PrintCommand() : doc(&combos)
    {
        auto source = std::make_shared<CSourceInstance>();
        source->m_dVoltage = 400.0;
        doc.m_items.Add(source);
        doc.m_items.Add(MakeDevice("B1", CDevice::kindMccb, true, {{"T", "100/I", true}}));
        for (int i = 0; i < 40; ++i)
            doc.m_items.Add(std::make_shared<CCableInstance>());
        doc.SetTitle("Study.sel");
    }

    QByteArray PrintToPdf(CGraphView* view = nullptr)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The writer has its own block so that it is destroyed, and the PDF complete, before
            // the buffer is read.
            QPdfWriter pdf(&buffer);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setResolution(300);
            EXPECT_TRUE(CGraphPrintCommand(doc, view, PrintProgramInfo{"Selvane", "1.0"}).PrintOn(pdf, true));
        }
        return buffer.data();
    }

    // Declared before doc, which is built with its address; members are destroyed in reverse
    // order, so it also outlives doc.
    CStudyCombos combos;
    CMainDoc doc;
};

TEST_F(PrintCommand, PdfHasTheGraphPageInLandscapeBetweenPortraitPages)
{
    auto boxes = MediaBoxes(PrintToPdf());
    // One report page, the graph, two diagram pages of 42 items.
    ASSERT_EQ(boxes.size(), 4u);
    std::pair<int, int> portrait{595, 842};
    std::pair<int, int> landscape{842, 595};
    EXPECT_EQ(boxes[0], portrait);
    EXPECT_EQ(boxes[1], landscape);
    EXPECT_EQ(boxes[2], portrait);
    EXPECT_EQ(boxes[3], portrait);
}

// A preview page's sheet, with the printable area the printer leaves on it.
class RenderedPage {
public:
    explicit RenderedPage(const CPreviewPrintTarget::Page& page) : m_image(page.sheet)
    {
        const QRect paper = page.layout.fullRectPixels(page.resolution);
        const QRect printable = page.layout.paintRectPixels(page.resolution);
        // The layout counts in printer pixels and the sheet in its own. With paper 1240 pixels
        // wide on a sheet of 620 the scale is 0.5, and a printable left edge at 40 moves to 20.
        const double scale = static_cast<double>(m_image.width()) / paper.width();
        m_printable = QRect(QPoint(int(printable.left() * scale), int(printable.top() * scale)),
                            QPoint(int(printable.right() * scale), int(printable.bottom() * scale)));
    }

    // Whether anything is drawn in the part of the printable area given as
    // fractions of its width and height.
    bool InkedWithin(double left, double top, double right, double bottom) const
    {
        // A QRect made from two points includes both corners, hence the - 1. For a printable area
        // 600 wide starting at 20, the fractions 0.9 to 1.0 cover x from 560 to 619.
        const QRect area(QPoint(m_printable.left() + int(left * m_printable.width()),
                                m_printable.top() + int(top * m_printable.height())),
                         QPoint(m_printable.left() + int(right * m_printable.width()) - 1,
                                m_printable.top() + int(bottom * m_printable.height()) - 1));
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (m_image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    }

private:
    QRect m_printable;
    QImage m_image;
};

TEST_F(PrintCommand, PreviewShowsThePagesThePrinterPrints)
{
    CGraphView view(doc);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(150);
    CGraphPrintCommand command(doc, &view, PrintProgramInfo{"Selvane", "1.0"});
    CGraphPrintCommand::PreviewPages pages = command.Preview(printer);

    printer.setOutputFileName(folder.filePath("out.pdf"));
    ASSERT_TRUE(command.PrintOn(printer, true));
    QFile printed(folder.filePath("out.pdf"));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const auto boxes = MediaBoxes(printed.readAll());
    ASSERT_EQ(pages.size(), boxes.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Asked for in points and rounded as MediaBoxes does, so the comparison does not depend on
        // the printer's resolution.
        const QSizeF points = pages[i]->layout.fullRect(QPageLayout::Point).size();
        EXPECT_EQ(std::make_pair(qRound(points.width()), qRound(points.height())), boxes[i]);
        EXPECT_TRUE(RenderedPage(*pages[i]).InkedWithin(0.0, 0.9, 1.0, 1.0)) << "the footer at the bottom";
    }
    // The graph is laid out across its landscape sheet: the plot reaches the
    // right-hand side, where 1 MA is.
    EXPECT_TRUE(RenderedPage(*pages[1]).InkedWithin(0.9, 0.0, 1.0, 1.0));
    // Once the job is over the view paints again.
    EXPECT_FALSE(view.grab().toImage().isNull());
}

TEST_F(PrintCommand, ThePreviewsSheetsHaveTheirPagesShapesAtOneScale)
{
    QPrinter printer(QPrinter::HighResolution);
    CPrintPreviewDlg preview(CGraphPrintCommand(doc, nullptr, PrintProgramInfo{"Selvane", "1.0"}).Preview(printer));
    const std::vector<CPreviewPage*>& sheets = preview.PageWidgets();
    ASSERT_EQ(sheets.size(), 4u);
    // The graph's sheet is a portrait sheet turned on its side, so its long edge is its width.
    // Scaling each page to a common width would break this equality.
    EXPECT_EQ(sheets[1]->size(), sheets[0]->size().transposed());
    EXPECT_EQ(sheets[1]->width(), CPrintPreviewDlg::kSheetLength);
    for (const CPreviewPage* sheet : {sheets[0], sheets[2], sheets[3]})
        EXPECT_EQ(sheet->size(), sheets[0]->size());
    const QImage graph = sheets[1]->grab().toImage();

    // A pixel of 0 would be fully transparent, meaning nothing was painted there. A blank white
    // sheet passes this check, so the middle row is then searched for a pixel that is not white.
    EXPECT_NE(graph.pixel(graph.width() / 2, graph.height() / 2), 0u);
    bool inked = false;
    for (int x = 0; x < graph.width() && !inked; ++x)
        inked = graph.pixel(x, graph.height() / 2) != qRgb(255, 255, 255);
    EXPECT_TRUE(inked) << "the sheet shows its page";
}

// The device fails in both jobs, yet one report is expected. Reporting and removal wait for the
// event loop, so the study keeps its items while pages are being drawn.
TEST_F(PrintCommand, FailingDeviceIsReportedOnceAndRemovedAfterTheJob)
{
    doc.m_items.InsertAt(1, MakeDevice("Bad", CDevice::kindMccb, true, {{"T", "FOO(1)", true}}));
    std::vector<FormulaFailure> shown;
    FormulaReporter previous = SetFormulaReporter([&shown](const FormulaFailure& f) { shown.push_back(f); });
    {
        CGraphView view(doc);
        // Twice before the event loop runs, as the preview renders its pages.
        PrintToPdf(&view);
        PrintToPdf(&view);
        EXPECT_TRUE(shown.empty()); // nothing is shown while the job runs
        EXPECT_GE(doc.FindDevice("Bad"), 0);
        QCoreApplication::processEvents();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].label, "Bad/Family");
        EXPECT_EQ(doc.FindDevice("Bad"), -1);
        EXPECT_GE(doc.FindDevice("B1"), 0);
    }
    SetFormulaReporter(previous);
}

TEST_F(PrintCommand, PrintDialogChoosesThePages)
{
    QTemporaryDir folder;
    QString path = folder.filePath("out.pdf");
    int offered = 0;
    auto previous = CGraphPrintCommand::SetPrinterQuery([&](QPrinter& printer, int pages, const QString&, QWidget*) {
        offered = pages;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setResolution(150);
        printer.setPrintRange(QPrinter::PageRange);
        // Pages count from 1, so 2 to 2 is the graph alone. The number offered to the query is
        // still that of the full job.
        printer.setFromTo(2, 2);
        return true;
    });
    CGraphPrintCommand command(doc, nullptr, PrintProgramInfo{"Selvane", "1.0"});
    EXPECT_TRUE(command.Run(CGraphPrintCommand::Kind::print, nullptr));
    EXPECT_EQ(offered, 4);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto boxes = MediaBoxes(file.readAll());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GT(boxes[0].first, boxes[0].second); // the graph, in landscape

    // Printed to a file, the study keeps its name; the job carries it too.
    doc.SetPathName(folder.filePath("Mill feeder.svs").toStdString());
    QString offeredFile;
    QString jobName;
    // Notes what it is offered and answers false, which makes Run return false. The query this
    // call replaces is the first lambda, so previous still holds the one from before the test.
    CGraphPrintCommand::SetPrinterQuery([&](QPrinter& printer, int, const QString& outputFile, QWidget*) {
        offeredFile = outputFile;
        jobName = printer.docName();
        return false;
    });
    EXPECT_FALSE(command.Run(CGraphPrintCommand::Kind::print, nullptr));
    EXPECT_EQ(offeredFile, folder.filePath("Mill feeder.pdf"));
    EXPECT_EQ(jobName, "Mill feeder");
    CGraphPrintCommand::SetPrinterQuery(previous);
}

TEST(PrintColour, GreyScalePrintersAreMonochrome)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setColorMode(QPrinter::Color);
    EXPECT_TRUE(CGraphPrintCommand::IsColour(printer));
    printer.setColorMode(QPrinter::GrayScale);
    EXPECT_FALSE(CGraphPrintCommand::IsColour(printer));
}

} // namespace

namespace {

// An A4 PDF at 300 dpi written into memory.
struct A4Pdf {
    A4Pdf()
    {
        buffer.open(QIODevice::WriteOnly);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
    }
    QBuffer buffer;
    // Declared after buffer, whose address it takes, so it is also destroyed first.
    QPdfWriter writer{&buffer};
};

// The preview draws a page smaller than it prints; its device contexts still
// count in the printer's pixels, so fonts and pens keep their printed sizes.
TEST(PreviewPrintTarget, ThePagesUnitsAreThePrintersPixels)
{
    QPrinter printer(QPrinter::HighResolution);
    CPreviewPrintTarget target(printer, true, 800, 1.0);
    CDC* page = target.StartPage(PageOrientation::Landscape);
    ASSERT_NE(page, nullptr);
    EXPECT_DOUBLE_EQ(page->DeviceUnitsPerUnit(), 1.0);
    // The printer's width is read after StartPage has turned the page, so both sides describe the
    // landscape sheet.
    EXPECT_EQ(page->GetCaps().horzRes, printer.width());
    // A tolerance is needed because a scaled unit is stretched to fit the page a whole number of
    // times.
    EXPECT_NEAR(target.ScaledDC(12).DeviceUnitsPerUnit(), 12.0, 0.1);
    target.Finish();
    ASSERT_EQ(target.Pages().size(), 1u);
    EXPECT_EQ(target.Pages()[0]->sheet.width(), 800);
}

TEST(PainterPrintTarget, EachPageTakesTheSizeOfItsOrientation)
{
    A4Pdf pdf;
    CPainterPrintTarget target(pdf.writer, true);
    DeviceCaps measured = target.MeasuringDC().GetCaps();
    EXPECT_EQ(measured.logPixelsY, 300);
    EXPECT_LT(measured.horzRes, measured.vertRes);
    CDC* portrait = target.StartPage(PageOrientation::Portrait);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->GetCaps().horzRes, measured.horzRes);
    CDC* landscape = target.StartPage(PageOrientation::Landscape);
    ASSERT_NE(landscape, nullptr);
    // Turning the page swaps the two lengths: an area of 2400 by 3400 in portrait becomes 3400 by
    // 2400.
    EXPECT_EQ(landscape->GetCaps().horzRes, measured.vertRes);
    EXPECT_EQ(landscape->GetCaps().vertRes, measured.horzRes);
    EXPECT_TRUE(landscape->IsPrinting());
    target.Finish();
}

// The diagram's units fit the page a whole number of times across and down,
// so a unit is a little more than its nominal pixels where the page is not
// a multiple of it.
TEST(PainterPrintTarget, ScaledUnitsFitThePageAWholeNumberOfTimes)
{
    A4Pdf pdf;
    CPainterPrintTarget target(pdf.writer, true);
    CDC* page = target.StartPage(PageOrientation::Portrait);
    ASSERT_NE(page, nullptr);
    const int width = page->GetCaps().horzRes;
    // Looks for a unit that does not divide the width, since with an exact fit the scale would
    // equal the unit and the stretching would not show. For a width of 2400, 9 leaves 6 over and
    // is kept.
    int unit = 9;
    while (width % unit == 0)
        ++unit;
    const CDC& scaled = target.ScaledDC(unit);
    // The inner division drops the remainder: 2400 / 9 gives 266 units, and 2400 / 266 is about
    // 9.02 pixels each.
    EXPECT_DOUBLE_EQ(scaled.DeviceUnitsPerUnit(), static_cast<double>(width) / (width / unit));
    target.Finish();
}

} // namespace
