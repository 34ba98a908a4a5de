/*
 * Checks that error reports, message boxes and formula failures end up as dialogs with the right
 * text. The fixture installs the reporters, then replaces the dialog runner with one that records
 * the text of what it is given and returns a preset answer. Tests therefore call the ordinary
 * reporting functions and look at the records afterwards.
 */
#include "app/ErrorReporters.h"

#include "app/ErrorDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/FormulaErrorDlg.h"
#include "formula/FormulaExpression.h"
#include "formula/FormulaReporter.h"
#include "framework/MessageBox.h"
#include "study/ErrorReport.h"
#include "testsupport/RichEditReadBack.h"
#include "views/QtText.h"

#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

class ErrorReportersTest : public ::testing::Test {
protected:
    ErrorReportersTest()
    {
        InstallErrorReporters();
        m_previousRunner = SetDialogRunner([this](QDialog& dialog) {
            // The casts sort dialogs by type; one that matches none leaves no record but still
            // gets the answer.
            if (auto* error = dynamic_cast<CErrorDlg*>(&dialog))
                shown.push_back(PlainTextOf(error->RichEdit()));
            if (auto* formula = dynamic_cast<CFormulaErrorDlg*>(&dialog)) {
                shown.push_back(PlainTextOf(formula->RichEdit()));
                red = RedSpansOf(formula->RichEdit());
            }
            if (auto* box = dynamic_cast<QMessageBox*>(&dialog)) {
                shown.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
                formats.push_back(box->textFormat());
            }
            return answer;
        });
    }
    ~ErrorReportersTest() override
    {
        // These hooks outlive the test, and the runner captures it, so they are taken out before
        // its members are destroyed.
        SetDialogRunner(std::move(m_previousRunner));
        SetMessageBoxHandler({});
        SetErrorReportHandler({});
        SetFormulaReporter({});
    }

    std::vector<std::string> shown;
    std::vector<PlainSpan> red;
    std::vector<Qt::TextFormat> formats;
    // Read when a dialog runs, so a test can change it just before the call that shows one.
    int answer = QMessageBox::Ok;

private:
    DialogRunner m_previousRunner;
};

TEST_F(ErrorReportersTest, ReportsAndMessagesReachTheirDialogs)
{
    ShowErrorReport({"Fuses", 10215, 1, 0, 20104, ""});
    answer = QMessageBox::No;
    // The message holds a no-break space as the single byte A0; Qt's text comes back as UTF-8,
    // where the same character is C2 A0. The No button must return as IDNO.
    EXPECT_EQ(AfxMessageBox("Save changes to\xA0study?", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(shown, (std::vector<std::string>{"Fuses\nCannot Find Device Header\nFailure occurred whilst reading Device data\n",
                                               "SELVANE: Save changes to\xC2\xA0study?"}));
}

// A study saved under such a name would otherwise make its close prompt
// load the image it names.
TEST_F(ErrorReportersTest, AMessageIsShownAsPlainTextWhateverItStartsWith)
{
    AfxMessageBox("Save changes to <img src=\"/dev/zero\">plant.svs?", MB_YESNOCANCEL);
    EXPECT_EQ(formats, std::vector<Qt::TextFormat>{Qt::PlainText});
}

// Messages name files and records from files, in any length; a box lays out
// all it holds, so a name of megabytes would hold the program for minutes.
TEST_F(ErrorReportersTest, AMessageShowsBothEndsOfATextLongerThanAnyBoxShows)
{
    const std::string name(4 * kLongestShownText, 'a');
    AfxMessageBox("Cannot read " + name + " (damaged)");
    ASSERT_EQ(shown.size(), 1u);
    // The recorded text starts with 9 characters of title and separator, so the allowance of 16
    // leaves 7 beyond the limit for the message.
    EXPECT_LE(shown[0].size(), kLongestShownText + 16);
    EXPECT_EQ(shown[0].rfind("SELVANE: Cannot read aaa", 0), 0u);
    // The last 13 characters are three of the name and the 10 of the ending, so the cut must fall
    // inside the name.
    EXPECT_EQ(shown[0].substr(shown[0].size() - 13), "aaa (damaged)");
}

TEST_F(ErrorReportersTest, AFormulaThatFailsAtRunTimeShowsTheFormulaErrorDialog)
{
    CFormulaExpression expression(0, "L");
    // The formula is accepted here, as LOG(0) fails only when it is evaluated.
    ASSERT_TRUE(expression.SetFormula("1+LOG(0)", nullptr));
    double value = 0.0;
    EXPECT_FALSE(expression.Evaluate(value));
    // Drops whatever came up earlier, so that the records below come from ShowError.
    shown.clear();
    expression.ShowError(20101);
    ASSERT_FALSE(shown.empty());
    const std::string head = "L\nError: D010121/0 (Expression):\nMaths function argument has singularity error\n";
    const std::string sentence = "Failing part of expression is LOG(0) at run-time\n";
    EXPECT_EQ(shown.back(), head + sentence + "1+LOG(0)");
    // The sentence has 30 characters ahead of LOG(0), which is 6 long; that gives the first red
    // span. The second is counted from the start of the formula, so it needs the lengths of both
    // texts before it.
    const int sentenceStart = static_cast<int>(head.size());
    const int formulaStart = sentenceStart + static_cast<int>(sentence.size());
    // Where the span lies in the formula is the engine's to say; the dialog puts it there.
    EXPECT_EQ(red, (std::vector<PlainSpan>{{sentenceStart + 30, 6},
                                           {formulaStart + expression.GetErrorStart(), expression.GetErrorLength()}}));
}

} // namespace
