// Opens arbitrary bytes as a study. Opening may refuse them, but only through
// the framework's file and archive exceptions; a study that opens must also
// save again.
#include "framework/Archive.h"
#include "framework/MemFile.h"
#include "framework/MessageBox.h"
#include "study/MainDoc.h"
#include "study/StudyCombos.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const MessageBoxHandler previous = SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
    (void)previous;
    CStudyCombos combos;
    CMainDoc doc(&combos);
    CMemFile file(std::vector<unsigned char>(data, data + size), "fuzz.svs");
    if (!doc.OpenFromFile(file))
        return 0;
    CMemFile copy;
    CArchive ar(&copy, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return 0;
}
