/*
 * Runs the commands of the graph's context menu on single items of the study and checks the items,
 * the selection, the grading margin and the redraws afterwards. Commands take the index of an
 * item; the fixture's study holds a source at 0, device Q1 at 1, a transformer at 2 and device Q2
 * at 3, and tests append further items from 4 on. Dialogs are answered by scripts that replace the
 * dialog runner for as long as they live. Tests for defaults and last saved settings also need a
 * library record or a study file on disk before the command runs.
 */
#include "app/GraphEditCommands.h"

#include "app/StudyCommandFixture.h"
#include "dialogs/AddGenericBreakerDlg.h"
#include "dialogs/ControlId.h"
#include "dialogs/DeviceInfoDlg.h"
#include "dialogs/DialogForm.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/GradingMarginDlg.h"
#include "dialogs/RenameDlg.h"
#include "dialogs/TransformerDlg.h"
#include "library/BreakerDeviceHeader.h"
#include "library/Device.h"
#include "study/CableInstance.h"
#include "study/CommandIds.h"
#include "study/DeviceInstance.h"
#include "study/GeneratorInstance.h"
#include "study/MotorInstance.h"
#include "testsupport/MessageBoxRecorder.h"
#include "testsupport/SmallDeviceLibrary.h"
#include "views/GraphContextMenu.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

namespace {

using app_test::StudyCommandTest;

// Answers every dialog the command runs: the step may change the dialog first.
class ScriptedDialogs {
public:
    // The runner keeps its own copy of the step but points back to this object for the count,
    // which is why copying is ruled out below. The count is declared before m_previous, so it is
    // already 0 when the runner goes in.
    explicit ScriptedDialogs(std::function<int(QDialog&)> step)
        : m_previous(SetDialogRunner([this, step](QDialog& dialog) {
              ++runs;
              return step(dialog);
          }))
    {
    }
    // Puts back the runner found at construction, so nested scripts must end in reverse order.
    ~ScriptedDialogs() { SetDialogRunner(m_previous); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    int runs = 0;

private:
    DialogRunner m_previous;
};

// Serves tests that need a dialog to be closed without OK and do not look inside it.
int Cancel(QDialog&)
{
    return QDialog::Rejected;
}

class GraphEditCommandsTest : public StudyCommandTest {
protected:
    CGraphEditCommands Commands() { return CGraphEditCommands(doc, library.Folder()); }
    // Dereferences the result unchecked, so n must be the index of a device; tests cast
    // transformers and motors to their own types instead.
    std::string Reference(int n) const { return doc.GetDeviceAt(n)->m_strReference; }

    // Its folder goes to each handler made by Commands, so records written here are the ones the
    // commands can load.
    SmallDeviceLibrary library;
};

TEST_F(GraphEditCommandsTest, DeleteTakesDevicesTransformersAndMotorsOnly)
{
    doc.m_items.Add(std::make_shared<CCableInstance>());
    // The cable was appended as item 4, and the count of 5 shows that it stays.
    Commands().OnCommand(cmd::kItemDelete, 4);
    EXPECT_EQ(doc.m_items.GetSize(), 5u);
    Commands().OnCommand(cmd::kItemDelete, 2);
    EXPECT_EQ(doc.m_items.GetSize(), 4u);
    EXPECT_EQ(doc.CountTransformers(), 0);
    // Selects the device about to go, so deletion of the selected item is covered too. The
    // transformer has gone already, which leaves Q1 at index 1 and three items afterwards.
    doc.m_nSelected = 1;
    Commands().OnCommand(cmd::kItemDelete, 1);
    EXPECT_EQ(doc.FindDevice("Q1"), -1);
    EXPECT_EQ(doc.m_items.GetSize(), 3u);
    // An index of -1 names no item; the command must pass over it without a message.
    Commands().OnCommand(cmd::kItemDelete, -1);
    EXPECT_TRUE(messages.Texts().empty());
}

// A study read without its supply must not be emptied: saved so, it would
// not open again.
TEST_F(GraphEditCommandsTest, DeleteKeepsTheLastItem)
{
    std::shared_ptr<CObject> device = doc.m_items.GetAt(1);
    doc.m_items.RemoveAll();
    doc.m_items.Add(device);
    Commands().OnCommand(cmd::kItemDelete, 0);
    EXPECT_EQ(doc.m_items.GetSize(), 1u);
}

TEST_F(GraphEditCommandsTest, RenameChangesTheStudyOnlyForANewText)
{
    ShowMargin();
    std::string typed;
    bool confirm = true;
    // Holds typed and confirm by reference, so one script serves all four renames with different
    // texts and answers.
    ScriptedDialogs dialogs([&](QDialog& dialog) {
        auto& dlg = dynamic_cast<CRenameDlg&>(dialog);
        dlg.m_editReference->setText(QString::fromStdString(typed));
        dlg.OnOK();
        // OnOK has run by now, so a cancelled dialog also holds the new text; the answer must keep
        // it out of the study.
        return confirm ? dlg.result() : int(QDialog::Rejected);
    });
    // OK with the unchanged text counts as no change, just like the cancelled rename after it: the
    // margin stays and nothing is redrawn.
    typed = "Q1";
    Commands().OnRename(1);
    confirm = false;
    typed = "Main";
    Commands().OnRename(1);
    EXPECT_EQ(Reference(1), "Q1");
    EXPECT_EQ(doc.IsMarginShown(), 1);
    EXPECT_EQ(view.updates, 0);

    confirm = true;
    Commands().OnRename(1);
    EXPECT_EQ(Reference(1), "Main");
    EXPECT_EQ(doc.IsMarginShown(), 0);
    EXPECT_EQ(doc.m_nSelected, 1);
    // The combo lists devices by reference, so it has to be refilled after a rename while the
    // selection stays on the same item.
    EXPECT_EQ(combos.device.GetCurrentText(), "Main");
    typed = "Step-down";
    Commands().OnRename(2);
    EXPECT_EQ(dynamic_cast<CTransformerInstance&>(*doc.m_items.GetAt(2)).m_strReference, "Step-down");
    // Three runs for the device and one for the transformer: the dialog opens even when nothing
    // changes in the end.
    EXPECT_EQ(dialogs.runs, 4);
}

// Types each text in turn into the dialog's reference field and presses OK,
// until the dialog takes one; the messages of the refused ones are kept.
class ReferenceTyping {
public:
    // m_messages is declared ahead of m_dialogs, so refusals are already being recorded when the
    // first dialog can run.
    ReferenceTyping(std::vector<std::string> texts, int editId)
        : m_dialogs([this, texts, editId](QDialog& dialog) {
              for (const std::string& text : texts) {
                  CControlId::Find<QLineEdit>(dialog, editId)->setText(QString::fromStdString(text));
                  // Pressing the button takes the same path as a user's click, including the check
                  // that may refuse the text.
                  CControlId::Find<QPushButton>(dialog, CDialogForm::kOkId)->click();
                  // A refused text leaves the result at Rejected, and the loop goes on to type the
                  // next one into the same open dialog.
                  if (dialog.result() == QDialog::Accepted)
                      return int(QDialog::Accepted);
              }
              return int(QDialog::Rejected);
          })
    {
    }
    std::vector<std::string> Refusals() const { return m_messages.Texts(); }

private:
    MessageBoxRecorder m_messages;
    ScriptedDialogs m_dialogs;
};

TEST_F(GraphEditCommandsTest, RenameRefusesABlankReferenceOrAnotherItemsAndStaysOpen)
{
    {
        // Spaces alone look blank, and spaces round a reference hide nothing.
        ReferenceTyping typing({"", "   ", "Q2", " q2 ", "transformer 1", "q1"}, CRenameDlg::kDevice.editId);
        Commands().OnRename(1);
        // Six texts give five refusals, as the last one is taken. Matching ignores case and outer
        // spaces, and the message quotes the trimmed text: " q2 " is reported as q2.
        EXPECT_EQ(typing.Refusals(),
                  (std::vector<std::string>{
                      "Device Reference cannot be blank", "Device Reference cannot be blank",
                      "Another item of the study is already called Q2. Please enter a different reference.",
                      "Another item of the study is already called q2. Please enter a different reference.",
                      "Another item of the study is already called transformer 1. Please enter a different "
                      "reference."}));
    }
    EXPECT_EQ(Reference(1), "q1") << "a device may change the case of its own reference";
    ReferenceTyping typing({"Q2", "Step-down"}, CRenameDlg::kTransformer.editId);
    // A transformer may not take a device's reference either, so the check runs across kinds of
    // item.
    Commands().OnRename(2);
    EXPECT_EQ(typing.Refusals().size(), 1u);
    EXPECT_EQ(dynamic_cast<CTransformerInstance&>(*doc.m_items.GetAt(2)).m_strReference, "Step-down");
}

TEST_F(GraphEditCommandsTest, EveryInformationDialogRefusesAnotherItemsReference)
{
    doc.m_items.Add(std::make_shared<CMotorInstance>());
    // Source, device, transformer and motor: all name the field alike.
    for (int n : {0, 1, 2, 4}) {
        ReferenceTyping typing({"", "Q2", "Item " + std::to_string(n)}, CDeviceInfoDlg::kReferenceId);
        Commands().OnCommand(cmd::kItemModify, n);
        EXPECT_EQ(typing.Refusals().size(), 2u) << n;
    }
    EXPECT_EQ(Reference(1), "Item 1");
    EXPECT_EQ(dynamic_cast<CMotorInstance&>(*doc.m_items.GetAt(4)).m_strReference, "Item 4");
}

TEST_F(GraphEditCommandsTest, ModifyKeepsTheRenamedSelectedDeviceSelected)
{
    // Selects by reference. After the rename that text no longer exists, so the command must look
    // for the new one when it refills the combo.
    doc.FillDeviceCombo("Q2");
    ASSERT_EQ(doc.m_nSelected, 3);
    ReferenceTyping typing({"Feeder"}, CDeviceInfoDlg::kReferenceId);
    Commands().OnCommand(cmd::kItemModify, 3);
    EXPECT_EQ(doc.m_nSelected, 3);
    EXPECT_EQ(combos.device.GetCurrentText(), "Feeder");
}

TEST_F(GraphEditCommandsTest, AStudyThatHoldsDuplicatesCanBeMendedByRenaming)
{
    // Items 1 and 3 now share a reference. Pressing OK on the unchanged Q1 is refused, because
    // another item holds it, whereas a unique reference may be kept as it is.
    doc.GetDeviceAt(3)->m_strReference = "Q1";
    ReferenceTyping typing({"Q1", "Q3"}, CRenameDlg::kDevice.editId);
    Commands().OnRename(3);
    EXPECT_EQ(typing.Refusals().size(), 1u);
    EXPECT_EQ(Reference(3), "Q3");
}

TEST_F(GraphEditCommandsTest, SupplyReplacementKeepsVoltagePsccAndRenamesTheKind)
{
    // Replacing swaps the object in the array, so this reference must not be used once the command
    // has run.
    auto& source = dynamic_cast<CSourceInstance&>(*doc.m_items.GetAt(0));
    source.m_strReference = "Source 1 (Source)";
    source.m_dVoltage = 6600.0;
    source.m_dPscc = 9000.0;
    Commands().OnCommand(cmd::kItemReplace, 0);
    auto generator = std::dynamic_pointer_cast<CGeneratorInstance>(doc.m_items.GetAt(0));
    ASSERT_TRUE(generator);
    // Both mentions of the kind change, the one in the name and the one in brackets.
    EXPECT_EQ(generator->m_strReference, "Generator 1 (Generator)");
    EXPECT_EQ(generator->m_dVoltage, 6600.0);
    EXPECT_EQ(generator->m_dPscc, 9000.0);
    EXPECT_EQ(doc.m_items.GetSize(), 4u);

    // A reference without the word for the kind has to pass through the replacement untouched.
    generator->m_strReference = "Standby";
    Commands().OnCommand(cmd::kItemReplace, 0);
    auto back = std::dynamic_pointer_cast<CSourceInstance>(doc.m_items.GetAt(0));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_strReference, "Standby");
    // Voltage and PSCC are carried over, but the fault level is that of a newly made source.
    EXPECT_EQ(back->m_dFaultLevel, CSourceInstance().m_dFaultLevel);
    EXPECT_EQ(doc.m_voltageLevels.front(), 6600);
}

TEST_F(GraphEditCommandsTest, GenericBreakerGoesAheadOfTheRelaysRecords)
{
    auto relay = std::make_shared<CDeviceInstance>();
    relay->m_strReference = "R1";
    // The relay needs a record of its own, or the order of the two records could not be checked.
    relay->AddDevice(study_test::MakeRecord(CDevice::kindRelay));
    doc.m_items.Add(relay);
    int shownVoltage = 0;
    ScriptedDialogs dialogs([&](QDialog& dialog) {
        auto& dlg = dynamic_cast<CAddGenericBreakerDlg&>(dialog);
        shownVoltage = dlg.m_nVoltage1;
        dlg.m_editManufacturer->setText("Own make");
        dlg.m_editDescription->setText("Feeder breaker");
        dlg.OnOK();
        return dlg.result();
    });
    Commands().OnCommand(cmd::kItemAddGenericBreaker, 4);
    // A refusal by the dialog would show up here as text, ahead of the less telling failures
    // below.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    EXPECT_EQ(shownVoltage, 400);
    ASSERT_EQ(relay->m_Devices.GetSize(), 2u);
    // The breaker has to be record 0, with the relay's own record behind it.
    std::shared_ptr<CDevice> breaker = relay->GetDevice(0);
    EXPECT_EQ(breaker->m_strManufacturer, "Own make");
    EXPECT_EQ(breaker->m_nKind, CDevice::kindOtherBreaker);
    ASSERT_TRUE(breaker->FindObject<CBreakerDeviceHeader>());
    EXPECT_EQ(breaker->FindObject<CBreakerDeviceHeader>()->m_capacities.size(), 1u);
    // The instance does not count as a relay although it still holds a relay's record.
    EXPECT_FALSE(relay->IsRelay());

    Commands().OnCommand(cmd::kItemAddGenericBreaker, 2); // not a device
    // Still one run: for the transformer the command must not even open the dialog.
    EXPECT_EQ(dialogs.runs, 1);
}

TEST_F(GraphEditCommandsTest, NewTransformerIsNamedAndFedFromTheChain)
{
    doc.m_items.Add(std::make_shared<CTransformerInstance>());
    // Transformers 1 and 2 are taken now, so the next free number is 3, even though the new one
    // lands between them.
    dynamic_cast<CTransformerInstance&>(*doc.m_items.GetAt(4)).m_strReference = "Transformer 2";
    std::string shownReference;
    double shownPrimary = 0.0;
    ScriptedDialogs dialogs([&](QDialog& dialog) {
        auto& dlg = dynamic_cast<CTransformerDlg&>(dialog);
        shownReference = dlg.m_editReference->text().toStdString();
        shownPrimary = dlg.m_dPrimaryVoltage;
        dlg.OnOK();
        return dlg.result();
    });
    Commands().OnCommand(cmd::kItemAddTransformer, 1);
    EXPECT_EQ(shownReference, "Transformer 3");
    // The new transformer goes in behind Q1, ahead of the existing one, so it is fed at the
    // source's 11000 V.
    EXPECT_EQ(shownPrimary, 11000.0);
    ASSERT_EQ(doc.m_items.GetSize(), 6u);
    // Asked for at item 1, it must stand directly behind that item, at index 2.
    auto added = std::dynamic_pointer_cast<CTransformerInstance>(doc.m_items.GetAt(2));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->m_strReference, "Transformer 3");
    EXPECT_EQ(added->m_nWinding, 0x40000);
}

TEST_F(GraphEditCommandsTest, ModifyOfAnItemWithoutDialogStillRefreshes)
{
    doc.m_items.Add(std::make_shared<CCableInstance>());
    ShowMargin();
    ScriptedDialogs dialogs(Cancel);
    Commands().OnCommand(cmd::kItemModify, 4);
    // A cable has no dialog, yet the command still hides the margin and redraws once.
    EXPECT_EQ(dialogs.runs, 0);
    EXPECT_EQ(doc.IsMarginShown(), 0);
    EXPECT_EQ(view.updates, 1);
    ShowMargin();
    // Here a dialog does open and is cancelled; the margin goes all the same, so hiding it does
    // not depend on OK.
    Commands().OnCommand(cmd::kItemModify, 1);
    EXPECT_EQ(dialogs.runs, 1);
    EXPECT_EQ(doc.IsMarginShown(), 0);
}

TEST_F(GraphEditCommandsTest, PlotRightClickMovesTheMarginOnlyOnOk)
{
    // Differs from the clicked 1200, so a dialog that opened with the stored current would be
    // noticed.
    doc.m_dMarginCurrent = 500.0;
    bool confirm = false;
    double shown = 0.0;
    ScriptedDialogs dialogs([&](QDialog& dialog) {
        auto& dlg = dynamic_cast<CGradingMarginDlg&>(dialog);
        shown = dlg.m_dCurrent;
        dlg.OnOK();
        return confirm ? dlg.result() : int(QDialog::Rejected);
    });
    Commands().OnPlotRightClick(1200.0);
    EXPECT_EQ(shown, 1200.0);
    EXPECT_EQ(doc.m_dMarginCurrent, 500.0);
    confirm = true;
    Commands().OnPlotRightClick(1200.0);
    EXPECT_EQ(doc.m_dMarginCurrent, 1200.0);
    // Two clicks but one redraw: the cancelled one must not touch the view.
    EXPECT_EQ(view.updates, 1);
}

TEST_F(GraphEditCommandsTest, DefaultSettingsRebuildTheDeviceAndKeepItsFaultCurrents)
{
    std::shared_ptr<CDevice> record = SmallDeviceLibrary::Breaker({230, 415});
    study_test::AddFormulas(*record, {"T"});
    // The command rebuilds the device from this file, so it has to be written first. The entry set
    // below names it with a backslash and without the ending, and the lookup must still find it.
    library.Write("Orvane/Fuse63.Dev", *record);
    // Holding the old device keeps it alive, so the later comparison of pointers cannot be misled
    // by a reused address.
    std::shared_ptr<CDeviceInstance> old = doc.GetDeviceAt(3);
    old->m_FamilyEntry = CFamilyEntry("63", "Orvane\\Fuse63", "", "", 1);
    old->m_strFamily = "Fuses";
    // These values are set on the instance, not in the library record, so the rebuilt device can
    // have them only if the command passes them on.
    old->m_dPscc = 7000.0;
    old->m_dIef = 3000.0;
    ShowMargin();
    Commands().OnCommand(cmd::kItemDefaultSettings, 3);
    std::shared_ptr<CDeviceInstance> rebuilt = doc.GetDeviceAt(3);
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, old);
    EXPECT_EQ(rebuilt->m_strReference, "Q2");
    EXPECT_EQ(rebuilt->m_dPscc, 7000.0);
    EXPECT_EQ(rebuilt->m_dIef, 3000.0);
    EXPECT_EQ(doc.IsMarginShown(), 0);
}

// The selection dialog puts the new device in place; the study's fault
// currents pass to it whatever the dialog answered.
TEST_F(GraphEditCommandsTest, ReplacingADeviceKeepsItsFaultCurrents)
{
    doc.GetDeviceAt(1)->m_dPscc = 6000.0;
    doc.GetDeviceAt(1)->m_dIef = 2000.0;
    ScriptedDialogs dialogs([this](QDialog&) {
        // Does the selection dialog's part by putting a new Q1 in place, and then still answers
        // Rejected. The new object gets the two fault currents from the command.
        doc.m_items.SetAt(1, study_test::MakeBreakerInstance("Q1"));
        return int(QDialog::Rejected);
    });
    Commands().OnCommand(cmd::kItemReplace, 1);
    EXPECT_EQ(dialogs.runs, 1);
    EXPECT_EQ(doc.GetDeviceAt(1)->m_dPscc, 6000.0);
    EXPECT_EQ(doc.GetDeviceAt(1)->m_dIef, 2000.0);
}

class LastSavedSettingsTest : public GraphEditCommandsTest {
protected:
    // Saves the study with 4000 for Q2 and makes that file the document's path. Edits made by the
    // tests afterwards exist in memory alone, which is what tells stored from current values.
    LastSavedSettingsTest()
    {
        doc.GetDeviceAt(3)->m_dPscc = 4000.0;
        EXPECT_TRUE(doc.OnSaveDocument(path));
        doc.SetPathName(path);
    }
    // Removing a file that is already gone is no error, so a test may delete it itself.
    ~LastSavedSettingsTest() override { std::filesystem::remove(path); }

    // Initialised before the constructor's body saves to it. The process id keeps test programs
    // running side by side from sharing a file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("last-saved-" + std::to_string(::getpid()) + ".svs")).string();
};

TEST_F(LastSavedSettingsTest, BringsBackTheStoredDevice)
{
    std::shared_ptr<CDeviceInstance> current = doc.GetDeviceAt(3);
    current->m_dPscc = 9999.0;
    // Set after the save, so finding 12 in the restored device means it was copied from the
    // current one and not read from the file.
    current->m_nDravelinkId = 12;
    ShowMargin();
    // The device chosen in the tool bar stays the selected one.
    doc.FillDeviceCombo("Q1");
    // Works on item 3 while Q1 is selected, so restoring must not move the selection to the device
    // it replaces.
    Commands().OnCommand(cmd::kItemLastSavedSettings, 3);
    std::shared_ptr<CDeviceInstance> restored = doc.GetDeviceAt(3);
    ASSERT_TRUE(restored);
    EXPECT_NE(restored, current);
    EXPECT_EQ(restored->m_dPscc, 4000.0);
    EXPECT_EQ(restored->m_nDravelinkId, 12);
    EXPECT_EQ(doc.m_nSelected, 1);
    EXPECT_EQ(combos.device.GetCurrentText(), "Q1");
    EXPECT_EQ(doc.IsMarginShown(), 0);
    // The device taken out of the study has given up its records; the pointer held here is what
    // still lets the test see that.
    EXPECT_EQ(current->m_Devices.GetSize(), 0u);
}

TEST_F(LastSavedSettingsTest, AReferenceNotInTheFileChangesNoItemButHidesTheMargin)
{
    // The file is searched by reference, and it still lists this device as Q2, so nothing matches.
    doc.GetDeviceAt(3)->m_strReference = "Renamed";
    const CObArray::Element before = doc.m_items.GetAt(3);
    ShowMargin();
    Commands().OnCommand(cmd::kItemLastSavedSettings, 3);
    EXPECT_EQ(doc.m_items.GetAt(3), before);
    EXPECT_EQ(doc.IsMarginShown(), 0);
}

TEST_F(LastSavedSettingsTest, AnUnreadableFileIsReportedAndChangesNothing)
{
    // Half a file still opens but breaks off while being read, so this covers a failure partway
    // through.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    const CObArray::Element before = doc.m_items.GetAt(3);
    ShowMargin();
    Commands().OnCommand(cmd::kItemLastSavedSettings, 3);
    EXPECT_EQ(doc.m_items.GetAt(3), before);
    // The margin stays here, unlike after a reference that is not found: a failed read has to
    // leave before anything is touched.
    EXPECT_EQ(doc.IsMarginShown(), 1);
    ASSERT_EQ(messages.Texts().size(), 1u);
    // With the file gone altogether, opening fails instead of reading, and that must add one more
    // message.
    std::filesystem::remove(path);
    Commands().OnCommand(cmd::kItemLastSavedSettings, 3);
    EXPECT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(doc.m_items.GetAt(3), before);
}

} // namespace
