// Sends the active study as a mail attachment, to a recipient the user
// chooses in the mail program or to technical support with a ticket id and a
// report of the computer. The study is saved to a copy for the mail: its own
// file, path, modified flag and dates stay as they were.
#pragma once

#include "support/SupportServices.h"

#include <cstddef>
#include <string>

class CMainDoc;
class QWidget;

class CStudyMailer {
public:
    static constexpr const char* kDocumentTypeName = "Study";
    static constexpr const char* kStudyExtension = ".svs";
    static constexpr const char* kSystemInfoName = "SystemInfo.txt";
    // The longest file name the file system takes, in bytes.
    static constexpr size_t kMaxFileName = 255;

    CStudyMailer(CSupportServices services, QWidget* owner);

    // False when nothing was handed to the mail program (already told, or
    // the user cancelled).
    bool SendStudyByMail(CMainDoc& document, bool toSupport);

    // The name the study's file carries in the mail.
    static std::string AttachmentName(const std::string& title);

private:
    static bool IsPlainNameCharacter(char c);
    bool SaveCopy(CMainDoc& document, const std::string& path) const;
    std::string WriteSystemInfo() const;

    CSupportServices m_services;
    QWidget* m_owner;
};
