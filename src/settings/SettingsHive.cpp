/*
 * Keeps the key tree as a flat vector of nodes that refer to one another by index, the root being
 * node 0. Lookup and creation both walk a path name by name through the lower-cased child maps,
 * and each node finds its values through a lower-cased index into its list. Nodes are only
 * appended, so a KeyId stays valid as keys are added, whereas a reference to a node may not
 * outlast CreateKey.
 */
#include "settings/SettingsHive.h"

#include "framework/StringUtil.h"

#include <algorithm>
#include <utility>

namespace {

constexpr CSettingsHive::KeyId kRoot = 0;

// Calls visit with each non-empty name of the path, first to last, until it
// answers false; false when it did.
template <class Visit>
bool ForEachName(std::string_view path, Visit visit)
{
    size_t start = 0;
    while (start <= path.size()) {
        // min turns npos into the end of the path. "A\B\" gives A and B, and the empty piece after
        // the last backslash is skipped; an empty path visits nothing and answers true, which is
        // how "" comes to mean the root.
        const size_t end = std::min(path.find('\\', start), path.size());
        if (end > start && !visit(path.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

CSettingsHive::CSettingsHive() : m_nodes(1)
{
}

bool CSettingsHive::HasKey(std::string_view path) const
{
    return FindKey(path).has_value();
}

// The pointer leads into the hive, so use it before the hive is changed again.
const CSettingValue* CSettingsHive::FindValue(std::string_view path, std::string_view name) const
{
    const std::optional<KeyId> key = FindKey(path);
    if (!key)
        return nullptr;
    const Node& node = m_nodes[*key];
    const auto found = node.valueIndex.find(ToLowerAscii(name));
    return found == node.valueIndex.end() ? nullptr : &node.values[found->second]->value;
}

CSettingsHive::KeyId CSettingsHive::CreateKey(std::string_view path)
{
    KeyId current = kRoot;
    ForEachName(path, [&](std::string_view name) {
        // m_nodes.size() is the index the new node is about to get, so the push_back below must
        // come before any other node is added.
        const auto [child, added] = m_nodes[current].children.try_emplace(ToLowerAscii(name), m_nodes.size());
        // child refers into a node's map and is read here, before push_back may move the nodes.
        const KeyId parent = std::exchange(current, child->second);
        if (added) {
            Node node;
            node.name = name;
            node.parent = parent;
            m_nodes.push_back(std::move(node));
        }
        return true;
    });
    return current;
}

void CSettingsHive::SetValue(std::string_view path, std::string_view name, CSettingValue value)
{
    SetValue(CreateKey(path), name, std::move(value));
}

void CSettingsHive::SetValue(KeyId key, std::string_view name, CSettingValue value)
{
    Node& node = m_nodes[key];
    // An existing name leaves the index untouched and only its value is replaced, which keeps its
    // first spelling and its place in the order.
    const auto [found, added] = node.valueIndex.try_emplace(ToLowerAscii(name), node.values.size());
    if (added)
        node.values.push_back(NamedValue{std::string(name), std::move(value)});
    else
        node.values[found->second]->value = std::move(value);
}

bool CSettingsHive::DeleteValue(std::string_view path, std::string_view name)
{
    const std::optional<KeyId> key = FindKey(path);
    if (!key)
        return false;
    Node& node = m_nodes[*key];
    const auto found = node.valueIndex.find(ToLowerAscii(name));
    if (found == node.valueIndex.end())
        return false;
    // The slot is emptied and not erased because the positions stored in valueIndex for later
    // values would otherwise be wrong. Setting the name again appends a new slot at the end.
    node.values[found->second].reset();
    node.valueIndex.erase(found);
    return true;
}

std::vector<CSettingsHive::Key> CSettingsHive::GetNamedKeys() const
{
    std::vector<Key> keys;
    for (KeyId id = kRoot; id < m_nodes.size(); ++id) {
        const Node& node = m_nodes[id];
        // With one value in A\B and none in A, only A\B is listed. valueIndex is tested because
        // values may hold nothing but emptied slots. The root appears only when it has values, so
        // an empty hive lists no keys.
        if (!node.valueIndex.empty() || (id != kRoot && node.children.empty()))
            keys.push_back({PathOf(id), ValuesOf(node)});
    }
    return keys;
}

std::optional<CSettingsHive::KeyId> CSettingsHive::FindKey(std::string_view path) const
{
    KeyId current = kRoot;
    const bool found = ForEachName(path, [&](std::string_view name) {
        const auto child = m_nodes[current].children.find(ToLowerAscii(name));
        if (child == m_nodes[current].children.end())
            return false;
        current = child->second;
        return true;
    });
    return found ? std::optional<KeyId>(current) : std::nullopt;
}

std::string CSettingsHive::PathOf(KeyId key) const
{
    std::vector<const std::string*> names;
    // Climbing by parent collects the names from the leaf upward, so they are joined in reverse
    // below.
    for (; key != kRoot; key = m_nodes[key].parent)
        names.push_back(&m_nodes[key].name);
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty())
            path += '\\';
        path += **name;
    }
    return path;
}

std::vector<CSettingsHive::NamedValue> CSettingsHive::ValuesOf(const Node& node)
{
    std::vector<NamedValue> values;
    values.reserve(node.valueIndex.size());
    for (const std::optional<NamedValue>& value : node.values)
        if (value)
            values.push_back(*value);
    return values;
}
