/*
 * Parses the formulas of one family entry against the variables of a temporary device. CheckEntry
 * adds the entry's files to that device, builds its variables once, and then goes through the
 * objects of each file, sending formula lists and keypads to CheckFormula. The first formula that
 * does not parse ends the check with a CDescriptionError.
 */
#include "FormulaCheck.h"

#include "formula/FormulaExpression.h"
#include "formula/FormulaMessages.h"
#include "library/FormulaList.h"
#include "library/Keypad.h"
#include "study/DeviceInstance.h"

namespace {

// Parses one text; a failure names the record, the field and what is wrong where.
void CheckFormula(const std::string& text, const CObArray& variables, const CLibraryContent::DeviceFile& file,
                  const std::string& field)
{
    CFormulaExpression expression(CFormulaExpression::kQuiet, field);
    if (expression.SetFormula(text, &variables))
        return;
    std::string message = FormulaStatusMessage(expression.GetStatus(), 0);
    // Drops the first line of the message. Without a line break, find returns npos, adding 1 wraps
    // to 0, and the whole message is kept.
    message = message.substr(message.find('\n') + 1);
    // Cuts out the part the parser marked: start 4 and length 3 in "a + foo" give "foo". Negative
    // positions count as 0, and an empty part leaves out the "at" below.
    std::string marked = expression.GetText().substr(static_cast<size_t>(std::max(0, expression.GetErrorStart())),
                                                     static_cast<size_t>(std::max(0, expression.GetErrorLength())));
    throw CDescriptionError(file.origin.file, file.path, field,
                            "does not parse: " + message + (marked.empty() ? "" : " at \"" + marked + "\""));
}

void CheckKeypad(const CKeypad& keypad, const CObArray& variables, const CLibraryContent::DeviceFile& file,
                 const std::string& field)
{
    // Tip and selection are optional and empty when not given, so empty ones are skipped instead
    // of being parsed.
    for (size_t row = 0; row < keypad.GetCount(); ++row) {
        const CKeypadEntry& entry = keypad.m_entries[row];
        std::string rowField = field + ".entries[" + std::to_string(row) + "]";
        if (!entry.m_strTipFormula.empty())
            CheckFormula(entry.m_strTipFormula, variables, file, rowField + ".tip");
        if (!entry.m_strSelectionFormula.empty())
            CheckFormula(entry.m_strSelectionFormula, variables, file, rowField + ".selection");
    }
}

} // namespace

void CFormulaCheck::CheckEntry(const CFamilyEntry& entry, const std::vector<const CLibraryContent::DeviceFile*>& files)
{
    CDeviceInstance device;
    device.m_FamilyEntry = entry;
    for (const CLibraryContent::DeviceFile* file : files)
        device.AddDevice(file->device);
    // Has to follow the loop that adds the files, so that the formulas of each file are parsed
    // against variables built from all of them.
    device.BuildVariables();

    for (const CLibraryContent::DeviceFile* file : files) {
        const CObArray& objects = file->device->m_objects;
        for (size_t k = 0; k < objects.GetSize(); ++k) {
            std::string field = file->field + ".objects[" + std::to_string(k) + "]";
            if (auto list = std::dynamic_pointer_cast<CFormulaList>(objects.GetAt(k))) {
                for (size_t j = 0; j < list->GetCount(); ++j)
                    CheckFormula(list->m_formulas[j].m_strExpression, device.m_Variables, *file,
                                 field + ".formulas[" + std::to_string(j) + "].expression");
            } else if (auto keypad = std::dynamic_pointer_cast<CKeypad>(objects.GetAt(k))) {
                CheckKeypad(*keypad, device.m_Variables, *file, field);
            }
        }
    }
}
