// The commands that reach the maker: About, Contact, and sending the active
// study by mail to anyone or to technical support. The application hands
// each command here first; OnCommand answers false for any other.
#pragma once

#include "support/SupportServices.h"

#include <string>

class CMainDoc;
class CSelvaneApp;
class CSettingsStore;
class QWidget;

class CSupportCommands {
public:
    static constexpr int kAbout = 57664;
    static constexpr int kContact = 32847;
    static constexpr int kSendMailRecipient = 32853;
    static constexpr int kSendMailSupport = 32854;

    CSupportCommands(const CSelvaneApp& app, const CSettingsStore& settings);

    // The dialogs open over owner; the mail commands send activeStudy and do
    // nothing without one.
    bool OnCommand(int id, QWidget* owner, CMainDoc* activeStudy) const;

    CSupportServices Services() const;
    // The report of the computer that goes to support with a study.
    static std::string DescribeSystem(const CSelvaneApp& app, const CSettingsStore& settings);

private:
    const CSelvaneApp& m_app;
    const CSettingsStore& m_settings;
};
