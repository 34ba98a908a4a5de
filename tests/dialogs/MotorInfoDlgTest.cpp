/*
 * Drives the motor dialog without a user: a test sets its public fields, loads them into the
 * controls through OnInitDialog or Run, works the controls or calls the handlers, then reads back
 * widgets, fields and recorded messages. Values change unit on the way in and out, so a typed "15"
 * is expected back as 15000. Tests that stay on one form call OnInitDialog themselves, while those
 * that change form go through Run, which answers each modal pass with the next step. Tests that
 * rely on focus show and activate the window first.
 */
#include "dialogs/ControlId.h"
#include "dialogs/DialogForm.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/MotorInfoDlg.h"

#include "framework/MessageBox.h"
#include "study/MotorInstance.h"
#include "testsupport/MessageBoxRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// ProfileShown reports ids in this order, and the expected lists below are compared element by
// element, so they must keep it too.
const std::vector<int> kProfileIds = {1282, 1218, 1215, 1273, 1224, 1212, 1284, 1213,
                                      1209, 1285, 1287, 1207, 1286, 1274, 1275, 1276};

class MotorDialog : public testing::Test {
protected:
    MotorDialog()
    {
        CMotorInstance motor;
        dlg.m_strReference = "M1";
        dlg.m_dRating = motor.m_dRating;
        dlg.m_dPowerFactor = motor.m_dPowerFactor;
        dlg.m_dEfficiency = motor.m_dEfficiency;
        dlg.m_nPhases = motor.m_nPhases;
        dlg.m_nStartingMethod = motor.m_nStartingMethod;
        dlg.m_dSubtransientTime = motor.m_dSubtransientTime;
        dlg.m_dStage1TransTime = motor.m_dStage1TransTime;
        dlg.m_dStallTime = motor.m_dStallTime;
        dlg.m_nVoltage = 400;
        dlg.m_screenSize = QSize(1024, 768);
    }
    // Run leaves its lambda installed, and that refers to this fixture and to Run's own locals, so
    // it must be gone before the next test.
    ~MotorDialog() override { SetDialogRunner(nullptr); }

    QLineEdit* Edit(int id) const { return CControlId::Find<QLineEdit>(dlg, id); }
    std::vector<std::string> Methods() const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < dlg.m_comboStartingMethod->count(); ++row)
            texts.push_back(dlg.m_comboStartingMethod->itemText(row).toStdString());
        return texts;
    }
    std::vector<int> ProfileShown() const
    {
        std::vector<int> ids;
        // isVisibleTo tells whether an edit would show once the dialog does; isVisible would be
        // false for every id while the dialog itself is hidden.
        for (int id : kProfileIds)
            if (Edit(id)->isVisibleTo(&dlg))
                ids.push_back(id);
        return ids;
    }
    // setCurrentIndex does not emit activated, the signal of a user's choice, so the handler is
    // called by hand. For a text not on offer, findText gives -1 and the selection is cleared.
    void ChooseMethod(const char* text)
    {
        dlg.m_comboStartingMethod->setCurrentIndex(dlg.m_comboStartingMethod->findText(text));
        dlg.OnSelchangeStartingMethod();
    }
    // Runs the dialog with one step for each form it shows.
    int Run(std::vector<std::function<void()>> passes)
    {
        size_t pass = 0;
        // A step that asks for another form, as OnOptionsMore does, is followed by the next step
        // on the new form. The result is cleared at each pass so that one left by an earlier form
        // is not returned. Once the steps run out a further form is rejected, so an unexpected
        // switch ends the run instead of repeating.
        SetDialogRunner([&](QDialog&) {
            dlg.setResult(0); // as a modal run starts
            if (pass < passes.size())
                passes[pass++]();
            else
                dlg.reject();
            return dlg.result();
        });
        const int result = dlg.DoModal();
        // Checks inside a skipped step do not run, so a form that failed to appear would otherwise
        // go unnoticed.
        EXPECT_EQ(pass, passes.size());
        return result;
    }

    // Focus changes are dependable only in an active window. A failed ASSERT leaves just this
    // helper; the calling test goes on.
    void ShowAndActivate()
    {
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }

    CMotorInfoDlg dlg;
    MessageBoxRecorder messages;
};

TEST_F(MotorDialog, StartingMethodsOfferedByPhasesAndScreen)
{
    struct Case {
        int32_t phases;
        QSize screen;
        std::vector<std::string> methods;
    };
    // Star - Delta needs three phases. Assisted Start depends on the screen, and height counts:
    // 1280 x 720 loses it although it is wider than 1024 x 768. One dialog serves all the cases,
    // so OnInitDialog must refill the list; appending would leave seven entries after the second
    // case.
    for (const Case& c :
         {Case{3, {1024, 768}, {"DOL (Direct On Line)", "Star - Delta", "Assisted Start", "Soft Start"}},
          Case{1, {1024, 768}, {"DOL (Direct On Line)", "Assisted Start", "Soft Start"}},
          Case{3, {800, 600}, {"DOL (Direct On Line)", "Star - Delta", "Soft Start"}},
          Case{3, {1280, 720}, {"DOL (Direct On Line)", "Star - Delta", "Soft Start"}}}) {
        dlg.m_nPhases = c.phases;
        dlg.m_screenSize = c.screen;
        dlg.OnInitDialog();
        EXPECT_EQ(Methods(), c.methods) << c.phases << " " << c.screen.width();
    }
}

TEST_F(MotorDialog, SwitchingToThreePhaseOffersStarDelta)
{
    dlg.m_nPhases = 1;
    dlg.OnInitDialog();
    CControlId::Find<QRadioButton>(dlg, CMotorInfoDlg::kThreePhaseId)->click();
    // With one phase this row held Assisted Start, so the list is rebuilt at the click. The phase
    // count changes then too, without waiting for OK.
    EXPECT_EQ(Methods()[1], "Star - Delta");
    EXPECT_FALSE(dlg.m_btnSinglePhase->isChecked());
    EXPECT_EQ(dlg.m_nPhases, 3);
}

TEST_F(MotorDialog, ShowsTheRatedCurrentAtTheCallersVoltage)
{
    dlg.OnInitDialog();
    EXPECT_EQ(Edit(CMotorInfoDlg::kRatedCurrentId)->text(), "19.8");
    EXPECT_EQ(Edit(CMotorInfoDlg::kRatingId)->text(), "11.00");
    EXPECT_EQ(Edit(CMotorInfoDlg::kPowerFactorId)->text(), "0.880");
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    Edit(CMotorInfoDlg::kRatingId)->setText("22");
    // Focus is put in the rating and then moved on, because leaving the field is what recomputes
    // the current and reformats the text. Twice the rating draws twice the current: 19.8 A becomes
    // 39.6 A.
    Edit(CMotorInfoDlg::kRatingId)->setFocus();
    Edit(CMotorInfoDlg::kEfficiencyId)->setFocus();
    EXPECT_EQ(Edit(CMotorInfoDlg::kRatedCurrentId)->text(), "39.6");
    EXPECT_EQ(Edit(CMotorInfoDlg::kRatingId)->text(), "22.00");
}

// The rating is shown as watts times 0.001, whose last bit decides a
// rating on the half of a two-decimal step.
TEST_F(MotorDialog, RatingsShownInKilowattsToTwoDecimals)
{
    const struct {
        double watts;
        const char* shown;
    } cases[] = {{11000.0, "11.00"}, {175.0, "0.18"}, {1005.0, "1.01"}, {1004.0, "1.00"}, {0.0, "0.00"}};
    for (const auto& c : cases) {
        dlg.m_dRating = c.watts;
        dlg.OnInitDialog();
        EXPECT_EQ(Edit(CMotorInfoDlg::kRatingId)->text(), c.shown) << c.watts;
    }
}

TEST_F(MotorDialog, ARatedCurrentThatCannotBeComputedShowsZero)
{
    // The power factor divides in the current, so zero has no finite answer and the field falls
    // back to 0.0.
    dlg.m_dPowerFactor = 0.0;
    dlg.OnInitDialog();
    EXPECT_EQ(Edit(CMotorInfoDlg::kRatedCurrentId)->text(), "0.0");
}

TEST_F(MotorDialog, EachLongFormShowsItsMethodsProfile)
{
    struct Case {
        const char* method;
        const char* title;
        std::vector<int> shown;
    };
    for (const Case& c : {Case{"DOL (Direct On Line)", "Motor Information - DOL", {1282, 1218, 1215, 1273, 1274, 1275, 1276}},
                          Case{"Star - Delta", "Motor Information - Star-Delta",
                               {1282, 1218, 1215, 1273, 1224, 1212, 1284, 1274, 1275, 1276}},
                          Case{"Assisted Start", "Motor Information - Assisted Start", kProfileIds},
                          Case{"Soft Start", "Motor Information - Soft Start", {1215, 1273, 1274, 1275, 1276}}}) {
        // The previous case left the reused dialog on a long form; without this reset the first
        // step would find profile fields showing.
        dlg.m_nForm = CMotorInfoDlg::kShortForm;
        std::vector<int> shown;
        QString title;
        Run({[&] {
                 EXPECT_TRUE(ProfileShown().empty());
                 ChooseMethod(c.method);
                 dlg.OnOptionsMore();
             },
             [&] {
                 shown = ProfileShown();
                 title = dlg.windowTitle();
             }});
        EXPECT_EQ(shown, c.shown) << c.method;
        EXPECT_EQ(title, c.title);
    }
}

TEST_F(MotorDialog, ValuesTypedOnOneFormSurviveTheOthers)
{
    // Four forms in turn: short, long, Soft Start, short again. Choosing another method on a long
    // form is enough to change form, so the second step makes no call to OnOptionsMore.
    const int result = Run({[&] {
                                Edit(CMotorInfoDlg::kRatingId)->setText("15");
                                dlg.OnOptionsMore();
                            },
                            [&] {
                                EXPECT_EQ(Edit(CMotorInfoDlg::kRatingId)->text(), "15.00");
                                EXPECT_EQ(Edit(CMotorInfoDlg::kSubtransientTimeId)->text(), "10.00");
                                Edit(CMotorInfoDlg::kSubtransientTimeId)->setText("20");
                                ChooseMethod("Soft Start");
                            },
                            [&] {
                                EXPECT_EQ(dlg.windowTitle(), "Motor Information - Soft Start");
                                Edit(1215)->setText("3.5");
                                dlg.OnOptionsLess();
                            },
                            [&] {
                                EXPECT_EQ(dlg.windowTitle(), "Motor Information");
                                dlg.OnOK();
                            }});
    EXPECT_EQ(result, QDialog::Accepted);
    // Display units are undone on the way back: 15 becomes 15000 W and 20 becomes 0.02, while 3.5
    // is stored as typed. The current is 15/11 of the 19.8 A drawn at 11 kW, which is 27.0 A.
    EXPECT_DOUBLE_EQ(dlg.m_dRating, 15000.0);
    EXPECT_DOUBLE_EQ(dlg.m_dSubtransientTime, 0.02);
    EXPECT_DOUBLE_EQ(dlg.m_dStage1TransTime, 3.5);
    EXPECT_EQ(dlg.m_nStartingMethod, CMotorInstance::kSoftStart);
    EXPECT_NEAR(dlg.m_dFullLoadCurrent, 27.0, 0.05);
}

TEST_F(MotorDialog, ALongFormWhoseMethodIsGoneReturnsToTheShortForm)
{
    dlg.m_nStartingMethod = CMotorInstance::kStarDelta;
    dlg.m_nForm = CMotorInfoDlg::kStarDeltaForm;
    // One phase rules out Star - Delta, so the click empties the selection and leaves no method
    // for a long form to show. The step asks for no other form; the dialog goes back by itself.
    Run({[&] { CControlId::Find<QRadioButton>(dlg, CMotorInfoDlg::kSinglePhaseId)->click(); },
         [&] {
             EXPECT_EQ(dlg.windowTitle(), "Motor Information");
             EXPECT_EQ(dlg.m_comboStartingMethod->currentIndex(), -1);
             EXPECT_FALSE(dlg.m_btnOptionsMore->isEnabled());
         }});
}

TEST_F(MotorDialog, OkRefusesABlankReferenceThenMissingPhases)
{
    dlg.m_nPhases = 0;
    dlg.OnInitDialog();
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // The phases are missing at the first OK as well, yet it reports only the reference. The
    // second reports the phases and moves focus to a button that answers it.
    Edit(CMotorInfoDlg::kReferenceId)->setText("");
    dlg.OnOK();
    Edit(CMotorInfoDlg::kReferenceId)->setText("M2");
    dlg.OnOK();
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Motor Reference cannot be blank", "Phases must be specified"}));
    EXPECT_EQ(messages.Messages().back().type, MB_ICONEXCLAMATION);
    EXPECT_EQ(QApplication::focusWidget(), dlg.m_btnThreePhase);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
}

TEST_F(MotorDialog, ASinglePhaseMotorNeedsAMethodItCanHave)
{
    dlg.m_nStartingMethod = CMotorInstance::kStarDelta;
    dlg.OnInitDialog();
    ShowAndActivate();
    CControlId::Find<QRadioButton>(dlg, CMotorInfoDlg::kSinglePhaseId)->click();
    dlg.OnOK();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Starting Method must be specified"});
    EXPECT_EQ(QApplication::focusWidget(), dlg.m_comboStartingMethod);
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    ChooseMethod("Soft Start");
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nPhases, 1);
    EXPECT_EQ(dlg.m_nStartingMethod, CMotorInstance::kSoftStart);
}

TEST_F(MotorDialog, PhysicallyImpossibleValuesAreRefused)
{
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    const char* ratio = "Please enter a number between 0.001 and 1.";
    const char* rating = "Please enter a number of at least 0.01.";
    // Power factor and efficiency are ratios, so 90 is refused and not read as a percentage. The
    // message for the rating names a lowest value only.
    for (const Case& c : {Case{CMotorInfoDlg::kRatingId, "0", rating}, Case{CMotorInfoDlg::kRatingId, "-11", rating},
                          Case{CMotorInfoDlg::kPowerFactorId, "90", ratio},
                          Case{CMotorInfoDlg::kPowerFactorId, "0", ratio},
                          Case{CMotorInfoDlg::kEfficiencyId, "1.2", ratio},
                          Case{CMotorInfoDlg::kEfficiencyId, "-0.9", ratio}}) {
        // The innermost recorder receives the messages, so each case sees just its own. A new
        // dialog per case keeps one refused text out of the next check.
        MessageBoxRecorder caseMessages;
        CMotorInfoDlg fresh;
        fresh.m_strReference = "M1";
        fresh.m_dRating = 11000.0;
        fresh.m_dPowerFactor = 0.88;
        fresh.m_dEfficiency = 0.912;
        fresh.OnInitDialog();
        CControlId::Find<QLineEdit>(fresh, c.id)->setText(c.typed);
        fresh.OnOK();
        EXPECT_EQ(caseMessages.Texts(), std::vector<std::string>{c.message}) << c.typed;
        EXPECT_NE(fresh.result(), QDialog::Accepted);
    }
    // The edges themselves are a motor's.
    dlg.OnInitDialog();
    Edit(CMotorInfoDlg::kPowerFactorId)->setText("1");
    Edit(CMotorInfoDlg::kEfficiencyId)->setText("0.001");
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dlg.m_dPowerFactor, 1.0);
}

} // namespace
