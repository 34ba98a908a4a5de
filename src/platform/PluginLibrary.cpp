#include "platform/PluginLibrary.h"

#include <QFileInfo>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsSafelyOwned(const std::string& path, bool folder)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    const bool owner = info.st_uid == ::geteuid() || info.st_uid == 0;
    const bool othersWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return owner && (!othersWrite || (folder && (info.st_mode & S_ISVTX)));
}

std::string FindUnsafePart(const std::filesystem::path& file)
{
    if (!IsSafelyOwned(file.string(), false))
        return file.string();
    for (std::filesystem::path folder = file.parent_path();; folder = folder.parent_path()) {
        if (!IsSafelyOwned(folder.string(), true))
            return folder.string();
        if (folder == folder.root_path())
            return {};
    }
}

} // namespace

CPluginLibrary::CPluginLibrary() = default;

CPluginLibrary::~CPluginLibrary()
{
    Unload();
}

bool CPluginLibrary::Load(const std::string& fileName)
{
    Unload();
    QFileInfo file(QString::fromStdString(fileName));
    if (!file.isFile()) {
        m_error = "No plug-in file " + fileName;
        return false;
    }
    if (std::string unsafe = FindUnsafeOwnership(fileName); !unsafe.empty()) {
        m_error = "The plug-in " + fileName + " is not loaded: " + unsafe + " may be changed by other users";
        return false;
    }
    // An absolute name is the first thing QLibrary tries, and it exists.
    m_library.setFileName(file.absoluteFilePath());
    if (!m_library.load()) {
        m_error = m_library.errorString().toStdString();
        return false;
    }
    m_error.clear();
    return true;
}

void CPluginLibrary::Unload()
{
    if (m_library.isLoaded())
        m_library.unload();
}

QFunctionPointer CPluginLibrary::ResolveAddress(const char* name)
{
    return m_library.isLoaded() ? m_library.resolve(name) : nullptr;
}

// Both the path as named and the file it leads to are checked: a link in a
// folder others may write to could be turned elsewhere after the check.
std::string CPluginLibrary::FindUnsafeOwnership(const std::string& fileName)
{
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(fileName, error);
    if (error)
        return fileName;
    for (const std::filesystem::path& path : {std::filesystem::absolute(fileName).lexically_normal(), real}) {
        if (std::string unsafe = FindUnsafePart(path); !unsafe.empty())
            return unsafe;
    }
    return {};
}
