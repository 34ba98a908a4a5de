#include "app/MainFrame.h"

#include "app/CommandTable.h"
#include "app/FrameMenus.h"
#include "app/MdiClient.h"
#include "study/CommandIds.h"
#include "study/StudyCombos.h"
#include "views/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <map>

namespace {

constexpr int kComboDropDownHeight = 175;

// The combo boxes of the study bar and their widths in pixels.
const std::map<int, int> kComboWidths = {{cmd::kSelectDevice, 225}, {cmd::kAnalysisType, 110}, {cmd::kVoltageBase, 75}};

// Where the minimised study windows line up.
constexpr int kIconWidth = 160;

QString IdName(int id)
{
    return QString::number(id);
}

// The lock-key panes show their names only while a lock is on, which no
// platform tells portably; they keep their width so the layout stays put.
QLabel* AddIndicator(QStatusBar& bar, int id, const QString& sizingText)
{
    auto* pane = NewPlainLabel({}, &bar);
    pane->setObjectName(IdName(id));
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(sizingText) + 8);
    bar.addPermanentWidget(pane);
    return pane;
}

void Mirror(QComboBox& box, const CComboModel& model)
{
    const QSignalBlocker blocker(box);
    box.clear();
    for (const CComboModel::Line& line : model.GetLines())
        box.addItem(ToQString(line.text), QVariant::fromValue<qlonglong>(line.data));
    box.setCurrentIndex(model.GetCurSel());
}

bool IsWindowSwitchKey(const QKeyEvent& key)
{
    if (!(key.modifiers() & Qt::ControlModifier))
        return false;
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_F6;
}

} // namespace

CMainFrame::CMainFrame(bool adjustSettingsMode, QWidget* parent)
    : QMainWindow(parent), m_bAdjustSettingsMode(adjustSettingsMode), m_mdiClient(new CMdiClient(this))
{
    setCentralWidget(m_mdiClient);
    UpdateFrameTitle();
    connect(m_mdiClient, &QMdiArea::subWindowActivated, this, &CMainFrame::UpdateFrameTitle);
    MakeCommands();
    m_menus = new CFrameMenus(*menuBar(), *m_mdiClient, [this](int id) { return GetCommand(id); });
    connect(m_mdiClient, &QMdiArea::subWindowActivated, this, &CMainFrame::OnStudyWindowsChanged);
    SetRecentFiles({});
    BuildToolBars();
    if (m_bAdjustSettingsMode)
        qApp->installEventFilter(this);
    BuildStatusBar();
}

// The study windows go first, while the frame is whole: a study that goes
// takes its combo-box lines out of the tool bar.
CMainFrame::~CMainFrame()
{
    disconnect(m_mdiClient, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    // Closed windows waiting to be deleted are among them.
    qDeleteAll(m_mdiClient->findChildren<QMdiSubWindow*>());
}

// A shortcut works while its action is in a menu or tool bar that is shown;
// one that no menu holds belongs to the window itself.
void CMainFrame::MakeCommands()
{
    for (const CCommand& command : CCommandTable::All()) {
        QAction* action = MakeAction(command.id, QString::fromLatin1(command.text));
        action->setToolTip(QString::fromLatin1(command.tip));
        action->setStatusTip(QString::fromLatin1(command.prompt));
        action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
        action->setCheckable(command.checkable);
        if (command.picture)
            action->setIcon(QIcon(QStringLiteral(":/app/%1.svg").arg(command.id)));
        if (*command.text == '\0' && *command.shortcut != '\0')
            addAction(action);
        m_commands.emplace(command.id, action);
    }
}

QAction* CMainFrame::MakeAction(int id, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setObjectName(IdName(id));
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    return action;
}

QAction* CMainFrame::GetCommand(int id) const
{
    const auto found = m_commands.find(id);
    return found == m_commands.end() ? nullptr : found->second;
}

void CMainFrame::BuildToolBars()
{
    for (const CCommandLayout::ToolBar& layout : CCommandLayout::ToolBars(m_bAdjustSettingsMode))
        AddToolBar(layout);
}

QToolBar* CMainFrame::AddToolBar(const CCommandLayout::ToolBar& layout)
{
    auto* bar = addToolBar(QString::fromLatin1(layout.title));
    bar->setObjectName(IdName(layout.id));
    bar->setMovable(true);
    if (layout.id == CCommandLayout::kComboBar)
        AddComboBar(*bar);
    else
        for (int command : layout.buttons)
            bar->addAction(GetCommand(command));
    m_toolBars.push_back(bar);
    return bar;
}

void CMainFrame::AddComboBar(QToolBar& bar)
{
    m_deviceCombo = AddCombo(bar, cmd::kSelectDevice, kComboWidths.at(cmd::kSelectDevice));
    m_analysisTypeCombo = AddCombo(bar, cmd::kAnalysisType, kComboWidths.at(cmd::kAnalysisType));
    m_baseCombo = AddCombo(bar, cmd::kVoltageBase, kComboWidths.at(cmd::kVoltageBase));
}

QComboBox* CMainFrame::AddCombo(QToolBar& bar, int id, int width)
{
    const CCommand& command = *CCommandTable::Find(id);
    auto* box = new QComboBox(&bar);
    box->setObjectName(IdName(id));
    box->setFixedWidth(width);
    box->setToolTip(QString::fromLatin1(command.tip));
    box->setStatusTip(QString::fromLatin1(command.prompt));
    box->setFocusPolicy(Qt::StrongFocus);
    box->setMaxVisibleItems(std::max(1, kComboDropDownHeight / std::max(1, box->fontMetrics().height() + 2)));
    bar.addWidget(box);
    connect(box, &QComboBox::activated, this, [this, id](int index) { OnComboChosen(id, index); });
    return box;
}

void CMainFrame::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    m_cursorReadoutPane = AddIndicator(*bar, kCursorReadoutPane, QStringLiteral("8.888MA,88888s"));
    AddIndicator(*bar, 59137, QStringLiteral("CAP"));
    AddIndicator(*bar, 59138, QStringLiteral("NUM"));
    AddIndicator(*bar, 59139, QStringLiteral("SCRL"));
    AddIndicator(*bar, 59140, QStringLiteral("OVR"));
}

bool CMainFrame::OnCommand(int id)
{
    const CCommand* command = CCommandTable::Find(id);
    if (!command || command->handler != CCommand::Handler::MainFrame)
        return m_handler && m_handler(id);
    switch (id) {
    case cmd::kViewToolbar: {
        const bool shown = m_toolBars.empty() || m_toolBars.front()->isHidden();
        for (QToolBar* bar : m_toolBars)
            bar->setVisible(shown);
        break;
    }
    case cmd::kViewStatusBar: statusBar()->setVisible(statusBar()->isHidden()); break;
    case cmd::kAppExit: close(); break;
    case cmd::kWindowCascade: m_mdiClient->cascadeSubWindows(); break;
    case cmd::kWindowTile: m_mdiClient->tileSubWindows(); break;
    case cmd::kWindowArrange: ArrangeIcons(); break;
    // The one study of the adjust-settings mode is the one being adjusted.
    case cmd::kNextWindow:
        if (!m_bAdjustSettingsMode)
            m_mdiClient->activateNextSubWindow();
        break;
    default: return false;
    }
    return true;
}

std::optional<CCommandState> CMainFrame::GetCommandState(int id) const
{
    switch (id) {
    case cmd::kViewToolbar: return CCommandState{true, !m_toolBars.empty() && !m_toolBars.front()->isHidden()};
    case cmd::kViewStatusBar: return CCommandState{true, !statusBar()->isHidden()};
    default: return std::nullopt;
    }
}

// Minimised study windows line up along the bottom of the area, left to right.
void CMainFrame::ArrangeIcons()
{
    int left = 0;
    for (QMdiSubWindow* window : m_mdiClient->subWindowList()) {
        if (!window->isMinimized())
            continue;
        window->move(left, m_mdiClient->viewport()->height() - window->height());
        left += std::max(kIconWidth, window->width());
    }
}

// The study menus are there while a study window is, and the Window menu
// lists the studies as they are now.
void CMainFrame::OnStudyWindowsChanged()
{
    const QList<QMdiSubWindow*> windows = m_mdiClient->subWindowList();
    const bool anyShown = std::any_of(windows.begin(), windows.end(), [](const QMdiSubWindow* w) { return !w->isHidden(); });
    m_menus->ShowStudyMenus(anyShown || m_mdiClient->activeSubWindow());
    m_menus->UpdateStudyWindows();
}

// The graph sets the read-out while it paints, so the pane is only given its
// text; it shows it in the paint that follows.
void CMainFrame::SetCursorReadout(const std::string& text)
{
    m_strCursorReadout = text;
    m_cursorReadoutPane->setText(QString::fromStdString(text));
    m_cursorReadoutPane->setEnabled(true);
}

void CMainFrame::MirrorCombos(CStudyCombos& combos)
{
    m_combos = &combos;
    Mirror(*m_deviceCombo, combos.device);
    Mirror(*m_analysisTypeCombo, combos.analysisType);
    Mirror(*m_baseCombo, combos.voltageBase);
}

void CMainFrame::ResetCombos()
{
    m_combos = nullptr;
    for (QComboBox* box : {m_deviceCombo, m_analysisTypeCombo, m_baseCombo}) {
        const QSignalBlocker blocker(box);
        box->clear();
    }
}

void CMainFrame::ReleaseCombos(const CStudyCombos& combos)
{
    if (m_combos == &combos)
        ResetCombos();
}

void CMainFrame::EnableCommand(int id, bool enabled)
{
    for (QAction* action : findChildren<QAction*>(IdName(id)))
        action->setEnabled(enabled);
}

void CMainFrame::DeleteStudyMenu(int position)
{
    m_menus->DeleteStudyMenu(position);
}

void CMainFrame::DeleteMainMenu(int position)
{
    m_menus->DeleteMainMenu(position);
}

QComboBox* CMainFrame::GetCombo(int id) const
{
    switch (id) {
    case cmd::kSelectDevice: return m_deviceCombo;
    case cmd::kAnalysisType: return m_analysisTypeCombo;
    case cmd::kVoltageBase: return m_baseCombo;
    default: return nullptr;
    }
}

void CMainFrame::OnComboChosen(int id, int index)
{
    if (m_combos) {
        CComboModel& model = id == cmd::kSelectDevice ? m_combos->device
                             : id == cmd::kAnalysisType ? m_combos->analysisType
                                                        : m_combos->voltageBase;
        model.SetCurSel(index);
    }
    OnCommand(id);
}

// With no recent study the menus keep a dimmed place for them.
void CMainFrame::SetRecentFiles(const std::vector<std::string>& paths)
{
    for (QAction* entry : m_recentFiles)
        delete entry;
    m_recentFiles.clear();
    for (size_t i = 0; i < paths.size(); ++i) {
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(paths[i]));
        m_recentFiles.push_back(MakeAction(cmd::kFirstRecentFile + static_cast<int>(i), text));
    }
    if (paths.empty()) {
        m_recentFiles.push_back(MakeAction(cmd::kFirstRecentFile, QStringLiteral("Recent File")));
        m_recentFiles.back()->setEnabled(false);
    }
    m_menus->ShowRecentFiles(m_recentFiles);
}

void CMainFrame::UpdateFrameTitle()
{
    const QMdiSubWindow* active = m_mdiClient->activeSubWindow();
    const QString title = QStringLiteral("SELVANE");
    m_frameTitle = active ? title + QStringLiteral(" - ") + active->windowTitle() : title;
    setWindowTitle(m_frameTitle);
}

// Qt appends a maximised study window's title to the frame's as " - [title]";
// the frame's title names the study already, so it is put back.
void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange && !m_frameTitle.isEmpty() && windowTitle() != m_frameTitle)
        setWindowTitle(m_frameTitle);
}

void CMainFrame::CloseFrame()
{
    m_bClosing = true;
    close();
}

// In the adjust-settings mode the program ends only through the command that
// hands the settings back; the close box asks for that command instead.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_bAdjustSettingsMode && !m_bClosing) {
        event->ignore();
        QTimer::singleShot(0, this, [this] { OnCommand(cmd::kDiscardDeviceSettings); });
        return;
    }
    if (!m_bClosing && m_closeQuery && !m_closeQuery()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// Switching between study windows from the keyboard is off in the
// adjust-settings mode: the one study there is the one being adjusted.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (isKey && IsWindowSwitchKey(static_cast<QKeyEvent&>(*event))) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this)
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
