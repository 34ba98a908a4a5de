#include "platform/PluginLibrary.h"

#include <QFileInfo>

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
