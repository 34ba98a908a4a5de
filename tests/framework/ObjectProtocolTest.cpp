// Objects through the archive: class and object tags over one shared index,
// schemas, collections and the refusal of every malformed tag.
#include "TestRecords.h"
#include "testsupport/ArchiveTestSupport.h"

#include "framework/ObArray.h"

namespace {

// A new class as it appears in the archive: the tag FF FF, schema 0, the name length 9 and the
// characters of CVariable, 15 bytes in all.
const char* const kVariableClass = "FF FF 00 00 09 00 43 56 61 72 69 61 62 6C 65";

// Elements are added in the order given, and the same pointer may appear more than once, which the
// sharing test relies on.
std::shared_ptr<CObArray> ArrayOf(std::initializer_list<std::shared_ptr<CObject>> elements)
{
    auto array = std::make_shared<CObArray>();
    for (const auto& element : elements)
        array->Add(element);
    return array;
}

CObArray LoadArray(const Bytes& bytes)
{
    CObArray array;
    Loaded(bytes, [&](CArchive& ar) { array.Serialize(ar); });
    return array;
}

// The reference points into an object owned by the array, so the array must outlive it. A wrong
// type or a null element throws, because the ASSERT macros cannot be used in a function that
// returns a value.
const CTestVariable& VariableAt(const CObArray& array, size_t index)
{
    auto variable = DynamicDowncast<CTestVariable>(array.GetAt(index));
    if (!variable)
        throw std::runtime_error("not a variable");
    return *variable;
}

TEST(ObjectProtocol, NullPointerIsTheNullTag)
{
    EXPECT_EQ(ToHex(Stored([](CArchive& ar) { ar.WriteObject(nullptr); })), "00 00");
    Loaded(Hex("00 00"), [](CArchive& ar) { EXPECT_EQ(ar.ReadObject(), nullptr); });
}

TEST(ObjectProtocol, NewObjectsShareOneClassEntry)
{
    // Count 2, then the class entry, which takes index 1, and the first object, which takes index
    // 2. The second object needs only 01 80, a reference to class 1 marked by the top bit, before
    // its body: 2 + 15 + 10 + 2 + 10 = 39 bytes.
    Bytes expected = Hex(std::string("02 00 ") + kVariableClass + " 01 49 00 00 00 00 00 00 00 00 01 80 01 56 00 00 00 00 00 00 79 40");
    ASSERT_EQ(expected.size(), 39u);
    auto array = ArrayOf({std::make_shared<CTestVariable>("I", 0.0), std::make_shared<CTestVariable>("V", 400.0)});
    EXPECT_EQ(ToHex(Stored([&](CArchive& ar) { array->Serialize(ar); })), ToHex(expected));

    CObArray back = LoadArray(expected);
    ASSERT_EQ(back.GetSize(), 2u);
    EXPECT_EQ(VariableAt(back, 0).m_name, "I");
    EXPECT_EQ(VariableAt(back, 1).m_name, "V");
    EXPECT_EQ(VariableAt(back, 1).m_value, 400.0);
}

TEST(ObjectProtocol, SameObjectTwiceIsWrittenOnceAndReadBackShared)
{
    // Classes and objects are numbered in one sequence, so the class is 1 and the variable 2. The
    // second element is just 02 00, a reference to object 2 without the top bit.
    Bytes expected = Hex(std::string("02 00 ") + kVariableClass + " 01 49 00 00 00 00 00 00 00 00 02 00");
    ASSERT_EQ(expected.size(), 29u);
    auto variable = std::make_shared<CTestVariable>("I", 0.0);
    auto array = ArrayOf({variable, variable});
    EXPECT_EQ(ToHex(Stored([&](CArchive& ar) { array->Serialize(ar); })), ToHex(expected));

    CObArray back = LoadArray(expected);
    ASSERT_EQ(back.GetSize(), 2u);
    // This compares pointers: both elements must be the same object, not two equal copies.
    EXPECT_EQ(back.GetAt(0), back.GetAt(1));
}

TEST(ObjectProtocol, SharingAcrossCollectionsOfOneArchive)
{
    // The second collection refers to objects the first one wrote in full.
    auto shared = std::make_shared<CTestVariable>("K", 1.0);
    CObArray first, second;
    first.Add(shared);
    second.Add(nullptr);
    second.Add(shared);
    // Both collections go through one archive because the index belongs to it; in separate
    // archives the shared object would be written in full twice.
    Bytes bytes = Stored([&](CArchive& ar) { first.Serialize(ar); second.Serialize(ar); });
    CObArray firstBack, secondBack;
    Loaded(bytes, [&](CArchive& ar) { firstBack.Serialize(ar); secondBack.Serialize(ar); });
    ASSERT_EQ(secondBack.GetSize(), 2u);
    EXPECT_EQ(secondBack.GetAt(0), nullptr);
    EXPECT_EQ(secondBack.GetAt(1), firstBack.GetAt(0));
    // Saving what was loaded gives the same bytes.
    EXPECT_EQ(Stored([&](CArchive& ar) { firstBack.Serialize(ar); secondBack.Serialize(ar); }), bytes);
}

TEST(ObjectProtocol, NestedArrayTravelsAsAnObject)
{
    // The outer array is serialized directly and so starts with its count, without a class tag.
    // The inner one is an element and carries the class CObArray, then its own count and the
    // variable: 2 + 14 + 2 + 15 + 10 = 43 bytes.
    Bytes expected = Hex(std::string("01 00 FF FF 00 00 08 00 43 4F 62 41 72 72 61 79 01 00 ") + kVariableClass +
                         " 01 4B 00 00 00 00 00 00 F0 3F");
    ASSERT_EQ(expected.size(), 43u);
    auto outer = ArrayOf({ArrayOf({std::make_shared<CTestVariable>("K", 1.0)})});
    EXPECT_EQ(ToHex(Stored([&](CArchive& ar) { outer->Serialize(ar); })), ToHex(expected));

    CObArray back = LoadArray(expected);
    ASSERT_EQ(back.GetSize(), 1u);
    auto inner = DynamicDowncast<CObArray>(back.GetAt(0));
    ASSERT_TRUE(inner);
    ASSERT_EQ(inner->GetSize(), 1u);
    EXPECT_EQ(VariableAt(*inner, 0).m_name, "K");
}

TEST(ObjectProtocol, VersionableClassStoresItsCurrentSchema)
{
    // The word after FF FF is the schema, here 2, followed by the name length 15. The final 03 00
    // 00 00 is the connection, and 00 00 00 00 65 CD AD 41 is the power 250000000.0.
    Bytes expected = Hex("FF FF 02 00 0F 00 43 53 6F 75 72 63 65 49 6E 73 74 61 6E 63 65"
                         " 06 53 6F 75 72 63 65 00 00 00 00 00 00 7C C5 40 00 00 00 00 65 CD AD 41"
                         " 00 00 00 00 00 A0 C9 40 03 00 00 00");
    ASSERT_EQ(expected.size(), 57u);
    CTestSource source;
    EXPECT_EQ(ToHex(Stored([&](CArchive& ar) { ar.WriteObject(&source); })), ToHex(expected));

    Loaded(expected, [](CArchive& ar) {
        auto back = ar.ReadObjectOf<CTestSource>();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->m_schemaSeen, 2u);
        EXPECT_EQ(back->m_schemaSecondAsk, CArchive::kUnknownSchema); // the schema is taken once
        EXPECT_EQ(back->m_connection, 3);
        EXPECT_EQ(back->m_power, 250000000.0);
    });
}

TEST(ObjectProtocol, EveryObjectOfAClassReadsWithTheSchemaStoredForIt)
{
    // The second object starts with 01 80, which has no schema word. The reader must therefore
    // keep schema 1 with the class entry and apply it to each later object of that class.
    Bytes older = Hex("02 00 FF FF 01 00 0F 00 43 53 6F 75 72 63 65 49 6E 73 74 61 6E 63 65"
                      " 02 53 31 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40 00 00 00 00 00 00 08 40"
                      " 01 80 02 53 32 00 00 00 00 00 00 00 10 40 00 00 00 00 00 00 14 40 00 00 00 00 00 00 18 40");
    ASSERT_EQ(older.size(), 81u);
    CObArray back = LoadArray(older);
    ASSERT_EQ(back.GetSize(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        auto source = DynamicDowncast<CTestSource>(back.GetAt(i));
        ASSERT_TRUE(source);
        EXPECT_EQ(source->m_schemaSeen, 1u) << i;
        // Bodies of schema 1 end after the third double, so the connection keeps -1. Reading it
        // regardless would swallow the next four bytes of the archive.
        EXPECT_EQ(source->m_connection, -1) << i;
    }
    EXPECT_EQ(DynamicDowncast<CTestSource>(back.GetAt(1))->m_current, 6.0);

    // A versionable class with stored schema 0 keeps 0 for its later objects too.
    Bytes schemaZero = Hex("02 00 FF FF 00 00 0F 00 43 53 6F 75 72 63 65 49 6E 73 74 61 6E 63 65"
                           " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                           " 01 80 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    CObArray zero = LoadArray(schemaZero);
    // Schema 0 is a stored value like any other and must not be mistaken for "no schema known"
    // when the class is referred to again.
    EXPECT_EQ(DynamicDowncast<CTestSource>(zero.GetAt(1))->m_schemaSeen, 0u);
}

TEST(ObjectProtocol, SchemaOutsideAnObjectIsUnknownAndNestingRestoresIt)
{
    Loaded(Hex(""), [](CArchive& ar) { EXPECT_EQ(ar.GetObjectSchema(), CArchive::kUnknownSchema); });
    // A node (schema 1) holding a source (schema 2): after the inner object the
    // node's own schema is still there to take.
    CTestNode node;
    // Reading the child sets a schema of its own while the node is only half read. The node's must
    // come back afterwards, or it would go on with 2, or with none, instead of 1.
    node.m_child = std::make_shared<CTestSource>();
    Bytes bytes = Stored([&](CArchive& ar) { ar.WriteObject(&node); });
    Loaded(bytes, [](CArchive& ar) {
        auto back = ar.ReadObjectOf<CTestNode>();
        EXPECT_EQ(back->m_schemaAfterChild, 1u);
        EXPECT_EQ(DynamicDowncast<CTestSource>(back->m_child)->m_schemaSeen, 2u);
        // Once the outermost object is complete, no schema may linger for code that reads outside
        // an object.
        EXPECT_EQ(ar.GetObjectSchema(), CArchive::kUnknownSchema);
    });
    Loaded(Hex(""), [](CArchive& ar) {
        ar.SetObjectSchema(5);
        EXPECT_EQ(ar.GetObjectSchema(), 5u);
    });
}

TEST(ObjectProtocol, TypedExtractionAcceptsDerivedClassesOnly)
{
    auto derived = std::make_shared<CTestDerivedVariable>();
    derived->m_name = "D";
    // The second write of the same object produces only a reference, so these bytes cover both
    // ways in which an object can arrive.
    Bytes bytes = Stored([&](CArchive& ar) { ar.WriteObject(derived.get()); ar.WriteObject(derived.get()); });
    Loaded(bytes, [](CArchive& ar) {
        auto asBase = ar.ReadObjectOf<CTestVariable>();
        ASSERT_TRUE(asBase);
        EXPECT_EQ(asBase->m_name, "D");
        EXPECT_EQ(ar.ReadObjectOf<CTestVariable>(), asBase); // a reference, checked as well
    });
    // The same objects asked for as another class: the new object and the reference both fail.
    EXPECT_EQ(LoadFailure(bytes, [](CArchive& ar) { ar.ReadObjectOf<CTestSource>(); }), CArchiveException::badClass);
    // The untyped read accepts the object in full; the typed one then meets the reference, whose
    // class has to be checked although the object is already loaded.
    EXPECT_EQ(LoadFailure(bytes, [](CArchive& ar) { ar.ReadObject(); ar.ReadObjectOf<CTestPlain>(); }),
              CArchiveException::badClass);
    // The opposite direction: a base object is not accepted where the derived class is asked for.
    Bytes base = Stored([](CArchive& ar) { CTestVariable v; ar.WriteObject(&v); });
    EXPECT_EQ(LoadFailure(base, [](CArchive& ar) { ar.ReadObjectOf<CTestDerivedVariable>(); }),
              CArchiveException::badClass);
}

TEST(ObjectProtocol, IndicesBeyond0x7FFEUseTheLongForm)
{
    // One class entry and 0x7FFF objects fill indices 1 to 0x8000.
    CObArray many;
    // The class has index 1, so element i has index i + 2, and the last one, i = 0x7FFE, reaches
    // 0x8000. This is why the indices below subtract 2.
    for (int i = 0; i < 0x7FFF; ++i)
        many.Add(std::make_shared<CTestPlain>());
    Bytes bytes = Stored([&](CArchive& ar) {
        many.Serialize(ar);
        ar.WriteObject(many.GetAt(0x7FFE - 2).get()); // index 0x7FFE
        ar.WriteObject(many.GetAt(0x8000 - 2).get()); // index 0x8000
    });
    Bytes tail(bytes.end() - 8, bytes.end());
    // 0x7FFE is the highest index that fits the short tag, stored as FE 7F. 0x7FFF is the sign for
    // the long form and the top bit marks classes, so 0x8000 becomes FF 7F followed by the 32-bit
    // 00 80 00 00.
    EXPECT_EQ(ToHex(tail), "FE 7F FF 7F 00 80 00 00");

    Loaded(bytes, [&](CArchive& ar) {
        CObArray back;
        back.Serialize(ar);
        ASSERT_EQ(back.GetSize(), 0x7FFFu);
        EXPECT_EQ(ar.ReadObject(), back.GetAt(0x7FFE - 2));
        EXPECT_EQ(ar.ReadObject(), back.GetAt(0x8000 - 2));
    });
}

TEST(ObjectProtocol, NonCanonicalLongTagsAreAccepted)
{
    // Class reference 1 and object reference 2 in the long form.
    Bytes bytes = Hex(std::string(kVariableClass) + " 01 41 00 00 00 00 00 00 00 00"
                      " FF 7F 01 00 00 80 01 42 00 00 00 00 00 00 00 00 FF 7F 02 00 00 00");
    // In the long form the top bit of the 32-bit number marks a class, so 01 00 00 80 is class 1
    // and 02 00 00 00 is object 2. The writer uses the short form for such small indices, but the
    // reader must take either.
    Loaded(bytes, [](CArchive& ar) {
        auto first = ar.ReadObject();
        auto second = ar.ReadObjectOf<CTestVariable>();
        EXPECT_EQ(second->m_name, "B");
        EXPECT_EQ(ar.ReadObject(), first);
    });
}

// The hex is a std::string, not a plain pointer, because many rows join it from pieces.
struct MalformedCase {
    const char* what;
    std::string hex;
    int cause;
};

TEST(ObjectProtocol, MalformedTagsFailWithTheirCause)
{
    // A complete, valid object that leaves class 1 and object 2 in the index. Rows that begin with
    // it test the tag that follows.
    const std::string variable = std::string(kVariableClass) + " 01 49 00 00 00 00 00 00 00 00";
    // A reference must name an existing entry of the right kind: after the valid object, 01 00
    // asks for an object but finds a class, 02 80 asks for a class but finds an object, and 03 00
    // is one past the last entry. A cut class name is badClass, while a cut in the words before it
    // is endOfFile.
    const MalformedCase cases[] = {
        {"schema differs, class not versionable",
         "FF FF 01 00 14 00 " + ToHex(AsBytes("CTransformerInstance")), CArchiveException::badSchema},
        {"framework class with another schema", "FF FF 01 00 08 00 " + ToHex(AsBytes("CObArray")) + " 00 00",
         CArchiveException::badSchema},
        {"unregistered class", "FF FF 00 00 08 00 " + ToHex(AsBytes("CUnknown")), CArchiveException::badClass},
        {"names match case-sensitively", "FF FF 00 00 09 00 " + ToHex(AsBytes("Cvariable")), CArchiveException::badClass},
        {"class name cut short", "FF FF 00 00 09 00 43 56 61 72", CArchiveException::badClass},
        {"class name of 64 bytes", "FF FF 00 00 40 00 " + ToHex(Bytes(64, 'C')), CArchiveException::badClass},
        {"cut inside the name-length word", "FF FF 00 00", CArchiveException::endOfFile},
        {"cut inside the schema word", "FF FF 00", CArchiveException::endOfFile},
        {"cut inside the tag", "FF", CArchiveException::endOfFile},
        {"cut inside a long tag", "FF 7F 01 00", CArchiveException::endOfFile},
        {"class reference with an empty table", "05 80", CArchiveException::badIndex},
        {"class reference 0", "00 80", CArchiveException::badIndex},
        {"long class reference 0", "FF 7F 00 00 00 80", CArchiveException::badIndex},
        {"object reference with an empty table", "03 00", CArchiveException::badIndex},
        {"long object reference beyond the table", "FF 7F 00 00 01 00", CArchiveException::badIndex},
        {"object reference to a class entry", variable + " 01 00", CArchiveException::badIndex},
        {"class reference to an object entry", variable + " 02 80", CArchiveException::badIndex},
        {"object reference not yet given", variable + " 03 00", CArchiveException::badIndex},
        {"object body cut short", std::string(kVariableClass) + " 01 49 00 00", CArchiveException::endOfFile},
    };
    for (const MalformedCase& c : cases) {
        // Two reads are made because some rows only fail at their second object; in the others the
        // first read throws and the second is never reached.
        EXPECT_EQ(LoadFailure(Hex(c.hex), [](CArchive& ar) { ar.ReadObject(); ar.ReadObject(); }), c.cause)
            << c.what;
    }
}

TEST(ObjectProtocol, CollectionCountsAndCyclesAreRefused)
{
    // 65534 elements announced, none there: refused before the array grows.
    EXPECT_EQ(LoadFailure(Hex("FE FF 00 00"), [](CArchive& ar) { CObArray a; a.Serialize(ar); }),
              CArchiveException::endOfFile);
    // FF FF announces the long count 0x7FFFFFFF, with no element behind it.
    EXPECT_EQ(LoadFailure(Hex("FF FF FF FF FF 7F"), [](CArchive& ar) { CObArray a; a.Serialize(ar); }),
              CArchiveException::endOfFile);
    // A node that names itself as its child (index 2 is the node being read).
    Bytes selfReference = Concat({Hex("FF FF 01 00 09 00"), AsBytes("CTestNode"), Hex("02 00")});
    // The class is 1 and the node 2, so the child tag 02 00 names an object whose body is not
    // finished. Accepting it would make the node own itself through a shared pointer, and it would
    // never be freed.
    EXPECT_EQ(LoadFailure(selfReference, [](CArchive& ar) { ar.ReadObject(); }), CArchiveException::badIndex);
    // An array that holds itself.
    Bytes selfArray = Concat({Hex("FF FF 00 00 08 00"), AsBytes("CObArray"), Hex("01 00 02 00")});
    // The same rule for a collection: count 1, and the only element refers back to the array as
    // object 2.
    EXPECT_EQ(LoadFailure(selfArray, [](CArchive& ar) { ar.ReadObject(); }), CArchiveException::badIndex);
}

TEST(ObjectProtocol, NestingDeeperThanAnyFileIsRefused)
{
    // A node's body is its child, so a chain is one new-class tag, a class reference 01 80 for
    // each further node and a closing null tag. Depth 3 gives the class entry, then 01 80 01 80 00
    // 00.
    auto chainOf = [](size_t depth) {
        Bytes bytes = Concat({Hex("FF FF 01 00 09 00"), AsBytes("CTestNode")});
        for (size_t i = 1; i < depth; ++i)
            bytes.insert(bytes.end(), {0x01, 0x80});
        bytes.insert(bytes.end(), {0x00, 0x00});
        return bytes;
    };
    // The limit itself is still accepted, and one level more is refused. Each level is a nested
    // call while loading, so the check must come before the recursion goes deeper.
    EXPECT_EQ(LoadFailure(chainOf(CArchive::kMaxNesting), [](CArchive& ar) { ar.ReadObject(); }), -1);
    EXPECT_EQ(LoadFailure(chainOf(CArchive::kMaxNesting + 1), [](CArchive& ar) { ar.ReadObject(); }),
              CArchiveException::badIndex);
    // Far deeper than the call stack could follow.
    EXPECT_EQ(LoadFailure(chainOf(200000), [](CArchive& ar) { ar.ReadObject(); }), CArchiveException::badIndex);
}

TEST(ObjectProtocol, NotSerialisableClassIsNotWritten)
{
    // A bare subclass of CObject has no class information that an archive could store and later
    // find again, so writing must throw rather than leave bytes that cannot be loaded.
    class CUnregistered : public CObject {};
    CUnregistered object;
    EXPECT_THROW(Stored([&](CArchive& ar) { ar.WriteObject(&object); }), CArchiveException);
}

} // namespace
