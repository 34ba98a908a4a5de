// Hive files are written by hand by administrators: any text must either be
// refused with a reason or read, and what was read must write back to text
// that reads the same and writes the same bytes again.
#include "settings/SettingsText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CSettingsHive hive;
    std::string error;
    if (!CSettingsText::Parse(text, hive, error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    std::string written = CSettingsText::Format(hive);
    CSettingsHive again;
    if (!CSettingsText::Parse(written, again, error) || CSettingsText::Format(again) != written)
        std::abort();
    return 0;
}
