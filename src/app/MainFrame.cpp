#include "app/MainFrame.h"

#include "app/MdiClient.h"
#include "study/StudyCombos.h"
#include "views/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <iterator>
#include <map>

namespace {

struct CommandText {
    const char* text;
    const char* tip;
};

// Commands of the menus and tool bars with their texts.
const std::map<int, CommandText>& CommandTexts()
{
    static const std::map<int, CommandText> texts = {
        {57600, {"New", "Create a new study"}},
        {57601, {"Open", "Open an existing study"}},
        {57603, {"Save", "Save the active study"}},
        {57606, {"Print Setup", "Change the printer and printing options"}},
        {57607, {"Print", "Print the active study"}},
        {57665, {"Exit", "Quit the application"}},
        {59392, {"Toolbar", "Show or hide the toolbar"}},
        {59393, {"Status Bar", "Show or hide the status bar"}},
        {32837, {"Check for Updates", "Check for updates of the program"}},
        {32835, {"ZELMAR Web Site", "Visit the ZELMAR web site"}},
        {32863, {"ZELMAR Technical Support", "Visit the ZELMAR technical support pages"}},
        {32847, {"Contact ZELMAR", "Contact ZELMAR"}},
        {57667, {"Help Topics", "List the help topics"}},
        {32862, {"Frequently Asked Questions", "Read the frequently asked questions"}},
        {32850, {"View Manual", "Read the manual"}},
        {57664, {"About Selvane", "Show the program's version and copyright"}},
        {32780, {"Source", "Edit the supply"}},
        {32785, {"Add", "Add a device"}},
        {32783, {"Delete", "Delete the selected device"}},
        {32829, {"Normal", "Show the normal graph"}},
        {32830, {"Expand Graph", "Expand the graph"}},
        {32786, {"Zoom", "Zoom the graph"}},
        {32860, {"Grading Margin", "Show the grading margin"}},
        {32840, {"Device Information", "Show the device information"}},
        {32846, {"Device Data", "Show the device data"}},
        {32866, {"Display Parameters", "Choose the values shown on the graph"}},
        {32894, {"Save Device Settings to Dravelink", "Save the device settings to Dravelink"}},
    };
    return texts;
}

const std::vector<int> kFileButtons = {57600, 57601, 57603, 57607};
const std::vector<int> kItemsButtons = {32780, 32785, 32783};
const std::vector<int> kGraphButtons = {32829, 32830, 32786, 32860};
const std::vector<int> kPanesButtons = {32840, 32846, 32866};
const std::vector<int> kAdjustButtons = {32894};

constexpr int kComboDropDownHeight = 175;

QString IdName(int id)
{
    return QString::number(id);
}

// The lock-key panes show their names only while a lock is on, which no
// platform tells portably; they keep their width so the layout stays put.
QLabel* AddIndicator(QStatusBar& bar, int id, const QString& sizingText)
{
    auto* pane = new QLabel(&bar);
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
    BuildMenus();
    if (m_bAdjustSettingsMode) {
        AddToolBar(kAdjustBar, QStringLiteral("Dravelink"), kAdjustButtons);
        AddToolBar(kGraphBar, QStringLiteral("Graph"), kGraphButtons);
        AddComboBar();
        AddToolBar(kPanesBar, QStringLiteral("Panes"), kPanesButtons);
        qApp->installEventFilter(this);
    } else {
        AddToolBar(kFileBar, QStringLiteral("Standard"), kFileButtons);
        AddToolBar(kGraphBar, QStringLiteral("Graph"), kGraphButtons);
        AddComboBar();
        AddToolBar(kItemsBar, QStringLiteral("Items"), kItemsButtons);
        AddToolBar(kPanesBar, QStringLiteral("Panes"), kPanesButtons);
    }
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

QAction* CMainFrame::MakeCommand(int id, const QString& text, const QString& tip)
{
    auto* action = new QAction(text, this);
    action->setObjectName(IdName(id));
    action->setStatusTip(tip);
    action->setToolTip(text);
    const QString picture = QStringLiteral(":/app/%1.svg").arg(id);
    if (QFile::exists(picture))
        action->setIcon(QIcon(picture));
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    return action;
}

void CMainFrame::BuildMenus()
{
    auto add = [this](QMenu& menu, int id) {
        const CommandText& text = CommandTexts().at(id);
        QAction* action = MakeCommand(id, QString::fromLatin1(text.text), QString::fromLatin1(text.tip));
        menu.addAction(action);
        return action;
    };
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    for (int id : {kFileNew, kFileOpen, kFilePrintSetup})
        add(*m_fileMenu, id);
    m_fileMenu->addSeparator();
    m_recentFilesEnd = m_fileMenu->addSeparator();
    add(*m_fileMenu, kFileExit);
    SetRecentFiles({});
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    for (int id : {kViewToolbar, kViewStatusBar}) {
        QAction* action = add(*view, id);
        action->setCheckable(true);
        action->setChecked(true);
    }
    QMenu* support = menuBar()->addMenu(QStringLiteral("&Support"));
    add(*support, 32837);
    support->addSeparator();
    add(*support, 32835);
    add(*support, 32863);
    support->addSeparator();
    add(*support, 32847);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    add(*help, 57667);
    add(*help, 32862);
    add(*help, 32850);
    help->addSeparator();
    add(*help, 57664);
}

QToolBar* CMainFrame::AddToolBar(int id, const QString& title, const std::vector<int>& commands)
{
    auto* bar = addToolBar(title);
    bar->setObjectName(IdName(id));
    bar->setMovable(true);
    for (int command : commands) {
        const CommandText& text = CommandTexts().at(command);
        bar->addAction(MakeCommand(command, QString::fromLatin1(text.text), QString::fromLatin1(text.tip)));
    }
    m_toolBars.push_back(bar);
    return bar;
}

void CMainFrame::AddComboBar()
{
    QToolBar* bar = AddToolBar(kComboBar, QStringLiteral("Study"), {});
    m_deviceCombo = AddCombo(*bar, kDeviceCombo, 225, QStringLiteral("Select Device"),
                             QStringLiteral("Select the Active Device"));
    m_analysisTypeCombo = AddCombo(*bar, kAnalysisTypeCombo, 110, QStringLiteral("Analysis Type"),
                                   QStringLiteral("Select the Analysis Type"));
    m_baseCombo = AddCombo(*bar, kBaseCombo, 75, QStringLiteral("Base"), QStringLiteral("Select the Voltage Base"));
}

QComboBox* CMainFrame::AddCombo(QToolBar& bar, int id, int width, const QString& tip, const QString& prompt)
{
    auto* box = new QComboBox(&bar);
    box->setObjectName(IdName(id));
    box->setFixedWidth(width);
    box->setToolTip(tip);
    box->setStatusTip(prompt);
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
    switch (id) {
    case kViewToolbar: {
        const bool shown = m_toolBars.empty() || m_toolBars.front()->isHidden();
        for (QToolBar* bar : m_toolBars)
            bar->setVisible(shown);
        return true;
    }
    case kViewStatusBar: statusBar()->setVisible(statusBar()->isHidden()); return true;
    case kFileExit: close(); return true;
    default: return m_handler && m_handler(id);
    }
}

void CMainFrame::SetCursorReadout(const std::string& text)
{
    m_strCursorReadout = text;
    m_cursorReadoutPane->setText(QString::fromStdString(text));
    m_cursorReadoutPane->setEnabled(true);
    m_cursorReadoutPane->repaint();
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
    static const char* const kStudyMenus[] = {"&File", "&Edit", "&View", "&Window", "&Support", "&Help"};
    if (position < 0 || position >= static_cast<int>(std::size(kStudyMenus)))
        return;
    const QString title = QString::fromLatin1(kStudyMenus[position]);
    for (QAction* menu : menuBar()->actions()) {
        if (menu->text() == title) {
            menuBar()->removeAction(menu);
            return;
        }
    }
}

QComboBox* CMainFrame::GetCombo(int id) const
{
    switch (id) {
    case kDeviceCombo: return m_deviceCombo;
    case kAnalysisTypeCombo: return m_analysisTypeCombo;
    case kBaseCombo: return m_baseCombo;
    default: return nullptr;
    }
}

void CMainFrame::OnComboChosen(int id, int index)
{
    if (m_combos) {
        CComboModel& model = id == kDeviceCombo ? m_combos->device
                             : id == kAnalysisTypeCombo ? m_combos->analysisType
                                                        : m_combos->voltageBase;
        model.SetCurSel(index);
    }
    OnCommand(id);
}

// With no recent study the menu keeps a dimmed place for them.
void CMainFrame::SetRecentFiles(const std::vector<std::string>& paths)
{
    for (QAction* entry : m_recentFiles)
        delete entry;
    m_recentFiles.clear();
    for (size_t i = 0; i < paths.size(); ++i) {
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(paths[i]));
        m_recentFiles.push_back(MakeCommand(kFirstRecentFile + static_cast<int>(i), text));
    }
    if (paths.empty()) {
        m_recentFiles.push_back(MakeCommand(kFirstRecentFile, QStringLiteral("Recent File")));
        m_recentFiles.back()->setEnabled(false);
    }
    for (QAction* entry : m_recentFiles)
        m_fileMenu->insertAction(m_recentFilesEnd, entry);
}

void CMainFrame::UpdateFrameTitle()
{
    const QMdiSubWindow* active = m_mdiClient->activeSubWindow();
    const QString title = QStringLiteral("SELVANE");
    setWindowTitle(active ? title + QStringLiteral(" - ") + active->windowTitle() : title);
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
        QTimer::singleShot(0, this, [this] { OnCommand(kSaveSettingsAndClose); });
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
