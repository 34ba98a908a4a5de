/*
 * Asks for a support ticket id and closes with acceptance only when the id has the right form.
 * DoModal shows the current m_strTicketId, and OnOK copies the edited text back and checks it.
 * Callers should read m_strTicketId only after an accepted result, since a refused entry is stored
 * there as well.
 */
#include "support/SupportTicketDlg.h"

#include "dialogs/ControlId.h"
#include "dialogs/DialogForm.h"
#include "dialogs/DialogRunner.h"
#include "framework/MessageBox.h"
#include "views/QtText.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kConsent =
    "Please enter the Ticket ID provided by ZELMAR Support. By sending us your data, you authorise ZELMAR to use "
    "this data to investigate your enquiry.";
constexpr const char* kDisclosure =
    "ZELMAR will only disclose this data to a third party when necessary to resolve this enquiry. Any third party "
    "will be bound by ZELMAR Policy at all times. This data will be destroyed 1 year after the enquiry is resolved. ";
constexpr const char* kValidOnly = "We regret that we cannot accept projects without a valid Ticket ID.";
constexpr const char* kInvalid = "The Ticket ID is not valid - Please try again";
constexpr long kLowestTicket = 60700;

void AddText(QFormLayout& form, const char* text)
{
    auto* label = NewPlainLabel(QString::fromLatin1(text));
    label->setWordWrap(true);
    form.addRow(label);
}

} // namespace

CSupportTicketDlg::CSupportTicketDlg(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Send Files to Support - Enter Ticket ID"));
    auto* form = new QFormLayout(this);
    AddText(*form, kConsent);
    AddText(*form, kDisclosure);
    m_editTicketId = CControlId::Set(new QLineEdit, kTicketEditId);
    form->addRow(m_editTicketId);
    AddText(*form, kValidOnly);
    // OK goes through OnOK rather than straight to accept, which is what lets a bad id keep the
    // dialog open.
    CDialogForm::AddOkCancel(*this, *form, [this] { OnOK(); });
}

int CSupportTicketDlg::DoModal()
{
    m_editTicketId->setText(ToQString(m_strTicketId));
    return RunModalDialog(*this);
}

void CSupportTicketDlg::OnOK()
{
    m_strTicketId = FromQString(m_editTicketId->text());
    if (IsValidTicketId(m_strTicketId)) {
        accept();
        return;
    }
    AfxMessageBox(kInvalid, MB_OK);
    // The dialog stays open with the refused text selected, so typing replaces it.
    m_editTicketId->setFocus();
    m_editTicketId->selectAll();
}

bool CSupportTicketDlg::IsValidTicketId(const std::string& ticketId)
{
    // Seven or eight characters in all leave five or six digits after "1-".
    if ((ticketId.size() != 7 && ticketId.size() != 8) || !ticketId.starts_with("1-"))
        return false;
    const std::string digits = ticketId.substr(2);
    // Checked before the conversion, because std::stol would accept a sign or leading spaces and
    // throws when it finds no number.
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Six digits at most always fit a long. "1-60700" is the lowest id accepted and "1-60699" is
    // refused; leading zeros do not matter, so "1-060700" passes too.
    return std::stol(digits) >= kLowestTicket;
}
