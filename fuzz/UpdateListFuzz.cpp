// The update list comes from a server over the network: any page must either
// be refused or read row by row without reading past its end, and every row
// read must satisfy what the update check relies on.
#include "updatelist/UpdateLevel.h"
#include "updatelist/UpdateList.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    std::string rows;
    const int length = ExtractUpdateListData(page, rows);
    if (length < 0)
        return 0;
    if (static_cast<size_t>(length) != rows.size() || rows.find_first_of("\r\n\t") != std::string::npos)
        std::abort();
    size_t position = 0;
    UpdateItem item;
    while (position < rows.size() && ParseUpdateItem(rows, position, item)) {
        if (item.id < 1 || position > rows.size())
            std::abort();
        UpdateLevel level;
        ParseUpdateLevel(item.name, level);
        UpdateLink parts;
        if (IsExecutableLink(item.link) && !SplitUpdateLink(item.link, parts))
            std::abort();
    }
    return 0;
}
