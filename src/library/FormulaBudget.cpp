#include "library/FormulaBudget.h"

#include "framework/ArchiveException.h"
#include "framework/ObArray.h"
#include "library/FormulaList.h"
#include "library/FormulaText.h"

#include "framework/StringUtil.h"

#include <string>
#include <unordered_map>

namespace {

// The parser drops blanks inside a word and reads it without regard to case.
bool IsBesselName(const std::string& word)
{
    return word == "JN" || word == "YN";
}

size_t FormulaListCost(const CFormulaList& list)
{
    size_t cost = 0;
    for (const CFormula& formula : list.m_formulas)
        cost += FormulaCost(formula.m_strExpression);
    return cost;
}

} // namespace

size_t FormulaCost(std::string_view text)
{
    size_t cost = text.size();
    std::string word;
    auto endWord = [&] {
        if (IsBesselName(word))
            cost += kBesselCallCost;
        word.clear();
    };
    for (char c : text) {
        if (IsFormulaDelimiter(c))
            endWord();
        else if (c != ' ')
            word += ToUpperAscii(c);
    }
    endWord();
    return cost;
}

size_t DeviceFormulaCost(const CObArray& objects)
{
    // Each list is costed once however often the record holds it: a file can
    // name a long list a million times in a few bytes each.
    std::unordered_map<const CFormulaList*, size_t> costOfList;
    size_t cost = 0;
    for (const CObArray::Element& object : objects) {
        auto* list = dynamic_cast<const CFormulaList*>(object.get());
        if (!list)
            continue;
        auto [found, isNew] = costOfList.try_emplace(list, 0);
        if (isNew)
            found->second = FormulaListCost(*list);
        cost += found->second;
    }
    return cost;
}

void CheckDeviceFormulaBudget(CArchive& ar, const CObArray& objects)
{
    if (DeviceFormulaCost(objects) > kMaxDeviceFormulaCost)
        ar.ThrowArchiveException(CArchiveException::badIndex);
}
