#include "app/StudyChild.h"

#include "app/MainFrame.h"
#include "app/MdiClient.h"
#include "study/MainDoc.h"
#include "views/GraphView.h"

#include <QCloseEvent>

CStudyChild::CStudyChild(std::unique_ptr<CMainDoc> doc, CMainFrame& frame)
    : m_doc(std::move(doc)), m_frame(frame), m_graphView(new CGraphView(*m_doc))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_graphView);
    m_graphView->SetCursorReadoutSink([this](const std::string& text) { m_frame.SetCursorReadout(text); });
    m_graphView->SetActiveFrameQuery([this] { return m_frame.GetMdiClient().activeSubWindow() == this; });
    m_doc->AddView(this);
    connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
            OnActivated();
    });
    ShowTitle();
}

// The graph view leaves the study as it goes, so it must go first.
CStudyChild::~CStudyChild()
{
    disconnect(this, nullptr, this, nullptr);
    m_doc->RemoveView(this);
    delete m_graphView;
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

// The combo boxes serve every study; the active one fills them.
void CStudyChild::OnActivated()
{
    m_doc->FillAnalysisTypeCombo();
    m_doc->SelectCurrentDevice();
    m_frame.MirrorCombos(m_doc->GetCombos());
}

void CStudyChild::ShowTitle()
{
    setWindowTitle(QString::fromStdString(m_doc->GetTitle()));
    m_frame.UpdateFrameTitle();
}
