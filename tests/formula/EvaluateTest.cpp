/*
 * Evaluates parsed formulas against the records of the shared fixture and compares the value, the
 * status and, after a failure, the failing part and the marked span. Tests set variables first,
 * parse the text, then call Evaluate, which reads the variables as they stand at that moment.
 * Table-driven tests hand their rows to one checking helper, while the tests of repeated runs,
 * copies and integer results drive an expression directly. A parse has to succeed before a run can
 * give a value.
 */
#include "FormulaNames.h"

#include "formula/FormulaMessages.h"
#include "formula/FormulaTokenNames.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

struct ValueCase {
    const char* text;
    double value;
};

class EvaluateTest : public FormulaNames {
protected:
    // Each case is parsed afresh against the fixture's records, so variables changed before the
    // call take effect. A case that does not parse ends this helper through ASSERT_EQ and the
    // cases after it do not run, while a wrong value only records a failure and the loop goes on.
    void CheckValues(std::initializer_list<ValueCase> cases)
    {
        for (const ValueCase& c : cases) {
            SCOPED_TRACE(std::string("formula: \"") + c.text + "\"");
            CFormulaExpression expression = Parsed(c.text);
            ASSERT_EQ(expression.GetStatus(), FS_PARSED);
            double value = 0.0;
            EXPECT_TRUE(expression.Evaluate(value));
            EXPECT_EQ(expression.GetStatus(), FS_EVALUATED);
            // EXPECT_DOUBLE_EQ allows a few units in the last place, enough for results such as
            // 0.14 / (2^0.02 - 1).
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
};

TEST_F(EvaluateTest, OperatorsBindAsTheLibrarysFormulasExpect)
{
    // With A=10, B=3 and C=2, "+" binds tighter than "-", and "*" tighter than "/": A-B+C is
    // 10-(3+2)=5, where the usual reading gives 9. Equal operators still group from the left, so
    // A-B-C is 5 and not 10-(3-2)=9.
    Get("A").m_dValue = 10;
    CheckValues({
        {"A-B+C", 5},   // A-(B+C)
        {"8/2*2", 2},   // 8/(2*2)
        {"A-B-C", 5},   // (A-B)-C
        {"A/C/C", 2.5}, // (A/C)/C
        {"A*B+C", 32},
        {"A+B*C", 16},
        {"-2+3", 1},    // a sign takes one operand
        {"-A*B", -30},
        {"2*-3", -6},
        {"2--3", 5},
        {"+A", 10},
        {"(A-B)+C", 9},
    });
}

TEST_F(EvaluateTest, Numbers)
{
    // Spaces inside a number are dropped and D serves as an exponent letter, so 2D+4 is 20000. A
    // number too small for a double reads as 0, whereas ParseTest expects one too large, 1E400, to
    // be refused.
    CheckValues({{"1.5e-3", 0.0015}, {"1 000", 1000}, {".5", 0.5}, {"2D+4", 20000}, {"1d2", 100},
                 {"5.", 5}, {"1E-400", 0}, {"NOT_SET", kNotSet}, {"PI", kFormulaPi}});
}

// Constants and variables are folded into the operation that takes them;
// each form must keep the operands in their order.
TEST_F(EvaluateTest, OperandOrderHoldsInEveryFormOfAnOperation)
{
    // A=2 and X=10 make swapped operands visible: X-A is 8 but would be -8 reversed. The texts mix
    // constants, variables and computed operands on either side; X+0 makes the exponent of
    // POW(A,X+0) a computed one, giving 2^10=1024.
    Get("A").m_dValue = 2;
    Get("X").m_dValue = 10;
    CheckValues({
        {"X-4", 6}, {"X-A", 8}, {"4-X", -6}, {"(A+2)-X", -6},
        {"X/4", 2.5}, {"X/A", 5}, {"4/X", 0.4}, {"(A+2)/X", 0.4},
        {"POW(X,3)", 1000}, {"POW(X,A)", 100}, {"POW(3,A)", 9}, {"POW(A,X+0)", 1024},
        {"MOD(X,4)", 2}, {"MOD(X,A+1)", 1}, {"ATAN2(X,X)", kFormulaPi / 4},
        {"X*3+A", 32}, {"X+A*3", 16},
    });
}

TEST_F(EvaluateTest, Functions)
{
    // ROUND sends halves upward, so -2.5 gives -2 and 2.5 gives 3. IIF takes 0.4 as false but 0.5
    // and -0.5 as true, and BETWEEN includes both limits. The order of JN is cut toward zero, -2.9
    // to -2, and orders of 100 and -100 are still accepted; 101 and -101 are refused among the
    // failure cases below.
    CheckValues({
        {"TRUNC(-2.7)", -2}, {"TRUNC(2.7)", 2}, {"ROUND(-2.5)", -2}, {"ROUND(2.5)", 3}, {"MOD(-7,3)", -1},
        {"IIF(0.4,1,2)", 2}, {"IIF(-0.5,1,2)", 1}, {"IIF(0.5,1,2)", 1}, {"BETWEEN(5,5,6)", 1},
        {"BETWEEN(6,5,6)", 1}, {"BETWEEN(7,5,6)", 0}, {"MAX(3,9,4)", 9}, {"MIN(3,9,4)", 3},
        {"MAX(3,9,4)+MIN(1,2)", 10}, {"DEG(PI)", 180}, {"RAD(180)", 3.141592653589793},
        {"ABS(-2)", 2}, {"CEIL(1.2)", 2}, {"FLOOR(-1.2)", -2}, {"SQR(16)", 4}, {"EXP(0)", 1},
        {"LOG(1)", 0}, {"LOG10(1000)", 3}, {"SIN(0)", 0}, {"COS(0)", 1}, {"TAN(0)", 0}, {"ASIN(1)", kFormulaPi / 2},
        {"ACOS(1)", 0}, {"ATAN(1)", kFormulaPi / 4}, {"COSH(0)", 1}, {"SINH(0)", 0}, {"TANH(0)", 0},
        {"J0(0)", 1}, {"J1(0)", 0}, {"JN(2,1)", jn(2, 1.0)}, {"JN(-2.9,1)", jn(-2, 1.0)},
        {"Y0(1)", y0(1.0)}, {"Y1(1)", y1(1.0)}, {"YN(3,2)", yn(3, 2.0)},
        {"JN(100,1)", jn(100, 1.0)}, {"YN(-100,2)", yn(-100, 2.0)},
    });
}

TEST_F(EvaluateTest, RelationsGiveOneOrZero)
{
    // N is NaN, which equals nothing, itself included: EQ gives 0 and NE gives 1.
    CheckValues({{"IF(1,EQ,1)", 1}, {"IF(1,NE,1)", 0}, {"IF(1,LT,2)", 1}, {"IF(2,LE,2)", 1},
                 {"IF(2,GT,1)", 1}, {"IF(1,GE,2)", 0}, {"IF(N,EQ,N)", 0}, {"IF(N,NE,N)", 1}});
}

TEST_F(EvaluateTest, LookUpInListsAndTables)
{
    // A list index is rounded and counts from 0: 1.5 becomes 2 and reads 30, -0.4 becomes 0 and
    // reads 10. A table is interpolated and held at its end rows: 2.5 lies between (2,30) and
    // (3,40) and gives 35, while 9 gives 40. At the repeated x of 2 the first row wins, giving 20.
    CheckValues({
        {"LOOKUP(L,1.5)", 30}, {"LOOKUP(L,-0.4)", 10}, {"LOOKUP(L,0.49)", 10},
        {"LOOKUP(T,0)", 10}, {"LOOKUP(T,1.5)", 15}, {"LOOKUP(T,2)", 20}, {"LOOKUP(T,2.5)", 35},
        {"LOOKUP(T,9)", 40}, {"LOOKUP(T,1)+LOOKUP(L,1)", 30},
        {"ASSERT(IF(LOOKUP(T,3),EQ,40));LOOKUP(R,0.5)", 150}, {"ASSERT(IF(LOOKUP(L,0),EQ,10));LOOKUP(L3,1)", 8},
    });
}

// An inner look-up runs before the outer one although its name comes later.
TEST_F(EvaluateTest, NestedLookUpsEachReadTheRecordTheyName)
{
    // In the third case LOOKUP(T,0) is 10, 10/20 is 0.5, R gives 150 there, 150/60 is 2.5 and T
    // gives 35. Binding the records in the order of their names would read the wrong ones.
    CheckValues({
        {"LOOKUP(R,LOOKUP(T,0)/20)", 150},
        {"LOOKUP(L,LOOKUP(L3,0)/7)", 20},
        {"LOOKUP(T,LOOKUP(R,LOOKUP(T,0)/20)/60)", 35},
        {"LOOKUP(L,LOOKUP(R,0.01)/100)", 20},
    });
}

TEST_F(EvaluateTest, StatementsLeaveTheFirstValue)
{
    // The last case gives 10 and not 11, because the "+1" does not reach the value of the first
    // statement.
    CheckValues({{"A;B", 10}, {"A;B;C", 10}, {"A;", 10}, {"(A;B)+1", 10}});
}

TEST_F(EvaluateTest, AFalseAssertionEndsTheRunWithNotSet)
{
    CVariable& x = Get("X");
    CFormulaExpression expression = Parsed("ASSERT(IF(X,GT,0));LOG(X)");
    double value = 0.0;
    x.m_dValue = -1;
    // A false assertion is a successful run: Evaluate returns true and the value is kNotSet.
    // LOG(X) is not reached, since LOG(-1) would have ended in a domain error.
    EXPECT_TRUE(expression.Evaluate(value));
    EXPECT_EQ(value, kNotSet);
    EXPECT_EQ(expression.GetStatus(), FS_EVALUATED);
    x.m_dValue = 100;
    EXPECT_TRUE(expression.Evaluate(value));
    // LOG is the natural logarithm, and ln 100 is about 4.60517.
    EXPECT_NEAR(value, 4.60517, 1e-5);
}

TEST_F(EvaluateTest, ChangedVariablesAreReadAtTheNextRun)
{
    CVariable& x = Get("X");
    // Parsed once and run three times, so the expression must read the bound record at each run
    // and not a value taken at the parse.
    CFormulaExpression expression = Parsed("X*X+1");
    double value = 0.0;
    for (double v : {1.0, 2.0, -3.0}) {
        x.m_dValue = v;
        ASSERT_TRUE(expression.Evaluate(value));
        EXPECT_EQ(value, v * v + 1);
    }
}

// The compiled steps read the program's own constants in place.
TEST_F(EvaluateTest, ACopyRunsOnItsOwnConstants)
{
    auto original = std::make_unique<CFormulaExpression>(Parsed("X*2+0.5"));
    CFormulaExpression copy(*original);
    CFormulaExpression assigned;
    assigned = *original;
    // The original is destroyed before either copy runs, so the constants 2 and 0.5 have to come
    // from the copies' own storage. With X=1 both give 1*2+0.5=2.5.
    original.reset();
    double value = 0.0;
    ASSERT_TRUE(copy.Evaluate(value));
    EXPECT_EQ(value, 2.5);
    ASSERT_TRUE(assigned.Evaluate(value));
    EXPECT_EQ(value, 2.5);
}

TEST_F(EvaluateTest, LibraryCurvesMatchTheirPublishedValues)
{
    Variable("TMS", 1.0);
    Variable("I", 2.0);
    Variable("IS", 1.0);
    CheckValues({{"TMS*0.14/(POW(I/IS,0.02)-1)", 0.14 / (std::pow(2.0, 0.02) - 1)}});
    // Checks the expected value itself against a plain number, so that the formula and the C++
    // expression cannot share the same slip unnoticed.
    EXPECT_NEAR(0.14 / (std::pow(2.0, 0.02) - 1), 10.029, 1e-3);
}

// The failing part is the operation that failed, written with its operands' values at run time;
// the start counts from 0 in the formula text and the length covers the marked token.
struct FailureCase {
    const char* text;
    int status;
    const char* failingPart;
    int errorStart;
    int errorLength;
};

TEST_F(EvaluateTest, RunTimeFailuresNameTheFailingPartAndMarkItsToken)
{
    // X=10 appears in the failing parts, as in "10/0" for X/0. A look-up prints its rounded index:
    // 2.5 becomes 3, past the last index 2 of L. In SIN(1E308*X) the product overflows before SIN
    // runs, so the "*" at 9 is marked.
    Get("X").m_dValue = 10;
    const FailureCase cases[] = {
        {"LOOKUP(L,-0.6)", FS_INDEX_NEGATIVE, "LOOKUP(listname,-1)", 0, 6},
        {"1+LOOKUP(L,N)", FS_INDEX_NEGATIVE, "LOOKUP(listname,-2147483648)", 2, 6},
        {"LOOKUP(L,2.5)", FS_INDEX_PAST_END, "LOOKUP(listname,3)", 0, 6},
        {"LOOKUP(L,2147483646.6)", FS_INDEX_PAST_END, "LOOKUP(listname,2147483647)", 0, 6},
        // An index beyond the int32 range converts as NaN does.
        {"LOOKUP(L,2147483647.5)", FS_INDEX_NEGATIVE, "LOOKUP(listname,-2147483648)", 0, 6},
        {"LOOKUP(L,1E300)", FS_INDEX_NEGATIVE, "LOOKUP(listname,-2147483648)", 0, 6},
        {"1/0", FS_DIVIDE_BY_ZERO, "1/0", 1, 1},
        {"X/0", FS_DIVIDE_BY_ZERO, "10/0", 1, 1},
        {"1/(X-X)", FS_DIVIDE_BY_ZERO, "1/0", 1, 1},
        {"1E308*10", FS_OVERFLOW, "1e+308*10", 5, 1},
        {"1E308+1E308", FS_OVERFLOW, "1e+308+1e+308", 5, 1},
        {"-1E308-1E308", FS_OVERFLOW, "-1e+308-1e+308", 6, 1},
        {"1E308/1E-10", FS_OVERFLOW, "1e+308/1e-10", 5, 1},
        {"N+1", FS_MATHS_ERROR, "nan+1", 1, 1},
        {"LOG(0)", FS_SINGULARITY_ERROR, "LOG(0)", 0, 3},
        {"LOG10(0)", FS_SINGULARITY_ERROR, "LOG10(0)", 0, 5},
        {"LOG(-1)", FS_DOMAIN_ERROR, "LOG(-1)", 0, 3},
        {"SQR(-1)", FS_DOMAIN_ERROR, "SQR(-1)", 0, 3},
        {"2*ACOS(2)", FS_DOMAIN_ERROR, "ACOS(2)", 2, 4},
        {"ASIN(-2)", FS_DOMAIN_ERROR, "ASIN(-2)", 0, 4},
        {"EXP(1000)", FS_OVERFLOW, "EXP(1000)", 0, 3},
        {"COSH(1000)", FS_OVERFLOW, "COSH(1000)", 0, 4},
        {"Y0(0)", FS_SINGULARITY_ERROR, "Y0(0)", 0, 2},
        {"Y1(-1)", FS_DOMAIN_ERROR, "Y1(-1)", 0, 2},
        {"POW(0,-1)", FS_SINGULARITY_ERROR, "POW(0,-1)", 0, 3},
        {"POW(X,400)", FS_OVERFLOW, "POW(10,400)", 0, 3},
        {"POW(-8,1/3)", FS_DOMAIN_ERROR, "POW(-8,0.333333)", 0, 3},
        {"MOD(1,0)", FS_DOMAIN_ERROR, "MOD(1,0)", 0, 3},
        {"YN(2,0)", FS_SINGULARITY_ERROR, "YN(2,0)", 0, 2},
        {"JN(101,1)", FS_DOMAIN_ERROR, "JN(101,1)", 0, 2},
        {"YN(-101,1)", FS_DOMAIN_ERROR, "YN(-101,1)", 0, 2},
        {"JN(100000,X)", FS_DOMAIN_ERROR, "JN(100000,10)", 0, 2},
        {"JN(N,1)", FS_DOMAIN_ERROR, "JN(nan,1)", 0, 2},
        {"SIN(1E308*X)", FS_OVERFLOW, "1e+308*10", 9, 1},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(std::string("formula: \"") + c.text + "\"");
        CFormulaExpression expression = Parsed(c.text);
        // The text must parse, so that the failure checked below can only come from the run.
        ASSERT_EQ(expression.GetStatus(), FS_PARSED);
        double value = 0.0;
        EXPECT_FALSE(expression.Evaluate(value));
        EXPECT_EQ(value, kNotSet);
        EXPECT_EQ(expression.GetStatus(), c.status);
        EXPECT_EQ(expression.GetFailingPart(), c.failingPart);
        EXPECT_EQ(expression.GetErrorStart(), c.errorStart);
        EXPECT_EQ(expression.GetErrorLength(), c.errorLength);
    }
}

// Underflow is not an error: a curve term such as EXP(-K*I) simply vanishes at
// high currents. Functions that give infinity or NaN without an error pass
// the value on.
TEST_F(EvaluateTest, UnderflowAndUnreportedNonFiniteResultsPassOn)
{
    // 1E-300*1E-300 would be 1e-600, far below the smallest double, and becomes 0.
    CheckValues({{"EXP(-1000)", 0}, {"POW(10,-400)", 0}, {"1E-300*1E-300", 0}, {"1E-300/1E300", 0},
                 {"ATAN2(0,0)", 0}, {"J0(1E300)", j0(1e300)}});
    double value = 0.0;
    // EXP hands NaN on as a successful result, unlike the operator in "N+1", which fails with
    // FS_MATHS_ERROR.
    CFormulaExpression nan = Parsed("EXP(N)");
    EXPECT_TRUE(nan.Evaluate(value));
    EXPECT_TRUE(std::isnan(value));
}

TEST_F(EvaluateTest, AFailedRunLeavesTheExpressionReadyForTheNext)
{
    CVariable& x = Get("X");
    CFormulaExpression expression = Parsed("LOG(X)");
    double value = 0.0;
    x.m_dValue = 0;
    EXPECT_FALSE(expression.Evaluate(value));
    EXPECT_EQ(expression.GetStatus(), FS_SINGULARITY_ERROR);
    // LOG(1) is 0. The second run needs no new parse, and it must replace the status and clear the
    // failing part left by the first.
    x.m_dValue = 1;
    EXPECT_TRUE(expression.Evaluate(value));
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(expression.GetStatus(), FS_EVALUATED);
    EXPECT_EQ(expression.GetFailingPart(), "");
}

TEST_F(EvaluateTest, NothingRunsWithoutASuccessfulParse)
{
    // Starting from 1.0 shows that a refused run still writes kNotSet.
    double value = 1.0;
    CFormulaExpression never(CFormulaExpression::kQuiet, "");
    EXPECT_FALSE(never.Evaluate(value));
    EXPECT_EQ(value, kNotSet);
    EXPECT_EQ(never.GetStatus(), FS_NOT_PARSED);

    CFormulaExpression failed = Parsed("FOO(1)");
    value = 1.0;
    EXPECT_FALSE(failed.Evaluate(value));
    EXPECT_EQ(value, kNotSet);
    // The parse left FS_UNKNOWN_FUNCTION; trying to run turns that into FS_PARSE_FAILED, which a
    // second try leaves as it is.
    EXPECT_EQ(failed.GetStatus(), FS_PARSE_FAILED);
    EXPECT_FALSE(failed.Evaluate(value));
    EXPECT_EQ(failed.GetStatus(), FS_PARSE_FAILED);

    CFormulaExpression empty = Parsed("");
    EXPECT_FALSE(empty.Evaluate(value));
    EXPECT_EQ(empty.GetStatus(), FS_PARSE_FAILED);
}

TEST_F(EvaluateTest, IntegerEvaluationTruncatesTowardZero)
{
    // Values an int cannot hold, 1E10 and NaN, give INT32_MIN and still count as success, as does
    // a false assertion.
    const std::pair<const char*, int> cases[] = {
        {"2.7", 2}, {"-2.7", -2}, {"1E10", INT32_MIN}, {"N", INT32_MIN}, {"ASSERT(0);1", 2500000}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        CFormulaExpression expression = Parsed(text);
        int value = 0;
        EXPECT_TRUE(expression.EvaluateInteger(value));
        EXPECT_EQ(value, expected);
    }
    CFormulaExpression failing = Parsed("1/0");
    // On failure the caller's integer keeps its 42, whereas Evaluate overwrites its output with
    // kNotSet.
    int untouched = 42;
    EXPECT_FALSE(failing.EvaluateInteger(untouched));
    EXPECT_EQ(untouched, 42);
}

} // namespace
