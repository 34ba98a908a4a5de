// The postfix program of a parsed formula: its code words with the span of
// text each came from, the constants and the bound records' values in program
// order, and the same program compiled into steps that run without looking
// anything up, allocating or building text. Constant and variable operands are
// folded into the operation that takes them, and the top of the stack stays
// in a register, so a step does the work of two or three code words.
#pragma once

#include "library/Dpoint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CFPException;

// The value of a table at x, read by straight lines between its rows: the
// first row's value at or below its x, the last row's above the last x (or
// when x is no number), and at a step (rows of one x) the value before the
// step. The table has at least one row, and its x values are numbers that
// never descend, as the parser checks.
double InterpolateTable(const std::vector<CDpoint>& rows, double x);

// A run that stopped on an error: the status code, the code word whose token
// is marked, and the text naming what failed.
struct FormulaRunFailure {
    int status = 0;
    size_t code = 0;
    std::string failingPart;
};

class CFormulaProgram {
public:
    using TableRows = std::vector<CDpoint>;
    using ListValues = std::vector<double>;

    CFormulaProgram() = default;
    // Steps point at the program's own constants, so a copy compiles afresh.
    CFormulaProgram(const CFormulaProgram& other);
    CFormulaProgram& operator=(const CFormulaProgram& other);
    CFormulaProgram(CFormulaProgram&&) noexcept = default;
    CFormulaProgram& operator=(CFormulaProgram&&) noexcept = default;

    void Clear();
    void Emit(uint32_t word, int start, int length);
    void AddConstant(double value) { m_constants.push_back(value); }
    void AddVariable(const double* value) { m_variables.push_back(value); }
    void AddTable(const TableRows* rows) { m_tables.push_back(rows); }
    void AddList(const ListValues* values) { m_lists.push_back(values); }

    // The first code word whose operation would take more values than the
    // stack holds, or the last one when the program leaves no value.
    std::optional<size_t> FindStackFault() const;
    // Builds the steps and sizes the stack; the program must have no stack fault.
    void Compile();
    // Runs the compiled program. ASSERT on a false condition ends the run with
    // the value that means "not set". A run that fails gives that value too,
    // and GetFailure says why.
    bool Run(double& result);
    const FormulaRunFailure& GetFailure() const { return m_failure; }

    size_t GetCodeCount() const { return m_codes.size(); }
    int GetCodeStart(size_t code) const { return static_cast<int>(m_codeStarts.at(code)); }
    int GetCodeLength(size_t code) const { return static_cast<int>(m_codeLengths.at(code)); }

private:
    // Each two-operand operation comes in three forms, listed in this order:
    // both operands on the stack; the right one from a variable or constant;
    // both from variables or constants, the result pushed.
    enum class Op : uint8_t {
        Push,
        Add, AddOperand, PushAdd,
        Subtract, SubtractOperand, PushSubtract,
        Multiply, MultiplyOperand, PushMultiply,
        Divide, DivideOperand, PushDivide,
        Maths2, Maths2Operand, PushMaths2,
        Maths, Bessel,
        Negate, Abs, Ceil, Floor, Round, Trunc, Deg, Rad,
        Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual,
        Iif, Between, Max, Min, LookupTable, LookupList, Assert, End,
    };
    using Unary = double (*)(double);
    using Binary = double (*)(double, double);
    using OrderAndValue = double (*)(int, double);

    struct Step {
        Op op;
        uint8_t kind;  // token kind of the operation, named in failure texts
        uint32_t code; // code word whose token is marked when the step fails
        // Operands read in place: a bound variable's value or a constant.
        const double* first;
        const double* second;
        union {
            Unary unary;
            Binary binary;
            OrderAndValue bessel;
            const TableRows* table;
            const ListValues* list;
            uint32_t count;
        } data;
    };

    // Positions in the constants, variables, tables and lists while compiling.
    struct Cursors {
        size_t constant = 0;
        size_t variable = 0;
        size_t table = 0;
        size_t list = 0;
    };

    std::optional<size_t> WalkStack(size_t& deepest) const;
    static Op TwoOperandOp(uint32_t word);
    static Op SimpleOp(uint32_t word);
    static void SetFunction(Step& step, uint32_t word);
    const double* Operand(uint32_t word, Cursors& cursors) const;
    Step CompileOperand(size_t& index, Cursors& cursors) const;
    Step CompileStep(size_t& index, Cursors& cursors) const;
    static std::string MathsFailingPart(const CFPException& error);
    // The paths that end a run, kept out of the way of the steps' own code.
    [[noreturn, gnu::cold]] void RaiseMathsError(const Step& step, int errorType, double first, double second);
    [[noreturn, gnu::cold]] void FailStep(const Step& step, int status, std::string failingPart) const;
    [[gnu::cold]] double CheckMaths(const Step& step, double result);
    double Sum(const Step& step, double a, double b);
    double Difference(const Step& step, double a, double b);
    double Product(const Step& step, double a, double b);
    double Quotient(const Step& step, double a, double b);
    double CheckedArithmetic(const Step& step, double result, double a, double b);
    double ListElement(const Step& step, double x) const;
    double Maths(const Step& step, double result);
    void KeepArguments(double first, double second);
    double Bessel(const Step& step);

    std::vector<uint32_t> m_codes;
    std::vector<uint32_t> m_codeStarts;
    std::vector<uint32_t> m_codeLengths;
    std::vector<double> m_constants;
    std::vector<const double*> m_variables;
    std::vector<const TableRows*> m_tables;
    std::vector<const ListValues*> m_lists;

    std::vector<Step> m_steps;
    std::vector<double> m_stack;
    double m_arguments[2] = {}; // of the running maths call
    size_t m_failedCode = 0;    // of the step that raised the CFPException
    FormulaRunFailure m_failure;
};
