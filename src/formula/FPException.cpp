/*
 * Carries a failed maths operation with its two operands, and translates the error type into a
 * formula status from which the message text is then taken.
 */
#include "formula/FPException.h"

#include "formula/FormulaMessages.h"

CFPException::CFPException(int operation, int errorType, std::string functionName, double firstArgument,
                           double secondArgument)
    : m_nOperation(operation), m_nErrorType(errorType), m_strFunctionName(std::move(functionName)),
      m_dFirstArgument(firstArgument), m_dSecondArgument(secondArgument)
{
}

int CFPException::GetFormulaStatus() const
{
    switch (m_nErrorType) {
    case domainError: return FS_DOMAIN_ERROR;
    case singularityError: return FS_SINGULARITY_ERROR;
    case overflowError: return FS_OVERFLOW;
    case underflowError: return FS_UNDERFLOW;
    case totalLossError: return FS_TOTAL_LOSS;
    case partialLossError: return FS_PARTIAL_LOSS;
    // Type 0 lands here, as does a number outside the enum, since the constructor stores the type
    // unchecked.
    default: return FS_MATHS_ERROR;
    }
}

std::string CFPException::GetErrorMessage() const
{
    return FormulaStatusText(GetFormulaStatus());
}
