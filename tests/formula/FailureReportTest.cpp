/*
 * Follows a failure from the expression that meets it to the text a user reads. Expressions that
 * are not quiet pass a FormulaFailure to the installed reporter; a recording one stands in for it
 * here, and one test leaves the default in place to see its message box. The remaining tests call
 * the message functions and CFPException directly, checking numbering, sentences and the status
 * chosen for each error type.
 */
#include "FormulaNames.h"

#include "formula/FPException.h"
#include "formula/FormulaMessages.h"
#include "formula/FormulaReporter.h"
#include "formula/FormulaTokenNames.h"
#include "framework/MessageBox.h"
#include "testsupport/MessageBoxRecorder.h"

#include <vector>

namespace {

// Installs a reporter that keeps every failure for the test.
class ReportRecorder {
public:
    ReportRecorder()
    {
        // The reporter holds a pointer to this object and appends to its vector.
        // SetFormulaReporter hands back the one it replaces, which is kept for the destructor.
        m_previous = SetFormulaReporter([this](const FormulaFailure& failure) { m_failures.push_back(failure); });
    }
    // Puts the earlier reporter back while m_failures still exists; otherwise a later failure
    // would be appended to a destroyed vector.
    ~ReportRecorder() { SetFormulaReporter(std::move(m_previous)); }
    // The installed reporter points at this very object, and a copy would restore the earlier
    // reporter a second time.
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    const std::vector<FormulaFailure>& Failures() const { return m_failures; }

private:
    std::vector<FormulaFailure> m_failures;
    FormulaReporter m_previous;
};

using FailureReportTest = FormulaNames;

TEST_F(FailureReportTest, ARunTimeFailureIsReportedWithItsFailingPart)
{
    // Has to exist before the failure occurs, since a failure goes to the reporter installed at
    // that time.
    ReportRecorder recorder;
    CFormulaExpression expression(0, "Overcurrent curve");
    ASSERT_TRUE(expression.SetFormula("1+log(0)", &m_names));
    double value = 0.0;
    EXPECT_FALSE(expression.Evaluate(value));
    // ASSERT stops the test here if nothing was reported, before element 0 is read.
    ASSERT_EQ(recorder.Failures().size(), 1u);
    const FormulaFailure& failure = recorder.Failures()[0];
    EXPECT_EQ(failure.messageId, kRunTimeFailureSentenceId);
    // The span counts from 0 in "1+LOG(0)": LOG starts at 2 and is 3 long.
    EXPECT_EQ(failure.errorStart, 2);
    EXPECT_EQ(failure.errorLength, 3);
    // The text is built from the label, the numbered message, the sentence for the stage that
    // failed and the formula in upper case. The figure after the slash is the reference number, 0
    // here.
    EXPECT_EQ(FormulaFailureText(failure), "Overcurrent curve\n"
                                           "Error: D010121/0 (Expression):\n"
                                           "Maths function argument has singularity error\n"
                                           "Failing part of expression is LOG(0) at run-time\n"
                                           "1+LOG(0)");
}

TEST_F(FailureReportTest, ParseFailuresAndEvaluationWithoutAParseHaveTheirSentences)
{
    ReportRecorder recorder;
    CFormulaExpression expression(0, "Tip");
    double value = 0.0;
    // The three calls fail for different reasons, and their order is the order of the records read
    // below: no parse yet, a text of spaces, then XX as a relation.
    EXPECT_FALSE(expression.Evaluate(value));
    EXPECT_FALSE(expression.SetFormula("   ", &m_names));
    EXPECT_FALSE(expression.SetFormula("IF(A,XX,B)", &m_names));
    ASSERT_EQ(recorder.Failures().size(), 3u);
    // No formula has been set yet, so nothing follows the sentence after its line break.
    EXPECT_EQ(FormulaFailureText(recorder.Failures()[0]),
              "Tip\nError: D010102/0 (Expression):\nNot parsed\n"
              "Cannot evaluate expression until it is successfully parsed\n");
    EXPECT_EQ(FormulaFailureText(recorder.Failures()[1]),
              "Tip\nError: D010128/0 (Expression):\nExpression is empty\nFailure occurred whilst parsing expression\n");
    EXPECT_EQ(recorder.Failures()[1].errorLength, 0);
    // The message alone carries neither label nor sentence; FormulaFailureText adds both.
    EXPECT_EQ(recorder.Failures()[2].message, "Error: D010104/0 (Expression):\nUnknown relational operator");
    EXPECT_EQ(recorder.Failures()[2].messageId, kParseFailureSentenceId);
}

TEST_F(FailureReportTest, QuietExpressionsReportNothing)
{
    ReportRecorder recorder;
    CFormulaExpression expression(CFormulaExpression::kQuiet, "Quiet");
    double value = 0.0;
    EXPECT_FALSE(expression.Evaluate(value));
    EXPECT_FALSE(expression.SetFormula("FOO(1)", &m_names));
    // Dividing by zero is found only in the run, so this parse succeeds and the Evaluate after it
    // fails. Neither that failure nor the two before it may reach the recorder.
    EXPECT_TRUE(expression.SetFormula("1/0", &m_names));
    EXPECT_FALSE(expression.Evaluate(value));
    EXPECT_TRUE(recorder.Failures().empty());
}

TEST_F(FailureReportTest, TheDefaultReporterShowsTheSameTextInAMessageBox)
{
    // No ReportRecorder is installed, so the failure goes to the default reporter, and the
    // recorder collects the box it shows.
    MessageBoxRecorder boxes;
    CFormulaExpression expression(0, "Curve");
    EXPECT_FALSE(expression.SetFormula("FOO(1)", &m_names));
    ASSERT_EQ(boxes.Messages().size(), 1u);
    EXPECT_EQ(boxes.Messages()[0].text, "Curve\nError: D010103/0 (Expression):\nUnknown function\n"
                                        "Failure occurred whilst parsing expression\nFOO(1)");
    // The mask picks the icon bits out of the box type, so other flags such as the buttons do not
    // matter.
    EXPECT_EQ(boxes.Messages()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST(FormulaMessages, NumberedMessages)
{
    EXPECT_EQ(FormulaStatusMessage(FS_PARSE_FAILED, 0), "Error: D010101/0 (Expression):\nParse failed");
    // The second argument appears after the slash: 7 gives D010122/7.
    EXPECT_EQ(FormulaStatusMessage(FS_OVERFLOW, 7), "Error: D010122/7 (Expression);\nMaths function caused overflow");
    EXPECT_EQ(FormulaStatusMessage(FS_EMPTY, 0), "Error: D010128/0 (Expression):\nExpression is empty");
    // The two successful statuses have no message, and the result is an empty string.
    EXPECT_EQ(FormulaStatusMessage(FS_EVALUATED, 0), "");
    EXPECT_EQ(FormulaStatusMessage(FS_PARSED, 0), "");
    EXPECT_EQ(FormatFormulaMessage(kDatasetNotFoundMessageId, 0), "Error: D010129/0 (Expression):\nDataset not found");
}

TEST(FormulaMessages, AFailingPartIsNeverReadAsAFormat)
{
    FormulaFailure failure;
    failure.messageId = kRunTimeFailureSentenceId;
    // Read as a printf format, "%s" would fetch an argument that was not passed and "%n" would
    // write through one. The text must come out unchanged.
    failure.failingPart = "%s%n";
    EXPECT_EQ(FormulaFailureSentence(failure), "Failing part of expression is %s%n at run-time");
    // An id of 0 selects no sentence, which leaves the failing part alone.
    failure.messageId = 0;
    EXPECT_EQ(FormulaFailureSentence(failure), "%s%n");
}

TEST(FPException, ErrorTypesSelectTheirStatus)
{
    const std::pair<int, int> cases[] = {
        {CFPException::domainError, FS_DOMAIN_ERROR},          {CFPException::singularityError, FS_SINGULARITY_ERROR},
        {CFPException::overflowError, FS_OVERFLOW},            {CFPException::underflowError, FS_UNDERFLOW},
        {CFPException::totalLossError, FS_TOTAL_LOSS},         {CFPException::partialLossError, FS_PARTIAL_LOSS},
        {CFPException::otherError, FS_MATHS_ERROR},            {99, FS_MATHS_ERROR},
    };
    for (const auto& [type, status] : cases) {
        CFPException error(FT_LOG, type, "log", 0.0, 0.0);
        EXPECT_EQ(error.GetFormulaStatus(), status) << type;
    }
    // The exception gives the bare sentence, without the "Error:" line and number that
    // FormulaStatusMessage puts before it.
    EXPECT_EQ(CFPException(FT_LOG, CFPException::domainError, "log", -1, 0).GetErrorMessage(),
              "Maths function argument has domain error");
}

} // namespace
