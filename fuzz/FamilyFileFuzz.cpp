/*
 * Loads, saves and reloads a CFamily, with no accessors exercised between.
 */
#include "LibraryFileFuzz.h"

#include "library/Family.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLibraryFile<CFamily>(data, size, "fuzz.fam", [](const CFamily&) {});
}
