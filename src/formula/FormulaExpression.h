// A formula of the device library, parsed once against a caller's collection
// of variables, tables and lists and evaluated as often as needed with the
// values those records hold at the time. Failures leave a status code and,
// unless the mode keeps them quiet, go to the formula reporter.
#pragma once

#include "formula/FormulaProgram.h"

#include <optional>
#include <string>

class CObArray;
class CObject;
class CTable;
class CValueList;
class CVariable;

class CFormulaExpression {
public:
    // Mode bit: failures are recorded in the status but not shown.
    static constexpr int kQuiet = 1;

    CFormulaExpression() = default;
    // The mode and label are kept only for modes 0 to 3.
    CFormulaExpression(int mode, std::string label);

    // Parses the text against the names, which the expression does not own:
    // the bound records must outlive it or its next SetFormula. A null
    // collection binds nothing, as an empty one does.
    bool SetFormula(const std::string& text, const CObArray* names);
    // Runs the parsed formula with the values the bound records hold now.
    // Inline, since curves call it for every point.
    bool Evaluate(double& result)
    {
        if (!IsRunnable()) [[unlikely]]
            return RefuseToRun(result);
        m_nStatus = 0;
        if (!m_strFailingPart.empty())
            m_strFailingPart.clear();
        return m_program.Run(result) || RecordRunFailure();
    }
    // As Evaluate, truncating the value toward zero.
    bool EvaluateInteger(int& result);
    // Shows the current failure with the sentence of the given id.
    void ShowError(unsigned messageId) const;

    int GetStatus() const { return m_nStatus; }
    const std::string& GetText() const { return m_strText; }
    int GetErrorStart() const { return m_nErrorStart; }
    int GetErrorLength() const { return m_nErrorLength; }
    const std::string& GetFailingPart() const { return m_strFailingPart; }
    int GetMode() const { return m_nMode; }
    const std::string& GetLabel() const { return m_strLabel; }
    int GetReferenceNumber() const { return m_nReferenceNumber; }

private:
    struct Token {
        int kind = 0;
        char end = 0;       // the character that ended the token; 0 at the end of the text
        int precedence = 0; // of an operator; 0 for anything else
        // What a name or number stands for; its code is emitted only where
        // the grammar takes an operand, never by merely reading the token.
        const CObject* record = nullptr;
        double value = 0.0;
    };

    char NextToken();
    Token ReadToken();
    Token DelimiterToken(char delimiter) const;
    bool IsWord() const { return !m_strToken.empty(); }
    bool FindName(Token& token);
    std::optional<int> NameKind(const CObject* record);
    int CheckTable(const CTable& table);
    int CheckList(const CValueList& list);
    bool ReadNumber(Token& token);
    void EmitOperand(const Token& token);
    void EmitLookup(const Token& source, int start, int length);
    bool Expect(char c);
    bool ParseExpression(int level);
    bool ParseNested(int level);
    bool ParseOperand();
    bool ParseOperator(const Token& op);
    bool ParseNegation(int start, int length);
    bool ParseIf(int start, int length);
    bool ParseLookup(int start, int length);
    bool ParseMaxMin(int kind, int start, int length);
    bool ParseAssert(int start, int length);
    bool ParseFunction(int kind, int arguments, int start, int length);
    void Emit(uint32_t word);
    void Fail(int status);
    void CheckEndOfText();
    void CheckStack();
    // After a successful parse, and after any run that followed it.
    bool IsRunnable() const
    {
        constexpr uint32_t kRunnable = 0x1FF80003u; // statuses 0, 1 and 19 to 28
        return static_cast<uint32_t>(m_nStatus) < 32 && ((kRunnable >> m_nStatus) & 1u) != 0;
    }
    bool RefuseToRun(double& result);
    bool RecordRunFailure();

    std::string m_strText;
    int m_nLength = 0;
    int m_nPosition = 0;
    int m_nTokenStart = 0;
    std::string m_strToken; // text of the current token, spaces dropped
    const CObArray* m_pNames = nullptr;
    int m_nOpenParentheses = 0;
    int m_nNesting = 0;
    CFormulaProgram m_program;
    int m_nStatus = 3;
    std::string m_strFailingPart;
    int m_nErrorStart = 0;
    int m_nErrorLength = 0;
    int m_nReferenceNumber = 0;
    int m_nMode = 0;
    std::string m_strLabel;
};
