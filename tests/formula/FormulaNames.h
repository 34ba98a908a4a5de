// A small collection of named records for formulas to bind to: variables,
// good and faulty tables and lists, and a name used by two records.
#pragma once

#include "formula/FormulaExpression.h"
#include "framework/ObArray.h"
#include "library/Table.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"
#include "library/Variable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <utility>

// GoogleTest builds a new fixture object for each test, so a test may change values, add records
// or empty the collection without affecting the next.
class FormulaNames : public ::testing::Test {
protected:
    FormulaNames()
    {
        Variable("A", 10.0);
        Variable("B", 3.0);
        Variable("C", 2.0);
        Variable("X", 1.0);
        Variable("N", std::numeric_limits<double>::quiet_NaN());
        // Differs from the keyword's value, so a formula that bound to this record would show it.
        Variable("pi", 3.0);
        List("L", {10.0, 20.0, 30.0});
        List("L1", {10.0});
        // The repeated x of 2 makes a step from 20 to 30 and is still accepted as ascending.
        Table("T", {{1, 10}, {2, 20}, {2, 30}, {3, 40}});
        Table("R", {{0, 100}, {1, 200}});
        List("L3", {7.0, 8.0});
        Table("T1", {{1, 10}});
        Table("TD", {{1, 10}, {3, 30}, {2, 20}});
        Table("TN", {{1, 10}, {std::numeric_limits<double>::quiet_NaN(), 20}, {3, 30}});
        // The variable must be added before the table of the same name, because a name binds to
        // the first record that carries it.
        Variable("Q", 7.0);
        Table("Q", {{0, 0}, {1, 1}});
    }

    // The reference points into the record held by m_names, so it can be used to change the value
    // between runs.
    CVariable& Variable(const std::string& name, double value)
    {
        auto variable = std::make_shared<CVariable>(name, value);
        m_names.Add(variable);
        return *variable;
    }

    void List(const std::string& name, std::initializer_list<double> values)
    {
        auto list = std::make_shared<CValueList>();
        list->m_strName = name;
        list->m_values = values;
        m_names.Add(list);
    }

    void Table(const std::string& name, std::initializer_list<std::pair<double, double>> rows)
    {
        auto table = std::make_shared<CTable>();
        table->m_strName = name;
        for (const auto& [x, y] : rows)
            table->AddRow(x, y);
        m_names.Add(table);
    }

    CVariable& Get(const std::string& name)
    {
        for (const CObArray::Element& element : m_names) {
            // Records of other kinds fail the cast and are passed over, so Get("Q") finds the
            // variable. Names must match exactly, case included.
            if (auto* variable = dynamic_cast<CVariable*>(element.get()); variable && variable->m_strName == name)
                return *variable;
        }
        throw std::invalid_argument(name);
    }

    // A quiet expression parsed against the collection.
    CFormulaExpression Parsed(const std::string& text)
    {
        // Quiet, so that expected failures open no message box; callers read the outcome from
        // GetStatus.
        CFormulaExpression expression(CFormulaExpression::kQuiet, "");
        expression.SetFormula(text, &m_names);
        return expression;
    }

    CObArray m_names;
};
