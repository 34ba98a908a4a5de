// The class registry: stored names, creation by name and the kind-of test.
#include "TestRecords.h"

#include "framework/ObArray.h"

#include <gtest/gtest.h>

namespace {

TEST(RuntimeClass, RegistryFindsClassesByTheirStoredNameExactly)
{
    // The stored name is the last argument of IMPLEMENT_SERIAL in TestRecords.cpp;
    // CTestDerivedVariable gives none there and is found under its C++ name.
    EXPECT_EQ(CRuntimeClass::FromName("CVariable"), RUNTIME_CLASS(CTestVariable));
    EXPECT_EQ(CRuntimeClass::FromName("CObArray"), RUNTIME_CLASS(CObArray));
    EXPECT_EQ(CRuntimeClass::FromName("CTestDerivedVariable"), RUNTIME_CLASS(CTestDerivedVariable));
    // The C++ name is not the stored one when the registration gives another.
    for (const char* unknown : {"CTestVariable", "cvariable", "CVariable ", "", "CObject"})
        EXPECT_EQ(CRuntimeClass::FromName(unknown), nullptr) << unknown;
}

TEST(RuntimeClass, SchemaAndVersionableFlag)
{
    // The class is registered with VERSIONABLE_SCHEMA | 2. The declared schema keeps the flag,
    // while the stored schema is the bare number 2.
    const CRuntimeClass* source = RUNTIME_CLASS(CTestSource);
    EXPECT_TRUE(source->IsVersionable());
    EXPECT_EQ(source->GetStoredSchema(), 2);
    EXPECT_EQ(source->GetDeclaredSchema(), VERSIONABLE_SCHEMA | 2);
    EXPECT_FALSE(RUNTIME_CLASS(CObArray)->IsVersionable());
    EXPECT_EQ(RUNTIME_CLASS(CObArray)->GetStoredSchema(), 0);
    // The root class has a runtime class but can't be serialised, and asking it for an object
    // gives null.
    EXPECT_FALSE(RUNTIME_CLASS(CObject)->IsSerialisable());
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
}

TEST(RuntimeClass, CreatesAnEmptyObjectOfTheNamedClass)
{
    std::unique_ptr<CObject> object = CRuntimeClass::FromName("CSourceInstance")->CreateObject();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetRuntimeClass(), RUNTIME_CLASS(CTestSource));
    // "Source" is the member's initialiser, so the object was default-constructed and nothing has
    // been loaded into it.
    EXPECT_EQ(static_cast<CTestSource&>(*object).m_name, "Source");
}

TEST(RuntimeClass, KindOfFollowsTheBaseClasses)
{
    CTestDerivedVariable derived;
    CTestVariable base;
    EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CTestDerivedVariable)));
    EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CTestVariable)));
    EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CObject)));
    // The test runs from a class towards its bases only: a base object is no kind of its derived
    // class.
    EXPECT_FALSE(base.IsKindOf(RUNTIME_CLASS(CTestDerivedVariable)));
    EXPECT_FALSE(base.IsKindOf(RUNTIME_CLASS(CObArray)));

    // The downcast takes shared, raw and const pointers. A mismatch or a null input gives a null
    // result, and a match on a raw pointer gives the same object back.
    std::shared_ptr<CObject> held = std::make_shared<CTestDerivedVariable>();
    EXPECT_TRUE(DynamicDowncast<CTestVariable>(held));
    EXPECT_FALSE(DynamicDowncast<CTestSource>(held));
    EXPECT_EQ(DynamicDowncast<CTestVariable>(static_cast<CObject*>(nullptr)), nullptr);
    const CObject& asConst = base;
    EXPECT_EQ(DynamicDowncast<CTestVariable>(&asConst), &base);
}

} // namespace
