#include "app/CommandRouter.h"

#include "app/AppUpdateServices.h"
#include "app/DocManagerEx.h"
#include "app/MainFrame.h"
#include "app/SelvaneApp.h"
#include "app/StudyChild.h"
#include "app/StudyPrintCommands.h"
#include "study/MainDoc.h"
#include "study/StudyCombos.h"
#include "views/3WaySplitterFrame.h"

#include <QAction>
#include <QPrinter>
#include <QTimer>

namespace {

constexpr int kUpdateIntervalMs = 250;

// The commands a study carries out, for when no study is open to answer.
bool IsStudyCommand(int id)
{
    static CStudyCombos combos;
    static CMainDoc probe(&combos);
    return CDocumentCommands::GetCommandState(probe, id).has_value();
}

// The study's window: the frame the pane layouts are sent to.
C3WaySplitterFrame* StudyFrameOf(const CMainDoc* study)
{
    if (!study)
        return nullptr;
    for (CDocument::View* view : study->GetViews()) {
        if (auto* child = dynamic_cast<CStudyChild*>(view))
            return &child->GetStudyFrame();
    }
    return nullptr;
}

} // namespace

CCommandRouter::CCommandRouter(CSelvaneApp& app, const CSettingsStore& settings)
    : m_app(app), m_support(app, settings), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

CCommandRouter::~CCommandRouter() = default;

bool CCommandRouter::OnCommand(int id)
{
    CMainDoc* study = ActiveStudy();
    const bool done = (study && CDocumentCommands(*study, DocumentServices(*study)).OnCommand(id)) ||
                      PrintCommands(study).OnCommand(id, m_app.GetMainFrame()) ||
                      m_support.OnCommand(id, m_app.GetMainFrame()) || CAppCommands(AppServices()).OnCommand(id);
    if (done)
        UpdateCommandStates();
    return done;
}

std::optional<CCommandState> CCommandRouter::GetCommandState(int id) const
{
    if (std::optional<CCommandState> state = CStudyPrintCommands::GetCommandState(StudyFrameOf(ActiveStudy()), id))
        return state;
    if (CMainDoc* study = ActiveStudy()) {
        if (std::optional<CCommandState> state = CDocumentCommands::GetCommandState(*study, id))
            return state;
    } else if (IsStudyCommand(id)) {
        return CCommandState{false, false};
    }
    return CAppCommands(AppServices()).GetCommandState(id);
}

void CCommandRouter::UpdateCommandStates() const
{
    CMainFrame* frame = m_app.GetMainFrame();
    if (!frame)
        return;
    for (QAction* action : frame->findChildren<QAction*>()) {
        bool isId = false;
        const int id = action->objectName().toInt(&isId);
        if (!isId)
            continue;
        std::optional<CCommandState> state = GetCommandState(id);
        if (!state)
            continue;
        action->setEnabled(state->enabled);
        action->setCheckable(state->checked || action->isCheckable());
        action->setChecked(state->checked);
    }
}

bool CCommandRouter::PrintStudy(const CMainDoc& study, const std::string& printerName) const
{
    return PrintCommands(&study).PrintTo(printerName);
}

void CCommandRouter::StartUpdates()
{
    CMainFrame* frame = m_app.GetMainFrame();
    if (!frame)
        return;
    auto* timer = new QTimer(frame);
    QObject::connect(timer, &QTimer::timeout, frame, [this] { UpdateCommandStates(); });
    timer->start(kUpdateIntervalMs);
}

CMainDoc* CCommandRouter::ActiveStudy() const
{
    return m_app.GetDocManager() ? m_app.GetDocManager()->GetActiveDocument() : nullptr;
}

CDocumentCommands::Services CCommandRouter::DocumentServices(CMainDoc& study) const
{
    CDocumentCommands::Services services;
    services.parent = m_app.GetMainFrame();
    services.libraryFolder = m_app.m_strDeviceLibraryFolder;
    CMainDoc* target = &study;
    services.arrangePanes = [target](int layout) {
        if (C3WaySplitterFrame* frame = StudyFrameOf(target))
            frame->OnPaneLayout(layout);
    };
    const CSupportCommands& support = m_support;
    CMainFrame* owner = m_app.GetMainFrame();
    services.sendMailRecipient = [&support, owner](CMainDoc& doc) {
        support.SendStudyByMail(doc, false, owner);
    };
    services.sendMailSupport = [&support, owner](CMainDoc& doc) {
        support.SendStudyByMail(doc, true, owner);
    };
    return services;
}

CStudyPrintCommands CCommandRouter::PrintCommands(const CMainDoc* study) const
{
    return CStudyPrintCommands(StudyFrameOf(study), {m_app.m_strProductName, m_app.m_strProductVersion}, *m_printer);
}

CAppCommands::Services CCommandRouter::AppServices() const
{
    CAppCommands::Services services;
    services.dataFolder = m_app.m_strDataFolder;
    services.importFile = m_app.m_strImportFile;
    const CSelvaneApp& app = m_app;
    services.openWebPage = [&app](const std::string& address, bool withQuery) { app.OpenWebPage(address, withQuery); };
    CAppUpdateServices(m_app).InstallCommandServices(services);
    services.activeStudy = [this] { return ActiveStudy(); };
    services.endProgram = [&app] {
        CMainFrame* frame = app.GetMainFrame();
        if (!frame)
            return;
        frame->hide();
        app.GetDocManager()->CloseAllDocuments();
        frame->CloseFrame();
    };
    return services;
}
