// Arbitrary bytes read as each value and formula record through the archive.
// Reading may fail only with the framework's archive or file exception; a
// record that loads must save to bytes that load and save to the same bytes.
//
// The first byte chooses the record and how it is reached: its own fields
// read directly (as a member of another record), one tagged object asked for
// by class, or a collection of tagged objects of any class.
#include "framework/Archive.h"
#include "framework/FileException.h"
#include "framework/MemFile.h"
#include "framework/ObArray.h"
#include "library/Dpoint.h"
#include "library/Formula.h"
#include "library/FormulaList.h"
#include "library/Table.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"
#include "library/Variable.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

const CRuntimeClass* const kRecords[] = {
    RUNTIME_CLASS(CVariable), RUNTIME_CLASS(CValueList), RUNTIME_CLASS(CValueRange), RUNTIME_CLASS(CDpoint),
    RUNTIME_CLASS(CTable),    RUNTIME_CLASS(CFormula),   RUNTIME_CLASS(CFormulaList),
};
constexpr size_t kRecordCount = sizeof kRecords / sizeof kRecords[0];

enum class Reach { fields, typedObject, collection };

struct Choice {
    const CRuntimeClass* record;
    Reach reach;
};

Choice Choose(uint8_t selector)
{
    size_t slot = selector % (kRecordCount * 2 + 1);
    if (slot == kRecordCount * 2)
        return {nullptr, Reach::collection};
    return {kRecords[slot % kRecordCount], slot < kRecordCount ? Reach::fields : Reach::typedObject};
}

// What was read, held so that it can be written back the same way.
struct Loaded {
    std::shared_ptr<CObject> object;
};

Loaded Read(const Bytes& bytes, const Choice& choice)
{
    CMemFile file(bytes, "fuzz.Dev");
    CArchive ar(&file, CArchive::load);
    switch (choice.reach) {
    case Reach::fields: {
        std::shared_ptr<CObject> record = choice.record->CreateObject();
        record->Serialize(ar);
        return {record};
    }
    case Reach::typedObject:
        return {ar.ReadObject(choice.record)};
    case Reach::collection: {
        auto collection = std::make_shared<CObArray>();
        collection->Serialize(ar);
        return {collection};
    }
    }
    std::abort();
}

Bytes Write(const Loaded& loaded, const Choice& choice)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    if (choice.reach == Reach::typedObject)
        ar.WriteObject(loaded.object.get());
    else
        loaded.object->Serialize(ar);
    ar.Close();
    return file.GetBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Choice choice = Choose(data[0]);
    Bytes input(data + 1, data + size);
    Bytes saved;
    try {
        saved = Write(Read(input, choice), choice);
    } catch (const CArchiveException&) {
        return 0;
    } catch (const CFileException&) {
        return 0;
    }
    // Saving normalises flags and string prefixes once; after that the bytes are fixed.
    Bytes savedAgain = Write(Read(saved, choice), choice);
    if (savedAgain != saved)
        std::abort();
    return 0;
}
