// The numbered messages of the formula engine and the sentences that say where
// a failure happened. A status code's message is its string-table entry,
// formatted with the message set (1) and the expression's reference number.
#pragma once

#include <string>

// Status codes of a formula expression.
enum FormulaStatus : int {
    FS_EVALUATED = 0,
    FS_PARSED = 1,
    FS_PARSE_FAILED = 2,
    FS_NOT_PARSED = 3,
    FS_UNKNOWN_FUNCTION = 4,
    FS_UNKNOWN_RELATION = 5,
    FS_VARIABLE_NOT_FOUND = 6,
    FS_TABLE_NOT_FOUND = 7,
    FS_EXPECTED_TABLE = 8,
    FS_TABLE_TOO_SHORT = 9,
    FS_TABLE_NOT_ASCENDING = 10,
    FS_LIST_TOO_SHORT = 11,
    FS_DATA_AFTER_END = 12,
    FS_UNEXPECTED_CLOSE = 13,
    FS_UNCLOSED_OPEN = 14,
    FS_ARGUMENTS_EXPECTED = 15,
    FS_MISSING_ARGUMENT = 16,
    FS_TOO_MANY_ARGUMENTS = 17,
    FS_SYNTAX_ERROR = 18,
    FS_INDEX_NEGATIVE = 19,
    FS_INDEX_PAST_END = 20,
    FS_DOMAIN_ERROR = 21,
    FS_SINGULARITY_ERROR = 22,
    FS_OVERFLOW = 23,
    FS_PARTIAL_LOSS = 24,
    FS_TOTAL_LOSS = 25,
    FS_UNDERFLOW = 26,
    FS_MATHS_ERROR = 27,
    FS_DIVIDE_BY_ZERO = 28,
    FS_EMPTY = 29,
};

// String-table ids: a status code's message is kFirstStatusMessageId - 2 + code.
inline constexpr unsigned kFirstStatusMessageId = 10101;
inline constexpr unsigned kDatasetNotFoundMessageId = 10129;
inline constexpr unsigned kRunTimeFailureSentenceId = 20101;
inline constexpr unsigned kParseFailureSentenceId = 20102;
inline constexpr unsigned kNotParsedSentenceId = 20103;

// The string-table entry of the given id, unformatted; empty for an unknown id.
std::string LoadFormulaString(unsigned id);
// The string-table id of a status code's message (codes 2 to 29).
constexpr unsigned FormulaStatusMessageId(int status)
{
    return kFirstStatusMessageId - FS_PARSE_FAILED + static_cast<unsigned>(status);
}
// What a status code means: its message without the numbered first line.
std::string FormulaStatusText(int status);
// The two-line message of a status code; empty for 0, 1 and codes without one.
std::string FormulaStatusMessage(int status, int referenceNumber);
// The numbered message of a string-table entry of the same scheme (such as
// kDatasetNotFoundMessageId).
std::string FormatFormulaMessage(unsigned id, int referenceNumber);
