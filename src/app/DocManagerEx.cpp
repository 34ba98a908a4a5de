/*
 * Opens, saves and closes studies and keeps the recent-file list in step with them. The manager
 * stores no list of open studies: it asks the MDI area for its windows each time, and each window
 * holds its document. A study gets a window only after it was created or loaded successfully, so a
 * failure leaves nothing to undo on screen. Paths enter the recent list after a successful open or
 * save, and each change is stored, if there is a store, and shown in the frame.
 */
#include "app/DocManagerEx.h"

#include "app/MainFrame.h"
#include "app/MdiClient.h"
#include "app/StudyChild.h"
#include "dialogs/DialogRunner.h"
#include "study/CommandIds.h"
#include "study/MainDoc.h"
#include "views/3WaySplitterFrame.h"
#include "views/GraphView.h"

#include <QFileDialog>

#include <filesystem>

namespace {

bool IsSamePath(const std::string& a, const std::string& b)
{
    // With an error code, equivalent reports a missing file as false instead of throwing. It sees
    // through links and relative paths; the text comparison still matches two equal names whose
    // file is gone.
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) || a == b;
}

} // namespace

CDocManagerEx::CDocManagerEx(CMainFrame& frame, CSettingsStore* store) : m_frame(frame), m_store(store)
{
    if (m_store)
        m_recentFiles.Load(*m_store);
    ShowRecentFiles();
    // The prompt is shared by all documents and the lambda holds this manager, so the destructor
    // has to put the former prompt back before the manager is gone.
    m_previousPrompt = CDocument::SetSavePathPrompt([this](const CDocument& doc) { return PromptSavePath(doc); });
}

CDocManagerEx::~CDocManagerEx()
{
    CDocument::SetSavePathPrompt(std::move(m_previousPrompt));
}

// Only studies are offered: no "All Files" filter, and a name typed without
// the extension gets it.
std::unique_ptr<QFileDialog> CDocManagerEx::CreateFileDialog(QWidget* parent, const std::string& title, bool open,
                                                             const std::string& fileName)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(title));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilter(QString::fromLatin1(kFilterName));
    dialog->setDefaultSuffix(QString::fromLatin1(kExtension + 1));
    dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!fileName.empty())
        dialog->selectFile(QString::fromStdString(fileName));
    return dialog;
}

bool CDocManagerEx::DoPromptFileName(std::string& fileName, const std::string& title, bool open) const
{
    std::unique_ptr<QFileDialog> dialog = CreateFileDialog(&m_frame, title, open, fileName);
    if (RunModalDialog(*dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    fileName = dialog->selectedFiles().front().toStdString();
    return true;
}

CMainDoc* CDocManagerEx::OnFileNew()
{
    auto doc = std::make_unique<CMainDoc>();
    // A hook in m_newStudy replaces the usual set-up. When either returns false, the unique_ptr
    // drops the study.
    if (!(m_newStudy ? m_newStudy(*doc) : doc->OnNewDocument()))
        return nullptr;
    // Only an untitled study uses up a number, so a failed or already titled one leaves no gap.
    if (doc->GetTitle().empty())
        doc->SetTitle(kDocumentName + std::to_string(++m_nNewCount));
    return AddChild(std::move(doc));
}

CMainDoc* CDocManagerEx::OnFileOpen()
{
    std::string path;
    if (!DoPromptFileName(path, "Open", true))
        return nullptr;
    return OpenDocumentFile(path);
}

CMainDoc* CDocManagerEx::OpenDocumentFile(const std::string& path)
{
    // A file that is already open is brought to the front rather than loaded twice, which would
    // give two studies saving over each other.
    for (CStudyChild* child : Children()) {
        if (IsSamePath(child->GetDocument().GetPathName(), path)) {
            m_frame.GetMdiClient().setActiveSubWindow(child);
            return &child->GetDocument();
        }
    }
    auto doc = std::make_unique<CMainDoc>();
    if (!doc->OnOpenDocument(path))
        return nullptr;
    doc->HideMarginUnlessGradable();
    doc->SetPathName(path);
    // Comes after the loading steps, so that a study just opened does not ask to be saved when it
    // is closed.
    doc->SetModifiedFlag(false);
    AddToRecentFiles(path);
    return AddChild(std::move(doc));
}

bool CDocManagerEx::OnFileSave()
{
    CMainDoc* doc = GetActiveDocument();
    if (!doc || !doc->DoFileSave())
        return false;
    AddToRecentFiles(doc->GetPathName());
    doc->UpdateAllViews(nullptr);
    return true;
}

bool CDocManagerEx::OnFileSaveAs()
{
    CMainDoc* doc = GetActiveDocument();
    if (!doc)
        return false;
    const std::string path = PromptSavePath(*doc);
    // The path is adopted only after the save succeeded; until then the study keeps its old name.
    if (path.empty() || !doc->OnSaveDocument(path))
        return false;
    doc->SetPathName(path);
    AddToRecentFiles(path);
    doc->UpdateAllViews(nullptr);
    return true;
}

// A changed study is offered for saving first, and stays open when that is cancelled.
bool CDocManagerEx::OnFileClose()
{
    CStudyChild* child = ActiveChild();
    return child && child->close();
}

bool CDocManagerEx::OnCommand(int id)
{
    // True means the id belonged here, not that it succeeded: a cancelled Open also returns true.
    switch (id) {
    case cmd::kFileNew: OnFileNew(); return true;
    case cmd::kFileOpen: OnFileOpen(); return true;
    case cmd::kFileClose: OnFileClose(); return true;
    case cmd::kFileSave: OnFileSave(); return true;
    case cmd::kFileSaveAs: OnFileSaveAs(); return true;
    default: break;
    }
    // The recent files take kSize consecutive ids, so kFirstRecentFile + 2 is entry 2, the third.
    // An id in the range but past the current entries is accepted and does nothing.
    const int recent = id - cmd::kFirstRecentFile;
    if (recent < 0 || recent >= static_cast<int>(CRecentFileList::kSize))
        return false;
    OpenRecentFile(static_cast<size_t>(recent));
    return true;
}

// A study that no longer opens leaves the list.
void CDocManagerEx::OpenRecentFile(size_t index)
{
    if (index >= m_recentFiles.GetEntries().size())
        return;
    const std::string path = m_recentFiles.GetEntries()[index];  // opening reorders the list
    if (OpenDocumentFile(path))
        return;
    // The index still fits, because a failed open returns before it touches the list.
    m_recentFiles.Remove(index);
    if (m_store)
        m_recentFiles.Save(*m_store);
    ShowRecentFiles();
}

void CDocManagerEx::AddToRecentFiles(const std::string& path)
{
    m_recentFiles.Add(path);
    if (m_store)
        m_recentFiles.Save(*m_store);
    ShowRecentFiles();
}

void CDocManagerEx::ShowRecentFiles()
{
    m_frame.SetRecentFiles(m_recentFiles.GetEntries());
}

bool CDocManagerEx::SaveAllModified()
{
    // Stops at the first study that is not settled; those before it may already be saved, but
    // nothing has been closed.
    for (CStudyChild* child : Children()) {
        if (!child->GetDocument().SaveModified())
            return false;
    }
    return true;
}

void CDocManagerEx::CloseAllDocuments()
{
    // Children returns its own vector, so windows leaving the MDI area do not disturb the loop.
    for (CStudyChild* child : Children())
        child->Discard();
}

std::vector<CMainDoc*> CDocManagerEx::GetDocuments() const
{
    std::vector<CMainDoc*> documents;
    for (CStudyChild* child : Children())
        documents.push_back(&child->GetDocument());
    return documents;
}

CMainDoc* CDocManagerEx::GetActiveDocument() const
{
    CStudyChild* child = ActiveChild();
    return child ? &child->GetDocument() : nullptr;
}

std::vector<CStudyChild*> CDocManagerEx::Children() const
{
    std::vector<CStudyChild*> children;
    for (QMdiSubWindow* window : m_frame.GetMdiClient().subWindowList()) {
        // Hidden study windows do not count as open: they are not matched by path, asked to save
        // or listed.
        if (auto* child = dynamic_cast<CStudyChild*>(window); child && !child->isHidden())
            children.push_back(child);
    }
    return children;
}

CStudyChild* CDocManagerEx::ActiveChild() const
{
    auto* active = dynamic_cast<CStudyChild*>(m_frame.GetMdiClient().activeSubWindow());
    if (active)
        return active;
    // Qt can report no active window while studies are open; the last visible one in the list then
    // stands in, so commands still have a target.
    const std::vector<CStudyChild*> children = Children();
    return children.empty() ? nullptr : children.back();
}

CMainDoc* CDocManagerEx::AddChild(std::unique_ptr<CMainDoc> doc)
{
    // Taken before the move, which leaves doc empty; the window owns the study from then on, and
    // the returned pointer is only valid while it lives.
    CMainDoc* added = doc.get();
    auto* child = new CStudyChild(std::move(doc), m_frame);
    m_frame.GetMdiClient().addSubWindow(child);
    child->resize(child->sizeHint());
    child->GetStudyFrame().ActivateFrame();
    // The keyboard starts in the graph, from where Tab reaches the settings,
    // however the study was opened; a window not yet shown takes it when it is.
    child->GetGraphView().setFocus(Qt::OtherFocusReason);
    return added;
}

std::string CDocManagerEx::PromptSavePath(const CDocument& doc) const
{
    // Suggests the present path, or the title for a study never saved. An empty result means the
    // user cancelled.
    std::string fileName = doc.GetPathName().empty() ? doc.GetTitle() : doc.GetPathName();
    if (!DoPromptFileName(fileName, "Save As", false))
        return {};
    return fileName;
}
