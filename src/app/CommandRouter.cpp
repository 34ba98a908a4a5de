/*
 * Looks a command's id up in the command table and lets the row decide two things: its handler
 * picks the class that carries the command out, its rule how the enabled and checked state is
 * found. Except for the support commands, the handler objects are built afresh for one call around
 * the study active at that moment, so none of them holds on to a study that has since closed.
 * States are refreshed after a command that was carried out and by a timer. One QPrinter is lent
 * to each print command object, so a change made through one is seen by the next.
 */
#include "app/CommandRouter.h"

#include "app/AppUpdateServices.h"
#include "app/CommandTable.h"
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

// In milliseconds, so the states are renewed four times a second; a change made without a command
// shows after about a quarter of a second.
constexpr int kUpdateIntervalMs = 250;

// The study's window: the frame the pane layouts are sent to.
C3WaySplitterFrame* StudyFrameOf(const CMainDoc* study)
{
    if (!study)
        return nullptr;
    // The document knows its views only by their base type, so the cast finds the one that is a
    // study window; a study without such a view gives null, like no study at all.
    for (CDocument::View* view : study->GetViews()) {
        if (auto* child = dynamic_cast<CStudyChild*>(view))
            return &child->GetStudyFrame();
    }
    return nullptr;
}

} // namespace

CCommandRouter::CCommandRouter(CSelvaneApp& app, const CSettingsStore& settings)
    : m_app(app), m_settings(settings), m_support(app, settings), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

CCommandRouter::~CCommandRouter() = default;

// A command the table does not hold is the application's: the framework's
// other help ids.
bool CCommandRouter::OnCommand(int id)
{
    const CCommand* command = CCommandTable::Find(id);
    CMainDoc* study = ActiveStudy();
    bool done = false;
    // An id without a row has no handler to read, so it is sent to the application's commands.
    switch (command ? command->handler : CCommand::Handler::Application) {
    case CCommand::Handler::Study:
        // Without an active study the && stops before the dereference and the command counts as
        // not done.
        done = study && CDocumentCommands(*study, DocumentServices(*study)).OnCommand(id);
        break;
    case CCommand::Handler::StudyWindow: done = PrintCommands(study).OnCommand(id, m_app.GetMainFrame()); break;
    case CCommand::Handler::Support: done = m_support.OnCommand(id, m_app.GetMainFrame()); break;
    case CCommand::Handler::Application: done = CAppCommands(AppServices()).OnCommand(id); break;
    // These rows are in the table for their texts and states; the false returned here leaves
    // carrying them out to the caller's side.
    case CCommand::Handler::MainFrame:
    case CCommand::Handler::Files: break;
    }
    // Shows the effect at once instead of at the next timer tick.
    if (done)
        UpdateCommandStates();
    return done;
}

std::optional<CCommandState> CCommandRouter::GetCommandState(int id) const
{
    const CCommand* command = CCommandTable::Find(id);
    if (!command)
        return std::nullopt;
    CMainDoc* study = ActiveStudy();
    switch (command->rule) {
    case CCommand::Rule::Always: return CCommandState{};
    case CCommand::Rule::WithStudy: return CCommandState{study != nullptr};
    case CCommand::Rule::Handlers: return HandlersState(*command, study);
    }
    return std::nullopt;
}

CCommandState CCommandRouter::HandlersState(const CCommand& command, CMainDoc* study) const
{
    // Stays empty when the handler has no opinion, and the last line then makes the command
    // enabled and unchecked.
    std::optional<CCommandState> state;
    switch (command.handler) {
    case CCommand::Handler::Study:
        if (!study)
            return CCommandState{false};
        state = CDocumentCommands::GetCommandState(*study, command.id);
        break;
    case CCommand::Handler::StudyWindow:
        state = CStudyPrintCommands::GetCommandState(StudyFrameOf(study), command.id);
        break;
    case CCommand::Handler::MainFrame:
        state = m_app.GetMainFrame() ? m_app.GetMainFrame()->GetCommandState(command.id) : std::nullopt;
        break;
    case CCommand::Handler::Application: state = CAppCommands(AppServices()).GetCommandState(command.id); break;
    case CCommand::Handler::Files:
    case CCommand::Handler::Support: break;
    }
    return state.value_or(CCommandState{});
}

// Whether an entry can carry a check mark is the table's; the rule only
// says whether it carries one now.
void CCommandRouter::UpdateCommandStates() const
{
    CMainFrame* frame = m_app.GetMainFrame();
    if (!frame)
        return;
    for (const CCommand& command : CCommandTable::All()) {
        QAction* action = frame->GetCommand(command.id);
        std::optional<CCommandState> state = GetCommandState(command.id);
        if (!action || !state)
            continue;
        action->setEnabled(state->enabled);
        // For a row that is not checkable the mark is cleared whatever the handler answered.
        action->setChecked(command.checkable && state->checked);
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
    // The frame owns the timer and is the connection's context, so the updates end with the frame.
    // The lambda uses this router, which must therefore live as long as the timer runs; a second
    // call would add a second timer.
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
    // The window is looked up when the layout is asked for, not here, so a study without one is
    // simply skipped. The captured pointer requires the study to outlive these services.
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
    services.settings = &m_settings;
    CAppUpdateServices(m_app).InstallCommandServices(services);
    services.activeStudy = [this] { return ActiveStudy(); };
    services.endProgram = [this] { m_app.EndProgram(); };
    return services;
}
