// The time-current graph of a study, as a scrolling view: the vertical
// scroll bar moves the study list beside the plot by rows.
#pragma once

#include "formula/FormulaReporter.h"
#include "framework/Document.h"
#include "views/GraphPainter.h"

#include <QAbstractScrollArea>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CDeviceInstance;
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

    const GraphViewState& GetState() const { return m_state; }
    // While a study-list row is dragged the cursor tells whether it may drop.
    void SetDragRows(int dragRow, int dropRow);

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBar();
    void UpdateDragCursor();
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
};
