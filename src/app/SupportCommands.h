// The commands that reach the maker: About and Contact from the
// application, and the study's sending of itself by mail to anyone or to
// technical support.
#pragma once

#include "support/SupportServices.h"

#include <string>

class CMainDoc;
class CSelvaneApp;
class CSettingsStore;
class QWidget;

class CSupportCommands {
public:
    CSupportCommands(const CSelvaneApp& app, const CSettingsStore& settings);

    // Opens the command's dialog over owner; false for any other command.
    bool OnCommand(int id, QWidget* owner) const;
    // The study's two mail commands.
    void SendStudyByMail(CMainDoc& study, bool toSupport, QWidget* owner) const;

    CSupportServices Services() const;
    // The report of the computer that goes to support with a study.
    static std::string DescribeSystem(const CSelvaneApp& app, const CSettingsStore& settings);

private:
    const CSelvaneApp& m_app;
    const CSettingsStore& m_settings;
};
