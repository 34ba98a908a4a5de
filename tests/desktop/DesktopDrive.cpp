/*
 * Plays a fixed list of user actions on the running program with synthetic mouse and key events,
 * and collects what went wrong. A single-shot timer runs one step at a time and is started again
 * only after the step returns. A second, repeating timer looks for a modal window and answers it,
 * which is what lets a step that opens a dialog return at all. The two meet in the counters of
 * cancelled dialogs and save prompts, which steps compare to learn whether a window appeared.
 */
#include "DesktopDrive.h"

#include "app/DocManagerEx.h"
#include "app/MainFrame.h"
#include "app/MdiClient.h"
#include "app/SelvaneApp.h"
#include "app/SplashWnd.h"
#include "app/StudyChild.h"
#include "study/CommandIds.h"
#include "study/MainDoc.h"
#include "views/3WaySplitterFrame.h"
#include "views/GraphView.h"
#include "views/KeypadArrows.h"
#include "views/KeypadCtrlGroup.h"
#include "views/KeypadDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>

#include <cstdio>

namespace {

// Long enough for the paints a step causes to run before the next step.
constexpr int kStepMs = 300;
// How often a modal window is looked for, and so about the longest one stays up unanswered.
constexpr int kModalWatchMs = 100;

} // namespace

CDesktopDrive::CDesktopDrive(QString study) : m_study(std::move(study))
{
    // The order matters: a device is selected before its setting is stepped, and the stepped
    // setting is what makes the close ask about saving.
    m_steps = {[this] { DismissTheSplash(); },
               [this] { CheckTheStudyOpened(); },
               [this] { SelectNextDevice(); },
               [this] { StepASetting(); },
               [this] { Zoom(); },
               [this] { GrowTheWindowAtTheListsEnd(); },
               [this] { OpenAndCancelDisplayParameters(); },
               [this] { PreviewThePrint(); },
               [this] { CloseTheWindow(); }};
    // Single shot, so a step that sits in a modal loop for longer than the interval is not
    // overtaken by the next one.
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, [this] { RunNextStep(); });
    // Watches from before start-up, so that a start-up notice is caught too.
    connect(&m_modalWatch, &QTimer::timeout, this, [this] { AnswerModalWindow(); });
    m_modalWatch.start(kModalWatchMs);
}

void CDesktopDrive::Start(CSelvaneApp& app)
{
    // The steps use m_app and start only from here. AnswerModalWindow does not touch it, so it can
    // work earlier.
    m_app = &app;
    m_stepTimer.start(kStepMs);
}

void CDesktopDrive::RunNextStep()
{
    if (m_nextStep >= m_steps.size())
        return;
    std::printf("step %zu\n", m_nextStep + 1);
    // Flushed before the step runs, so the last number printed names the step in which a crash or
    // hang occurred.
    std::fflush(stdout);
    // The index moves on before the step's body runs, so it already points at the next step if the
    // event loop is entered meanwhile.
    m_steps[m_nextStep++]();
    if (m_nextStep < m_steps.size())
        m_stepTimer.start(kStepMs);
}

void CDesktopDrive::AnswerModalWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // A save prompt without a No button is not clicked; it falls through and is reported as
        // unexpected.
        if (box->text().startsWith(QStringLiteral("Save changes")) && box->button(QMessageBox::No)) {
            ++m_savePrompts;
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            return;
        }
        Fail(QStringLiteral("unexpected message: ") + box->text());
    } else {
        ++m_dialogsCancelled;
    }
    // Needed after a failure too: the window must close, or the step waiting in its loop would
    // never return.
    QTest::keyClick(modal, Qt::Key_Escape);
}

void CDesktopDrive::Fail(const QString& what)
{
    std::fprintf(stderr, "desktop drive: %s\n", qPrintable(what));
    m_failures << what;
}

// Null when no window is active or the active one is not a study. CheckTheStudyOpened tests for
// that; the later steps rely on it.
CStudyChild* CDesktopDrive::ActiveStudy() const
{
    return dynamic_cast<CStudyChild*>(m_app->GetMainFrame()->GetMdiClient().activeSubWindow());
}

// The splash takes the first click for itself, as it should.
void CDesktopDrive::DismissTheSplash()
{
    if (CSplashWnd* splash = CSplashWnd::Current())
        QTest::mouseClick(splash, Qt::LeftButton);
    if (CSplashWnd::Current())
        Fail(QStringLiteral("a click left the splash screen up"));
}

void CDesktopDrive::CheckTheStudyOpened()
{
    CStudyChild* study = ActiveStudy();
    // Compares files and not spellings, so a relative path on the command line matches the same
    // file's absolute path.
    if (!study || QFileInfo(QString::fromStdString(study->GetDocument().GetPathName())) != QFileInfo(m_study))
        Fail(QStringLiteral("the study named on the command line is not the active one"));
}

void CDesktopDrive::SelectNextDevice()
{
    QComboBox* devices = m_app->GetMainFrame()->GetCombo(cmd::kSelectDevice);
    const int before = devices->currentIndex();
    devices->setFocus();
    // Down unless the last entry is current. Of three entries, position 1 goes down to 2, and
    // position 2 goes up to 1. A box with one selected entry cannot move and is reported.
    QTest::keyClick(devices, before + 1 < devices->count() ? Qt::Key_Down : Qt::Key_Up);
    if (devices->currentIndex() == before)
        Fail(QStringLiteral("the device box kept its selection"));
}

// The first row whose arrows can move, clicked on one arrow and, when that
// end is reached already, on the other.
void CDesktopDrive::StepASetting()
{
    CKeypadDlg* keypad = ActiveStudy()->GetStudyFrame().GetKeypadPane();
    // The rows are no Q_OBJECT, so Qt's own cast cannot pick them out.
    for (QWidget* child : keypad->findChildren<QWidget*>()) {
        auto* row = dynamic_cast<CKeypadCtrlGroup*>(child);
        // A row with fewer than two values has nothing to step to, so it would look like a failed
        // click.
        if (!row || !row->isVisible() || !row->isEnabled() || row->GetValueCount() < 2)
            continue;
        const int before = row->GetValueIndex();
        for (QAbstractButton* arrow : row->GetArrows()->findChildren<QAbstractButton*>()) {
            QTest::mouseClick(arrow, Qt::LeftButton);
            if (row->GetValueIndex() != before)
                return;
        }
        Fail(QStringLiteral("a click on a setting's arrows changed nothing"));
        return;
    }
    Fail(QStringLiteral("the selected device shows no setting that can change"));
}

void CDesktopDrive::Zoom()
{
    CGraphView& graph = ActiveStudy()->GetGraphView();
    Trigger(cmd::kZoom);
    const CGraphLayout& layout = graph.GetState().layout;
    const QPoint middle((layout.m_nPlotLeft + layout.m_nPlotRight) / 2, (layout.m_nPlotTop + layout.m_nPlotBottom) / 2);
    // The zoom command comes first, then a double click in the middle of the plot. The click goes
    // to the viewport, which is the widget that receives a scroll area's mouse events.
    QTest::mouseDClick(graph.viewport(), Qt::LeftButton, {}, middle);
}

// The list scrolled to its end is clamped back when the window grows,
// during the graph's paint.
void CDesktopDrive::GrowTheWindowAtTheListsEnd()
{
    CMainFrame& frame = *m_app->GetMainFrame();
    frame.showNormal();
    frame.resize(frame.width() / 2, frame.height() / 2);
    // The scroll range must follow the smaller size before maximum() is read below, otherwise the
    // list would not stand at its end.
    QApplication::processEvents();
    QScrollBar* list = ActiveStudy()->GetGraphView().verticalScrollBar();
    list->setValue(list->maximum());
    QApplication::processEvents();
    frame.showMaximized();
}

void CDesktopDrive::OpenAndCancelDisplayParameters()
{
    // The dialog opens, is escaped by the modal watch and counted, all before Trigger returns; an
    // unchanged count means no dialog came up.
    const int before = m_dialogsCancelled;
    Trigger(cmd::kDisplayParameters);
    if (m_dialogsCancelled == before)
        Fail(QStringLiteral("Display Parameters showed no dialog"));
}

void CDesktopDrive::PreviewThePrint()
{
    const int before = m_dialogsCancelled;
    Trigger(cmd::kFilePrintPreview);
    if (m_dialogsCancelled == before)
        Fail(QStringLiteral("Print Preview showed no preview"));
}

// As the window manager's close box does; the changed setting brings the
// save prompt.
void CDesktopDrive::CloseTheWindow()
{
    std::printf("still running; closing\n");
    std::fflush(stdout);
    m_app->GetMainFrame()->close();
    // The prompt is answered during close(), so the count is final here. It must be exactly 1:
    // none means the change went unnoticed, more means the user was asked again.
    if (m_savePrompts != 1)
        Fail(QStringLiteral("the close asked %1 times to save the changed study").arg(m_savePrompts));
}

void CDesktopDrive::Trigger(int command)
{
    auto* action = m_app->GetMainFrame()->findChild<QAction*>(QString::number(command));
    if (!action) {
        Fail(QStringLiteral("no command %1").arg(command));
        return;
    }
    action->trigger();
}
