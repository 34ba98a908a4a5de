#include "dialogs/LibraryListing.h"

#include "framework/StringUtil.h"
#include "framework/TextEncoding.h"
#include "views/QtText.h"

#include <QStringDecoder>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Names on disk are UTF-8, the program's text is single-byte: a name the code
// page can spell is taken in it, so that it shows and is stored as written;
// any other keeps its bytes, which still name the entry.
std::string ProgramText(const std::string& onDisk)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(QByteArrayView(onDisk.data(), static_cast<qsizetype>(onDisk.size())));
    if (utf8.hasError())
        return onDisk;
    std::string text = FromQString(decoded);
    return Windows1252ToUtf8(text) == onDisk ? text : onDisk;
}

template <class Take>
std::vector<std::string> List(const std::string& folder, Take take)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name;
        if (take(*it, name))
            names.push_back(std::move(name));
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    return names;
}

} // namespace

std::vector<std::string> CLibraryListing::Folders(const std::string& folder)
{
    return List(folder, [](const fs::directory_entry& entry, std::string& name) {
        std::error_code error;
        name = ProgramText(entry.path().filename().string());
        return entry.is_directory(error);
    });
}

std::vector<std::string> CLibraryListing::FilesOfType(const std::string& folder, const std::string& extension)
{
    return List(folder, [&extension](const fs::directory_entry& entry, std::string& name) {
        std::error_code error;
        name = ProgramText(entry.path().stem().string());
        return entry.is_regular_file(error) && EqualsNoCase(entry.path().extension().string(), extension);
    });
}
