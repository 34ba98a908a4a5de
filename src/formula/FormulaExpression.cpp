#include "formula/FormulaExpression.h"

#include "formula/FormulaMessages.h"
#include "formula/FormulaReporter.h"
#include "formula/FormulaTokenNames.h"
#include "framework/Numeric.h"
#include "framework/ObArray.h"
#include "framework/StringUtil.h"
#include "framework/TextFormat.h"
#include "library/FormulaText.h"
#include "library/Table.h"
#include "library/ValueList.h"
#include "library/Variable.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Deeper nesting of parentheses, signs, function arguments or guarded
// statements is refused before it can exhaust the call stack.
constexpr int kDeepestNesting = 256;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A sign after the "D" or "E" of a number belongs to its exponent. The test
// also holds for a token of the letter alone, so "E-1" and "D+2" are one
// token each and a variable named E or D cannot be followed by a sign.
bool IsExponentSign(const std::string& token, char c)
{
    if ((c != '+' && c != '-') || token.empty() || (token.back() != 'D' && token.back() != 'E'))
        return false;
    return std::all_of(token.begin(), token.end() - 1,
                       [](char earlier) { return IsDigit(earlier) || earlier == '.' || earlier == '+' || earlier == '-'; });
}

// Numbers are decimal with "D" or "E" as exponent letter. The C library's own
// conversion would also take hexadecimal and infinities; a number too large
// for a double is refused rather than read as infinity.
bool ParseFormulaNumber(std::string text, double& value)
{
    std::replace(text.begin(), text.end(), 'D', 'E');
    return ParseDecimal(text, value) && std::isfinite(value);
}

} // namespace

CFormulaExpression::CFormulaExpression(int mode, std::string label)
{
    if (mode >= 0 && mode <= 3) {
        m_nMode = mode;
        m_strLabel = std::move(label);
    }
}

bool CFormulaExpression::SetFormula(const std::string& text, const CObArray* names)
{
    m_strText = ToUpperAscii(Trim(text));
    m_nLength = static_cast<int>(m_strText.size());
    m_pNames = names;
    m_program.Clear();
    m_strFailingPart.clear();
    m_nPosition = m_nTokenStart = m_nOpenParentheses = m_nNesting = 0;
    m_nErrorStart = m_nErrorLength = 0;
    if (m_strText.empty()) {
        m_nStatus = FS_EMPTY;
    } else {
        m_nStatus = FS_PARSED;
        ParseExpression(1);
        m_nErrorStart = m_nTokenStart;
        m_nErrorLength = m_nPosition - m_nTokenStart;
        if (m_nStatus == FS_PARSED && m_nOpenParentheses > 0)
            m_nStatus = FS_UNCLOSED_OPEN;
        if (m_nStatus == FS_PARSED && m_nPosition < m_nLength)
            CheckEndOfText();
        if (m_nStatus == FS_PARSED)
            CheckStack();
    }
    if (m_nStatus != FS_PARSED && !(m_nMode & kQuiet))
        ShowError(kParseFailureSentenceId);
    return m_nStatus == FS_PARSED;
}

bool CFormulaExpression::RefuseToRun(double& result)
{
    result = kNotSet;
    if (m_nStatus != FS_NOT_PARSED)
        m_nStatus = FS_PARSE_FAILED;
    if (!(m_nMode & kQuiet))
        ShowError(kNotParsedSentenceId);
    return false;
}

bool CFormulaExpression::RecordRunFailure()
{
    const FormulaRunFailure& failure = m_program.GetFailure();
    m_nStatus = failure.status;
    m_strFailingPart = failure.failingPart;
    m_nErrorStart = m_program.GetCodeStart(failure.code);
    m_nErrorLength = m_program.GetCodeLength(failure.code);
    if (!(m_nMode & kQuiet))
        ShowError(kRunTimeFailureSentenceId);
    return false;
}

bool CFormulaExpression::EvaluateInteger(int& result)
{
    double value = 0.0;
    if (!Evaluate(value))
        return false;
    result = SaturatingToInt32(value);
    return true;
}

void CFormulaExpression::ShowError(unsigned messageId) const
{
    ReportFormulaFailure({m_strLabel, FormulaStatusMessage(m_nStatus, m_nReferenceNumber), m_strText, m_nErrorStart,
                          m_nErrorLength, m_strFailingPart, messageId});
}

void CFormulaExpression::Fail(int status)
{
    m_nStatus = status;
}

void CFormulaExpression::Emit(uint32_t word)
{
    m_program.Emit(word, m_nTokenStart, m_nPosition - m_nTokenStart);
}

// Text left over after a whole expression: a stray ")" when closing
// parentheses outnumber opening ones, otherwise data after the end.
void CFormulaExpression::CheckEndOfText()
{
    auto balance = std::count(m_strText.begin(), m_strText.end(), '(') - std::count(m_strText.begin(), m_strText.end(), ')');
    m_nErrorStart = m_nTokenStart;
    if (balance < 0) {
        m_nStatus = FS_UNEXPECTED_CLOSE;
        m_nErrorLength = 1;
    } else {
        m_nStatus = FS_DATA_AFTER_END;
        m_nErrorLength = m_nLength - m_nTokenStart;
    }
}

// Empty operands parse ("A+", "ATAN2(,1)"), but would leave an operation
// without its values; such programs are refused here, once, so that running
// needs no checks of the stack.
void CFormulaExpression::CheckStack()
{
    m_program.Emit(FT_EOE, 0, 0);
    std::optional<size_t> fault = m_program.FindStackFault();
    if (!fault) {
        m_program.Compile();
        return;
    }
    m_nStatus = FS_SYNTAX_ERROR;
    bool nothingButEnd = *fault + 1 == m_program.GetCodeCount();
    m_nErrorStart = nothingButEnd ? 0 : m_program.GetCodeStart(*fault);
    m_nErrorLength = nothingButEnd ? m_nLength : m_program.GetCodeLength(*fault);
}

char CFormulaExpression::NextToken()
{
    m_nTokenStart = m_nPosition;
    m_strToken.clear();
    while (m_nPosition < m_nLength) {
        char c = m_strText[static_cast<size_t>(m_nPosition++)];
        if (IsFormulaDelimiter(c)) {
            if (m_strToken.empty())
                return c;
            if (IsExponentSign(m_strToken, c)) {
                m_strToken += c;
                continue;
            }
            --m_nPosition;
            return c;
        }
        if (c != ' ')
            m_strToken += c;
    }
    return 0;
}

CFormulaExpression::Token CFormulaExpression::DelimiterToken(char delimiter) const
{
    switch (delimiter) {
    case '(': return {FT_OPEN, delimiter, 2};
    case ')': return {FT_CLOSE, delimiter, 3};
    case '-': return {FT_MINUS, delimiter, 4};
    case '+': return {FT_PLUS, delimiter, 5};
    case '/': return {FT_DIVIDE, delimiter, 6};
    case '*': return {FT_TIMES, delimiter, 7};
    case ';': return {FT_PLUS, delimiter, 1};
    default: return {FT_EOE, delimiter, 0}; // end of text, line break, tab or comma
    }
}

CFormulaExpression::Token CFormulaExpression::ReadToken()
{
    char end = NextToken();
    if (!IsWord())
        return DelimiterToken(end);
    for (int kind = kFirstKeyword; kind <= kLastKeyword; ++kind) {
        if (m_strToken == FormulaTokenNames[static_cast<size_t>(kind)])
            return {kind, end, 0};
    }
    Token token{FT_ERR, end, 0};
    if (end == '(')
        Fail(FS_UNKNOWN_FUNCTION);
    else if (FindName(token))
        return token;
    else if (IsDigit(m_strToken[0]) || m_strToken[0] == '.')
        ReadNumber(token);
    else
        Fail(FS_VARIABLE_NOT_FOUND);
    return token;
}

bool CFormulaExpression::ReadNumber(Token& token)
{
    if (!ParseFormulaNumber(m_strToken, token.value)) {
        Fail(FS_SYNTAX_ERROR);
        return false;
    }
    token.kind = FT_VALUE;
    return true;
}

// Finds the first record of the current token's name. False when no
// variable, table or list has the name.
bool CFormulaExpression::FindName(Token& token)
{
    if (!m_pNames)
        return false;
    for (const CObArray::Element& element : *m_pNames) {
        std::optional<int> kind = NameKind(element.get());
        if (kind) {
            token.kind = *kind;
            token.record = element.get();
            return true;
        }
    }
    return false;
}

// The kind a record of the current token's name binds as, FT_ERR when it is
// refused (the status says why); nothing for another name, another class or
// a hole in the collection.
std::optional<int> CFormulaExpression::NameKind(const CObject* record)
{
    if (const CVariable* variable = DynamicDowncast<CVariable>(record)) {
        if (EqualsNoCase(variable->m_strName, m_strToken))
            return FT_VARIABLE;
    } else if (const CTable* table = DynamicDowncast<CTable>(record)) {
        if (EqualsNoCase(table->m_strName, m_strToken))
            return CheckTable(*table);
    } else if (const CValueList* list = DynamicDowncast<CValueList>(record)) {
        if (EqualsNoCase(list->m_strName, m_strToken))
            return CheckList(*list);
    }
    return std::nullopt;
}

int CFormulaExpression::CheckTable(const CTable& table)
{
    const std::vector<CDpoint>& rows = table.m_rows;
    if (rows.size() < 2) {
        Fail(FS_TABLE_TOO_SHORT);
        return FT_ERR;
    }
    // An x that is no number breaks the order as a smaller one does.
    auto outOfOrder = [](const CDpoint& before, const CDpoint& after) { return !(before.m_x <= after.m_x); };
    if (std::adjacent_find(rows.begin(), rows.end(), outOfOrder) != rows.end()) {
        Fail(FS_TABLE_NOT_ASCENDING);
        return FT_ERR;
    }
    return FT_TABLE;
}

int CFormulaExpression::CheckList(const CValueList& list)
{
    if (list.m_values.size() < 2) {
        Fail(FS_LIST_TOO_SHORT);
        return FT_ERR;
    }
    return FT_LIST;
}

// Binds a constant or variable where the grammar takes an operand: its code
// and, in program order, the constant or the address of the variable's value.
void CFormulaExpression::EmitOperand(const Token& token)
{
    Emit(static_cast<uint32_t>(token.kind));
    if (token.kind == FT_VALUE)
        m_program.AddConstant(token.value);
    else
        m_program.AddVariable(&static_cast<const CVariable*>(token.record)->m_dValue);
}

// Look-ups take their records in the order they run, and an inner look-up
// in the argument runs before the outer one: the record is bound with the
// look-up itself, after its argument, not where its name stands.
void CFormulaExpression::EmitLookup(const Token& source, int start, int length)
{
    if (source.kind == FT_TABLE) {
        m_program.AddTable(&static_cast<const CTable*>(source.record)->m_rows);
        m_program.Emit(FT_LOOKUP_TABLE, start, length);
    } else {
        m_program.AddList(&static_cast<const CValueList*>(source.record)->m_values);
        m_program.Emit(FT_LOOKUP_LIST, start, length);
    }
}

bool CFormulaExpression::Expect(char c)
{
    // A token that failed to read is overruled by the wrong character after
    // it: "ASSERT(X)Y" lacks its ";" whether or not Y is a name. A name or
    // number where only the character belongs is wrong whatever ends it.
    Token token = ReadToken();
    if (token.end == c && !IsWord())
        return m_nStatus == FS_PARSED;
    if (c == '(')
        Fail(FS_ARGUMENTS_EXPECTED);
    else if (c == ',' && token.end == ')')
        Fail(FS_MISSING_ARGUMENT);
    else if (c == ')' && token.end == ',')
        Fail(FS_TOO_MANY_ARGUMENTS);
    else
        Fail(FS_SYNTAX_ERROR);
    return false;
}

// One operand, then every following operator that binds tighter than level.
// The precedences are those the library's formulas were written for: "*"
// above "/" above "+" above "-", so A-B+C is A-(B+C) and A/B*C is A/(B*C).
bool CFormulaExpression::ParseExpression(int level)
{
    if (m_nStatus != FS_PARSED)
        return false;
    if (level == 2)
        ++m_nOpenParentheses;
    if (!ParseOperand())
        return false;
    for (;;) {
        Token op = ReadToken();
        if (IsWord()) {
            // An operand straight after an operand, however it is ended.
            Fail(FS_DATA_AFTER_END);
            return false;
        }
        if (m_nStatus != FS_PARSED)
            return false;
        if (op.end == ';') {
            // A new statement; its value stays on the stack below the first.
            if (!ParseOperand())
                return false;
            continue;
        }
        if (op.kind == FT_CLOSE && level == 2) {
            --m_nOpenParentheses;
            return true;
        }
        if (op.kind == FT_EOE || op.kind == FT_CLOSE || op.precedence <= level) {
            m_nPosition = m_nTokenStart;
            return true;
        }
        if (!ParseOperator(op))
            return false;
    }
}

bool CFormulaExpression::ParseNested(int level)
{
    if (m_nNesting >= kDeepestNesting) {
        Fail(FS_SYNTAX_ERROR);
        return false;
    }
    ++m_nNesting;
    bool parsed = ParseExpression(level);
    --m_nNesting;
    return parsed;
}

bool CFormulaExpression::ParseOperator(const Token& op)
{
    int start = m_nTokenStart;
    int length = m_nPosition - m_nTokenStart;
    int level = 0;
    uint32_t word = 0;
    switch (op.end) {
    case '*': level = 7; word = FT_TIMES; break;
    case '+': level = 5; word = FT_PLUS; break;
    case '-': level = 4; word = FT_MINUS; break;
    case '/': level = 6; word = FT_DIVIDE; break;
    default: Fail(FS_SYNTAX_ERROR); return false;
    }
    if (!ParseExpression(level))
        return false;
    m_program.Emit(word, start, length);
    return true;
}

bool CFormulaExpression::ParseOperand()
{
    Token token = ReadToken();
    int kind = token.kind;
    int start = m_nTokenStart;
    int length = m_nPosition - m_nTokenStart;
    switch (kind) {
    case FT_ERR: return false;
    case FT_EOE: m_nPosition = m_nTokenStart; return true; // an empty operand
    case FT_VALUE:
    case FT_VARIABLE: EmitOperand(token); return true;
    case FT_PI:
    case FT_NOT_SET:
        m_program.Emit(FT_VALUE, start, length);
        m_program.AddConstant(kind == FT_PI ? kFormulaPi : kNotSet);
        return true;
    case FT_OPEN: return ParseNested(2);
    case FT_PLUS:
        if (token.end == ';')
            break; // a statement's end, not a sign
        return ParseNested(8);
    case FT_MINUS: return ParseNegation(start, length);
    case FT_CLOSE: Fail(FS_UNEXPECTED_CLOSE); return false;
    case FT_IF: return ParseIf(start, length);
    case FT_LOOKUP_TABLE: return ParseLookup(start, length);
    case FT_MAX:
    case FT_MIN: return ParseMaxMin(kind, start, length);
    case FT_ASSERT: return ParseAssert(start, length);
    case FT_IIF:
    case FT_BETWEEN: return ParseFunction(kind, 3, start, length);
    default: break;
    }
    if (kind >= FT_ATAN2 && kind <= FT_YN)
        return ParseFunction(kind, 2, start, length);
    if ((kind >= FT_ABS && kind <= FT_Y1))
        return ParseFunction(kind, 1, start, length);
    // Tables, lists, relations and the other operators cannot stand here.
    Fail(FS_SYNTAX_ERROR);
    return false;
}

bool CFormulaExpression::ParseNegation(int start, int length)
{
    if (!ParseNested(8))
        return false;
    m_program.Emit(FT_NEGATE, start, length);
    return true;
}

bool CFormulaExpression::ParseIf(int start, int length)
{
    if (!Expect('(') || !ParseNested(1) || !Expect(','))
        return false;
    Token relation = ReadToken();
    if (relation.kind < FT_EQ || relation.kind > FT_GE) {
        Fail(FS_UNKNOWN_RELATION);
        return false;
    }
    if (!Expect(',') || !ParseNested(1) || !Expect(')'))
        return false;
    m_program.Emit(static_cast<uint32_t>(relation.kind), start, length);
    return true;
}

bool CFormulaExpression::ParseLookup(int start, int length)
{
    if (!Expect('('))
        return false;
    Token source = ReadToken();
    if (source.kind == FT_VALUE || source.kind == FT_VARIABLE) {
        Fail(FS_EXPECTED_TABLE);
        return false;
    }
    if (source.kind != FT_TABLE && source.kind != FT_LIST) {
        Fail(FS_TABLE_NOT_FOUND);
        return false;
    }
    Emit(static_cast<uint32_t>(source.kind));
    if (!Expect(',') || !ParseNested(1) || !Expect(')'))
        return false;
    EmitLookup(source, start, length);
    return true;
}

bool CFormulaExpression::ParseMaxMin(int kind, int start, int length)
{
    if (!Expect('(') || !ParseNested(1) || !Expect(','))
        return false;
    uint32_t count = 1;
    for (;;) {
        if (!ParseNested(1))
            return false;
        ++count;
        Token separator = ReadToken();
        if (m_nStatus != FS_PARSED)
            return false;
        if (separator.end == ')')
            break;
        if (separator.end != ',') {
            Fail(FS_SYNTAX_ERROR);
            return false;
        }
    }
    m_program.Emit(static_cast<uint32_t>(kind), start, length);
    m_program.Emit(count, start, length);
    return true;
}

bool CFormulaExpression::ParseAssert(int start, int length)
{
    if (!Expect('(') || !ParseNested(1) || !Expect(')') || !Expect(';'))
        return false;
    m_program.Emit(FT_ASSERT, start, length);
    return ParseNested(1);
}

bool CFormulaExpression::ParseFunction(int kind, int arguments, int start, int length)
{
    if (!Expect('('))
        return false;
    for (int i = 0; i < arguments; ++i) {
        if ((i > 0 && !Expect(',')) || !ParseNested(1))
            return false;
    }
    if (!Expect(')'))
        return false;
    m_program.Emit(static_cast<uint32_t>(kind), start, length);
    return true;
}
