// A library loaded while the program runs, whose functions are found by
// their C names. Only the file named is loaded: no prefix or suffix is tried
// in its place and no search path is walked, so a plug-in comes from where
// the caller looked and from nowhere else.
#pragma once

#include <QLibrary>
#include <string>

class CPluginLibrary {
public:
    CPluginLibrary();
    // Unloads what it loaded.
    ~CPluginLibrary();
    CPluginLibrary(const CPluginLibrary&) = delete;
    CPluginLibrary& operator=(const CPluginLibrary&) = delete;

    bool Load(const std::string& fileName);
    void Unload();
    bool IsLoaded() const { return m_library.isLoaded(); }
    // Why the last Load failed.
    std::string GetErrorString() const { return m_error; }

    // nullptr when the library has no such function or nothing is loaded.
    QFunctionPointer ResolveAddress(const char* name);
    template <class Function>
    Function Resolve(const char* name)
    {
        return reinterpret_cast<Function>(ResolveAddress(name));
    }

private:
    QLibrary m_library;
    std::string m_error;
};
