#include "platform/PluginLibrary.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsSafeStatus(const struct stat& info, bool folder)
{
    const bool owner = info.st_uid == ::geteuid() || info.st_uid == 0;
    const bool othersWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return owner && (!othersWrite || (folder && (info.st_mode & S_ISVTX)));
}

bool IsSafelyOwned(const std::string& path, bool folder)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && IsSafeStatus(info, folder);
}

std::string FindUnsafeFolder(const std::filesystem::path& file)
{
    for (std::filesystem::path folder = file.parent_path();; folder = folder.parent_path()) {
        if (!IsSafelyOwned(folder.string(), true))
            return folder.string();
        if (folder == folder.root_path())
            return {};
    }
}

std::string FindUnsafePart(const std::filesystem::path& file)
{
    return IsSafelyOwned(file.string(), false) ? FindUnsafeFolder(file) : file.string();
}

// The name by which the kernel hands out the very file a descriptor holds.
std::string DescriptorPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

CPluginLibrary::CPluginLibrary() = default;

CPluginLibrary::~CPluginLibrary()
{
    Unload();
}

// The file is opened once and everything is asked of what was opened: a link
// turned or a file renamed between the check and the load cannot put another
// file in its place, and a pipe in its place is refused without waiting.
bool CPluginLibrary::Load(const std::string& fileName)
{
    Unload();
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        m_error = "No plug-in file " + fileName;
        return false;
    }
    if (std::string unsafe = FindUnsafeOpened(fd, info, fileName); !unsafe.empty()) {
        ::close(fd);
        m_error = "The plug-in " + fileName + " is not loaded: " + unsafe + " may be changed by other users";
        return false;
    }
    LoadOpened(fd);
    return IsLoaded();
}

std::string CPluginLibrary::FindUnsafeOpened(int fd, const struct stat& info, const std::string& fileName)
{
    if (std::string unsafe = FindUnsafeOwnership(fileName); !unsafe.empty())
        return unsafe;
    if (!IsSafeStatus(info, false))
        return fileName;
    std::error_code error;
    const std::filesystem::path opened = std::filesystem::read_symlink(DescriptorPath(fd), error);
    return error ? fileName : FindUnsafeFolder(opened);
}

// The descriptor stays open while the library is loaded: the loader knows a
// library by its name, and the number must not name another file meanwhile.
void CPluginLibrary::LoadOpened(int fd)
{
    m_handle = ::dlopen(DescriptorPath(fd).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* reason = ::dlerror();
        m_error = reason ? reason : "The plug-in cannot be loaded";
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_error.clear();
}

// A library that cannot be unloaded keeps answering to its descriptor's name,
// so that descriptor is then kept, never to name another file.
void CPluginLibrary::Unload()
{
    if (!m_handle)
        return;
    ::dlclose(m_handle);
    m_handle = nullptr;
    if (void* kept = ::dlopen(DescriptorPath(m_fd).c_str(), RTLD_NOW | RTLD_NOLOAD))
        ::dlclose(kept);
    else
        ::close(m_fd);
    m_fd = -1;
}

QFunctionPointer CPluginLibrary::ResolveAddress(const char* name)
{
    return m_handle ? reinterpret_cast<QFunctionPointer>(::dlsym(m_handle, name)) : nullptr;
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
