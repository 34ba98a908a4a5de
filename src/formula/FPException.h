// A maths error met while a formula runs: a function given an argument outside
// its domain, a pole, or a result too large to hold. Only the formula
// evaluation catches it; it turns the error type into the expression's status.
#pragma once

#include "framework/Exception.h"

#include <string>

class CFPException : public CException {
public:
    // Error types, numbered as the platform's maths-error record numbers them.
    enum ErrorType {
        otherError = 0,
        domainError = 1,
        singularityError = 2,
        overflowError = 3,
        underflowError = 4,
        totalLossError = 5,
        partialLossError = 6,
    };

    CFPException(int operation, int errorType, std::string functionName, double firstArgument,
                 double secondArgument);

    std::string GetErrorMessage() const override;
    // The expression status this error is reported with.
    int GetFormulaStatus() const;

    int m_nOperation;           // token kind of the operation that failed
    int m_nErrorType;
    std::string m_strFunctionName; // maths function; empty for an arithmetic result
    double m_dFirstArgument;    // or the left operand
    double m_dSecondArgument;   // or the right operand
};
