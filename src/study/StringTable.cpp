/*
 * Looks an id up among the formula strings first, then among the document's.
 */
#include "study/StringTable.h"

#include "formula/FormulaMessages.h"
#include "study/DocumentMessages.h"

std::string LoadProgramString(unsigned id)
{
    std::string text = LoadFormulaString(id);
    return text.empty() ? LoadDocumentString(id) : text;
}
