// Formula texts come from device library and study files. Any text must parse
// or be refused with a status, and a parsed one must run or fail with a
// status, against every kind of record a name can bind to; the marked span
// always lies inside the text, since the error dialog selects it.
#include "formula/FormulaExpression.h"
#include "formula/FormulaTokenNames.h"
#include "framework/ObArray.h"
#include "library/Table.h"
#include "library/ValueList.h"
#include "library/Variable.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

namespace {

struct Names {
    Names()
    {
        for (const char* name : {"A", "B", "C", "I", "IS", "TMS"})
            Add(std::make_shared<CVariable>(name, 1.0));
        Add(x);
        Add(std::make_shared<CVariable>("NAN", std::numeric_limits<double>::quiet_NaN()));
        Add(std::make_shared<CVariable>("HUGE", 1e308));
        AddTable("T", {1, 2, 2, 3});
        AddTable("T1", {1});
        AddTable("TD", {1, 3, 2});
        AddList("L", 3);
        AddList("L1", 1);
    }

    void Add(std::shared_ptr<CObject> record) { collection.Add(std::move(record)); }

    void AddTable(const char* name, std::initializer_list<double> xs)
    {
        auto table = std::make_shared<CTable>();
        table->m_strName = name;
        for (double row : xs)
            table->AddRow(row, row * 10);
        Add(table);
    }

    void AddList(const char* name, int count)
    {
        auto list = std::make_shared<CValueList>();
        list->m_strName = name;
        for (int i = 0; i < count; ++i)
            list->m_values.push_back(10.0 * (i + 1));
        Add(list);
    }

    CObArray collection;
    std::shared_ptr<CVariable> x = std::make_shared<CVariable>("X", 0.0);
};

void CheckSpan(const CFormulaExpression& expression)
{
    int start = expression.GetErrorStart();
    int length = expression.GetErrorLength();
    int textLength = static_cast<int>(expression.GetText().size());
    if (start < 0 || length < 0 || start + length > textLength)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Names names;
    CFormulaExpression expression(CFormulaExpression::kQuiet, "fuzz");
    std::string text(reinterpret_cast<const char*>(data), size);
    bool parsed = expression.SetFormula(text, &names.collection);
    CheckSpan(expression);
    if (!parsed) {
        if (expression.GetStatus() < 4 || expression.GetStatus() > 29)
            std::abort();
        return 0;
    }
    for (double x : {0.0, -1.5, 2.5, 1e300, std::numeric_limits<double>::infinity()}) {
        names.x->m_dValue = x;
        double value = 0.0;
        int integer = 0;
        if (!expression.Evaluate(value)) {
            int status = expression.GetStatus();
            if (status < 19 || status > 28 || value != kNotSet)
                std::abort();
            CheckSpan(expression);
        }
        expression.EvaluateInteger(integer);
    }
    return 0;
}
