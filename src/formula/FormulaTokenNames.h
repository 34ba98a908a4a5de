// The keyword table of the formula language. A token's kind while parsing and
// the operation code of the parsed program are the same number: the position
// of the token's text in this table.
#pragma once

#include <array>

enum FormulaTokenKind : int {
    FT_ERR = 0,
    FT_EOE = 1,
    FT_VALUE = 2,
    FT_VARIABLE = 3,
    FT_TABLE = 4,
    FT_LIST = 5,
    FT_PI = 6,
    FT_NOT_SET = 7,
    FT_IF = 8,
    FT_LOOKUP_TABLE = 9,
    FT_MAX = 10,
    FT_MIN = 11,
    FT_ABS = 12,
    FT_ACOS = 13,
    FT_ASIN = 14,
    FT_ASSERT = 15,
    FT_ATAN = 16,
    FT_CEIL = 17,
    FT_COS = 18,
    FT_COSH = 19,
    FT_DEG = 20,
    FT_EXP = 21,
    FT_FLOOR = 22,
    FT_J0 = 23,
    FT_J1 = 24,
    FT_LOG = 25,
    FT_LOG10 = 26,
    FT_RAD = 27,
    FT_ROUND = 28,
    FT_SIN = 29,
    FT_SINH = 30,
    FT_SQR = 31,
    FT_TAN = 32,
    FT_TANH = 33,
    FT_TRUNC = 34,
    FT_Y0 = 35,
    FT_Y1 = 36,
    FT_ATAN2 = 37,
    FT_JN = 38,
    FT_MOD = 39,
    FT_POW = 40,
    FT_YN = 41,
    FT_IIF = 42,
    FT_BETWEEN = 43,
    FT_EQ = 44,
    FT_NE = 45,
    FT_LT = 46,
    FT_LE = 47,
    FT_GT = 48,
    FT_GE = 49,
    FT_NEGATE = 50,
    FT_OPEN = 51,
    FT_CLOSE = 52,
    FT_PLUS = 53,
    FT_MINUS = 54,
    FT_DIVIDE = 55,
    FT_TIMES = 56,
    FT_LOOKUP_LIST = 57,
};

inline constexpr int kFormulaTokenCount = 58;
// Only these entries are words a formula may write; the others name token
// classes or delimiters, and "LOOKUP" is found at its first place.
inline constexpr int kFirstKeyword = FT_PI;
inline constexpr int kLastKeyword = FT_GE;

// The values of the keywords PI and NOT_SET. NOT_SET stands for "no value"
// everywhere: a failed evaluation gives it too.
inline constexpr double kFormulaPi = 3.141592653589793;
inline constexpr double kNotSet = 2500000.0;

extern const std::array<const char*, kFormulaTokenCount> FormulaTokenNames;
