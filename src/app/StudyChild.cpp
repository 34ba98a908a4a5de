#include "app/StudyChild.h"

#include "app/GraphEditCommands.h"
#include "app/MainFrame.h"
#include "app/MdiClient.h"
#include "app/SelvaneApp.h"
#include "study/CommandIds.h"
#include "study/MainDoc.h"
#include "views/3WaySplitterFrame.h"
#include "views/GraphContextMenu.h"
#include "views/GraphView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>

namespace {

constexpr QSize kOpenedSize(760, 560);

} // namespace

CStudyChild::CStudyChild(std::unique_ptr<CMainDoc> doc, CMainFrame& frame)
    : m_doc(std::move(doc)), m_frame(frame),
      m_studyFrame(new C3WaySplitterFrame(*m_doc, frame,
                                          CSelvaneApp::Get() ? CSelvaneApp::Get()->m_strDeviceLibraryFolder : ""))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_studyFrame);
    m_doc->AddView(this);
    ConnectGraphCommands();
    ShowTitle();
}

void CStudyChild::ConnectGraphCommands()
{
    const std::string libraryFolder = CSelvaneApp::Get() ? CSelvaneApp::Get()->m_strDeviceLibraryFolder : "";
    CGraphView& graph = GetGraphView();
    auto edit = [this, libraryFolder](int id) {
        CGraphEditCommands(*m_doc, libraryFolder, this).OnCommand(id, GetGraphView().GetHitItem());
    };
    graph.SetEditCommand(edit);
    graph.SetModifyCommand([edit] { edit(cmd::kItemModify); });
    graph.SetMarginCurrentCommand([this, libraryFolder](double current) {
        CGraphEditCommands(*m_doc, libraryFolder, this).OnPlotRightClick(current);
    });
}

// The views leave the study as they go, so they must go first.
CStudyChild::~CStudyChild()
{
    disconnect(this, nullptr, this, nullptr);
    m_frame.ReleaseCombos(m_doc->GetCombos());
    m_doc->RemoveView(this);
    delete m_studyFrame;
}

CGraphView& CStudyChild::GetGraphView() const
{
    return *m_studyFrame->GetGraphView();
}

QSize CStudyChild::sizeHint() const
{
    return kOpenedSize;
}

void CStudyChild::OnUpdate(CDocument&, View*, intptr_t, CObject*)
{
    ShowTitle();
    if (m_frame.GetMdiClient().activeSubWindow() == this)
        m_frame.MirrorCombos(m_doc->GetCombos());
}

void CStudyChild::Discard()
{
    m_bDiscarding = true;
    close();
}

void CStudyChild::closeEvent(QCloseEvent* event)
{
    if (!m_bDiscarding && !m_doc->SaveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

// Qt hides a maximised window while it restores it (cascading, the restore
// button), and the keyboard then moves on into another study; it comes back
// to where it was when the window shows again as the active one.
void CStudyChild::hideEvent(QHideEvent* event)
{
    QMdiSubWindow::hideEvent(event);
    QWidget* focus = QApplication::focusWidget();
    m_focusWhileHidden = focus && isAncestorOf(focus) ? focus : nullptr;
}

void CStudyChild::showEvent(QShowEvent* event)
{
    QMdiSubWindow::showEvent(event);
    if (m_focusWhileHidden && mdiArea() && mdiArea()->activeSubWindow() == this)
        m_focusWhileHidden->setFocus(Qt::OtherFocusReason);
    m_focusWhileHidden = nullptr;
}

void CStudyChild::ShowTitle()
{
    setWindowTitle(QString::fromStdString(m_doc->GetTitle()));
    m_frame.UpdateFrameTitle();
}
