#include "views/ViewExSplitWnd.h"

#include <QApplication>
#include <QChildEvent>
#include <QFrame>
#include <QSplitterHandle>

#include <algorithm>

namespace {

// Swallows the presses and moves that would drag the bar.
class FixedSplitterHandle : public QSplitterHandle {
public:
    FixedSplitterHandle(Qt::Orientation orientation, QSplitter* parent) : QSplitterHandle(orientation, parent)
    {
        setCursor(Qt::ArrowCursor);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
};

} // namespace

CViewExSplitWnd::CViewExSplitWnd(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent)
{
    setHandleWidth(kBarWidth);
}

void CViewExSplitWnd::SetPaneInfo(int pane, int ideal)
{
    if (pane < 0)
        return;
    if (static_cast<size_t>(pane) >= m_ideal.size())
        m_ideal.resize(static_cast<size_t>(pane) + 1, 0);
    m_ideal[static_cast<size_t>(pane)] = std::max(ideal, 0);
}

int CViewExSplitWnd::GetPaneInfo(int pane) const
{
    return pane >= 0 && static_cast<size_t>(pane) < m_ideal.size() ? m_ideal[static_cast<size_t>(pane)] : 0;
}

void CViewExSplitWnd::RecalcLayout()
{
    QList<int> sizes;
    for (int i = 0; i < count(); ++i)
        sizes.append(GetPaneInfo(i));
    setSizes(sizes);
}

QWidget* CViewExSplitWnd::GetActivePane() const
{
    if (QWidget* view = m_activeView ? m_activeView() : nullptr)
        return view;
    return QApplication::focusWidget();
}

QSplitterHandle* CViewExSplitWnd::createHandle()
{
    return new FixedSplitterHandle(orientation(), this);
}

// Qt's scroll areas bring a frame, which would lay a view out on less than
// its pane and draw a line round it. A child made with the splitter as its
// parent is no frame yet when it is added, so it is looked at again once it
// is complete.
void CViewExSplitWnd::childEvent(QChildEvent* event)
{
    if (event->added() || event->polished()) {
        if (auto* frame = qobject_cast<QFrame*>(event->child()))
            frame->setFrameShape(QFrame::NoFrame);
    }
    QSplitter::childEvent(event);
}
