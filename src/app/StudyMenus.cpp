#include "app/StudyMenus.h"

#include "app/DocumentCommands.h"
#include "app/MainFrame.h"
#include "app/MdiClient.h"
#include "app/StudyPrintCommands.h"

#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <algorithm>
#include <map>

namespace {

constexpr int kSeparator = 0;

const std::map<int, const char*>& CommandTexts()
{
    static const std::map<int, const char*> texts = {
        {CStudyPrintCommands::kFilePrint, "Print"},
        {CStudyPrintCommands::kFilePrintPreview, "Print Preview"},
        {CDocumentCommands::kSendMailRecipient, "Mail Recipient"},
        {CDocumentCommands::kSendMailSupport, "Mail ZELMAR Support"},
        {CDocumentCommands::kProjectDetails, "Enter Project Details"},
        {CDocumentCommands::kUnlockStudy, "Unlock Dravelink Study"},
        {CDocumentCommands::kNormalView, "Normal View"},
        {CDocumentCommands::kMaximiseCurves, "Maximise Curves"},
        {CDocumentCommands::kDisplayDeviceData, "Display Device Data"},
        {CDocumentCommands::kDisplayDeviceInformation, "Display Device Information"},
        {CDocumentCommands::kNormalGraphMenu, "Normal Graph"},
        {CDocumentCommands::kExpandGraphToFit, "Expand Graph to fit"},
        {CDocumentCommands::kZoomBy1_5, "Zoom Expanded Graph By 1.5"},
        {CDocumentCommands::kZoomBy3, "Zoom Expanded Graph By 3"},
        {CDocumentCommands::kGrid, "Grid"},
        {CDocumentCommands::kNominalCurves, "Display Nominal Curves"},
        {CDocumentCommands::kToleranceBands, "Display Tolerance Bands"},
        {CDocumentCommands::kDisableLimitCurve, "Disable limit curve to fault current"},
    };
    return texts;
}

const std::vector<int> kEditCommands = {CDocumentCommands::kProjectDetails, kSeparator, CDocumentCommands::kUnlockStudy};
const std::vector<int> kViewCommands = {
    kSeparator,
    CDocumentCommands::kNormalView,
    CDocumentCommands::kMaximiseCurves,
    CDocumentCommands::kDisplayDeviceData,
    CDocumentCommands::kDisplayDeviceInformation,
    kSeparator,
    CDocumentCommands::kNormalGraphMenu,
    CDocumentCommands::kExpandGraphToFit,
    CDocumentCommands::kZoomBy1_5,
    CDocumentCommands::kZoomBy3,
    kSeparator,
    CDocumentCommands::kGrid,
    CDocumentCommands::kNominalCurves,
    CDocumentCommands::kToleranceBands,
    CDocumentCommands::kDisableLimitCurve,
};
const std::vector<int> kPrintCommands = {CStudyPrintCommands::kFilePrint, CStudyPrintCommands::kFilePrintPreview};
const std::vector<int> kSendToCommands = {CDocumentCommands::kSendMailRecipient, CDocumentCommands::kSendMailSupport};

} // namespace

CStudyMenus::CStudyMenus(CMainFrame& frame) : QObject(&frame), m_frame(frame)
{
    connect(&frame.GetMdiClient(), &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* window) { Show(window != nullptr); });
}

void CStudyMenus::Show(bool studyActive)
{
    if (studyActive == IsShown())
        return;
    if (!studyActive) {
        for (const QPointer<QObject>& added : m_added)
            delete added.data();
        m_added.clear();
        return;
    }
    QMenu* view = FindMenu(QStringLiteral("&View"));
    if (QMenu* file = FindMenu(QStringLiteral("&File"))) {
        AddPrintCommands(*file);
        AddSendTo(*file);
        if (view)
            AddEditMenu(view->menuAction());
    }
    if (view)
        AddViewSettings(*view);
}

QMenu* CStudyMenus::FindMenu(const QString& title) const
{
    for (QAction* action : m_frame.menuBar()->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

void CStudyMenus::AddCommands(QMenu& menu, const std::vector<int>& ids, QAction* before)
{
    for (int id : ids) {
        QAction* action = id == kSeparator ? new QAction(&menu) : new QAction(CommandTexts().at(id), &menu);
        if (id == kSeparator) {
            action->setSeparator(true);
        } else {
            action->setObjectName(QString::number(id));
            connect(action, &QAction::triggered, &m_frame, [this, id] { m_frame.OnCommand(id); });
        }
        menu.insertAction(before, action);
        m_added.push_back(action);
    }
}

// Ahead of Print Setup, which is there with or without a study.
void CStudyMenus::AddPrintCommands(QMenu& file)
{
    const QList<QAction*> items = file.actions();
    const auto setup = std::find_if(items.begin(), items.end(), [](const QAction* action) {
        return action->objectName() == QString::number(CMainFrame::kFilePrintSetup);
    });
    AddCommands(file, kPrintCommands, setup == items.end() ? nullptr : *setup);
}

// Ahead of the separator before Exit.
void CStudyMenus::AddSendTo(QMenu& file)
{
    auto* sendTo = new QMenu(QStringLiteral("Send To"), &file);
    const QList<QAction*> items = file.actions();
    QAction* before = items.size() >= 2 ? items[items.size() - 2] : nullptr;
    file.insertMenu(before, sendTo);
    m_added.push_back(sendTo);
    AddCommands(*sendTo, kSendToCommands);
}

void CStudyMenus::AddEditMenu(QAction* before)
{
    auto* edit = new QMenu(QStringLiteral("&Edit"), m_frame.menuBar());
    m_frame.menuBar()->insertMenu(before, edit);
    m_added.push_back(edit);
    AddCommands(*edit, kEditCommands);
}

void CStudyMenus::AddViewSettings(QMenu& view)
{
    AddCommands(view, kViewCommands);
}
