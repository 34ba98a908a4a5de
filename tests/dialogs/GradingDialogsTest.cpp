/*
 * Drives the dialogs without a user: a test fills a document, builds a dialog, sets its widgets,
 * calls OnOK and compares the dialog's fields, the document and the recorded message boxes. The
 * GradingDialogs fixture holds the document and recorder that its helpers and tests share, new for
 * each test. Where a dialog runs modally, a function installed with SetDialogRunner plays the
 * user, and the previous runner is put back afterwards; SetOpener replaces the opening of
 * documents in the same way.
 */
#include "dialogs/AdditionalInfoDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/GradingMarginCommand.h"
#include "dialogs/GradingMarginDlg.h"
#include "dialogs/GradingParametersDlg.h"
#include "dialogs/ProjectDetailsDlg.h"
#include "dialogs/RenameDlg.h"

#include "framework/MessageBox.h"
#include "library/Information.h"
#include "study/MainDoc.h"
#include "study/StudyCombos.h"
#include "study/TransformerInstance.h"
#include "testsupport/MessageBoxRecorder.h"
#include "testsupport/TestDevices.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using test_devices::MakeDevice;

class GradingDialogs : public testing::Test {
protected:
    GradingDialogs() : doc(&combos) {}

    // The document and the caller share the device, so a test can still change its flags through
    // the returned pointer, as long as it does so before building the dialog that reads them. The
    // time name decides where it is listed: "TE" makes a device with overcurrent disabled appear
    // under earth fault.
    std::shared_ptr<CDeviceInstance> Add(const std::string& reference, const char* timeName = "T")
    {
        auto device = MakeDevice(reference, CDevice::kindMccb, true, {{timeName, "1/I", true}});
        doc.m_items.Add(device);
        return device;
    }
    // Transformers take a place in m_items but no row in the device list. Their position between
    // two devices matters, since grading looks at what lies between the selected pair.
    void AddTransformer(int32_t winding)
    {
        auto transformer = std::make_shared<CTransformerInstance>();
        transformer->m_nWinding = winding;
        doc.m_items.Add(transformer);
    }
    // Returns copies of the names, so a caller may pass a temporary dialog.
    static std::vector<std::string> Listed(const CGradingParametersDlg& dlg)
    {
        std::vector<std::string> names;
        for (int row = 0; row < dlg.m_lbDevices->count(); ++row)
            names.push_back(dlg.m_lbDevices->item(row)->text().toStdString());
        return names;
    }
    // Rows are list rows, not document indexes. Selected rows add up, so the old selection has to
    // be cleared first.
    static void Select(CGradingParametersDlg& dlg, std::initializer_list<int> rows)
    {
        dlg.m_lbDevices->clearSelection();
        for (int row : rows)
            dlg.m_lbDevices->item(row)->setSelected(true);
    }
    // The order is three phase, phase to phase, phase to earth; the expected vectors in the tests
    // rely on it.
    static std::vector<bool> Enabled(const CGradingParametersDlg& dlg)
    {
        return {dlg.m_btn3ph->isEnabled(), dlg.m_btnPhPh->isEnabled(), dlg.m_btnPhEarth->isEnabled()};
    }

    // combos must stay declared before doc: members are constructed in this order, and doc is
    // given its address.
    CStudyCombos combos;
    CMainDoc doc;
    MessageBoxRecorder messages;
};

TEST_F(GradingDialogs, TwoDevicesOpenSelectedWithTheirFaultTypes)
{
    Add("F1");
    AddTransformer(CTransformerInstance::kDeltaStar);
    Add("B1");
    CGradingParametersDlg dlg(&doc, 100.0);
    EXPECT_EQ(dlg.m_lbDevices->selectedItems().size(), 2);
    // The delta-star transformer between the two devices is what makes phase to phase available;
    // without a transformer only the first button is enabled.
    EXPECT_EQ(Enabled(dlg), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(dlg.m_btn3ph->isChecked());
    EXPECT_EQ(dlg.m_editMaxTripTime->text(), "100");
    dlg.m_btnPhPh->click();
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // 1 stands for the phase to phase button clicked above, 0 for three phase.
    EXPECT_EQ(dlg.m_nFaultType, 1);
    EXPECT_EQ(doc.m_strGradeUpstream, "F1");
    EXPECT_EQ(doc.m_strGradeDownstream, "B1");
}

TEST_F(GradingDialogs, ListedDevicesFollowTheAnalysis)
{
    Add("OC");
    Add("NoOC")->m_bDisableOC = 1;
    auto earthOnly = Add("EF", "TE");
    earthOnly->m_bDisableOC = 1;
    auto disabled = Add("Off", "TE");
    disabled->m_bDisableOC = 1;
    disabled->m_bDisableEF = 1;
    // "NoOC" drops out because its overcurrent is disabled, and so do "EF" and "Off".
    EXPECT_EQ(Listed(CGradingParametersDlg(&doc, 100.0)), (std::vector<std::string>{"OC"}));
    doc.SetAnalysisType(CMainDoc::kEarthFault);
    // "OC" has only a "T" curve and is still listed under earth fault. "EF" joins it through "TE",
    // while "Off" has "TE" too but is left out because m_bDisableEF is set.
    EXPECT_EQ(Listed(CGradingParametersDlg(&doc, 100.0)), (std::vector<std::string>{"OC", "EF"}));
}

TEST_F(GradingDialogs, SelectionCountAndTransformersAreChecked)
{
    Add("A");
    AddTransformer(CTransformerInstance::kDeltaStar);
    Add("B");
    AddTransformer(CTransformerInstance::kDeltaStar);
    Add("C");
    CGradingParametersDlg dlg(&doc, 100.0);
    EXPECT_EQ(Enabled(dlg), (std::vector<bool>{false, false, false}));
    // One row and three rows are each refused, which gives the first two messages expected below.
    for (auto rows : {std::initializer_list<int>{0}, std::initializer_list<int>{0, 1, 2}}) {
        Select(dlg, rows);
        dlg.OnOK();
    }
    // Rows 0 and 2 are A and C, with both transformers between them. The count is now right, so
    // the refusal comes from the transformers.
    Select(dlg, {0, 2});
    EXPECT_EQ(Enabled(dlg), (std::vector<bool>{false, false, false}));
    dlg.OnOK();
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"2 Devices must be selected", "2 Devices must be selected",
                                                          "Cannot Grade across 2 or more Transformers"}));
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(doc.m_strGradeDownstream, "C"); // written before the refusal
}

TEST_F(GradingDialogs, NoEarthFaultGradingAcrossStarDelta)
{
    Add("A", "TE");
    AddTransformer(CTransformerInstance::kStarDelta);
    Add("B", "TE");
    doc.SetAnalysisType(CMainDoc::kEarthFault);
    CGradingParametersDlg dlg(&doc, 100.0);
    EXPECT_EQ(Enabled(dlg), (std::vector<bool>{false, false, false}));
    // The button is checked although disabled, so the earth fault choice stands and OnOK gets as
    // far as the star-delta refusal.
    EXPECT_TRUE(dlg.m_btnPhEarth->isChecked());
    dlg.OnOK();
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"No Earth Fault Grading Possible across Star-Delta Transformer"}));
}

TEST_F(GradingDialogs, NoTransformerAlwaysThreePhase)
{
    Add("A");
    Add("B");
    CGradingParametersDlg dlg(&doc, 100.0);
    EXPECT_EQ(Enabled(dlg), (std::vector<bool>{true, false, false}));
    // setChecked works on a disabled button, whereas click() would do nothing, so this really puts
    // the wrong button in the checked state before OnOK.
    dlg.m_btnPhPh->setChecked(true); // a disabled button does not count
    dlg.OnOK();
    EXPECT_EQ(dlg.m_nFaultType, 0);
}

TEST_F(GradingDialogs, CeilingAndCurrentRanges)
{
    Add("A");
    Add("B");
    struct Case {
        const char* text;
        // Both limits are themselves accepted: 0.02 and 20000 pass, 0.01 and 20001 do not. The
        // order of the cases matters, because the messages are later picked by index.
        bool accepted;
    } ceilings[] = {{"0.01", false}, {"20001", false}, {"abc", false}, {"0.02", true}, {"20000", true}};
    for (const Case& c : ceilings) {
        CGradingParametersDlg dlg(&doc, 100.0);
        dlg.m_editMaxTripTime->setText(c.text);
        dlg.OnOK();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted) << c.text;
    }
    EXPECT_EQ(messages.Texts()[0], "Please enter a number between 0.02 and 20000.");
    // Index 2 belongs to "abc", the third refused text: input that is no number gets a message
    // without the range.
    EXPECT_EQ(messages.Texts()[2], "Please enter a number.");
    for (const Case& c : {Case{"0.5", false}, Case{"1000001", false}, Case{"1", true}, Case{"1000000", true}}) {
        CGradingMarginDlg dlg(10.0);
        dlg.m_editCurrent->setText(c.text);
        dlg.OnOK();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(dlg.m_dCurrent, std::stod(c.text));
        }
    }
}

TEST(ProjectDetails, ShowsTheTextsAndReadsThemBack)
{
    // The runner is called from within DoModal, after the fields have been put into the widgets.
    // It checks them, edits them and presses OK, so the expectations after DoModal see what was
    // read back.
    DialogRunner previous = SetDialogRunner([](QDialog& dialog) {
        auto& dlg = dynamic_cast<CProjectDetailsDlg&>(dialog);
        EXPECT_EQ(dlg.m_editEngineer->text(), "J. Smith");
        EXPECT_TRUE(dlg.m_checkPrintNotes->isChecked());
        EXPECT_EQ(dlg.m_editNotes->toPlainText(), "Site\nsurvey");
        dlg.m_editNotes->setPlainText("Line 1\nLine 2");
        dlg.m_editTitle->setText("Caf\u00e9");
        dlg.m_checkPrintNotes->setChecked(false);
        dlg.OnOK();
        return dlg.result();
    });
    CProjectDetailsDlg dlg;
    dlg.m_strEngineer = "J. Smith";
    dlg.m_strRevision = std::string(40000, 'r'); // beyond a line edit's usual limit
    dlg.m_bPrintNotes = 1;
    dlg.m_strNotes = "Site\r\nsurvey";
    EXPECT_EQ(dlg.DoModal(), QDialog::Accepted);
    SetDialogRunner(previous);
    // Notes use "\r\n" in the field but "\n" in the editor, and are converted in both directions.
    EXPECT_EQ(dlg.m_strNotes, "Line 1\r\nLine 2");
    EXPECT_EQ(dlg.m_strTitle, "Caf\xE9"); // the program's code page
    EXPECT_EQ(dlg.m_bPrintNotes, 0);
    EXPECT_EQ(dlg.m_strEngineer, "J. Smith");
    EXPECT_EQ(dlg.m_strRevision.size(), 40000u);
}

TEST_F(GradingDialogs, InformationDocumentsStayInTheirFolder)
{
    auto device = Add("F1");
    auto information = std::make_shared<CInformation>();
    information->AddDocument("Zeta data sheet", "zeta.pdf");
    information->AddDocument("alpha curves", "alpha.pdf");
    information->AddDocument("Escape", "..\\..\\etc\\passwd");
    device->GetDevice(0)->AddObject(information);
    // The dialog takes its documents from the item selected in the document, here the only device.
    doc.m_nSelected = 0;
    std::vector<std::string> opened;
    CAdditionalInfoDlg::Opener previous = CAdditionalInfoDlg::SetOpener([&opened](const std::string& path) {
        opened.push_back(path);
        return CLauncher::Result::Opened;
    });
    CAdditionalInfoDlg dlg(&doc, "/lib");
    ASSERT_EQ(dlg.m_lbDocuments->count(), 3);
    // A case-sensitive sort would put "Escape" and "Zeta data sheet" before "alpha curves". The
    // rows used below rely on this order: 0 is alpha, 1 is Escape, 2 is Zeta.
    EXPECT_EQ(dlg.m_lbDocuments->item(0)->text(), "alpha curves"); // sorted by title, whatever the case
    EXPECT_FALSE(dlg.m_btnDisplay->isEnabled());
    dlg.m_lbDocuments->item(0)->setSelected(true);
    dlg.m_lbDocuments->item(2)->setSelected(true);
    EXPECT_TRUE(dlg.m_btnDisplay->isEnabled());
    dlg.OnOK();
    EXPECT_EQ(opened, (std::vector<std::string>{"/lib/Maker/Information/alpha.pdf", "/lib/Maker/Information/zeta.pdf"}));

    // Emptied so that the check below speaks for the second dialog alone.
    opened.clear();
    CAdditionalInfoDlg escape(&doc, "/lib");
    escape.m_lbDocuments->item(1)->setSelected(true); // "Escape"
    escape.OnOK();
    // The path of "Escape" climbs out of the Information folder with "..", so the opener is not
    // called. One message is shown instead, and the dialog still closes as accepted.
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].rfind("File or Path not Found\r\n", 0), 0u);
    EXPECT_EQ(escape.result(), QDialog::Accepted);
    CAdditionalInfoDlg::SetOpener(previous);
}

TEST_F(GradingDialogs, NoInformationGivesAnEmptyList)
{
    Add("F1");
    doc.m_nSelected = 0;
    CAdditionalInfoDlg dlg(&doc, "/lib");
    EXPECT_EQ(dlg.m_lbDocuments->count(), 0);
    EXPECT_FALSE(dlg.m_btnDisplay->isEnabled());
}

} // namespace

namespace {

TEST_F(GradingDialogs, MarginCommandTogglesAndFindsTheCurrent)
{
    // The gap between the curves is smallest at the top of the range. From 1000 upwards Down stays
    // at 0.005 while Up keeps falling, and at 10000 Up gives (4000/10000)^4 = 0.0256. That is why
    // the margin current is expected at Down's m_dPscc.
    auto up = MakeDevice("Up", CDevice::kindFuse, true, {{"T", "POW(4000/I,4)", true}});
    auto down = MakeDevice("Down", CDevice::kindMccb, true, {{"T", "IIF(IF(I,GE,1000),0.005,3600*POW(100/I,2))", true}});
    down->m_dPscc = 10000.0;
    doc.m_items.Add(up);
    doc.m_items.Add(down);
    EXPECT_TRUE(CGradingMarginCommand::UpdateEnabled(doc));
    int answer = QDialog::Rejected;
    // answer is captured by reference, so one runner serves both the cancelled and the accepted
    // run. The ceiling is typed in either case, but only OnOK takes it over.
    DialogRunner previous = SetDialogRunner([&answer](QDialog& dialog) {
        auto& dlg = dynamic_cast<CGradingParametersDlg&>(dialog);
        dlg.m_editMaxTripTime->setText("50");
        if (answer == QDialog::Accepted)
            dlg.OnOK();
        return answer;
    });
    CGradingMarginCommand::Run(doc);
    EXPECT_EQ(doc.IsMarginShown(), 0);
    answer = QDialog::Accepted;
    CGradingMarginCommand::Run(doc);
    EXPECT_EQ(doc.IsMarginShown(), 1);
    EXPECT_EQ(doc.m_dMaxTripTime, 50.0);
    EXPECT_EQ(doc.m_nFaultType, 0);
    EXPECT_NEAR(doc.m_dMarginCurrent, 10000.0, 1.0);
    // answer is still Accepted here, so the margin disappears because the command toggles it, not
    // because a dialog was cancelled.
    CGradingMarginCommand::Run(doc);
    EXPECT_EQ(doc.IsMarginShown(), 0);
    SetDialogRunner(previous);
    doc.ShowMarginAt(doc.m_dMarginCurrent);
    // Leaves one device, too few for grading: the command becomes disabled and the margin shown
    // again just before is gone.
    doc.RemoveItem(1);
    EXPECT_FALSE(CGradingMarginCommand::UpdateEnabled(doc));
    EXPECT_EQ(doc.IsMarginShown(), 0);
}

} // namespace

namespace {

TEST(ProjectDetails, TabInTheNotesMovesOnWithoutATab)
{
    CProjectDetailsDlg dlg;
    dlg.m_strNotes = "Site survey";
    // Called by hand because the dialog is shown directly instead of through DoModal.
    dlg.OnInitDialog();
    dlg.show();
    dlg.activateWindow();
    // focusWidget() reports a widget only while the application has the focus, so the test waits
    // for the window to become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.m_editNotes->setFocus();
    QTest::keyClick(dlg.m_editNotes, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg.m_checkPrintNotes);
    EXPECT_EQ(dlg.m_editNotes->toPlainText(), "Site survey");
    dlg.m_editNotes->setFocus();
    QTest::keyClick(dlg.m_editNotes, Qt::Key_Return);
    EXPECT_EQ(dlg.m_editNotes->toPlainText().count('\n'), 1); // Enter still starts a line
}

// The margin current is the grading's own, with many digits; it shows as
// currents do, and OK without retyping keeps it exactly.
TEST(GradingMarginCurrent, ShowsAsACurrentAndKeepsTheFoundValue)
{
    CGradingMarginDlg dlg(3522.6946514731);
    EXPECT_EQ(dlg.m_editCurrent->text(), "3522.69");
    dlg.OnOK();
    // Reading the shown "3522.69" back would lose 0.0046514731; the full value survives because
    // the text was not changed.
    EXPECT_EQ(dlg.m_dCurrent, 3522.6946514731);
    CGradingMarginDlg retyped(3522.6946514731);
    retyped.m_editCurrent->setText("3600");
    retyped.OnOK();
    EXPECT_EQ(retyped.m_dCurrent, 3600.0);
}

// No title bar drawn here to look at, so the width is compared with what the
// title and the bar's buttons take in the bar's bold face.
TEST(DialogTitles, EveryRunDialogIsWideEnoughForItsTitle)
{
    std::vector<std::pair<std::string, int>> tooNarrow;
    DialogRunner previous = SetDialogRunner([&](QDialog& dialog) {
        // Shown first so that the dialog has its real size when its width is measured.
        dialog.show();
        QFont bold = dialog.font();
        bold.setBold(true);
        const int title = QFontMetrics(bold).horizontalAdvance(dialog.windowTitle());
        // 100 pixels are allowed for the bar's buttons: a title 240 wide needs a dialog of at
        // least 340.
        if (dialog.width() < title + 100)
            tooNarrow.emplace_back(dialog.windowTitle().toStdString(), dialog.width());
        return static_cast<int>(QDialog::Rejected);
    });
    CGradingMarginDlg margin(10.0);
    RunModalDialog(margin);
    CProjectDetailsDlg details;
    RunModalDialog(details);
    CRenameDlg rename(CRenameDlg::kTransformer);
    RunModalDialog(rename);
    SetDialogRunner(previous);
    // front() is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(tooNarrow.empty()) << tooNarrow.front().first << " " << tooNarrow.front().second;
}

} // namespace
