#include "LibraryFileFuzz.h"

#include "library/Device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLibraryFile<CDevice>(data, size, "fuzz.Dev");
}
