// A library loaded while the program runs, whose functions are found by
// their C names. Only the file named is loaded: no prefix or suffix is tried
// in its place and no search path is walked, so a plug-in comes from where
// the caller looked and from nowhere else.
#pragma once

#include <QtGlobal>
#include <string>

struct stat;

class CPluginLibrary {
public:
    CPluginLibrary();
    // Unloads what it loaded.
    ~CPluginLibrary();
    CPluginLibrary(const CPluginLibrary&) = delete;
    CPluginLibrary& operator=(const CPluginLibrary&) = delete;

    // Refuses a file that FindUnsafeOwnership finds fault with.
    bool Load(const std::string& fileName);
    void Unload();
    bool IsLoaded() const { return m_handle != nullptr; }
    // Why the last Load failed.
    std::string GetErrorString() const { return m_error; }

    // nullptr when the library has no such function or nothing is loaded.
    QFunctionPointer ResolveAddress(const char* name);
    template <class Function>
    Function Resolve(const char* name)
    {
        return reinterpret_cast<Function>(ResolveAddress(name));
    }

    // Loading runs the plug-in's code as this user, so the plug-in and every
    // folder above it must be owned by this user or by root and writable by
    // nobody else (a folder others may write to counts only with its sticky
    // bit, as the system's temporary folder has it, since others then cannot
    // replace what is in it). Empty when that holds, else the path at fault.
    static std::string FindUnsafeOwnership(const std::string& fileName);

private:
    // The path at fault in the file fd holds, as FindUnsafeOwnership answers.
    static std::string FindUnsafeOpened(int fd, const struct stat& info, const std::string& fileName);
    // Loads the file fd holds, which it then keeps or closes.
    void LoadOpened(int fd);

    void* m_handle = nullptr;
    int m_fd = -1;
    std::string m_error;
};
