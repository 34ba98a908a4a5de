/*
 * Defines the texts that token kinds index, so entry order must match FormulaTokenKind: kind 40,
 * FT_POW, reads "POW".
 */
#include "formula/FormulaTokenNames.h"

// Dropping an entry still compiles, but shifts the later names down and leaves a null pointer at
// the end.
const std::array<const char*, kFormulaTokenCount> FormulaTokenNames = {
    "ERR",    "EOE",   "VALUE",  "VARIABLE", "TABLE",   "LIST",   "PI",     "NOT_SET", "IF",
    "LOOKUP", "MAX",   "MIN",    "ABS",      "ACOS",    "ASIN",   "ASSERT", "ATAN",    "CEIL",
    "COS",    "COSH",  "DEG",    "EXP",      "FLOOR",   "J0",     "J1",     "LOG",     "LOG10",
    "RAD",    "ROUND", "SIN",    "SINH",     "SQR",     "TAN",    "TANH",   "TRUNC",   "Y0",
    "Y1",     "ATAN2", "JN",     "MOD",      "POW",     "YN",     "IIF",    "BETWEEN", "EQ",
    "NE",     "LT",    "LE",     "GT",       "GE",      "-",      "(",      ")",       "+",
    "-",      "/",     "*",      "LOOKUP",
};
