#include "support/StudyMailer.h"

#include "framework/MessageBox.h"
#include "framework/TextFormat.h"
#include "study/MainDoc.h"
#include "support/MailAttachmentFolders.h"
#include "support/MailCall.h"
#include "support/SupportAddresses.h"
#include "support/SupportTicketDlg.h"

#include <QDialog>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Removes the folders unless the mail program took the message and may
// still read them.
class AttachmentFolders {
public:
    ~AttachmentFolders()
    {
        if (!m_handed)
            for (const std::string& folder : m_folders)
                CMailAttachmentFolders::Remove(folder);
    }
    std::string Create(const std::string& prefix)
    {
        std::string folder = CMailAttachmentFolders::Create(prefix);
        if (!folder.empty())
            m_folders.push_back(folder);
        return folder;
    }
    void KeepForMailProgram() { m_handed = true; }

private:
    std::vector<std::string> m_folders;
    bool m_handed = false;
};

} // namespace

CStudyMailer::CStudyMailer(CSupportServices services, QWidget* owner) : m_services(std::move(services)), m_owner(owner)
{
}

// Some mail programs paste the attachment's path into a command line, so its
// name keeps only characters that no shell or mail program reads as syntax,
// and no more of them than a file name may hold.
std::string CStudyMailer::AttachmentName(const std::string& title)
{
    std::string name = title;
    std::replace_if(name.begin(), name.end(), [](char c) { return !IsPlainNameCharacter(c); }, '_');
    if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; }))
        name = kDocumentTypeName;
    name.resize(std::min(name.size(), kMaxFileName));
    if (name.find('.') != std::string::npos)
        return name;
    const std::string extension = kStudyExtension;
    name.resize(std::min(name.size(), kMaxFileName - extension.size()));
    return name + extension;
}

bool CStudyMailer::IsPlainNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' ||
           c == '_' || c == '-';
}

bool CStudyMailer::SendStudyByMail(CMainDoc& document, bool toSupport)
{
    std::string ticketId;
    if (toSupport) {
        CSupportTicketDlg ticket(m_owner);
        if (ticket.DoModal() != QDialog::Accepted)
            return false;
        ticketId = ticket.m_strTicketId;
    }
    AttachmentFolders folders;
    const std::string studyFolder = folders.Create(m_services.productName);
    const std::string name = AttachmentName(document.GetTitle());
    const std::string studyPath = studyFolder + "/" + name;
    if (studyFolder.empty() || !SaveCopy(document, studyPath)) {
        AfxMessageBox(Format("%s could not be saved for Send Mail", kDocumentTypeName), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const char* product = m_services.productName.c_str();
    const char* title = document.GetTitle().c_str();
    CMailer::Message message;
    message.subject = Format("%s %s: %s", product, kDocumentTypeName, title);
    message.attachments = {studyPath};
    if (toSupport) {
        message.body = Format("%s %s\n\n   %s\n\nis attached to this message.\n\nTicket ID is %s\n\n", product,
                              kDocumentTypeName, title, ticketId.c_str());
        const std::string infoFolder = folders.Create(m_services.productName);
        if (!infoFolder.empty() && std::ofstream(infoFolder + "/" + kSystemInfoName) << WriteSystemInfo())
            message.attachments.push_back(infoFolder + "/" + kSystemInfoName);
        message.recipients = {CSupportAddresses::Read(m_services.settings).mail};
    } else {
        message.body = Format("%s %s\n\n   %s\n\nis attached to this message.\n\n", product, kDocumentTypeName, title);
    }
    message.body.append(message.attachments.size(), ' ');
    if (!CMailCall::Send(message, m_owner))
        return false;
    folders.KeepForMailProgram();
    return true;
}

// The copy is written as a save writes the study, but leaves the study's
// modified flag and dates as they were, since the study itself is not saved.
// Its failure is told once, by the caller, without the hidden folder's path.
bool CStudyMailer::SaveCopy(CMainDoc& document, const std::string& path) const
{
    const COleDateTime created = document.m_dtCreated;
    const COleDateTime saved = document.m_dtSaved;
    bool written = true;
    try {
        // The safe save's temporary would not fit beside a name as long as
        // a file name may be, so the copy is written short and renamed.
        const std::string shortPath = path.substr(0, path.rfind('/') + 1) + kDocumentTypeName;
        document.WriteToFile(shortPath);
        std::filesystem::rename(shortPath, path);
    } catch (const std::exception&) {
        written = false;
    }
    document.m_dtCreated = created;
    document.m_dtSaved = saved;
    return written;
}

std::string CStudyMailer::WriteSystemInfo() const
{
    return m_services.describeSystem ? m_services.describeSystem() : std::string();
}
