/*
 * Checks what the parser accepts, which status it gives to a refused text and which characters it
 * marks. Most tests list texts with the expected status and span, parse each against the fixture's
 * records and compare; nothing is evaluated there. The later tests cover the stored text, the
 * nesting limit, how names bind to records, and reusing one expression for several formulas,
 * running the result where only its value shows what was bound.
 */
#include "FormulaNames.h"

#include "formula/FormulaMessages.h"

#include <string>

namespace {

// The span counts characters from 0 in the stored text, which has lost its outer spaces but keeps
// the inner ones.
struct ParseCase {
    const char* text;
    int status;
    int errorStart; // -1: the span is not checked
    int errorLength;
};

class ParseTest : public FormulaNames {
protected:
    // Compares the status for each case, and the start and length only where a start is given; a
    // start of -1 leaves both out.
    void Check(const ParseCase& c)
    {
        SCOPED_TRACE(std::string("formula: \"") + c.text + "\"");
        CFormulaExpression expression = Parsed(c.text);
        EXPECT_EQ(expression.GetStatus(), c.status);
        if (c.errorStart >= 0) {
            EXPECT_EQ(expression.GetErrorStart(), c.errorStart);
            EXPECT_EQ(expression.GetErrorLength(), c.errorLength);
        }
    }
};

TEST_F(ParseTest, FailuresGiveTheirStatusAndMarkTheFailingText)
{
    // The mark covers the text at fault: in IF(A,XX,B) it is XX, at 5 and 2 long. What a function
    // still needs decides the status: SIN(1,) fails at the comma because SIN takes one argument,
    // whereas ATAN2(1,) fails at the ")" where its second should stand. A faulty table such as T1
    // counts as not found inside LOOKUP, but gives its own status when used as an operand, as in
    // T1+1.
    const ParseCase cases[] = {
        {"FOO(1)", FS_UNKNOWN_FUNCTION, 0, 3},
        {"2(3)", FS_UNKNOWN_FUNCTION, 0, 1},
        {"IF(A,XX,B)", FS_UNKNOWN_RELATION, 5, 2},
        {"IF(A,B,C)", FS_UNKNOWN_RELATION, 5, 1},
        {"NOPE", FS_VARIABLE_NOT_FOUND, 0, 4},
        {"X Y", FS_VARIABLE_NOT_FOUND, 0, 3},       // spaces join the two names
        {"SIN 1", FS_VARIABLE_NOT_FOUND, 0, 5},     // ... and read SIN1
        {"E-1", FS_VARIABLE_NOT_FOUND, 0, 3},       // an exponent sign after a lone E
        {"ASSERT(X GT 0)", FS_VARIABLE_NOT_FOUND, 7, 6},
        {"LOOKUP(NOPE,1)", FS_TABLE_NOT_FOUND, -1, 0},
        {"LOOKUP(T1,1)", FS_TABLE_NOT_FOUND, -1, 0},
        {"LOOKUP(SIN(1),1)", FS_TABLE_NOT_FOUND, -1, 0},
        {"LOOKUP(A,1)", FS_EXPECTED_TABLE, 7, 1},
        {"LOOKUP(2,1)", FS_EXPECTED_TABLE, 7, 1},
        {"T1+1", FS_TABLE_TOO_SHORT, 0, 2},
        {"LOOKUP(TD,1)", FS_TABLE_NOT_FOUND, -1, 0},
        {"TD", FS_TABLE_NOT_ASCENDING, 0, 2},
        {"LOOKUP(TN,1)+1", FS_TABLE_NOT_FOUND, -1, 0},
        {"TN", FS_TABLE_NOT_ASCENDING, 0, 2},
        {"L1", FS_LIST_TOO_SHORT, 0, 2},
        {"A,B", FS_DATA_AFTER_END, 1, 2},
        {"A)((B", FS_DATA_AFTER_END, 1, 4},
        {"(1)(2)", FS_SYNTAX_ERROR, 3, 1},
        {"A)", FS_UNEXPECTED_CLOSE, 1, 1},
        {"(A))", FS_UNEXPECTED_CLOSE, 3, 1},
        {")", FS_UNEXPECTED_CLOSE, 0, 1},
        {"SIN(1,)", FS_TOO_MANY_ARGUMENTS, 5, 1},
        {"ATAN2(1,)", FS_UNEXPECTED_CLOSE, 8, 1},
        {"(A", FS_UNCLOSED_OPEN, -1, 0},
        {"SIN(A", FS_SYNTAX_ERROR, -1, 0},
        {"SIN", FS_ARGUMENTS_EXPECTED, -1, 0},
        {"SIN+1", FS_ARGUMENTS_EXPECTED, 3, 1},
        {"MAX(1)", FS_MISSING_ARGUMENT, 5, 1},
        {"ATAN2(1)", FS_MISSING_ARGUMENT, 7, 1},
        {"SIN(1,2)", FS_TOO_MANY_ARGUMENTS, 5, 1},
        {"IIF(1,2,3,4)", FS_TOO_MANY_ARGUMENTS, 9, 1},
        {"MAX(1,2", FS_SYNTAX_ERROR, -1, 0},
        {"ASSERT(X)", FS_SYNTAX_ERROR, -1, 0},
        {"ASSERT(X)Y", FS_SYNTAX_ERROR, 9, 1}, // the ";" that must follow, not the name, is the fault
        {"1.2.3", FS_SYNTAX_ERROR, 0, 5},
        {"0X10", FS_SYNTAX_ERROR, 0, 4},
        {"1E400", FS_SYNTAX_ERROR, 0, 5},
        {"1E", FS_SYNTAX_ERROR, 0, 2},
        {".", FS_SYNTAX_ERROR, 0, 1},
        {"T", FS_SYNTAX_ERROR, 0, 1},
        {"L*2", FS_SYNTAX_ERROR, 0, 1},
        {"GT", FS_SYNTAX_ERROR, 0, 2},
        {"*2", FS_SYNTAX_ERROR, 0, 1},
        {"", FS_EMPTY, 0, 0},
        {"  \t ", FS_EMPTY, 0, 0},
    };
    for (const ParseCase& c : cases)
        Check(c);
}

// Empty operands pass the grammar but would leave an operation short of
// values; they are refused with the operation's token marked.
TEST_F(ParseTest, OperationsWithoutTheirOperandsAreSyntaxErrors)
{
    // In ATAN2(,1) the mark is on ATAN2, 0 to 4, and not on the empty place. "ASSERT(X);" is
    // refused because no statement follows the assertion, while "A;" is accepted elsewhere.
    const ParseCase cases[] = {
        {"A+", FS_SYNTAX_ERROR, 1, 1},
        {"-", FS_SYNTAX_ERROR, 0, 1},
        {"ATAN2(,1)", FS_SYNTAX_ERROR, 0, 5},
        {"MAX(,1)", FS_SYNTAX_ERROR, 0, 3},
        {"IF(,EQ,1)", FS_SYNTAX_ERROR, 0, 2},
        {"ASSERT(X);", FS_SYNTAX_ERROR, 0, 6},
        {";", FS_SYNTAX_ERROR, 0, 1},
    };
    for (const ParseCase& c : cases)
        Check(c);
}

// The second operand is marked, whether a ";", an operator, a "," or the end
// of the text follows it, and whatever it names.
TEST_F(ParseTest, AnOperandStraightAfterAnOperandIsRefused)
{
    // Standing in the wrong place comes before what the operand names: NOPE is not reported as
    // unknown here, nor T1 as too short. In the last case the status differs, because a ";" has to
    // follow an assertion.
    const ParseCase cases[] = {
        {"(A)T;LOOKUP(R,0.5)", FS_DATA_AFTER_END, 3, 1},
        {"(A)L;LOOKUP(L3,0)", FS_DATA_AFTER_END, 3, 1},
        {"(A)X;B", FS_DATA_AFTER_END, 3, 1},
        {"(1)2;3", FS_DATA_AFTER_END, 3, 1},
        {"(A)X+B", FS_DATA_AFTER_END, 3, 1},
        {"(A)X", FS_DATA_AFTER_END, 3, 1},
        {"(A)NOPE;B", FS_DATA_AFTER_END, 3, 4},
        {"(A)T1;B", FS_DATA_AFTER_END, 3, 2},
        {"(A)SIN(1)", FS_DATA_AFTER_END, 3, 3},
        {"SIN((A)B)", FS_DATA_AFTER_END, 7, 1},
        {"MAX((A)B,C)", FS_DATA_AFTER_END, 7, 1},
        {"IF((A)EQ,EQ,B)", FS_DATA_AFTER_END, 6, 2},
        {"ASSERT(X)Y;Z", FS_SYNTAX_ERROR, 9, 1},
    };
    for (const ParseCase& c : cases)
        Check(c);
}

// A ";" ends a statement; where an operand belongs it is no sign.
TEST_F(ParseTest, AStatementEndWhereAnOperandBelongsIsASyntaxError)
{
    // The mark is on the ";" that stands where an operand was due: in "A;;B" that is the second
    // one, at 2, since the first properly ends a statement.
    const ParseCase cases[] = {
        {";A", FS_SYNTAX_ERROR, 0, 1},
        {"A;;B", FS_SYNTAX_ERROR, 2, 1},
        {"A*;B", FS_SYNTAX_ERROR, 2, 1},
        {"(;A)", FS_SYNTAX_ERROR, 1, 1},
        {"SIN(;1)", FS_SYNTAX_ERROR, 4, 1},
        {"ASSERT(X);;Y", FS_SYNTAX_ERROR, 10, 1},
        {"-;A", FS_SYNTAX_ERROR, 1, 1},
    };
    for (const ParseCase& c : cases)
        Check(c);
}

TEST_F(ParseTest, AcceptedTexts)
{
    // Covers lower case, spaces within numbers and calls, a closing ";" with nothing after it, a
    // trailing tab and MAX with more than two arguments.
    const char* texts[] = {
        "A", "sin(x)", "A;", "A;B", "ASSERT(IF(X,GT,0));X*2", "LOOKUP(T,1)", "LOOKUP(L,1)", "lookup(t, a)",
        "1.5e-3", "2D+4", ".5", "1 000", "MAX(1,2,3,4)", "IF(A,GE,B)", "((A))", "A\t",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        CFormulaExpression expression = Parsed(text);
        EXPECT_EQ(expression.GetStatus(), FS_PARSED);
    }
}

TEST_F(ParseTest, TextIsTrimmedAndUpperCased)
{
    CFormulaExpression expression = Parsed("  sin(x) + lookup(t,1)  ");
    EXPECT_EQ(expression.GetStatus(), FS_PARSED);
    // Only the outer spaces go; those around the "+" stay in the stored text.
    EXPECT_EQ(expression.GetText(), "SIN(X) + LOOKUP(T,1)");
}

TEST_F(ParseTest, NestingIsCappedBeforeTheCallStackRunsOut)
{
    // Builds depth openings, a single 1 and depth closings: nested(2, "(", ")") gives "((1))". An
    // empty closing suits the sign, which has none.
    auto nested = [](int depth, const std::string& open, const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += open;
        text += "1";
        for (int i = 0; i < depth; ++i)
            text += close;
        return text;
    };
    // 256 levels are the most accepted, and one more is a syntax error. The texts of 100000 levels
    // must be refused in the same orderly way instead of exhausting the stack, whether they nest
    // brackets, signs or calls.
    EXPECT_EQ(Parsed(nested(256, "(", ")")).GetStatus(), FS_PARSED);
    EXPECT_EQ(Parsed(nested(257, "(", ")")).GetStatus(), FS_SYNTAX_ERROR);
    EXPECT_EQ(Parsed(nested(100000, "(", ")")).GetStatus(), FS_SYNTAX_ERROR);
    EXPECT_EQ(Parsed(nested(100000, "-", "")).GetStatus(), FS_SYNTAX_ERROR);
    EXPECT_EQ(Parsed(nested(100000, "SIN(", ")")).GetStatus(), FS_SYNTAX_ERROR);
    // A long run of assertions is not nested in the text, yet it meets a limit as well.
    std::string guards;
    for (int i = 0; i < 100000; ++i)
        guards += "ASSERT(1);";
    EXPECT_EQ(Parsed(guards + "1").GetStatus(), FS_SYNTAX_ERROR);
}

TEST_F(ParseTest, ANameBindsToTheFirstRecordOfThatName)
{
    double value = 0.0;
    CFormulaExpression variableFirst = Parsed("Q");
    ASSERT_TRUE(variableFirst.Evaluate(value));
    EXPECT_EQ(value, 7.0);

    // The same two records are added in reverse order, so only their position can change the
    // outcome.
    m_names.RemoveAll();
    Table("Q", {{0, 0}, {1, 1}});
    Variable("Q", 7.0);
    // The variable further on is not tried, although it would have made the text valid.
    EXPECT_EQ(Parsed("Q").GetStatus(), FS_SYNTAX_ERROR); // a table cannot stand alone
    CFormulaExpression tableFirst = Parsed("LOOKUP(Q,0.25)");
    ASSERT_TRUE(tableFirst.Evaluate(value));
    // Halfway rules do not apply to a table: between (0,0) and (1,1), x=0.25 gives 0.25.
    EXPECT_EQ(value, 0.25);
}

TEST_F(ParseTest, RecordsOfOtherKindsAreNotBound)
{
    m_names.RemoveAll();
    auto range = std::make_shared<CValueRange>();
    range->m_strName = "R";
    m_names.Add(range);
    // An empty entry in the collection must be passed over, just as the value range before it is.
    m_names.Add(nullptr);
    // Both unusable entries come first, and the name differs in case; the formula's R must still
    // find this record and give 4.
    Variable("r", 4.0);
    double value = 0.0;
    CFormulaExpression expression = Parsed("R");
    ASSERT_TRUE(expression.Evaluate(value));
    EXPECT_EQ(value, 4.0);
}

TEST_F(ParseTest, NoCollectionBindsNothing)
{
    CFormulaExpression expression(CFormulaExpression::kQuiet, "");
    // Without a collection a name cannot be found, but numbers and the keyword PI need none, so
    // 2*PI below still parses.
    EXPECT_FALSE(expression.SetFormula("A", nullptr));
    EXPECT_EQ(expression.GetStatus(), FS_VARIABLE_NOT_FOUND);
    EXPECT_TRUE(expression.SetFormula("2*PI", nullptr));
}

TEST_F(ParseTest, PiIsTheKeywordWhateverVariablesExist)
{
    double value = 0.0;
    // The fixture holds a variable "pi" of 3.0, so a result of 3 would mean the name had been
    // bound to it.
    CFormulaExpression expression = Parsed("pi");
    ASSERT_TRUE(expression.Evaluate(value));
    EXPECT_EQ(value, 3.141592653589793);
}

TEST_F(ParseTest, EveryCallStartsAfresh)
{
    CFormulaExpression expression(CFormulaExpression::kQuiet, "");
    EXPECT_FALSE(expression.SetFormula("FOO(1)", &m_names));
    EXPECT_TRUE(expression.SetFormula("A+1", &m_names));
    // After a success the span is empty and stands at the end of the text: 3 for "A+1". Nothing
    // remains of the mark on FOO.
    EXPECT_EQ(expression.GetErrorStart(), 3);
    EXPECT_EQ(expression.GetErrorLength(), 0);
    double value = 0.0;
    ASSERT_TRUE(expression.Evaluate(value));
    EXPECT_EQ(value, 11.0);
    EXPECT_FALSE(expression.SetFormula(" ", &m_names));
    EXPECT_EQ(expression.GetErrorLength(), 0);
    // The failed call has also discarded the earlier formula: A+1 gave 11 a moment ago and must
    // not run again.
    EXPECT_FALSE(expression.Evaluate(value));
}

TEST(FormulaExpressionConstruction, ModeAndLabelAreKeptOnlyForModesZeroToThree)
{
    CFormulaExpression fresh;
    EXPECT_EQ(fresh.GetStatus(), FS_NOT_PARSED);
    EXPECT_EQ(fresh.GetMode(), 0);
    EXPECT_EQ(fresh.GetReferenceNumber(), 0);
    CFormulaExpression kept(3, "Curve");
    EXPECT_EQ(kept.GetMode(), 3);
    EXPECT_EQ(kept.GetLabel(), "Curve");
    // A mode outside 0 to 3 drops the label along with the mode, leaving the same mode as a
    // default-constructed expression.
    CFormulaExpression refused(4, "Curve");
    EXPECT_EQ(refused.GetMode(), 0);
    EXPECT_EQ(refused.GetLabel(), "");
}

} // namespace
