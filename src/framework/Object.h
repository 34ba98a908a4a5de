// Root of every persistent record: run-time class information, creation by
// stored class name and the kind-of test that readers use to check what a file
// put where.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CArchive;
class CObject;

// OR-ed into a declared schema: objects stored with another schema still load,
// and the record's Serialize asks the archive which one it meets.
inline constexpr uint32_t VERSIONABLE_SCHEMA = 0x80000000u;
// Marks a class that has run-time information but cannot be stored.
inline constexpr uint32_t kNotSerialisable = 0xFFFFu;

struct CRuntimeClass {
    using Factory = std::unique_ptr<CObject> (*)();

    // A class with a factory is entered in the registry under its stored name.
    CRuntimeClass(std::string_view storedName, uint32_t schema, Factory factory,
                  const CRuntimeClass* baseClass);
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    const std::string& GetName() const { return m_className; }
    uint32_t GetDeclaredSchema() const { return m_schema; }
    bool IsVersionable() const { return (m_schema & VERSIONABLE_SCHEMA) != 0; }
    // The schema word a file holds: the declared schema without the flag.
    uint16_t GetStoredSchema() const { return static_cast<uint16_t>(m_schema & 0xFFFFu); }
    bool IsSerialisable() const { return m_factory != nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* baseClass) const;
    std::unique_ptr<CObject> CreateObject() const;

    // The registered class stored under this exact (case-sensitive) name, or null.
    static const CRuntimeClass* FromName(std::string_view storedName);

private:
    std::string m_className;
    uint32_t m_schema;
    Factory m_factory;
    const CRuntimeClass* m_baseClass;
};

class CObject {
public:
    static const CRuntimeClass classCObject;
    // The class record of the static type, for templates, where RUNTIME_CLASS
    // cannot paste a name.
    static const CRuntimeClass* GetThisClass() { return &classCObject; }

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)
// The same for a template parameter, where the name cannot be pasted.
#define RUNTIME_CLASS_OF(T) (T::GetThisClass())

// In the class body of a record that the archive can create and store.
#define DECLARE_SERIAL(cls)                                         \
public:                                                             \
    static const CRuntimeClass class##cls;                          \
    static const CRuntimeClass* GetThisClass() { return &class##cls; } \
    const CRuntimeClass* GetRuntimeClass() const override;          \
    static std::unique_ptr<CObject> CreateObject();

// The name a file stores for a class: its C++ name unless the registration
// gives another, so that each class can match the bytes of real files exactly.
constexpr std::string_view StoredClassName(std::string_view cppName, std::string_view storedName = {})
{
    return storedName.empty() ? cppName : storedName;
}

// In the record's source file: the one registration of the class, with its
// declared schema and, optionally, a stored name other than its C++ name.
#define IMPLEMENT_SERIAL(cls, base, schema, ...)                                    \
    std::unique_ptr<CObject> cls::CreateObject() { return std::make_unique<cls>(); } \
    const CRuntimeClass cls::class##cls(StoredClassName(#cls __VA_OPT__(, ) __VA_ARGS__), (schema), \
                                        &cls::CreateObject, RUNTIME_CLASS(base));    \
    const CRuntimeClass* cls::GetRuntimeClass() const { return &class##cls; }

// Downcast that checks the run-time class; null when the object is of another kind.
template <class T>
T* DynamicDowncast(CObject* object)
{
    return object && object->IsKindOf(RUNTIME_CLASS_OF(T)) ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* DynamicDowncast(const CObject* object)
{
    return object && object->IsKindOf(RUNTIME_CLASS_OF(T)) ? static_cast<const T*>(object) : nullptr;
}
template <class T>
std::shared_ptr<T> DynamicDowncast(const std::shared_ptr<CObject>& object)
{
    return object && object->IsKindOf(RUNTIME_CLASS_OF(T)) ? std::static_pointer_cast<T>(object) : nullptr;
}
