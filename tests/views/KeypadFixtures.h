// Keypad entries built in code, and a listener that writes down what a
// keypad row tells it.
#pragma once

#include "library/KeypadEntry.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"
#include "library/Variable.h"
#include "views/KeypadRowListener.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace keypad_test {

// The order given is the order of positions: in {10, 20} position 1 is 20. An empty list makes a
// record without values, which is how tests disable a row.
inline std::shared_ptr<CValueList> List(std::initializer_list<double> values)
{
    auto list = std::make_shared<CValueList>();
    list->m_values = values;
    return list;
}

// Stores the three numbers as given, without checking their order or the step.
inline std::shared_ptr<CValueRange> Range(double start, double end, double step)
{
    auto range = std::make_shared<CValueRange>();
    range->m_dStart = start;
    range->m_dEnd = end;
    range->m_dStep = step;
    return range;
}

inline std::shared_ptr<CVariable> Named(const std::string& name, double value)
{
    return std::make_shared<CVariable>(name, value);
}

// An entry whose datasets hold these records, one dataset per list.
inline CKeypadEntry EntryOf(std::initializer_list<std::vector<CObArray::Element>> datasets)
{
    // The names are placeholders that a caller may overwrite. The ampersand in the caption is
    // there for rows to deal with.
    CKeypadEntry entry("I&1r", "IR", "IRPOS");
    for (const auto& records : datasets) {
        std::shared_ptr<CObArray> dataset = entry.AddDataset();
        for (const CObArray::Element& record : records)
            dataset->Add(record);
    }
    return entry;
}

// Each callback appends its arguments to a list, so a test can check both what a row sent and in
// which order.
class RecordingListener : public CKeypadRowListener {
public:
    struct Change {
        int id, newIndex, previousIndex;
        double value;
        // Lets a whole vector of changes be compared in one expectation.
        bool operator==(const Change&) const = default;
    };
    struct Error {
        int id, code, first, second;
        bool operator==(const Error&) const = default;
    };

    // The result is whatever the test put in answer beforehand, true by default; the change is
    // recorded either way.
    bool OnKeypadValueChanged(int id, int newIndex, int previousIndex, double value) override
    {
        changes.push_back({id, newIndex, previousIndex, value});
        return answer;
    }
    void OnKeypadFocus(int id) override { focuses.push_back(id); }
    void OnKeypadError(int id, int code, int first, int second) override { errors.push_back({id, code, first, second}); }
    void OnKeypadTab(int id, bool shift) override { tabs.push_back({id, shift}); }
    // Ignores the id and counts the calls, so a test can see how often a tip was fetched.
    std::string GetKeypadTipText(int) override
    {
        ++tipRequests;
        return tip;
    }

    bool answer = true;
    std::string tip;
    int tipRequests = 0;
    std::vector<Change> changes;
    std::vector<int> focuses;
    std::vector<Error> errors;
    std::vector<std::pair<int, bool>> tabs;
};

} // namespace keypad_test
