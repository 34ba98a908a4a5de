#include "app/SelvaneApp.h"

#include "app/UrlEncode.h"
#include "framework/MessageBox.h"
#include "platform/Launcher.h"

namespace {

CSelvaneApp* g_application = nullptr;

const char* OpenFailureText(CLauncher::Result result)
{
    switch (result) {
    case CLauncher::Result::NotStarted:
    case CLauncher::Result::NoHandler: return "No Web Browser available";
    default: return "Could not Access website due to unknown error";
    }
}

} // namespace

CSelvaneApp::CSelvaneApp(const CSystemInfoSource& source) : m_platformInfo(source)
{
    g_application = this;
}

CSelvaneApp::~CSelvaneApp()
{
    if (g_application == this)
        g_application = nullptr;
}

CSelvaneApp* CSelvaneApp::Get()
{
    return g_application;
}

void CSelvaneApp::OpenWebPage(const std::string& address, bool withQuery) const
{
    const std::string page = withQuery ? address + "?product=" + UrlEncode(m_strProductName) +
                                             "&version=" + UrlEncode(m_strProductVersion)
                                       : address;
    const CLauncher::Result result = CLauncher::Open(page);
    if (result != CLauncher::Result::Opened)
        AfxMessageBox(OpenFailureText(result), MB_OK);
}
