/*
 * Keeps a hive's keys in a vector in the order they were made, with a hash map from each
 * lower-cased path to its position there. Public methods normalise the path and look it up through
 * FindKey, and AddKey is the one place that extends both containers, so they stay in step.
 * Positions stay valid because no key is ever removed or moved within the vector.
 */
#include "platform/SettingsHive.h"

#include "framework/StringUtil.h"

#include <algorithm>
#include <utility>

namespace {

// Serves both the const and the changing lookups.
template <class Values>
auto FindNamed(Values& values, std::string_view name) -> decltype(values.data())
{
    auto found = std::find_if(values.begin(), values.end(),
                              [name](const CSettingsHive::NamedValue& v) { return EqualsNoCase(v.name, name); });
    // The pointer leads into the vector itself and holds only until values are added or erased.
    return found == values.end() ? nullptr : &*found;
}

} // namespace

CSettingsHive::CSettingsHive()
{
    // The root is entered under the empty path, which is also what NormalisePath makes of "" or
    // "\".
    AddKey({});
}

std::string CSettingsHive::NormalisePath(std::string_view path)
{
    std::string result;
    size_t start = 0;
    // For "A\\B" with a doubled backslash, end equals start at the second one, so nothing is
    // appended there. Each round moves start past a separator, and the last one moves it past the
    // end of the path.
    while (start <= path.size()) {
        size_t end = std::min(path.find('\\', start), path.size());
        if (end > start) {
            if (!result.empty())
                result += '\\';
            result.append(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return result;
}

bool CSettingsHive::HasKey(std::string_view path) const
{
    return FindKey(NormalisePath(path)) != nullptr;
}

const CSettingValue* CSettingsHive::FindValue(std::string_view path, std::string_view name) const
{
    const Key* key = FindKey(NormalisePath(path));
    if (!key)
        return nullptr;
    const NamedValue* found = FindNamed(key->values, name);
    return found ? &found->value : nullptr;
}

void CSettingsHive::CreateKey(std::string_view path)
{
    std::string normalised = NormalisePath(path);
    // Parents first. A key that exists keeps its spelling, and a new key is
    // spelled as its parent is, followed by its own name as written here.
    std::string stored;
    // With "SOFTWARE" present, "software\New" first finds the existing key and takes its spelling,
    // then adds "SOFTWARE\New". The spellings differ only in case, so the length of stored also
    // gives the place where the next name starts.
    for (size_t end = normalised.find('\\'); ; end = normalised.find('\\', end + 1)) {
        size_t start = stored.empty() ? 0 : stored.size() + 1;
        std::string prefix = normalised.substr(0, end);
        if (const Key* existing = FindKey(prefix))
            stored = existing->path;
        else
            stored = AddKey((stored.empty() ? "" : stored + '\\') + normalised.substr(start, end - start)).path;
        if (end == std::string::npos)
            break;
    }
}

void CSettingsHive::SetValue(std::string_view path, std::string_view name, CSettingValue value)
{
    CreateKey(path);
    // Looked up only after CreateKey, which guarantees a result and may move the keys in memory as
    // the vector grows.
    Key* key = FindKey(NormalisePath(path));
    if (NamedValue* existing = FindNamed(key->values, name))
        existing->value = std::move(value);
    else
        key->values.push_back({std::string(name), std::move(value)});
}

bool CSettingsHive::DeleteValue(std::string_view path, std::string_view name)
{
    Key* key = FindKey(NormalisePath(path));
    if (!key)
        return false;
    NamedValue* found = FindNamed(key->values, name);
    if (!found)
        return false;
    // The pointer's distance from the start of the vector gives the position to erase. The key
    // itself stays, even with no values left.
    key->values.erase(key->values.begin() + (found - key->values.data()));
    return true;
}

CSettingsHive::Key* CSettingsHive::FindKey(std::string_view normalisedPath)
{
    auto found = m_keyIndex.find(ToLowerAscii(normalisedPath));
    return found == m_keyIndex.end() ? nullptr : &m_keys[found->second];
}

const CSettingsHive::Key* CSettingsHive::FindKey(std::string_view normalisedPath) const
{
    // The other overload changes nothing itself, and its result becomes pointer to const again on
    // return.
    return const_cast<CSettingsHive*>(this)->FindKey(normalisedPath);
}

CSettingsHive::Key& CSettingsHive::AddKey(std::string normalisedPath)
{
    // The size before push_back is the new key's position, and the path must be lower-cased for
    // the index before it is moved away. Callers make sure the key is new: emplace would keep an
    // old entry while the vector still grew.
    m_keyIndex.emplace(ToLowerAscii(normalisedPath), m_keys.size());
    m_keys.push_back({std::move(normalisedPath), {}});
    return m_keys.back();
}
