// A static splitter whose bars never move: the study window sizes its panes
// itself from the study's pane layout, so dragging a bar does nothing and no
// resize cursor ever shows over one. A view in a pane fills it, with no
// border of its own.
#pragma once

#include <QSplitter>

#include <functional>
#include <vector>

class CViewExSplitWnd : public QSplitter {
public:
    static constexpr int kBarWidth = 6;

    CViewExSplitWnd(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Ideal sizes of the rows or columns, applied by RecalcLayout.
    void SetPaneInfo(int pane, int ideal);
    int GetPaneInfo(int pane) const;
    void RecalcLayout();

    // The frame's active view, else the focus window: nested splitters thus
    // report the same pane, whichever of them holds it.
    QWidget* GetActivePane() const;
    void SetActiveViewQuery(std::function<QWidget*()> query) { m_activeView = std::move(query); }

protected:
    QSplitterHandle* createHandle() override;
    void childEvent(QChildEvent* event) override;

private:
    std::vector<int> m_ideal;
    std::function<QWidget*()> m_activeView;
};
