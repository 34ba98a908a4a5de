/*
 * Checks how the transformer dialog derives its primary, through-fault and earth-fault currents
 * from rating, impedance and winding, and what OK stores or refuses. The fixture has already
 * called OnInitDialog, so a test that changes a field afterwards must call it again to load the
 * controls. Recomputation is set off by leaving a field, pressing Return or choosing a winding,
 * and each route has its own test. The refusal tests build a new dialog and recorder per case, so
 * nothing carries over.
 */
#include "dialogs/ControlId.h"
#include "dialogs/TransformerDlg.h"

#include "framework/MessageBox.h"
#include "testsupport/MessageBoxRecorder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TransformerDialog : public testing::Test {
protected:
    TransformerDialog()
    {
        dlg.m_strReference = "TX1";
        dlg.OnInitDialog();
    }
    QLineEdit* Edit(int id) const { return CControlId::Find<QLineEdit>(dlg, id); }
    void ShowActive()
    {
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }

    CTransformerDlg dlg;
    MessageBoxRecorder messages;
};

TEST_F(TransformerDialog, OpensWithTheCurrentsOfItsValues)
{
    // 1 MVA at 11000 V draws 1000000 / (1.732 x 11000) = 52.49 A. The through fault is 20 times
    // the unrounded current, as for an impedance of 5 %.
    EXPECT_EQ(Edit(CTransformerDlg::kRatedPrimaryId)->text(), "52.49");
    EXPECT_EQ(Edit(CTransformerDlg::kThroughFaultId)->text(), "1049.73");
    EXPECT_EQ(Edit(CTransformerDlg::kEarthFaultId)->text(), "404.04");
    EXPECT_EQ(Edit(CTransformerDlg::kPrimaryVoltageId)->text(), "11000");
    EXPECT_FALSE(Edit(CTransformerDlg::kPrimaryVoltageId)->isEnabled());
    EXPECT_EQ(Edit(CTransformerDlg::kRatingId)->text(), "1");
}

TEST_F(TransformerDialog, LeavingTheImpedanceRecomputesFaultsButNotTheRatedCurrent)
{
    ShowActive();
    CControlId::Find<QComboBox>(dlg, CTransformerDlg::kWindingId)->setCurrentIndex(2);
    // The typed 7 is kept and merely reformatted, and the through fault does not build on it: an
    // impedance of 10 halves 1049.73 to 524.86.
    Edit(CTransformerDlg::kRatedPrimaryId)->setText("7");
    Edit(CTransformerDlg::kImpedanceId)->setText("10");
    Edit(CTransformerDlg::kImpedanceId)->setFocus();
    Edit(CTransformerDlg::kDamageTimeId)->setFocus();
    EXPECT_EQ(Edit(CTransformerDlg::kEarthFaultId)->text(), "0.00");
    EXPECT_EQ(Edit(CTransformerDlg::kThroughFaultId)->text(), "524.86");
    EXPECT_EQ(Edit(CTransformerDlg::kRatedPrimaryId)->text(), "7.00");
}

TEST_F(TransformerDialog, LeavingTheRatingRecomputesEveryCurrent)
{
    ShowActive();
    Edit(CTransformerDlg::kRatingId)->setText("2");
    Edit(CTransformerDlg::kRatingId)->setFocus();
    CControlId::Find<QComboBox>(dlg, CTransformerDlg::kWindingId)->setFocus();
    EXPECT_EQ(Edit(CTransformerDlg::kRatedPrimaryId)->text(), "104.97");
    EXPECT_EQ(Edit(CTransformerDlg::kThroughFaultId)->text(), "2099.46");
}

TEST_F(TransformerDialog, EnterInTheRatingStoresTheCurrentsOfTheNewRating)
{
    ShowActive();
    Edit(CTransformerDlg::kRatingId)->setFocus();
    Edit(CTransformerDlg::kRatingId)->setText("2");
    // Focus stays in the rating, so Return alone has to bring the currents up to date before they
    // are stored. Each is twice its opening value, as 404.04 becomes 808.08.
    QTest::keyClick(Edit(CTransformerDlg::kRatingId), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_NEAR(dlg.m_dRatedPrimary, 104.97, 0.005);
    EXPECT_NEAR(dlg.m_dThroughFault, 2099.46, 0.005);
    EXPECT_NEAR(dlg.m_dEarthFault, 808.08, 0.005);
}

TEST_F(TransformerDialog, OkSetsTheSecondaryFaultAndKeepsWindingFlags)
{
    dlg.m_nWinding = 0x40000;
    dlg.OnInitDialog();
    CControlId::Find<QComboBox>(dlg, CTransformerDlg::kWindingId)->setCurrentIndex(1);
    Edit(CTransformerDlg::kThroughFaultId)->setText("1234.5");
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Worked out from the transformer's values and not from the typed 1234.5, which is itself
    // stored as it stands.
    EXPECT_NEAR(dlg.m_dSecondaryFault, 28867.51, 0.005);
    // The combo index goes into the low bits and the higher flag stays: 0x40000 with index 1 gives
    // 0x40001.
    EXPECT_EQ(dlg.m_nWinding, 0x40001);
    EXPECT_DOUBLE_EQ(dlg.m_dThroughFault, 1234.5);
}

TEST_F(TransformerDialog, RefusedValuesKeepTheDialogOpen)
{
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    // An empty field gets a message of its own, apart from the range message that 0 gets in the
    // same field.
    for (const Case& c : {Case{CTransformerDlg::kRatingId, "0.005", "Please enter a number between 0.01 and 1000."},
                          Case{CTransformerDlg::kImpedanceId, "30", "Please enter a number between 1 and 25."},
                          Case{CTransformerDlg::kSecondaryVoltageId, "0", "Please enter a number between 1 and 1000000."},
                          Case{CTransformerDlg::kSecondaryVoltageId, "", "Please enter a number."},
                          Case{CTransformerDlg::kReferenceId, "", "Transformer Reference cannot be blank"}}) {
        MessageBoxRecorder caseMessages;
        CTransformerDlg fresh;
        fresh.m_strReference = "TX1";
        fresh.OnInitDialog();
        CControlId::Find<QLineEdit>(fresh, c.id)->setText(c.typed);
        // A refused reference is reported before the values are read.
        CControlId::Find<QLineEdit>(fresh, CTransformerDlg::kDamageTimeId)->setText(c.id == CTransformerDlg::kReferenceId ? "31" : "1");
        fresh.OnOK();
        EXPECT_EQ(caseMessages.Texts(), std::vector<std::string>{c.message}) << c.typed;
        EXPECT_NE(fresh.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(fresh.m_dRating, 1000000.0);
    }
}

TEST_F(TransformerDialog, CurrentsOfNothingOrLessAreRefused)
{
    // The opening winding has an earth fault of 404.04 A, so a typed zero is refused there as in
    // the other two fields.
    for (int id : {CTransformerDlg::kRatedPrimaryId, CTransformerDlg::kThroughFaultId, CTransformerDlg::kEarthFaultId}) {
        for (const char* typed : {"0", "-5"}) {
            MessageBoxRecorder caseMessages;
            CTransformerDlg fresh;
            fresh.m_strReference = "TX1";
            fresh.OnInitDialog();
            CControlId::Find<QLineEdit>(fresh, id)->setText(typed);
            fresh.OnOK();
            EXPECT_EQ(caseMessages.Texts(), std::vector<std::string>{"Please enter a number of at least 0.01."})
                << id << typed;
            EXPECT_NE(fresh.result(), QDialog::Accepted);
        }
    }
}

TEST_F(TransformerDialog, TheEarthFaultFollowsTheWindingAtOnce)
{
    auto* winding = CControlId::Find<QComboBox>(dlg, CTransformerDlg::kWindingId);
    struct Case {
        int kind;
        const char* earthFault;
    };
    // Index 1 gives two thirds of the 1049.73 A through fault, 699.82, and index 0 gives that
    // divided by 1.732, 404.04. Index 2 comes last as well as first, so that OK meets a zero.
    for (const Case& c : {Case{2, "0.00"}, Case{1, "699.82"}, Case{0, "404.04"}, Case{2, "0.00"}}) {
        winding->setCurrentIndex(c.kind);
        // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so the
        // signal is raised by hand.
        emit winding->activated(c.kind);
        EXPECT_EQ(Edit(CTransformerDlg::kEarthFaultId)->text(), c.earthFault) << c.kind;
    }
    // A winding without an earth path feeds no earth fault, and OK takes that.
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_dEarthFault, 0.0);
    EXPECT_TRUE(messages.Texts().empty());
}

} // namespace
