/*
 * Builds the formula error dialog from fixed texts and checks the text and the red spans its rich
 * edit ends up with. Show reads both out of a dialog that lives only for the call, and the tests
 * compare them with positions worked out from the lines above: label, message, a sentence that
 * depends on the message id, then the formula. The last test turns to the controls, fonts and
 * sound.
 */
#include "dialogs/FormulaErrorDlg.h"

#include "dialogs/ErrorRichEdit.h"
#include "testsupport/RichEditReadBack.h"
#include "testsupport/SoundRecorder.h"
#include "testsupport/SoundScheme.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct Shown {
    std::string text;
    std::vector<PlainSpan> red;
};

Shown Show(const std::string& label, const std::string& message, const std::string& expression, int errorStart,
           int errorLength, const std::string& failingPart, unsigned messageId)
{
    CFormulaErrorDlg dialog(nullptr, label, message, expression, errorStart, errorLength, failingPart, messageId);
    return {PlainTextOf(dialog.RichEdit()), RedSpansOf(dialog.RichEdit())};
}

const std::string kSingularity = "Error: D010121/0 (Expression):\nMaths function argument has singularity error";

TEST(FormulaErrorDlg, ARunTimeFailureIsRedInTheSentenceAndInTheFormula)
{
    const Shown shown = Show("Trip curve", kSingularity, "IIF(I>1,LOG(0),1)", 8, 6, "LOG(0)", 20101);
    const std::string sentence = "Failing part of expression is LOG(0) at run-time\n";
    EXPECT_EQ(shown.text, "Trip curve\n" + kSingularity + "\n" + sentence + "IIF(I>1,LOG(0),1)");
    // The message has a line break of its own, so the offsets come from string sizes and not from
    // line numbers.
    const int sentenceStart = static_cast<int>(("Trip curve\n" + kSingularity + "\n").size());
    const int formulaStart = sentenceStart + static_cast<int>(sentence.size());
    // 30 is the length of "Failing part of expression is ", and 8 is the errorStart passed in, the
    // length of "IIF(I>1,". Both spans count from the start of the whole text.
    EXPECT_EQ(shown.red, (std::vector<PlainSpan>{{sentenceStart + 30, 6}, {formulaStart + 8, 6}}));
}

TEST(FormulaErrorDlg, SentencesWithoutAFailingPartAndSpansOutsideTheFormula)
{
    struct Case {
        const char* name;
        std::string expression;
        int errorStart, errorLength;
        unsigned messageId;
        std::string sentence;
        std::vector<PlainSpan> redInFormula;
    };
    // A span running past the formula is cut: start 2 and length 10 in "A+B" leave {2, 1}. A start
    // of -1 gives no red at all, although one character of that span would lie inside.
    const Case cases[] = {
        {"empty formula", "", 0, 0, 20102, "Failure occurred whilst parsing expression", {}},
        {"not parsed", "TMS*2", 0, 0, 20103, "Cannot evaluate expression until it is successfully parsed", {}},
        {"span cut at the end", "A+B", 2, 10, 20102, "Failure occurred whilst parsing expression", {{2, 1}}},
        {"span before the start", "A+B", -1, 2, 20102, "Failure occurred whilst parsing expression", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string head = "L\nM\n" + c.sentence + "\n";
        const Shown shown = Show("L", "M", c.expression, c.errorStart, c.errorLength, "", c.messageId);
        EXPECT_EQ(shown.text, head + c.expression);
        std::vector<PlainSpan> expected;
        for (auto [start, length] : c.redInFormula)
            expected.push_back({static_cast<int>(head.size()) + start, length});
        EXPECT_EQ(shown.red, expected);
    }
}

TEST(FormulaErrorDlg, WithoutASentenceTheFailingPartStandsAloneInRed)
{
    // With id 0 the failing part takes the sentence's place. "L\nM\n" is 4 characters, so the red
    // starts at 4 and covers the 8 of "POW(A,B)"; the formula has error length 0 and stays plain.
    const Shown shown = Show("L", "M", "X", 0, 0, "POW(A,B)", 0);
    EXPECT_EQ(shown.text, "L\nM\nPOW(A,B)\nX");
    EXPECT_EQ(shown.red, (std::vector<PlainSpan>{{4, 8}}));
}

TEST(FormulaErrorDlg, HasTheErrorDialogControlsAndPlaysTheErrorSound)
{
    // The scheme and the recorder must be in place before the dialog is built, because the sound
    // is requested without the dialog being shown.
    WriteSoundScheme("SelvaneError", nullptr, false);
    CSoundRecorder sounds;
    CFormulaErrorDlg dialog(nullptr, "L", kSingularity, "LOG(0)", 0, 6, "LOG(0)", 20101);
    EXPECT_EQ(dialog.windowTitle(), "Error");
    EXPECT_NE(dialog.findChild<QLabel*>("1028"), nullptr);
    EXPECT_NE(dialog.findChild<QPushButton*>("1"), nullptr);
    EXPECT_NE(dialog.findChild<QPushButton*>("1029"), nullptr);
    // The last character belongs to the formula and the first to the label, so this pair shows
    // that the font differs between them.
    EXPECT_TRUE(IsVerdana(dialog.RichEdit(), PlainTextOf(dialog.RichEdit()).size() - 1));
    EXPECT_FALSE(IsVerdana(dialog.RichEdit(), 0));
    EXPECT_EQ(sounds.Requests(),
              (std::vector<CSoundRecorder::Request>{{CSoundRecorder::Kind::WaveResource, "149"}}));
}

} // namespace
