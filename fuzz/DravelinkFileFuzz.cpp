// Reads arbitrary bytes as a Dravelink file: as the container both kinds of
// file hold, which must refuse damage only through the framework's
// exceptions and, once read, write the same bytes each time; then as the
// single line a new study is imported from, which must end in a study or a
// refusal and never a crash.
#include "framework/Exception.h"
#include "framework/MemFile.h"
#include "framework/MessageBox.h"
#include "study/CableMaster.h"
#include "study/DravelinkImport.h"
#include "study/ErrorReport.h"
#include "study/MainDoc.h"
#include "study/StudyCombos.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::vector<unsigned char> Stored(CCableMaster& container)
{
    CMemFile file;
    container.Store(file);
    return file.GetBytes();
}

bool Read(std::vector<unsigned char> bytes, CCableMaster& container)
{
    CMemFile file(std::move(bytes), "fuzz.dat");
    try {
        container.Load(file);
        return true;
    } catch (const CException&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const MessageBoxHandler previousBox = SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
    static const ErrorReportHandler previousReport = SetErrorReportHandler([](const ErrorReport&) {});
    (void)previousBox;
    (void)previousReport;

    CCableMaster container;
    if (!Read(std::vector<unsigned char>(data, data + size), container))
        return 0;
    const std::vector<unsigned char> written = Stored(container);
    CCableMaster again;
    if (!Read(written, again) || Stored(again) != written)
        std::abort();

    // No library: every device not carried whole is looked for and not found.
    CStudyCombos combos;
    CMainDoc document(&combos);
    CDravelinkImport(document, "/nonexistent/selvane-library").ImportContainer(container);
    return 0;
}
