/*
 * Checks that text shaped to wrap at commas still converts back to the plain text, position by
 * position, and that the edit control really wraps it there.
 */
#include "dialogs/CommaBreakText.h"

#include "dialogs/ErrorRichEdit.h"
#include "testsupport/RichEditReadBack.h"

#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

TEST(CommaBreakText, ShapingKeepsThePlainTextAndItsPositions)
{
    const std::string text = "IIF(I > 1.13*IN, TMS*0.14/(POW(I/IS,0.02)-1), NOT_SET)\nE\xE9";
    CCommaBreakText shaping;
    // The cut falls inside the formula, between TMS and the asterisk, so the second Append must
    // carry on the positions of the first.
    shaping.Append(text.substr(0, 20));
    shaping.Append(text.substr(20));
    EXPECT_EQ(CCommaBreakText::ToPlain(shaping.Shaped()).toStdString(), "IIF(I > 1.13*IN, TMS*0.14/(POW(I/IS,0.02)-1), NOT_SET)\nE\xC3\xA9");
    ASSERT_EQ(shaping.PlainLength(), static_cast<int>(text.size()));
    for (int i = 0; i < shaping.PlainLength(); ++i) {
        // The shown character is converted back by itself, as the shaped text may hold a
        // substitute for the plain one.
        QChar shown = shaping.Shaped()[shaping.ShapedPosition(i)];
        EXPECT_EQ(CCommaBreakText::ToPlain(QString(shown)), QString::fromLatin1(&text[static_cast<size_t>(i)], 1)) << i;
    }
}

// Every line that a wrap (not a line break of the text) starts must follow a comma.
TEST(CommaBreakText, ALongFormulaWrapsOnlyAfterItsCommas)
{
    CErrorRichEdit edit;
    edit.resize(180, 400);
    const std::string formula =
        "IIF(I>IR*1.05,TMS*0.14/(POW(I/IS,0.02)-1)+LOOKUP(TABLE_A,I/IN),MIN(TMAX,K*SQR(I*I-IR*IR)),NOT_SET,"
        "BETWEEN(I,IMIN,IMAX) AND ISIN(LIST_B,IR),ATAN2(A,B)*LOG10(I/IN)-1)";
    edit.Append(formula, edit.VerdanaFormat());
    // Qt holds back the resize of a hidden widget until it is shown, so the narrow width reaches
    // the layout only here.
    edit.show();
    const QTextBlock block = edit.document()->firstBlock();
    QTextLayout* layout = block.layout();
    ASSERT_GT(layout->lineCount(), 3);
    const QString shaped = block.text();
    // The formula has no line break, so each line after the first was started by a wrap.
    for (int line = 1; line < layout->lineCount(); ++line) {
        const int start = layout->lineAt(line).textStart();
        const QString before = CCommaBreakText::ToPlain(shaped.left(start));
        EXPECT_TRUE(before.endsWith(u',')) << "line " << line << " starts after: " << before.toStdString();
    }
}

} // namespace
