/*
 * Shows the data sheet of the document's selected device in a scrolling pane. Each paint runs
 * OnDraw, which measures the sheet, loads and places the picture, draws the panels and returns the
 * picture and the sheet's extent. paintEvent then draws the picture over the panels and sets the
 * scroll bars from that extent. The line height comes from OnInitialUpdate, which has to run
 * before the first paint.
 */
#include "views/InfoView.h"

#include "framework/Exception.h"
#include "platform/LibraryImage.h"
#include "study/DeviceInstance.h"
#include "study/LibraryPath.h"
#include "study/MainDoc.h"
#include "views/PainterDC.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <ctime>

CInfoView::CInfoView(CMainDoc& doc, std::string libraryFolder, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_strLibraryFolder(std::move(libraryFolder))
{
    // No part of the pane takes the keyboard focus, so clicking or scrolling it leaves the focus
    // where it was.
    for (QWidget* part : {static_cast<QWidget*>(this), viewport(), static_cast<QWidget*>(horizontalScrollBar()),
                          static_cast<QWidget*>(verticalScrollBar())})
        part->setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    m_doc.AddView(this);
    OnInitialUpdate();
}

CInfoView::~CInfoView()
{
    m_doc.RemoveView(this);
}

void CInfoView::OnInitialUpdate()
{
    // No paint is under way yet, so a one-pixel image stands in as the surface to measure text on,
    // at the widget's own resolution.
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    CPainterDC dc(painter, DeviceCaps{logicalDpiX(), logicalDpiY(), 1, 1, false});
    m_nLineHeight = CInfoPainter::MeasureLineHeight(dc);
    SetScrollSizes(1, 1);
}

void CInfoView::OnUpdate(CDocument&, View*, intptr_t, CObject*)
{
    // The hint is ignored: the next paint fetches the selected device again and lays the sheet out
    // anew.
    viewport()->update();
}

QImage CInfoView::LoadDeviceImage(const std::string& path)
{
    return CLibraryImage::Read(path, QSize(kLargestPictureSide, kLargestPictureSide));
}

// Pictures are named by records that travel inside study files, so only a
// file in the manufacturer's "Image" folder of the library is read. A paint
// comes often, so the picture is read once and again only when its file
// changes.
QImage CInfoView::LoadPicture(const InfoSheetLayout& layout)
{
    if (layout.pictureFile.empty())
        return {};
    std::string path;
    try {
        path = ResolveManufacturerPath(m_strLibraryFolder, layout.pictureManufacturer, "Image", layout.pictureFile);
    } catch (const CException&) {
        // A name that cannot be resolved only costs the picture; the panels are still drawn.
        return {};
    }
    // Taken before the file is read, so a change during the read shows up as a different stamp at
    // the next paint.
    std::optional<CFileStamp> stamp = CFileStamp::OfPath(path);
    if (path != m_strPicturePath || !m_pictureStamp || stamp != m_pictureStamp) {
        m_strPicturePath = path;
        // A stamp that is not settled yet is dropped, which makes the next paint read the file
        // again. With a settled stamp the result is kept, even a null image.
        m_pictureStamp = stamp && stamp->IsSettled(std::time(nullptr)) ? stamp : std::nullopt;
        m_picture = LoadDeviceImage(path);
    }
    return m_picture;
}

InfoSheet CInfoView::OnDraw(CDC& dc, int clientWidth, int clientHeight)
{
    InfoSheet sheet;
    std::shared_ptr<CDeviceInstance> device = m_doc.GetSelectedDevice();
    if (!device)
        return sheet;
    InfoSheetLayout layout = CInfoPainter::Measure(*device, m_nLineHeight, clientWidth);
    layout.visibleTop = verticalScrollBar()->value();
    // The sum is made in 64 bits before it is brought back to an int.
    layout.visibleBottom = CRect::Saturated(int64_t{layout.visibleTop} + clientHeight);
    m_nPanelCount = layout.panelCount;
    m_nPanelWidth = layout.panelWidth;
    sheet.picture = LoadPicture(layout);
    if (!sheet.picture.isNull()) {
        CInfoPainter::PlacePicture(layout, clientWidth, clientHeight, sheet.picture.width(), sheet.picture.height());
        sheet.pictureRect = layout.pictureRect;
    }
    CInfoPainter(dc, m_nLineHeight).DrawPanels(*device, layout);
    sheet.scrollWidth = layout.width;
    // Asked only after PlacePicture, so that the extent includes the picture.
    sheet.scrollHeight = layout.ScrollHeight();
    return sheet;
}

void CInfoView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // From here on drawing uses sheet coordinates, the same ones visibleTop is given in.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    int width = viewport()->width();
    int height = viewport()->height();
    CPainterDC dc(painter, DeviceCaps{logicalDpiX(), logicalDpiY(), width, height, false});
    InfoSheet sheet = OnDraw(dc, width, height);
    if (!sheet.picture.isNull() && !sheet.pictureRect.IsEmpty()) {
        const CRect& r = sheet.pictureRect;
        painter.drawImage(QRect(r.left, r.top, r.Width(), r.Height()), sheet.picture);
    }
    painter.end();
    // The bars change only after the paint, as a change may ask for another.
    SetScrollSizes(sheet.scrollWidth, sheet.scrollHeight);
}

// The platform's default steps: a tenth of the extent a page, a tenth of a page a line.
void CInfoView::SetScrollSizes(int width, int height)
{
    // An extent of 1500 with 600 shown gives a page of 150, a line of 15 and a range of 0 to 900.
    // A sheet that fits gets the range 0 to 0, and Qt pulls the bar's value back into a range that
    // shrinks.
    auto apply = [](QScrollBar* bar, int extent, int shown) {
        int page = std::max(extent / 10, 1);
        bar->setPageStep(page);
        bar->setSingleStep(std::max(page / 10, 1));
        bar->setRange(0, std::max(0, extent - shown));
    };
    apply(horizontalScrollBar(), width, viewport()->width());
    apply(verticalScrollBar(), height, viewport()->height());
}
