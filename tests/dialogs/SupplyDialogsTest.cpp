/*
 * Checks the source, generator and rename dialogs: what they show for stored values, what leaving
 * a field recomputes, and what OK stores or refuses. Voltages are typed as stored, while currents
 * are typed in thousands of amperes and the fault level in millions of volt-amperes. Some tests
 * set texts and call OnOK directly; those about focus or the Return key show the window first. A
 * recorder collects the refusals, so their wording, order and number can all be compared.
 */
#include "testsupport/DialogDriving.h"

#include "dialogs/ControlId.h"
#include "dialogs/DialogForm.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/GeneratorInfoDlg.h"
#include "dialogs/RenameDlg.h"
#include "dialogs/SourceDlg.h"

#include "framework/MessageBox.h"
#include "testsupport/MessageBoxRecorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SourceDialog : public testing::Test {
protected:
    SourceDialog()
    {
        dlg.m_strReference = "Grid";
        dlg.m_dVoltage = 11000.0;
        dlg.m_dFaultLevel = 250000000.0;
        // Close to what the other two values give: 250000000 / (1.732 x 11000) is about 13122 A,
        // which the recomputed field shows as 13.12.
        dlg.m_dPscc = 13120.0;
        dlg.OnInitDialog();
    }

    CSourceDlg dlg;
    MessageBoxRecorder messages;
};

TEST_F(SourceDialog, LeavingTheFaultLevelForAnotherFieldRecomputesPscc)
{
    ShowActive(dlg);
    // The field opens at 13.12, so another text goes in first; otherwise the check below would
    // pass with nothing recomputed.
    Edit(dlg, CSourceDlg::kPsccId)->setText("1");
    Edit(dlg, CSourceDlg::kFaultLevelId)->setFocus();
    Edit(dlg, CSourceDlg::kVoltageId)->setFocus();
    EXPECT_EQ(Edit(dlg, CSourceDlg::kPsccId)->text(), "13.12");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(SourceDialog, LeavingTheFaultLevelForCancelChecksNothing)
{
    ShowActive(dlg);
    // 0 lies outside the range of 1 to 50000 and would be reported on the way to another field;
    // going to Cancel must skip the check.
    Edit(dlg, CSourceDlg::kFaultLevelId)->setText("0");
    Edit(dlg, CSourceDlg::kFaultLevelId)->setFocus();
    CControlId::Find<QPushButton>(dlg, CDialogForm::kCancelId)->setFocus();
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(Edit(dlg, CSourceDlg::kPsccId)->text(), "13.12");
}

TEST_F(SourceDialog, ARefusedValueIsReportedOnceAndKeepsTheFocus)
{
    ShowActive(dlg);
    Edit(dlg, CSourceDlg::kFaultLevelId)->setText("0.5");
    Edit(dlg, CSourceDlg::kFaultLevelId)->setFocus();
    Edit(dlg, CSourceDlg::kPsccId)->setFocus();
    // A single entry: handing focus back must not check the value a second time. The refused text
    // never reaches the stored level.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please enter a number between 1 and 50000."});
    EXPECT_EQ(QApplication::focusWidget(), Edit(dlg, CSourceDlg::kFaultLevelId));
    EXPECT_EQ(dlg.m_dFaultLevel, 250000000.0);
}

// Enter in a field is OK pressed from it: what leaving the field works out
// is worked out before OK takes the values.
TEST_F(SourceDialog, EnterInTheFaultLevelStoresThePsccOfTheNewLevel)
{
    ShowActive(dlg);
    Edit(dlg, CSourceDlg::kFaultLevelId)->setFocus();
    Edit(dlg, CSourceDlg::kFaultLevelId)->setText("500");
    QTest::keyClick(Edit(dlg, CSourceDlg::kFaultLevelId), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // 500 MVA at 11000 V is about 26243 A, which this tolerance would reject. The expected 26240
    // is the two-decimal 26.24 put in the field and read back by OK.
    EXPECT_NEAR(dlg.m_dPscc, 26240.0, 1.0);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(SourceDialog, EnterInARefusedFieldReportsItOnce)
{
    ShowActive(dlg);
    Edit(dlg, CSourceDlg::kVoltageId)->setFocus();
    Edit(dlg, CSourceDlg::kVoltageId)->setText("99");
    QTest::keyClick(Edit(dlg, CSourceDlg::kVoltageId), Qt::Key_Return);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // Leaving the field and pressing OK could both object to the 99, but the user is to see one
    // message.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please enter a number between 100 and 1000000."});
    EXPECT_EQ(FocusedId(), CSourceDlg::kVoltageId);
}

TEST_F(SourceDialog, StoredCurrentsShowToTheNearestAmpere)
{
    // Amperes are rounded to whole ones before display, so 13120.4 shows as 13.12 and 13120.6 as
    // 13.121; trailing zeros are dropped.
    for (auto [amperes, shown] : {std::pair{13120.4, "13.12"}, {13120.6, "13.121"}, {10.0, "0.01"}}) {
        dlg.m_dPscc = amperes;
        dlg.OnInitDialog();
        EXPECT_EQ(Edit(dlg, CSourceDlg::kPsccId)->text(), shown) << amperes;
    }
    EXPECT_EQ(Edit(dlg, CSourceDlg::kFaultLevelId)->text(), "250");
}

TEST_F(SourceDialog, OkStoresTypedValuesInAmperesAndVoltAmperes)
{
    Edit(dlg, CSourceDlg::kFaultLevelId)->setText("500");
    Edit(dlg, CSourceDlg::kPsccId)->setText("2.5");
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dlg.m_dFaultLevel, 500000000.0);
    EXPECT_DOUBLE_EQ(dlg.m_dPscc, 2500.0);
}

TEST_F(SourceDialog, OkChecksRangesBeforeTheBlankReference)
{
    Edit(dlg, CSourceDlg::kReferenceId)->setText("");
    Edit(dlg, CSourceDlg::kVoltageId)->setText("99");
    dlg.OnOK();
    Edit(dlg, CSourceDlg::kVoltageId)->setText("400");
    dlg.OnOK();
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Please enter a number between 100 and 1000000.",
                                                          "Source Reference cannot be blank"}));
    EXPECT_EQ(messages.Messages().back().type, MB_ICONEXCLAMATION);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
}

TEST(GeneratorDialog, PsccIsTypedInKiloAmperesWithTheSourcesRange)
{
    MessageBoxRecorder messages;
    CGeneratorInfoDlg dlg;
    dlg.m_strReference = "G1";
    dlg.m_dVoltage = 400.0;
    dlg.m_dPscc = 28860.0;
    dlg.OnInitDialog();
    EXPECT_EQ(Edit(dlg, CGeneratorInfoDlg::kPsccId)->text(), "28.86");
    // Six OKs follow on one dialog. Five are refused with one message each, the voltage before the
    // blank reference, and the last is accepted and stores 20 as 20000 A.
    for (const char* impossible : {"-5", "0", "1000001"}) {
        Edit(dlg, CGeneratorInfoDlg::kPsccId)->setText(impossible);
        dlg.OnOK();
    }
    Edit(dlg, CGeneratorInfoDlg::kPsccId)->setText("20");
    Edit(dlg, CGeneratorInfoDlg::kVoltageId)->setText("99");
    dlg.OnOK();
    Edit(dlg, CGeneratorInfoDlg::kVoltageId)->setText("415");
    Edit(dlg, CGeneratorInfoDlg::kReferenceId)->setText("");
    dlg.OnOK();
    Edit(dlg, CGeneratorInfoDlg::kReferenceId)->setText("G2");
    dlg.OnOK();
    const std::string range = "Please enter a number between 0.01 and 1000000.";
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{range, range, range,
                                                          "Please enter a number between 100 and 1000000.",
                                                          "Generator Reference cannot be blank"}));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dlg.m_dPscc, 20000.0);
    EXPECT_EQ(dlg.m_strReference, "G2");
}

TEST(RenameDialog, EachKindHasItsTitleAndEditAndALengthLimit)
{
    MessageBoxRecorder messages;
    for (const CRenameDlg::Kind& kind :
         {CRenameDlg::kDevice, CRenameDlg::kSource, CRenameDlg::kGenerator, CRenameDlg::kTransformer,
          CRenameDlg::kMotor}) {
        CRenameDlg dlg(kind);
        EXPECT_EQ(dlg.windowTitle(), kind.title);
        QLineEdit* edit = Edit(dlg, kind.editId);
        ASSERT_NE(edit, nullptr) << kind.title;
        // One character over the limit. QLineEdit cuts setText to its maximum length, so the
        // message can appear only if the limit is checked at OK and not set on the edit.
        edit->setText(QString(33, 'x'));
        dlg.OnOK();
        EXPECT_NE(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(5, "Please enter no more than 32 characters."));
}

TEST(RenameDialog, ALongerStoredReferenceIsShownWholeAndRefused)
{
    MessageBoxRecorder messages;
    CRenameDlg dlg(CRenameDlg::kMotor);
    dlg.m_strReference = std::string(40, 'M');
    QString shown;
    // Takes the place of the modal loop: it sees all 40 characters, has them refused, then enters
    // M2 and accepts. It captures locals by reference, so the previous runner is put back before
    // they go.
    DialogRunner previous = SetDialogRunner([&](QDialog&) {
        shown = dlg.m_editReference->text();
        dlg.OnOK();
        dlg.m_editReference->setText("M2");
        dlg.OnOK();
        return dlg.result();
    });
    EXPECT_EQ(dlg.DoModal(), QDialog::Accepted);
    SetDialogRunner(previous);
    EXPECT_EQ(shown, QString(40, 'M'));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please enter no more than 32 characters."});
    EXPECT_EQ(dlg.m_strReference, "M2");
}

} // namespace
