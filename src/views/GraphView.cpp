#include "views/GraphView.h"

#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "views/FormulaFailureCapture.h"
#include "views/GraphAnnotations.h"
#include "views/PainterDC.h"

#include <QCursor>
#include <QPixmap>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

CGraphView::CGraphView(CMainDoc& doc, QWidget* parent) : QAbstractScrollArea(parent), m_doc(doc)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    m_doc.AddView(this);
}

CGraphView::~CGraphView()
{
    m_doc.RemoveView(this);
}

void CGraphView::OnUpdate(CDocument&, View*, intptr_t, CObject*)
{
    viewport()->update();
}

GraphPaintResult CGraphView::DrawGraph(CDC& dc)
{
    GraphPaintOptions options;
    options.modal = m_bModal;
    options.activeFrame = m_isActiveFrame && m_isActiveFrame();
    options.editingSetting = m_isEditingSetting && m_isEditingSetting();
    options.now = COleDateTime::GetCurrentTime();
    return CGraphPainter(m_doc, m_state).DrawGraph(dc, options);
}

void CGraphView::paintEvent(QPaintEvent*)
{
    if (m_bPrinting)
        return;
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    DeviceCaps caps{logicalDpiX(), logicalDpiY(), viewport()->width(), viewport()->height(), false};
    CPainterDC dc(painter, caps);
    CFormulaFailureCapture capture;
    GraphPaintResult result = DrawGraph(dc);
    painter.end();
    UpdateScrollBar();
    if (result.failedItem >= 0) {
        auto device = std::dynamic_pointer_cast<CDeviceInstance>(m_doc.m_items.GetAt(result.failedItem));
        std::optional<FormulaFailure> failure = capture.Last();
        QTimer::singleShot(0, this, [this, device, failure] { RemoveFailedDevice(device, failure); });
        return;
    }
    UpdateCursorReadout(viewport()->mapFromGlobal(QCursor::pos()));
    UpdateDragCursor();
}

void CGraphView::SetDragRows(int dragRow, int dropRow)
{
    bool markMoved = dropRow != m_state.dropRow || dragRow != m_state.dragRow;
    m_state.dragRow = dragRow;
    m_state.dropRow = dropRow;
    UpdateDragCursor();
    if (markMoved)
        viewport()->update();
}

void CGraphView::UpdateDragCursor()
{
    if (m_state.dragRow < 0) {
        viewport()->unsetCursor();
        return;
    }
    // The pictures' hot spot is the arrow's tip.
    static const QCursor allowed(QPixmap(":/graph/342.png"), 0, 0);
    static const QCursor refused(QPixmap(":/graph/343.png"), 0, 0);
    viewport()->setCursor(m_state.dropRow >= 0 ? allowed : refused);
}

void CGraphView::RemoveFailedDevice(std::shared_ptr<CDeviceInstance> device, std::optional<FormulaFailure> failure)
{
    if (failure)
        ReportFormulaFailure(*failure);
    clearFocus();
    m_doc.m_nSelected = -1;
    for (size_t i = 0; i < m_doc.m_items.GetSize(); ++i) {
        if (m_doc.m_items.GetAt(i) == device) {
            m_doc.DeleteItem(static_cast<int>(i));
            break;
        }
    }
    viewport()->update();
}

void CGraphView::UpdateScrollBar()
{
    const CGraphLayout& l = m_state.layout;
    int rows = static_cast<int>(m_doc.m_items.GetSize()) + 5;
    int page = static_cast<int>(l.m_nTimeDecades * l.m_dDecadeHeight) / CGraphPainter::kRowHeight *
               CGraphPainter::kRowHeight;
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(CGraphPainter::kRowHeight);
    bar->setPageStep(std::max(page, CGraphPainter::kRowHeight));
    bar->setRange(0, std::max(0, rows * CGraphPainter::kRowHeight - viewport()->height()));
    if (rows * CGraphPainter::kRowHeight <= l.m_nViewHeight)
        bar->setValue(0);
}

void CGraphView::scrollContentsBy(int, int)
{
    m_state.firstRow = verticalScrollBar()->value() / CGraphPainter::kRowHeight;
    viewport()->update();
}

void CGraphView::UpdateCursorReadout(QPoint p)
{
    std::optional<std::string> text = CGraphAnnotations::CursorReadout(m_state.layout, {p.x(), p.y()}, m_bCursorInPlot);
    if (text && m_readoutSink)
        m_readoutSink(*text);
}
