// Answers the ticket dialog as a user would: types the id and presses OK
// (or Cancel when the id is null) while the test's runner is installed.
#pragma once

#include "dialogs/ControlId.h"
#include "dialogs/DialogRunner.h"
#include "support/SupportTicketDlg.h"

#include <QDialog>
#include <QLineEdit>

class TicketRunner {
public:
    explicit TicketRunner(const char* ticketId)
        : m_previous(SetDialogRunner([ticketId, this](QDialog& dialog) {
              ++m_runs;
              auto* ticket = dynamic_cast<CSupportTicketDlg*>(&dialog);
              if (!ticket || !ticketId)
                  return int(QDialog::Rejected);
              CControlId::Find<QLineEdit>(dialog, CSupportTicketDlg::kTicketEditId)->setText(ticketId);
              ticket->OnOK();
              return dialog.result();
          }))
    {
    }
    ~TicketRunner() { SetDialogRunner(m_previous); }
    TicketRunner(const TicketRunner&) = delete;
    TicketRunner& operator=(const TicketRunner&) = delete;

    int Runs() const { return m_runs; }

private:
    int m_runs = 0;
    DialogRunner m_previous;
};
