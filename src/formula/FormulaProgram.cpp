#include "formula/FormulaProgram.h"

#include "formula/FPException.h"
#include "formula/FormulaMessages.h"
#include "formula/FormulaTokenNames.h"
#include "framework/Numeric.h"
#include "framework/TextFormat.h"

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <iterator>
#include <math.h>

namespace {

struct MathsFunction {
    int kind;
    const char* name; // as the maths library names it, for the exception
    double (*unary)(double);
    double (*binary)(double, double);
    double (*bessel)(int, double);
};

constexpr MathsFunction kMathsFunctions[] = {
    {FT_ACOS, "acos", ::acos, nullptr, nullptr},   {FT_ASIN, "asin", ::asin, nullptr, nullptr},
    {FT_ATAN, "atan", ::atan, nullptr, nullptr},   {FT_COS, "cos", ::cos, nullptr, nullptr},
    {FT_COSH, "cosh", ::cosh, nullptr, nullptr},   {FT_EXP, "exp", ::exp, nullptr, nullptr},
    {FT_J0, "j0", ::j0, nullptr, nullptr},         {FT_J1, "j1", ::j1, nullptr, nullptr},
    {FT_LOG, "log", ::log, nullptr, nullptr},      {FT_LOG10, "log10", ::log10, nullptr, nullptr},
    {FT_SIN, "sin", ::sin, nullptr, nullptr},      {FT_SINH, "sinh", ::sinh, nullptr, nullptr},
    {FT_SQR, "sqrt", ::sqrt, nullptr, nullptr},    {FT_TAN, "tan", ::tan, nullptr, nullptr},
    {FT_TANH, "tanh", ::tanh, nullptr, nullptr},   {FT_Y0, "y0", ::y0, nullptr, nullptr},
    {FT_Y1, "y1", ::y1, nullptr, nullptr},         {FT_ATAN2, "atan2", nullptr, ::atan2, nullptr},
    {FT_MOD, "fmod", nullptr, ::fmod, nullptr},    {FT_POW, "pow", nullptr, ::pow, nullptr},
    {FT_JN, "jn", nullptr, nullptr, ::jn},         {FT_YN, "yn", nullptr, nullptr, ::yn},
};

const MathsFunction* FindMathsFunction(uint32_t kind)
{
    for (const MathsFunction& function : kMathsFunctions) {
        if (static_cast<uint32_t>(function.kind) == kind)
            return &function;
    }
    return nullptr;
}

// The cost of the Bessel functions grows with their order; beyond this the
// order is refused as outside the domain, so that no function costs more than
// about a hundred ordinary operations.
constexpr int kLargestBesselOrder = 100;

struct StackEffect {
    size_t takes;
    size_t gives;
};

StackEffect EffectOf(const std::vector<uint32_t>& codes, size_t index)
{
    uint32_t word = codes[index];
    switch (word) {
    case FT_VALUE:
    case FT_VARIABLE: return {0, 1};
    case FT_LOOKUP_TABLE:
    case FT_LOOKUP_LIST:
    case FT_NEGATE: return {1, 1};
    case FT_MAX:
    case FT_MIN: return {codes.at(index + 1), 1};
    case FT_ASSERT: return {1, 0};
    case FT_IIF:
    case FT_BETWEEN: return {3, 1};
    default: break;
    }
    if ((word >= FT_ABS && word <= FT_Y1))
        return {1, 1};
    if ((word >= FT_ATAN2 && word <= FT_YN) || (word >= FT_EQ && word <= FT_GE) ||
        (word >= FT_PLUS && word <= FT_TIMES))
        return {2, 1};
    return {0, 0};
}

bool HasCountWord(uint32_t word)
{
    return word == FT_MAX || word == FT_MIN;
}

// What the maths library reports for a call that gave no finite result: the
// floating-point exception flags first, errno where the flags say nothing.
// An error type of 0 means there was none, and the result passes on.
int RaisedErrorType(double result)
{
    int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised & FE_INVALID)
        return CFPException::domainError;
    if (raised & FE_DIVBYZERO)
        return CFPException::singularityError;
    if (raised & FE_OVERFLOW)
        return CFPException::overflowError;
    if (errno == EDOM)
        return CFPException::domainError;
    if (errno == ERANGE && std::isinf(result))
        return CFPException::overflowError;
    return 0;
}

// Calls the function again with the flags cleared. The call goes through a
// volatile pointer so that the compiler can neither fold it nor move it away
// from the flag tests around it.
template <class Function, class... Args>
[[gnu::noinline]] int ErrorTypeOf(Function function, Args... args)
{
    Function volatile opaque = function;
    std::feclearexcept(FE_ALL_EXCEPT);
    errno = 0;
    double result = opaque(args...);
    return RaisedErrorType(result);
}

// x - x is 0 for every finite x and NaN otherwise; the test needs no
// constants from memory, which matters in a check made after every operation.
bool IsFinite(double x)
{
    double zero = x - x;
    return zero == zero;
}

bool IsTrue(double value)
{
    return value <= -0.5 || value >= 0.5;
}

} // namespace

CFormulaProgram::CFormulaProgram(const CFormulaProgram& other)
    : m_codes(other.m_codes), m_codeStarts(other.m_codeStarts), m_codeLengths(other.m_codeLengths),
      m_constants(other.m_constants), m_variables(other.m_variables), m_tables(other.m_tables),
      m_lists(other.m_lists)
{
    if (!other.m_steps.empty())
        Compile();
}

CFormulaProgram& CFormulaProgram::operator=(const CFormulaProgram& other)
{
    if (this != &other)
        *this = CFormulaProgram(other);
    return *this;
}

double InterpolateTable(const std::vector<CDpoint>& rows, double x)
{
    if (x <= rows.front().m_x)
        return rows.front().m_y;
    // The first row from the second on whose x is not below x. Curves read
    // their tables at rising x, so the search's branches are well predicted.
    const CDpoint* candidate = rows.data() + 1;
    size_t count = rows.size() - 1;
    while (count > 0) {
        size_t half = count / 2;
        if (candidate[half].m_x < x) {
            candidate += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    // Past the last row, or x is no number.
    if (candidate == rows.data() + rows.size() || !(x <= candidate->m_x))
        return rows.back().m_y;
    const CDpoint& low = candidate[-1];
    const CDpoint& high = *candidate;
    if (low.m_x == high.m_x)
        return low.m_y;
    return low.m_y + (high.m_y - low.m_y) * (x - low.m_x) / (high.m_x - low.m_x);
}

void CFormulaProgram::Clear()
{
    m_codes.clear();
    m_codeStarts.clear();
    m_codeLengths.clear();
    m_constants.clear();
    m_variables.clear();
    m_tables.clear();
    m_lists.clear();
    m_steps.clear();
    m_stack.clear();
}

void CFormulaProgram::Emit(uint32_t word, int start, int length)
{
    m_codes.push_back(word);
    m_codeStarts.push_back(static_cast<uint32_t>(start));
    m_codeLengths.push_back(static_cast<uint32_t>(length));
}

std::optional<size_t> CFormulaProgram::WalkStack(size_t& deepest) const
{
    size_t depth = 0;
    deepest = 0;
    for (size_t i = 0; i < m_codes.size(); ++i) {
        if (m_codes[i] == FT_EOE) {
            if (depth == 0)
                return i == 0 ? i : i - 1;
            break;
        }
        StackEffect effect = EffectOf(m_codes, i);
        if (effect.takes > depth)
            return i;
        depth = depth - effect.takes + effect.gives;
        deepest = std::max(deepest, depth);
        if (HasCountWord(m_codes[i]))
            ++i;
    }
    return std::nullopt;
}

std::optional<size_t> CFormulaProgram::FindStackFault() const
{
    size_t deepest = 0;
    return WalkStack(deepest);
}

namespace {

bool IsPassedOver(uint32_t word)
{
    return word == FT_TABLE || word == FT_LIST || word == FT_PI || word == FT_NOT_SET || word == FT_IF ||
           word == FT_OPEN || word == FT_CLOSE || word > FT_LOOKUP_LIST;
}

// Operations whose right operand can be folded into the step that runs them.
bool TakesTwoOperands(uint32_t word)
{
    return (word >= FT_PLUS && word <= FT_TIMES) || word == FT_ATAN2 || word == FT_MOD || word == FT_POW;
}

} // namespace

void CFormulaProgram::SetFunction(Step& step, uint32_t word)
{
    const MathsFunction* function = FindMathsFunction(word);
    if (!function)
        return;
    if (function->bessel)
        step.data.bessel = function->bessel;
    else if (function->binary)
        step.data.binary = function->binary;
    else
        step.data.unary = function->unary;
}

CFormulaProgram::Op CFormulaProgram::TwoOperandOp(uint32_t word)
{
    switch (word) {
    case FT_PLUS: return Op::Add;
    case FT_MINUS: return Op::Subtract;
    case FT_TIMES: return Op::Multiply;
    case FT_DIVIDE: return Op::Divide;
    default: return Op::Maths2;
    }
}

CFormulaProgram::Op CFormulaProgram::SimpleOp(uint32_t word)
{
    switch (word) {
    case FT_EOE: return Op::End;
    case FT_LOOKUP_TABLE: return Op::LookupTable;
    case FT_LOOKUP_LIST: return Op::LookupList;
    case FT_MAX: return Op::Max;
    case FT_MIN: return Op::Min;
    case FT_ABS: return Op::Abs;
    case FT_ASSERT: return Op::Assert;
    case FT_CEIL: return Op::Ceil;
    case FT_DEG: return Op::Deg;
    case FT_FLOOR: return Op::Floor;
    case FT_RAD: return Op::Rad;
    case FT_ROUND: return Op::Round;
    case FT_TRUNC: return Op::Trunc;
    case FT_JN:
    case FT_YN: return Op::Bessel;
    case FT_IIF: return Op::Iif;
    case FT_BETWEEN: return Op::Between;
    case FT_NEGATE: return Op::Negate;
    default: break;
    }
    if (word >= FT_EQ && word <= FT_GE)
        return static_cast<Op>(static_cast<int>(Op::Equal) + static_cast<int>(word - FT_EQ));
    if (TakesTwoOperands(word))
        return TwoOperandOp(word);
    return Op::Maths;
}

const double* CFormulaProgram::Operand(uint32_t word, Cursors& cursors) const
{
    return word == FT_VALUE ? &m_constants[cursors.constant++] : m_variables[cursors.variable++];
}

// A constant or variable is read in place by the operation that takes it:
// "p q op" becomes one step that pushes p op q, and "p op" one that applies
// op to the top of the stack and p.
CFormulaProgram::Step CFormulaProgram::CompileOperand(size_t& index, Cursors& cursors) const
{
    auto isOperand = [this](size_t i) {
        return i < m_codes.size() && (m_codes[i] == FT_VALUE || m_codes[i] == FT_VARIABLE);
    };
    auto isTwoOperand = [this](size_t i) { return i < m_codes.size() && TakesTwoOperands(m_codes[i]); };
    Step step{};
    step.first = Operand(m_codes[index], cursors);
    int form = 0;
    if (isOperand(index + 1) && isTwoOperand(index + 2)) {
        step.second = Operand(m_codes[++index], cursors);
        form = 2;
    } else if (isTwoOperand(index + 1)) {
        form = 1;
    }
    uint32_t word = m_codes[form == 0 ? index : ++index];
    step.kind = static_cast<uint8_t>(word);
    step.code = static_cast<uint32_t>(index);
    step.op = form == 0 ? Op::Push : static_cast<Op>(static_cast<int>(TwoOperandOp(word)) + form);
    SetFunction(step, word);
    return step;
}

CFormulaProgram::Step CFormulaProgram::CompileStep(size_t& index, Cursors& cursors) const
{
    uint32_t word = m_codes[index];
    if (word == FT_VALUE || word == FT_VARIABLE)
        return CompileOperand(index, cursors);
    Step step{};
    step.kind = static_cast<uint8_t>(word);
    step.code = static_cast<uint32_t>(index);
    step.op = SimpleOp(word);
    if (word == FT_LOOKUP_TABLE)
        step.data.table = m_tables[cursors.table++];
    else if (word == FT_LOOKUP_LIST)
        step.data.list = m_lists[cursors.list++];
    else if (HasCountWord(word))
        step.data.count = m_codes[++index];
    SetFunction(step, word);
    return step;
}

void CFormulaProgram::Compile()
{
    size_t deepest = 0;
    WalkStack(deepest);
    m_stack.assign(std::max<size_t>(deepest, 1), 0.0);
    m_steps.clear();
    Cursors cursors;
    for (size_t i = 0; i < m_codes.size(); ++i) {
        if (IsPassedOver(m_codes[i]))
            continue;
        m_steps.push_back(CompileStep(i, cursors));
        if (m_steps.back().op == Op::End)
            break;
    }
}

void CFormulaProgram::RaiseMathsError(const Step& step, int errorType, double first, double second)
{
    m_failedCode = step.code;
    const MathsFunction* function = FindMathsFunction(step.kind);
    throw CFPException(step.kind, errorType, function ? function->name : "", first, second);
}

void CFormulaProgram::FailStep(const Step& step, int status, std::string failingPart) const
{
    throw FormulaRunFailure{status, step.code, std::move(failingPart)};
}

// A result that is no finite number either reports an error or, when the
// maths library saw none, passes on.
double CFormulaProgram::CheckMaths(const Step& step, double result)
{
    double first = m_arguments[0];
    double second = m_arguments[1];
    const MathsFunction* function = FindMathsFunction(step.kind);
    int errorType = 0;
    if (function->bessel)
        errorType = ErrorTypeOf(function->bessel, SaturatingToInt32(first), second);
    else if (function->binary)
        errorType = ErrorTypeOf(function->binary, first, second);
    else
        errorType = ErrorTypeOf(function->unary, first);
    if (errorType != 0)
        RaiseMathsError(step, errorType, first, second);
    return result;
}

inline double CFormulaProgram::CheckedArithmetic(const Step& step, double result, double a, double b)
{
    if (!IsFinite(result)) [[unlikely]]
        RaiseMathsError(step, std::isnan(result) ? CFPException::otherError : CFPException::overflowError, a, b);
    return result;
}

inline double CFormulaProgram::Sum(const Step& step, double a, double b)
{
    return CheckedArithmetic(step, a + b, a, b);
}

inline double CFormulaProgram::Difference(const Step& step, double a, double b)
{
    return CheckedArithmetic(step, a - b, a, b);
}

inline double CFormulaProgram::Product(const Step& step, double a, double b)
{
    return CheckedArithmetic(step, a * b, a, b);
}

inline double CFormulaProgram::Quotient(const Step& step, double a, double b)
{
    if (b == 0.0) [[unlikely]]
        FailStep(step, FS_DIVIDE_BY_ZERO, Format("%g/%g", a, b));
    return CheckedArithmetic(step, a / b, a, b);
}

// The result goes through the check rather than around it, so that it is not
// held in a register across the call.
inline double CFormulaProgram::Maths(const Step& step, double result)
{
    if (!IsFinite(result)) [[unlikely]]
        return CheckMaths(step, result);
    return result;
}

// The arguments of a maths call are kept in memory for the check of its
// result, so that no value in a register has to outlive the call and the top
// of the stack can stay in one.
inline void CFormulaProgram::KeepArguments(double first, double second)
{
    m_arguments[0] = first;
    m_arguments[1] = second;
}

// Reads the order and x from the kept arguments, as the conversion of the
// order is a call too.
double CFormulaProgram::Bessel(const Step& step)
{
    int n = SaturatingToInt32(m_arguments[0]);
    if (n < -kLargestBesselOrder || n > kLargestBesselOrder)
        RaiseMathsError(step, CFPException::domainError, m_arguments[0], m_arguments[1]);
    return Maths(step, step.data.bessel(n, m_arguments[1]));
}

double CFormulaProgram::ListElement(const Step& step, double x) const
{
    const ListValues& values = *step.data.list;
    // The index is an int32: one beyond its range converts to the most
    // negative int32, as NaN does, and so counts as below 0.
    double index = std::floor(x + 0.5);
    if (!(index >= 0.0 && index < 2147483648.0))
        FailStep(step, FS_INDEX_NEGATIVE, Format("LOOKUP(listname,%d)", SaturatingToInt32(index)));
    if (index >= static_cast<double>(values.size()))
        FailStep(step, FS_INDEX_PAST_END, Format("LOOKUP(listname,%d)", SaturatingToInt32(index)));
    return values[static_cast<size_t>(index)];
}

// The top of the stack is held in `top`; the values below it are stored from
// m_stack[1] up, and m_stack[0] takes the meaningless top of an empty stack.
// Each step jumps straight to the next one's code, which keeps a separate
// branch history per operation.
bool CFormulaProgram::Run(double& result)
try {
    static constexpr const void* kStepCode[] = {
        &&Push,
        &&Add,
        &&AddOperand,
        &&PushAdd,
        &&Subtract,
        &&SubtractOperand,
        &&PushSubtract,
        &&Multiply,
        &&MultiplyOperand,
        &&PushMultiply,
        &&Divide,
        &&DivideOperand,
        &&PushDivide,
        &&Maths2,
        &&Maths2Operand,
        &&PushMaths2,
        &&Maths,
        &&Bessel,
        &&Negate,
        &&Abs,
        &&Ceil,
        &&Floor,
        &&Round,
        &&Trunc,
        &&Deg,
        &&Rad,
        &&Equal,
        &&NotEqual,
        &&Less,
        &&LessEqual,
        &&Greater,
        &&GreaterEqual,
        &&Iif,
        &&Between,
        &&Max,
        &&Min,
        &&LookupTable,
        &&LookupList,
        &&Assert,
        &&End,
    };
    static_assert(std::size(kStepCode) == static_cast<size_t>(Op::End) + 1);
    double* const base = m_stack.data();
    double* below = base;
    double top = 0.0;
    const Step* step = m_steps.data();
#define NEXT_STEP() goto* kStepCode[static_cast<size_t>((++step)->op)]
    goto* kStepCode[static_cast<size_t>(step->op)];
    Push: {
        *below++ = top;
        top = *step->first;
        NEXT_STEP();
    }
    Add: {
        double a = *--below;
        top = Sum(*step, a, top);
        NEXT_STEP();
    }
    AddOperand: {
        top = Sum(*step, top, *step->first);
        NEXT_STEP();
    }
    PushAdd: {
        *below++ = top;
        top = Sum(*step, *step->first, *step->second);
        NEXT_STEP();
    }
    Subtract: {
        double a = *--below;
        top = Difference(*step, a, top);
        NEXT_STEP();
    }
    SubtractOperand: {
        top = Difference(*step, top, *step->first);
        NEXT_STEP();
    }
    PushSubtract: {
        *below++ = top;
        top = Difference(*step, *step->first, *step->second);
        NEXT_STEP();
    }
    Multiply: {
        double a = *--below;
        top = Product(*step, a, top);
        NEXT_STEP();
    }
    MultiplyOperand: {
        top = Product(*step, top, *step->first);
        NEXT_STEP();
    }
    PushMultiply: {
        *below++ = top;
        top = Product(*step, *step->first, *step->second);
        NEXT_STEP();
    }
    Divide: {
        double a = *--below;
        top = Quotient(*step, a, top);
        NEXT_STEP();
    }
    DivideOperand: {
        top = Quotient(*step, top, *step->first);
        NEXT_STEP();
    }
    PushDivide: {
        *below++ = top;
        top = Quotient(*step, *step->first, *step->second);
        NEXT_STEP();
    }
    Maths2: {
        double a = *--below;
        KeepArguments(a, top);
        top = Maths(*step, step->data.binary(a, top));
        NEXT_STEP();
    }
    Maths2Operand: {
        double b = *step->first;
        KeepArguments(top, b);
        top = Maths(*step, step->data.binary(top, b));
        NEXT_STEP();
    }
    PushMaths2: {
        double a = *step->first;
        double b = *step->second;
        *below++ = top;
        KeepArguments(a, b);
        top = Maths(*step, step->data.binary(a, b));
        NEXT_STEP();
    }
    Maths: {
        KeepArguments(top, 0.0);
        top = Maths(*step, step->data.unary(top));
        NEXT_STEP();
    }
    Bessel: {
        double a = *--below;
        KeepArguments(a, top);
        top = Bessel(*step);
        NEXT_STEP();
    }
    Negate: {
        top = -top;
        NEXT_STEP();
    }
    Abs: {
        top = std::fabs(top);
        NEXT_STEP();
    }
    Ceil: {
        top = std::ceil(top);
        NEXT_STEP();
    }
    Floor: {
        top = std::floor(top);
        NEXT_STEP();
    }
    Round: {
        top = std::floor(top + 0.5);
        NEXT_STEP();
    }
    Trunc: {
        top = top >= 0.0 ? std::floor(top) : std::ceil(top);
        NEXT_STEP();
    }
    Deg: {
        top = top * 0.3183098861837907 * 180.0;
        NEXT_STEP();
    }
    Rad: {
        top = top * 0.005555555555555556 * kFormulaPi;
        NEXT_STEP();
    }
    Equal: {
        double a = *--below;
        top = a == top ? 1.0 : 0.0;
        NEXT_STEP();
    }
    NotEqual: {
        double a = *--below;
        top = a != top ? 1.0 : 0.0;
        NEXT_STEP();
    }
    Less: {
        double a = *--below;
        top = a < top ? 1.0 : 0.0;
        NEXT_STEP();
    }
    LessEqual: {
        double a = *--below;
        top = a <= top ? 1.0 : 0.0;
        NEXT_STEP();
    }
    Greater: {
        double a = *--below;
        top = a > top ? 1.0 : 0.0;
        NEXT_STEP();
    }
    GreaterEqual: {
        double a = *--below;
        top = a >= top ? 1.0 : 0.0;
        NEXT_STEP();
    }
    Iif: {
        double a = *--below;
        double condition = *--below;
        top = IsTrue(condition) ? a : top;
        NEXT_STEP();
    }
    Between: {
        double low = *--below;
        double x = *--below;
        top = low <= x && x <= top ? 1.0 : 0.0;
        NEXT_STEP();
    }
    Max: {
        for (uint32_t i = 1; i < step->data.count; ++i)
            top = std::max(*--below, top);
        NEXT_STEP();
    }
    Min: {
        for (uint32_t i = 1; i < step->data.count; ++i)
            top = std::min(*--below, top);
        NEXT_STEP();
    }
    LookupTable: {
        top = InterpolateTable(*step->data.table, top);
        NEXT_STEP();
    }
    LookupList: {
        top = ListElement(*step, top);
        NEXT_STEP();
    }
    Assert: {
        if (top > -0.5 && top < 0.5) {
            result = kNotSet;
            return true;
        }
        top = *--below;
        NEXT_STEP();
    }
    End:
        result = below - base == 1 ? top : base[1];
        return true;
#undef NEXT_STEP
} catch (const CFPException& error) {
    m_failure = {error.GetFormulaStatus(), m_failedCode, MathsFailingPart(error)};
    result = kNotSet;
    return false;
} catch (FormulaRunFailure& failure) {
    m_failure = std::move(failure);
    result = kNotSet;
    return false;
}

std::string CFormulaProgram::MathsFailingPart(const CFPException& error)
{
    int operation = error.m_nOperation;
    const char* name = FormulaTokenNames.at(static_cast<size_t>(operation));
    if (operation >= FT_ABS && operation <= FT_Y1)
        return Format("%s(%g)", name, error.m_dFirstArgument);
    if (operation >= FT_ATAN2 && operation <= FT_YN)
        return Format("%s(%g,%g)", name, error.m_dFirstArgument, error.m_dSecondArgument);
    if (operation >= FT_PLUS && operation <= FT_TIMES)
        return Format("%g%s%g", error.m_dFirstArgument, name, error.m_dSecondArgument);
    return {};
}
