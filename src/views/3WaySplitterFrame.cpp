#include "views/3WaySplitterFrame.h"

#include "study/AdjustSettingsMode.h"
#include "study/CommandIds.h"
#include "study/MainDoc.h"
#include "views/GraphView.h"
#include "views/InfoView.h"
#include "views/KeypadCtrlGroup.h"
#include "views/KeypadDlg.h"
#include "views/StudyFrameHost.h"
#include "views/ViewExSplitWnd.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>

namespace {

// Creation sizes, replaced at once by the layout.
constexpr int kKeypadCreationWidth = 156;
constexpr int kCreationExtent = 2000;
constexpr int kInformationCreationHeight = 5000;

// The bars and borders of the two splitters take this much of each side.
constexpr int kNormalKeypadTake = 158;
constexpr int kNormalInformationTake = 81;
constexpr int kMaximisedTake = 6;

// Top-level menus of the study menu bar that the adjust-settings mode takes
// away, by position, highest first so the others keep theirs.
constexpr int kAdjustModeMenus[] = {3, 1, 0};

int NonNegative(int size)
{
    return std::max(size, 0);
}

bool IsWithin(const QWidget* widget, const QWidget* pane)
{
    return widget && pane && (widget == pane || pane->isAncestorOf(widget));
}

} // namespace

std::optional<C3WaySplitterFrame::PaneSizes> C3WaySplitterFrame::ComputePaneSizes(int layout, int width, int height)
{
    switch (layout) {
    case kNormalLayout:
        return PaneSizes{NonNegative(width - kNormalKeypadTake), kKeypadColumn,
                         NonNegative(height - kNormalInformationTake), kInformationRow};
    case kCurvesMaximised:
        return PaneSizes{NonNegative(width - kMaximisedTake), 0, NonNegative(height - kMaximisedTake), 0};
    case kInformationMaximised:
        return PaneSizes{NonNegative(width - kMaximisedTake), 0, 0, NonNegative(height - kMaximisedTake)};
    default: return std::nullopt;
    }
}

C3WaySplitterFrame::C3WaySplitterFrame(CMainDoc& doc, CStudyFrameHost& host, const std::string& libraryFolder,
                                       QWidget* parent)
    : QWidget(parent), m_doc(doc), m_host(host)
{
    OnCreateClient(libraryFolder);
    ConnectViews();
    m_bCreated = true;
    m_keypad->OnInitialUpdate();
    m_info->OnInitialUpdate();
}

// The views leave the study as they go, before the study itself may go.
C3WaySplitterFrame::~C3WaySplitterFrame()
{
    disconnect(qApp, nullptr, this, nullptr);
    m_activeView = nullptr;
    delete m_wndOuterSplitter;
}

void C3WaySplitterFrame::OnCreateClient(const std::string& libraryFolder)
{
    m_wndOuterSplitter = new CViewExSplitWnd(Qt::Horizontal, this);
    m_wndInnerSplitter = new CViewExSplitWnd(Qt::Vertical, m_wndOuterSplitter);
    m_keypad = new CKeypadDlg(m_doc);
    m_graph = new CGraphView(m_doc);
    m_info = new CInfoView(m_doc, libraryFolder);
    m_wndOuterSplitter->addWidget(m_wndInnerSplitter);
    m_wndOuterSplitter->addWidget(m_keypad);
    m_wndInnerSplitter->addWidget(m_graph);
    m_wndInnerSplitter->addWidget(m_info);
    m_wndOuterSplitter->SetPaneInfo(0, kCreationExtent);
    m_wndOuterSplitter->SetPaneInfo(1, kKeypadCreationWidth);
    m_wndInnerSplitter->SetPaneInfo(0, kCreationExtent);
    m_wndInnerSplitter->SetPaneInfo(1, kInformationCreationHeight);
    for (CViewExSplitWnd* splitter : {m_wndOuterSplitter, m_wndInnerSplitter}) {
        splitter->setChildrenCollapsible(true);
        splitter->SetActiveViewQuery([this] { return m_activeView; });
    }
    LayoutPanes();
    RecalcLayout();
}

void C3WaySplitterFrame::ConnectViews()
{
    m_graph->SetCursorReadoutSink([this](const std::string& text) { m_host.SetCursorReadout(text); });
    m_graph->SetActiveFrameQuery([this] { return IsActiveFrame(); });
    m_graph->SetEditingSettingQuery([] { return CKeypadCtrlGroup::ContainsFocus(); });
    m_graph->SetKeypadPaneQuery([this] { return m_keypad; });
    m_graph->SetModal(g_bAdjustSettingsMode);
    m_keypad->SetActivateViewHook([this] { SetActiveView(m_keypad); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

void C3WaySplitterFrame::LayoutPanes()
{
    std::optional<PaneSizes> sizes = ComputePaneSizes(m_nPaneLayout, width(), height());
    if (!sizes)
        return;
    m_wndOuterSplitter->SetPaneInfo(0, sizes->leftColumn);
    m_wndOuterSplitter->SetPaneInfo(1, sizes->keypadColumn);
    m_wndInnerSplitter->SetPaneInfo(0, sizes->graphRow);
    m_wndInnerSplitter->SetPaneInfo(1, sizes->informationRow);
}

void C3WaySplitterFrame::RecalcLayout()
{
    m_wndOuterSplitter->setGeometry(rect());
    m_wndOuterSplitter->RecalcLayout();
    m_wndInnerSplitter->RecalcLayout();
}

void C3WaySplitterFrame::resizeEvent(QResizeEvent*)
{
    if (m_bCreated && !IsMinimised())
        LayoutPanes();
    RecalcLayout();
}

void C3WaySplitterFrame::OnPaneLayout(int layout)
{
    m_nPaneLayout = layout;
    LayoutPanes();
    RecalcLayout();
    if (IsActiveFrame())
        m_host.EnableCommand(cmd::kFilePrint, OnUpdateFilePrint());
}

void C3WaySplitterFrame::ActivateFrame(int showCommand)
{
    if (showCommand == kDefaultShow)
        showCommand = kShowMaximised;
    QMdiSubWindow* sub = SubWindow();
    if (sub)
        RemoveSystemMenu(*sub);
    QWidget* window = sub ? static_cast<QWidget*>(sub) : this;
    switch (showCommand) {
    case kShowMaximised: window->showMaximized(); break;
    case kShowMinimised: window->showMinimized(); break;
    default: window->showNormal(); break;
    }
    if (sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    if (m_bMenuAdjusted)
        return;
    if (g_bAdjustSettingsMode) {
        for (int position : kAdjustModeMenus)
            m_host.DeleteStudyMenu(position);
    }
    m_bMenuAdjusted = true;
}

// The combo boxes serve every study; the study whose window becomes active
// fills them, and they empty when the last study window goes.
void C3WaySplitterFrame::OnMDIActivate(bool activated)
{
    if (activated) {
        m_doc.SelectCurrentDevice();
        m_doc.FillAnalysisTypeCombo();
        m_host.MirrorCombos(m_doc.GetCombos());
        m_host.EnableCommand(cmd::kFilePrint, OnUpdateFilePrint());
        return;
    }
    // Whether another study window takes over is known only once the
    // switch is over; a window that closes is gone by then.
    QMdiSubWindow* sub = SubWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area)
        return; // the area is going, and the main window with it
    CStudyFrameHost* host = &m_host;
    QTimer::singleShot(0, area, [area, host] {
        if (!area->currentSubWindow())
            host->ResetCombos();
    });
}

bool C3WaySplitterFrame::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        if (QMdiSubWindow* sub = SubWindow())
            OnCreate(*sub);
    }
    return QWidget::event(event);
}

void C3WaySplitterFrame::OnCreate(QMdiSubWindow& window)
{
    RemoveSystemMenu(window);
    connect(&window, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        const bool was = before.testFlag(Qt::WindowActive);
        const bool is = now.testFlag(Qt::WindowActive);
        if (was != is)
            OnMDIActivate(is);
    });
}

// In the adjust-settings mode the study window has no system menu and no
// close box: the study is closed only by handing its settings back. The
// area resets the flags when it takes the window in, so they are applied
// again when the window is shown.
void C3WaySplitterFrame::RemoveSystemMenu(QMdiSubWindow& window)
{
    constexpr Qt::WindowFlags kAdjustModeFlags =
        Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint;
    if (g_bAdjustSettingsMode && window.windowFlags() != kAdjustModeFlags)
        window.setWindowFlags(kAdjustModeFlags);
}

void C3WaySplitterFrame::SetActiveView(QWidget* view)
{
    if (view == m_activeView)
        return;
    QWidget* previous = m_activeView;
    m_activeView = view;
    if (previous == m_graph)
        m_graph->OnActivateView(false);
    if (view == m_graph)
        m_graph->OnActivateView(true);
}

void C3WaySplitterFrame::OnFocusChanged(QWidget* now)
{
    if (IsWithin(now, m_graph))
        SetActiveView(m_graph);
    else if (IsWithin(now, m_keypad))
        SetActiveView(m_keypad);
}

bool C3WaySplitterFrame::IsActiveFrame() const
{
    QMdiSubWindow* sub = SubWindow();
    if (!sub || !sub->mdiArea())
        return true;
    return sub->mdiArea()->activeSubWindow() == sub;
}

QMdiSubWindow* C3WaySplitterFrame::SubWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool C3WaySplitterFrame::IsMinimised() const
{
    const QWidget* window = SubWindow() ? static_cast<const QWidget*>(SubWindow()) : this;
    return window->isMinimized();
}
