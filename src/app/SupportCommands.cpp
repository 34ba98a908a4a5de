#include "app/SupportCommands.h"

#include "app/AboutDlg.h"
#include "app/SelvaneApp.h"
#include "study/CommandIds.h"
#include "support/ContactDlg.h"
#include "support/StudyMailer.h"

#include <sstream>

namespace {

// "Label: value" lines from a column of labels and a column of values.
std::string LabelledLines(const std::string& labels, const std::string& values)
{
    std::istringstream labelLines(labels);
    std::istringstream valueLines(values);
    std::string text;
    for (std::string label, value; std::getline(labelLines, label) && std::getline(valueLines, value);)
        text += label + " " + value + "\n";
    return text;
}

} // namespace

CSupportCommands::CSupportCommands(const CSelvaneApp& app, const CSettingsStore& settings)
    : m_app(app), m_settings(settings)
{
}

bool CSupportCommands::OnCommand(int id, QWidget* owner) const
{
    switch (id) {
    case cmd::kAppAbout: {
        CAboutDlg about(m_app, m_settings, owner);
        about.DoModal();
        return true;
    }
    case cmd::kContact: {
        CContactDlg contact(Services(), owner);
        contact.DoModal();
        return true;
    }
    default:
        return false;
    }
}

void CSupportCommands::SendStudyByMail(CMainDoc& study, bool toSupport, QWidget* owner) const
{
    CStudyMailer(Services(), owner).SendStudyByMail(study, toSupport);
}

CSupportServices CSupportCommands::Services() const
{
    CSupportServices services;
    services.productName = m_app.m_strProductName;
    services.settings = &m_settings;
    const CSelvaneApp& app = m_app;
    services.openWebPage = [&app](const std::string& address, bool withQuery) { app.OpenWebPage(address, withQuery); };
    const CSettingsStore& settings = m_settings;
    services.describeSystem = [&app, &settings] { return DescribeSystem(app, settings); };
    return services;
}

std::string CSupportCommands::DescribeSystem(const CSelvaneApp& app, const CSettingsStore& settings)
{
    const CPlatformInfo& info = app.m_platformInfo;
    return CAboutDlg::VersionText(app, CAboutDlg::ReadLastUpdate(settings)) + "\n\n" +
           LabelledLines(CAboutDlg::kMemoryLabels, CAboutDlg::MemoryText(info)) + "\n" + CAboutDlg::SystemText(info) +
           "\nProcessor: " + info.m_strProcessorName + "\n";
}
