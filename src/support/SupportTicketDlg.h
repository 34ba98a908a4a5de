// Asks for the ticket id that technical support gave the user before
// anything is sent to them; OK is taken only with an id of the right form.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

class CSupportTicketDlg : public QDialog {
public:
    static constexpr int kTemplateId = 393;
    static constexpr int kTicketEditId = 1293;
    static constexpr const char* kInitialTicketId = "[Enter Ticket ID Here]";

    explicit CSupportTicketDlg(QWidget* owner = nullptr);

    int DoModal();
    void OnOK();

    // "1-" and five or six digits whose number is above 60699.
    static bool IsValidTicketId(const std::string& ticketId);

    std::string m_strTicketId = kInitialTicketId;

private:
    QLineEdit* m_editTicketId;
};
