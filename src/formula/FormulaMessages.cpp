/*
 * Keeps the formula engine's texts in two tables and hands them out by string-table id or by
 * status code. A status code is first turned into an id, and the id minus the first id of its
 * range is the table index. Some callers get the text as stored, some get it with the message set
 * and reference number filled in, and some get only its second line. Ids and codes out of range
 * give an empty string.
 */
#include "formula/FormulaMessages.h"

#include "framework/TextFormat.h"

#include <array>

namespace {

// Position is the key: entry i belongs to id 10101 + i and, up to index 27, to status i + 2, so
// inserting or moving an entry shifts the messages after it. Status 28 has id 10127 and index 26,
// the divide by zero text. The last entry has an id but no status code. Each entry takes two
// integers, set then reference number.
constexpr std::array<const char*, 29> kStatusMessages = {
    "Error: D%.02d0101/%d (Expression):\nParse failed",
    "Error: D%.02d0102/%d (Expression):\nNot parsed",
    "Error: D%.02d0103/%d (Expression):\nUnknown function",
    "Error: D%.02d0104/%d (Expression):\nUnknown relational operator",
    "Error: D%.02d0105/%d (Expression):\nVariable not found",
    "Error: D%.02d0106/%d (Expression):\nTable/list not found",
    "Error: D%.02d0107/%d (Expression):\nInvalid argument- Expected Table/List",
    "Error: D%.02d0108/%d (Expression):\nTable must contain at least two entries",
    "Error: D%.02d0109/%d (Expression):\nTable must be ascending and contain no duplicates",
    "Error: D%.02d0110/%d (Expression):\nList must contain at least two entries",
    "Error: D%.02d0111/%d (Expression):\nUnexpected data follows end of expression",
    "Error: D%.02d0112/%d (Expression):\nUnmatched parentheses - unexpected closing parenthesis",
    "Error: D%.02d0113/%d (Expression):\nUnmatched parentheses - too many open parentheses",
    "Error: D%.02d0114/%d (Expression):\nFunction argument(s) expected to follow in parentheses",
    "Error: D%.02d0115/%d (Expression):\nMissing function argument",
    "Error: D%.02d0116/%d (Expression):\nToo many function arguments",
    "Error: D%.02d0117/%d (Expression):\nSyntax error",
    "Error: D%.02d0118/%d (Expression):\nIndex into list must be positive",
    "Error: D%.02d0119/%d (Expression):\nIndex points past the end of list",
    "Error: D%.02d0120/%d (Expression):\nMaths function argument has domain error",
    "Error: D%.02d0121/%d (Expression):\nMaths function argument has singularity error",
    "Error: D%.02d0122/%d (Expression);\nMaths function caused overflow",
    "Error: D%.02d0123/%d (Expression):\nMaths function caused partial loss of significance",
    "Error: D%.02d0124/%d (Expression):\nMaths function caused total loss of significance",
    "Error: D%.02d0125/%d (Expression):\nMaths function caused underflow",
    "Error: D%.02d0126/%d (Expression):\nMaths function caused unexpected error",
    "Error: D%.02d0127/%d (Expression):\nAttempt to divide by zero",
    "Error: D%.02d0128/%d (Expression):\nExpression is empty",
    "Error: D%.02d0129/%d (Expression):\nDataset not found",
};

// Indexed from id 20101 in the same way; the %s of the first sentence is handed out unfilled.
constexpr std::array<const char*, 3> kSentences = {
    "Failing part of expression is %s at run-time",
    "Failure occurred whilst parsing expression",
    "Cannot evaluate expression until it is successfully parsed",
};

// The message set every formula message is formatted with.
constexpr int kMessageSet = 1;

} // namespace

std::string LoadFormulaString(unsigned id)
{
    if (id >= kFirstStatusMessageId && id < kFirstStatusMessageId + kStatusMessages.size())
        return kStatusMessages[id - kFirstStatusMessageId];
    if (id >= kRunTimeFailureSentenceId && id < kRunTimeFailureSentenceId + kSentences.size())
        return kSentences[id - kRunTimeFailureSentenceId];
    return {};
}

std::string FormatFormulaMessage(unsigned id, int referenceNumber)
{
    if (id < kFirstStatusMessageId || id > kDatasetNotFoundMessageId)
        return {};
    // With set 1 and reference number 0, id 10127 starts "Error: D010127/0 (Expression):".
    return Format(kStatusMessages[id - kFirstStatusMessageId], kMessageSet, referenceNumber);
}

std::string FormulaStatusMessage(int status, int referenceNumber)
{
    if (status < FS_PARSE_FAILED || status > FS_EMPTY)
        return {};
    return FormatFormulaMessage(FormulaStatusMessageId(status), referenceNumber);
}

std::string FormulaStatusText(int status)
{
    // The table is indexed below without a further check, so this test is what keeps the index
    // within 0 to 27.
    if (status < FS_PARSE_FAILED || status > FS_EMPTY)
        return {};
    std::string message = kStatusMessages[FormulaStatusMessageId(status) - kFirstStatusMessageId];
    // Status 28 gives "Attempt to divide by zero". For a text with no line break, npos + 1 wraps
    // to 0 and the whole text is returned.
    return message.substr(message.find('\n') + 1);
}
