// The program's string table: every numbered message and sentence of the
// formula engine and of the study document, found by its id.
#pragma once

#include <string>

// The entry, unformatted; empty for an unknown id.
std::string LoadProgramString(unsigned id);
