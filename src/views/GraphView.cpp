#include "views/GraphView.h"

#include "library/Keypad.h"
#include "study/AdjustSettingsMode.h"
#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "views/FormulaFailureCapture.h"
#include "views/GraphAnnotations.h"
#include "views/GraphContextMenu.h"
#include "views/GraphNavigation.h"
#include "views/KeypadCtrlGroup.h"
#include "views/KeypadDlg.h"
#include "views/PainterDC.h"
#include "views/StudyList.h"
#include "views/StudyListDrag.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPainter>
#include <QScrollBar>

namespace {

CPoint PointOf(const QMouseEvent& event)
{
    const QPoint p = event.position().toPoint();
    return {p.x(), p.y()};
}

std::optional<CGraphNavigation::Pan> PanOfKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return CGraphNavigation::Pan::left;
    case Qt::Key_Right: return CGraphNavigation::Pan::right;
    case Qt::Key_Up: return CGraphNavigation::Pan::up;
    case Qt::Key_Down: return CGraphNavigation::Pan::down;
    default: return std::nullopt;
    }
}

bool IsContextMenuKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// How far right of the plot a menu opened from the keyboard starts: inside
// the study list, like a click on the row.
constexpr int kRowMenuIndent = 20;

} // namespace

// A program started only to adjust settings tints the plot; the marker of
// the setting being edited shows while a keypad row has the focus.
CGraphView::CGraphView(CMainDoc& doc, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_bModal(g_bAdjustSettingsMode),
      m_isEditingSetting(&CKeypadCtrlGroup::ContainsFocus)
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
    GraphPaintResult result = CGraphPainter(m_doc, m_state).DrawGraph(dc, options);
    // The decades shown are where the arrow keys and the study file go on from.
    m_doc.SetOffsets(result.offsetX, result.offsetY);
    return result;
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
        // A paint that comes before the removal fails on the device again.
        m_removals.Post(device, [this, device, failure] { RemoveFailedDevice(device, failure); });
        return;
    }
    // Another window over the plot may have the pointer.
    if (viewport()->underMouse())
        UpdateCursorReadout(viewport()->mapFromGlobal(QCursor::pos()));
    else
        OnMouseLeave();
    UpdateCursor();
}

void CGraphView::SetDragRows(int dragRow, int dropRow)
{
    bool markMoved = dropRow != m_state.dropRow || dragRow != m_state.dragRow;
    m_state.dragRow = dragRow;
    m_state.dropRow = dropRow;
    UpdateCursor();
    if (markMoved)
        viewport()->update();
}

void CGraphView::UpdateCursor()
{
    if (m_bCursorInPlot) {
        viewport()->setCursor(Qt::CrossCursor);
        return;
    }
    if (m_state.dragRow <= 0) {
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

// The list moves in whole rows; the bar is put back on the row shown.
void CGraphView::scrollContentsBy(int, int)
{
    QScrollBar* bar = verticalScrollBar();
    const int row = bar->value() / CGraphPainter::kRowHeight;
    if (row * CGraphPainter::kRowHeight != bar->value()) {
        bar->setValue(row * CGraphPainter::kRowHeight);
        return;
    }
    if (row == m_state.firstRow)
        return;
    m_state.firstRow = row;
    Redraw();
}

void CGraphView::UpdateCursorReadout(QPoint p)
{
    std::optional<std::string> text = CGraphAnnotations::CursorReadout(m_state.layout, {p.x(), p.y()}, m_bCursorInPlot);
    if (text && m_readoutSink)
        m_readoutSink(*text);
}

void CGraphView::OnActivateView(bool activate)
{
    if (activate)
        return;
    SetDragRows(-1, -1);
    if (m_readoutSink)
        m_readoutSink(std::string());
}

// Qt would take Tab for moving between widgets; here it moves into the
// settings form.
bool CGraphView::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool CGraphView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        OnMouseLeave();
    return QAbstractScrollArea::viewportEvent(event);
}

void CGraphView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        OnRButtonDown(PointOf(*event));
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    OnLButtonDown(PointOf(*event));
    event->accept();
}

void CGraphView::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(PointOf(*event), event->buttons().testFlag(Qt::LeftButton));
    event->accept();
}

void CGraphView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    OnLButtonUp();
    event->accept();
}

void CGraphView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    OnLButtonDblClk(PointOf(*event));
    event->accept();
}

// Keys other than the graph's own are left to the window around it: the
// arrows pan the graph here rather than scroll the list.
void CGraphView::keyPressEvent(QKeyEvent* event)
{
    if (IsContextMenuKey(*event))
        OnContextMenuKey();
    else if (!OnKeyDown(event->key()))
        QWidget::keyPressEvent(event);
}

// Some window systems send the menu key as a context-menu request as well as
// a key; the key alone opens the menu, on every one of them.
void CGraphView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        event->accept();
    else
        QAbstractScrollArea::contextMenuEvent(event);
}

void CGraphView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void CGraphView::OnLButtonDown(CPoint p)
{
    if (IsInPlot(p)) {
        if (m_doc.IsMarginShown())
            m_doc.MoveMarginTo(m_state.layout.XToCurrent(p.x));
        return;
    }
    const int row = RowFromPoint(p);
    if (row != m_doc.m_nSelected) {
        SelectRow(row);
        m_doc.UpdateAllViews(nullptr);
    }
    SetDragRows(CStudyListDrag::CanStartDrag(m_doc, row) ? row : -1, -1);
}

void CGraphView::SelectRow(int row)
{
    if (std::shared_ptr<CDeviceInstance> device = m_doc.GetDeviceAt(row)) {
        m_doc.FillDeviceCombo(device->m_strReference);
        return;
    }
    m_doc.m_nSelected = -1;
    m_doc.FillDeviceCombo(std::string());
}

void CGraphView::OnMouseMove(CPoint p, bool leftButtonDown)
{
    UpdateCursorReadout(QPoint(p.x, p.y));
    const int row = RowFromPoint(p);
    if (leftButtonDown && m_state.dragRow >= 0) {
        if (CStudyListDrag::CanDropAt(m_doc, row, m_state.dragRow)) {
            if (row != m_state.dropRow)
                SetDragRows(m_state.dragRow, row);
        } else if (m_state.dropRow >= 0) {
            SetDragRows(m_state.dragRow, -1);
        }
    }
    UpdateCursor();
}

// A pointer that leaves fast sends no move outside the plot before it goes.
void CGraphView::OnMouseLeave()
{
    if (m_bCursorInPlot && m_readoutSink)
        m_readoutSink(std::string());
    m_bCursorInPlot = false;
}

void CGraphView::OnLButtonUp()
{
    const int dropRow = m_state.dropRow;
    const int dragRow = m_state.dragRow;
    if (dropRow >= 0) {
        SetDragRows(dragRow, -1);
        CStudyListDrag::MoveItem(m_doc, dragRow, dropRow);
        // The device selected before keeps the selection by its name.
        m_doc.ChainChanged();
    }
    SetDragRows(-1, -1);
}

void CGraphView::OnLButtonDblClk(CPoint p)
{
    if (IsInPlotHalfOpen(p)) {
        if (m_doc.IsMarginShown())
            return;
        CGraphNavigation::ZoomAbout(m_doc, m_state.layout.XToCurrent(p.x), m_state.layout.YToTime(p.y));
        Redraw();
        return;
    }
    if (m_doc.m_bLocked)
        return;
    const int row = RowFromPoint(p);
    if (row < 0)
        return;
    SetDragRows(-1, -1);
    m_nHitItem = row;
    if (m_modify)
        m_modify();
}

// A locked study offers no menu: its chain may not be edited.
void CGraphView::OnRButtonDown(CPoint p)
{
    if (IsInPlot(p)) {
        SetDragRows(-1, -1);
        if (m_doc.IsMarginShown() && m_marginCurrentCommand)
            m_marginCurrentCommand(m_state.layout.XToCurrent(p.x));
        return;
    }
    const int row = RowFromPoint(p);
    if (row >= 0)
        ShowRowMenu(row, p);
}

void CGraphView::ShowRowMenu(int row, CPoint p)
{
    SetDragRows(-1, -1);
    if (m_doc.m_bLocked)
        return;
    m_nHitItem = row;
    std::optional<CGraphContextMenu::Menu> menu = CGraphContextMenu::MenuFor(m_doc, row);
    if (!menu)
        return;
    const int id = CGraphContextMenu::Track(*menu, this, viewport()->mapToGlobal(QPoint(p.x, p.y)));
    if (id != 0 && m_editCommand)
        m_editCommand(id);
}

// The menu key and Shift+F10 open the selected row's menu beside its row.
void CGraphView::OnContextMenuKey()
{
    const int row = m_doc.m_nSelected;
    if (row < 0 || static_cast<size_t>(row) >= m_doc.m_items.GetSize())
        return;
    const CGraphLayout& layout = m_state.layout;
    const int rowMiddle = layout.m_nPlotTop + (row - m_state.firstRow) * CStudyList::kRowHeight +
                          CStudyList::kRowHeight / 2;
    ShowRowMenu(row, CPoint{layout.m_nPlotRight + kRowMenuIndent, rowMiddle});
}

bool CGraphView::OnKeyDown(int key)
{
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        FocusKeypad();
        return true;
    }
    std::optional<CGraphNavigation::Pan> pan = PanOfKey(key);
    if (!pan)
        return false;
    if (CGraphNavigation::PanBy(m_doc, m_state.layout, *pan))
        Redraw();
    return true;
}

// The first setting of the analysis that can be changed takes the focus.
void CGraphView::FocusKeypad()
{
    std::shared_ptr<CDeviceInstance> device = m_doc.GetSelectedDevice();
    std::shared_ptr<CKeypad> keypad = device ? device->FindKeypad() : nullptr;
    CKeypadDlg* pane = m_keypadPane ? m_keypadPane() : nullptr;
    if (!keypad || keypad->m_entries.empty() || !pane)
        return;
    pane->setFocus(Qt::TabFocusReason);
    for (size_t i = 0; i < keypad->m_entries.size(); ++i) {
        if ((keypad->m_entries[i].m_nMask & m_doc.GetAnalysisType()) == 0)
            continue;
        const QString id = QString::number(CKeypadDlg::kFirstRowId + static_cast<int>(i));
        if (auto* row = pane->findChild<CKeypadCtrlGroup*>(id); row && row->isEnabled()) {
            row->FocusValue();
            return;
        }
    }
}

bool CGraphView::IsInPlot(CPoint p) const
{
    const CGraphLayout& l = m_state.layout;
    return p.x >= l.m_nPlotLeft && p.x <= l.m_nPlotRight && p.y >= l.m_nPlotTop && p.y <= l.m_nPlotBottom;
}

bool CGraphView::IsInPlotHalfOpen(CPoint p) const
{
    return m_state.layout.PlotRect().Contains(p);
}

int CGraphView::RowFromPoint(CPoint p) const
{
    return CStudyList(m_doc, m_state.layout, m_state.firstRow, m_state.colourOutput).LegendRowFromPoint(p);
}

// Only asked for: the list's scroll bar is clamped during the graph's own
// paint, and a paint from inside a paint brings Qt down on scaled screens.
void CGraphView::Redraw()
{
    viewport()->update();
}
