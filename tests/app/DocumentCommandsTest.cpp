/*
 * Sends command ids to CDocumentCommands and checks what they leave in the study document, how
 * many redraws the view counts and which menu states follow. A test first sets the document or
 * picks a combo entry, then runs the command, since the handler takes the choice from there.
 * Handlers are mostly built afresh for one command, so whatever must last between commands has to
 * live in the document. Commands with a dialog go through a replaced dialog runner, which types
 * into the dialog and returns the user's answer.
 */
#include "app/DocumentCommands.h"

#include "app/StudyCommandFixture.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/ProjectDetailsDlg.h"
#include "dialogs/SourceDlg.h"
#include "study/CommandIds.h"
#include "study/LoadInstance.h"
#include "study/MotorInstance.h"

#include <QDialog>
#include <QLineEdit>

namespace {

using app_test::StudyCommandTest;

class DocumentCommandsTest : public StudyCommandTest {
protected:
    CDocumentCommands Commands()
    {
        // The lambda captures the test itself, so a handler made here must not outlive the test
        // that asked for it.
        CDocumentCommands::Services services;
        services.arrangePanes = [this](int layout) { arranged.push_back(layout); };
        return CDocumentCommands(doc, services);
    }
    // The optional result is dereferenced unchecked, so pass ids the handler knows; an unknown id
    // yields an empty state.
    CCommandState State(int id) { return *CDocumentCommands::GetCommandState(doc, id); }

    // Layout numbers in the order the handler passed them to the frame; a command that leaves the
    // layout alone adds no entry.
    std::vector<int> arranged;
};

// Some modes change the graph only when they differ; the menu's always redraw.
TEST_F(DocumentCommandsTest, GraphModeCommands)
{
    // One row gives the mode set beforehand, the mode expected afterwards and the redraws
    // expected. Going from 0 to 0 costs no redraw with kNormalGraph but one with kNormalGraphMenu,
    // so the two ids cannot share one rule.
    struct Case {
        int id;
        int from;
        int to;
        int updates;
    };
    const Case cases[] = {
        {cmd::kZoom, 0, 1, 1},
        {cmd::kZoom, 3, 0, 1},
        {cmd::kNormalGraph, 0, 0, 0},
        {cmd::kNormalGraph, 2, 0, 1},
        {cmd::kExpandGraph, 1, 1, 0},
        {cmd::kExpandGraphToFit, 1, 1, 1},
        {cmd::kZoomBy1_5, 2, 2, 1},
        {cmd::kNormalGraphMenu, 0, 0, 1},
        {cmd::kZoomBy3, 0, 3, 1},
    };
    for (const Case& c : cases) {
        doc.SetGraphMode(c.from);
        // Reset after SetGraphMode, so that the count covers the command alone and rows do not add
        // up.
        view.updates = 0;
        EXPECT_TRUE(Commands().OnCommand(c.id));
        EXPECT_EQ(doc.GetGraphMode(), c.to) << c.id << " from " << c.from;
        EXPECT_EQ(view.updates, c.updates) << c.id << " from " << c.from;
    }
}

TEST_F(DocumentCommandsTest, PaneLayoutsTellTheFrameOnlyOfAChange)
{
    CDocumentCommands commands = Commands();
    commands.OnCommand(cmd::kDeviceInformation);
    EXPECT_EQ(doc.m_nPaneLayout, 2);
    EXPECT_EQ(doc.m_nInfoContent, 1);
    EXPECT_TRUE(State(cmd::kDisplayDeviceInformation).checked);
    commands.OnCommand(cmd::kDeviceData);
    EXPECT_EQ(doc.m_nInfoContent, 0);
    EXPECT_TRUE(State(cmd::kDisplayDeviceData).checked);
    // The layout is still 2 here, so this check mark depends on the pane's content as well as on
    // the layout.
    EXPECT_FALSE(State(cmd::kDeviceInformation).checked);
    commands.OnCommand(cmd::kMaximiseCurves);
    commands.OnCommand(cmd::kMaximiseCurves);
    commands.OnCommand(cmd::kNormalView);
    // Five commands give three calls: device information sends 2, device data changes just the
    // content, the first maximise sends 1, the second finds it already set, and normal view sends
    // 0.
    EXPECT_EQ(arranged, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(State(cmd::kNormalView).checked);
    EXPECT_FALSE(State(cmd::kDeviceData).checked);
}

TEST_F(DocumentCommandsTest, AnalysisTypeResetsTheGraphAndTheMargin)
{
    doc.FillAnalysisTypeCombo();
    doc.SetGraphMode(2);
    // Mode 2, a vertical offset of 3 and a visible margin all differ from the reset state, so a
    // reset that was left out would show.
    doc.SetOffsets(doc.GetOffsetX(), 3);
    ShowMargin();
    combos.analysisType.SetCurSel(1);
    Commands().OnCommand(cmd::kAnalysisType);
    EXPECT_EQ(doc.GetAnalysisType(), CMainDoc::kEarthFault);
    EXPECT_EQ(doc.GetGraphMode(), 0);
    // Earth fault starts with a horizontal offset of -2, and going back to the first type brings
    // it to 0 again.
    EXPECT_EQ(doc.GetOffsetX(), -2);
    EXPECT_EQ(doc.GetOffsetY(), 0);
    EXPECT_EQ(doc.IsMarginShown(), 0);
    combos.analysisType.SetCurSel(0);
    Commands().OnCommand(cmd::kAnalysisType);
    EXPECT_EQ(doc.GetOffsetX(), 0);
    view.updates = 0;
    // The combo still names the current type, so this run must leave the offset of 3 alone: the
    // reset hangs on a change of type, not on the command being sent.
    doc.SetOffsets(doc.GetOffsetX(), 3);
    Commands().OnCommand(cmd::kAnalysisType);
    EXPECT_EQ(doc.GetOffsetY(), 3);
    EXPECT_EQ(view.updates, 0);
}

TEST_F(DocumentCommandsTest, ChoosingTheSelectedDeviceAgainChangesNothing)
{
    // The combo passes over the source and the transformer, so its entry 1 is Q2, which is item 3
    // of the study.
    combos.device.SetCurSel(1);
    Commands().OnCommand(cmd::kSelectDevice);
    EXPECT_EQ(doc.m_nSelected, 3);
    EXPECT_EQ(view.updates, 1);
    Commands().OnCommand(cmd::kSelectDevice);
    EXPECT_EQ(view.updates, 1);
}

TEST_F(DocumentCommandsTest, BaseChangeClearsTheMarginOnlyForAnotherLine)
{
    // With exactly two entries, 1 - GetVoltageBase() below is the index of the other one.
    ASSERT_EQ(combos.voltageBase.GetCount(), 2);
    ShowMargin();
    combos.voltageBase.SetCurSel(doc.GetVoltageBase());
    Commands().OnCommand(cmd::kVoltageBase);
    EXPECT_EQ(doc.IsMarginShown(), 1);
    combos.voltageBase.SetCurSel(1 - doc.GetVoltageBase());
    Commands().OnCommand(cmd::kVoltageBase);
    EXPECT_EQ(doc.GetVoltageBase(), combos.voltageBase.GetCurSel());
    EXPECT_EQ(doc.IsMarginShown(), 0);
}

TEST_F(DocumentCommandsTest, ToleranceBandsRedrawOnlyOnChange)
{
    CDocumentCommands commands = Commands();
    // The bands are on from the start, so asking for them again must not redraw.
    commands.OnCommand(cmd::kToleranceBands);
    EXPECT_EQ(view.updates, 0);
    commands.OnCommand(cmd::kNominalCurves);
    EXPECT_EQ(doc.m_bToleranceBands, 0);
    EXPECT_EQ(view.updates, 1);
    EXPECT_TRUE(State(cmd::kNominalCurves).checked);
    EXPECT_FALSE(State(cmd::kToleranceBands).checked);
}

TEST_F(DocumentCommandsTest, AddAndDeleteFollowTheLockAndTheChain)
{
    EXPECT_TRUE(State(cmd::kAddDevice).enabled);
    EXPECT_FALSE(State(cmd::kUnlockStudy).enabled);
    doc.m_bLocked = 1;
    EXPECT_FALSE(State(cmd::kAddDevice).enabled);
    EXPECT_FALSE(State(cmd::kDeleteDevice).enabled);
    EXPECT_TRUE(State(cmd::kUnlockStudy).enabled);
    // A deletable device is selected, so the lock alone is what keeps the count at 4.
    doc.m_nSelected = 1;
    Commands().OnCommand(cmd::kDeleteDevice);
    EXPECT_EQ(doc.m_items.GetSize(), 4u);
    Commands().OnCommand(cmd::kUnlockStudy);
    EXPECT_EQ(doc.m_bLocked, 0);
    EXPECT_EQ(view.updates, 0);
    EXPECT_TRUE(State(cmd::kAddDevice).enabled);
    // A load at the end of the chain rules out adding a device behind it. SetAt then swaps it for
    // a motor at the same index, so that either kind is tried as the sole end item.
    doc.m_items.Add(std::make_shared<CLoadInstance>());
    EXPECT_FALSE(State(cmd::kAddDevice).enabled);
    doc.m_items.SetAt(4, std::make_shared<CMotorInstance>());
    EXPECT_FALSE(State(cmd::kAddDevice).enabled);
}

TEST_F(DocumentCommandsTest, DeleteRemovesOnlyASelectedDevice)
{
    doc.m_nSelected = 2; // the transformer
    Commands().OnCommand(cmd::kDeleteDevice);
    EXPECT_EQ(doc.m_items.GetSize(), 4u);
    // Item 3 is Q2, and FindDevice answers -1 for a reference it cannot find.
    doc.m_nSelected = 3;
    Commands().OnCommand(cmd::kDeleteDevice);
    EXPECT_EQ(doc.m_items.GetSize(), 3u);
    EXPECT_EQ(doc.FindDevice("Q2"), -1);
}

TEST_F(DocumentCommandsTest, DeleteKeepsTheLastItem)
{
    // This pointer keeps the device alive while RemoveAll empties the array.
    std::shared_ptr<CObject> device = doc.m_items.GetAt(3);
    doc.m_items.RemoveAll();
    doc.m_items.Add(device);
    // The device moved from index 3 to 0, and it must be selected, or the refusal could come from
    // the missing selection instead.
    doc.m_nSelected = 0;
    EXPECT_FALSE(State(cmd::kDeleteDevice).enabled);
    Commands().OnCommand(cmd::kDeleteDevice);
    EXPECT_EQ(doc.m_items.GetSize(), 1u);
}

TEST_F(DocumentCommandsTest, TogglesAndTheirCheckMarks)
{
    for (int id : {cmd::kGrid, cmd::kDisableLimitCurve}) {
        // Compares with the state before, so the test does not depend on how either toggle starts.
        const bool before = State(id).checked;
        Commands().OnCommand(id);
        EXPECT_NE(State(id).checked, before) << id;
    }
    EXPECT_EQ(view.updates, 2);
    // An id outside the handler's set gives no state, and OnCommand returns false to say it was
    // not handled.
    EXPECT_FALSE(CDocumentCommands::GetCommandState(doc, 57600));
    EXPECT_FALSE(Commands().OnCommand(57600));
}

TEST_F(DocumentCommandsTest, SourceDialogStoresOnlyOnOk)
{
    // The runner captures this by reference, so changing it later turns the same script from
    // Cancel to OK.
    int answer = QDialog::Rejected;
    DialogRunner previous = SetDialogRunner([&](QDialog& dialog) {
        auto& dlg = dynamic_cast<CSourceDlg&>(dialog);
        dlg.m_editVoltage->setText("415");
        // OnOK runs in both rounds, so even the rejected dialog has taken in 415; the returned
        // answer alone decides whether the source gets it.
        dlg.OnOK();
        return answer == QDialog::Accepted ? dlg.result() : answer;
    });
    Commands().OnCommand(cmd::kSource);
    // Used again after the second run, so the command has to edit the source in place and not
    // replace the item.
    auto& source = dynamic_cast<CSourceInstance&>(*doc.m_items.GetAt(0));
    EXPECT_EQ(source.m_dVoltage, 11000.0);
    EXPECT_EQ(view.updates, 0);
    answer = QDialog::Accepted;
    Commands().OnCommand(cmd::kSource);
    SetDialogRunner(previous);
    EXPECT_EQ(source.m_dVoltage, 415.0);
    EXPECT_EQ(view.updates, 1);
    // The list of voltage levels has to be rebuilt from the new source voltage, not just the
    // source itself changed.
    EXPECT_EQ(doc.m_voltageLevels.front(), 415);
}

} // namespace

namespace {

TEST_F(DocumentCommandsTest, ProjectDetailsShowOnlyValidDatesAndStoreOnOk)
{
    doc.m_strEngineer = "A. Field";
    // Day and month differ, so 1 March must read 01/03 and a swapped order would be noticed.
    doc.m_dtCreated = COleDateTime(2024, 3, 1, 9, 30, 0);
    // A date with null status has to come out as an empty text.
    doc.m_dtSaved.SetStatus(COleDateTime::null);
    // Copied out by the runner, because the dialog is within reach only while it runs.
    std::string created;
    std::string saved;
    DialogRunner previous = SetDialogRunner([&](QDialog& dialog) {
        auto& dlg = dynamic_cast<CProjectDetailsDlg&>(dialog);
        created = dlg.m_strCreated;
        saved = dlg.m_strLastSaved;
        EXPECT_EQ(dlg.m_editEngineer->text(), "A. Field");
        dlg.m_editEngineer->setText("B. Grid");
        dlg.OnOK();
        return dlg.result();
    });
    Commands().OnCommand(cmd::kProjectDetails);
    SetDialogRunner(previous);
    // The same date reads the same here as on the printed report.
    EXPECT_EQ(created, "01/03/2024 09:30:00");
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(doc.m_strEngineer, "B. Grid");
    EXPECT_EQ(view.updates, 1);
}

} // namespace
