#include "updatelist/UpdateLevel.h"

#include "framework/StringUtil.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view kServicePack = "SERVICEPACK";
constexpr std::string_view kPatch = "PATCH";

std::string WithoutSpaces(std::string_view text)
{
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

std::string_view From(std::string_view text, size_t position)
{
    return position < text.size() ? text.substr(position) : std::string_view();
}

} // namespace

int LeadingInteger(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsSpaceByte(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    constexpr long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(limit, value * 10 + (text[i] - '0'));
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(std::min(value, limit - 1));
}

bool ParseUpdateLevel(std::string_view name, UpdateLevel& level)
{
    level = {};
    const std::string text = ToUpperAscii(WithoutSpaces(name));
    const std::string_view view(text);
    if (!view.starts_with(kServicePack)) {
        if (!view.starts_with(kPatch))
            return true;
        level.patch = LeadingInteger(From(view, kPatch.size()));
        return level.patch >= 1;
    }
    // A patch needs a service pack number between the two words.
    const size_t patch = view.find(kPatch);
    if (patch == std::string_view::npos || patch <= kServicePack.size()) {
        level.servicePack = LeadingInteger(From(view, kServicePack.size()));
        return level.servicePack >= 1;
    }
    level.servicePack = LeadingInteger(view.substr(kServicePack.size(), patch - kServicePack.size()));
    level.patch = LeadingInteger(From(view, patch + kPatch.size()));
    return level.patch >= 1 && level.servicePack >= 1;
}

bool SplitUpdateLink(std::string_view link, UpdateLink& parts)
{
    parts = {};
    const size_t scheme = link.find("://");
    if (scheme == std::string_view::npos || scheme == 0)
        return false;
    const size_t hostStart = scheme + 3;
    const size_t firstSlash = link.find('/', hostStart);
    const size_t lastSlash = link.rfind('/');
    if (firstSlash == std::string_view::npos || lastSlash <= firstSlash)
        return false;
    parts.host = link.substr(hostStart, firstSlash - hostStart);
    parts.path = link.substr(firstSlash + 1, lastSlash - firstSlash - 1);
    parts.file = link.substr(lastSlash + 1);
    return true;
}

bool IsExecutableLink(std::string_view link)
{
    UpdateLink parts;
    if (!SplitUpdateLink(link, parts))
        return false;
    const std::string file = ToUpperAscii(parts.file);
    const size_t extension = file.find(".EXE");
    return extension != std::string::npos && extension + 4 == file.size();
}
