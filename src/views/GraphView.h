// The time-current graph of a study, as a scrolling view: the vertical
// scroll bar moves the study list beside the plot by rows. It is also the
// study's main editing surface: rows of the study list are selected, dragged
// into a new order and double-clicked to edit; the plot is zoomed, panned and
// clicked to move the grading margin.
#pragma once

#include "formula/FormulaReporter.h"
#include "framework/Document.h"
#include "views/GraphPainter.h"
#include "views/PendingRemovals.h"

#include <QAbstractScrollArea>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CDeviceInstance;
class CKeypadDlg;
class CMainDoc;

class CGraphView : public QAbstractScrollArea, public CDocument::View {
public:
    explicit CGraphView(CMainDoc& doc, QWidget* parent = nullptr);
    ~CGraphView() override;

    void OnUpdate(CDocument& document, View* sender, intptr_t hint, CObject* hintObject) override;

    // Paints the graph as the screen shows it; the view's layout follows.
    GraphPaintResult DrawGraph(CDC& dc);
    // Hands "current,time" to the read-out pane while the cursor is over the plot.
    void UpdateCursorReadout(QPoint p);

    void SetCursorReadoutSink(std::function<void(const std::string&)> sink) { m_readoutSink = std::move(sink); }
    void SetActiveFrameQuery(std::function<bool()> query) { m_isActiveFrame = std::move(query); }
    void SetEditingSettingQuery(std::function<bool()> query) { m_isEditingSetting = std::move(query); }
    void SetModal(bool modal) { m_bModal = modal; }
    void SetPrinting(bool printing) { m_bPrinting = printing; }
    // Where Tab takes the keyboard focus: the study window's settings form.
    void SetKeypadPaneQuery(std::function<CKeypadDlg*()> query) { m_keypadPane = std::move(query); }
    // Runs when a study-list row is double-clicked, to edit the item GetHitItem names.
    void SetModifyCommand(std::function<void()> command) { m_modify = std::move(command); }
    // Runs the command chosen from a study-list row's menu on the item GetHitItem names.
    void SetEditCommand(std::function<void(int id)> command) { m_editCommand = std::move(command); }
    // Runs when the plot is right-clicked while a margin is shown, with the current clicked.
    void SetMarginCurrentCommand(std::function<void(double current)> command)
    {
        m_marginCurrentCommand = std::move(command);
    }
    int GetHitItem() const { return m_nHitItem; }
    // The study window's active pane moved to or away from the graph.
    void OnActivateView(bool activate);

    const GraphViewState& GetState() const { return m_state; }
    // While a study-list row is dragged the cursor tells whether it may drop.
    void SetDragRows(int dragRow, int dropRow);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void OnLButtonDown(CPoint p);
    void OnMouseMove(CPoint p, bool leftButtonDown);
    void OnMouseLeave();
    void OnLButtonUp();
    void OnLButtonDblClk(CPoint p);
    void OnRButtonDown(CPoint p);
    // The row's menu at p, which its chosen command then acts on.
    void ShowRowMenu(int row, CPoint p);
    void OnContextMenuKey();
    // True when the key was one the graph answers.
    bool OnKeyDown(int key);
    void FocusKeypad();
    bool IsInPlot(CPoint p) const;
    bool IsInPlotHalfOpen(CPoint p) const;
    int RowFromPoint(CPoint p) const;
    void SelectRow(int row);
    void Redraw();
    void UpdateScrollBar();
    // The cross over the plot; while a row is dragged, whether it may drop.
    void UpdateCursor();
    // A device whose formula failed in a paint leaves the study after it.
    void RemoveFailedDevice(std::shared_ptr<CDeviceInstance> device, std::optional<FormulaFailure> failure);

    CMainDoc& m_doc;
    GraphViewState m_state;
    bool m_bCursorInPlot = true;
    bool m_bModal = false;
    bool m_bPrinting = false;
    std::function<void(const std::string&)> m_readoutSink;
    std::function<bool()> m_isActiveFrame;
    std::function<bool()> m_isEditingSetting;
    std::function<CKeypadDlg*()> m_keypadPane;
    std::function<void()> m_modify;
    std::function<void(int id)> m_editCommand;
    std::function<void(double current)> m_marginCurrentCommand;
    int m_nHitItem = 0;
    CPendingRemovals m_removals{this};
};
