/*
 * Keeps the table that leads from a stored class name to its class record, and walks the base
 * links for kind-of tests. Records enter themselves while static objects are built, and the table
 * holds bare pointers, so a record with a factory must live as long as lookups go on.
 */
#include "framework/Object.h"

#include <map>

namespace {

std::map<std::string, const CRuntimeClass*, std::less<>>& Registry()
{
    // Function-local so that registration from any static initialiser finds it built.
    static std::map<std::string, const CRuntimeClass*, std::less<>> registry;
    return registry;
}

} // namespace

CRuntimeClass::CRuntimeClass(std::string_view storedName, uint32_t schema, Factory factory,
                             const CRuntimeClass* baseClass)
    : m_className(storedName), m_schema(schema), m_factory(factory), m_baseClass(baseClass)
{
    if (m_factory)
        Registry().emplace(m_className, this);
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const
{
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_baseClass)
        if (cls == baseClass)
            return true;
    return false;
}

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const
{
    return m_factory ? m_factory() : nullptr;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view storedName)
{
    const auto& registry = Registry();
    auto found = registry.find(storedName);
    return found == registry.end() ? nullptr : found->second;
}

// The null base ends each walk up the chain, and without a factory the root stays out of the
// registry.
const CRuntimeClass CObject::classCObject("CObject", kNotSerialisable, nullptr, nullptr);

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}
