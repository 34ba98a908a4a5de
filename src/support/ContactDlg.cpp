/*
 * Shows a dialog with two picture buttons, one opening the support page and one starting a mail
 * that names a ticket. The constructor builds the controls and then calls OnInitDialog, which
 * fills in texts, pictures and the addresses read from the settings. The button handlers use those
 * stored addresses, so a change in the settings shows only in a new dialog.
 */
#include "support/ContactDlg.h"

#include "dialogs/ControlId.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/TransparentBitmapButton.h"
#include "framework/TextFormat.h"
#include "support/MailCall.h"
#include "support/SupportAddresses.h"
#include "support/SupportTicketDlg.h"
#include "views/QtText.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

namespace {

// 28 by 24 dialog units of the dialog font at 96 dpi.
constexpr QSize kButtonSize(42, 39);
constexpr QSize kPictureSize(32, 32);

QImage LoadButtonPicture(const QString& caption)
{
    QImage picture(kPictureSize, QImage::Format_RGB32);
    // A new QImage holds undefined pixels and this format has no transparency, so the grey is what
    // shows wherever the drawing leaves a gap.
    picture.fill(QColor(192, 192, 192));
    QSvgRenderer renderer(QStringLiteral(":/support/%1U.svg").arg(caption));
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

// Places the button and its hint side by side in one grid row; the layout gives both to the dialog
// as their parent.
CTransparentBitmapButton* AddPictureButton(QGridLayout& grid, int row, int id, QLabel* hint)
{
    auto* button = CControlId::Set(new CTransparentBitmapButton, id);
    button->setFixedSize(kButtonSize);
    grid.addWidget(button, row, 0);
    grid.addWidget(hint, row, 1);
    return button;
}

QLabel* AddStatic(int id)
{
    auto* label = CControlId::Set(NewPlainLabel(), id);
    label->setWordWrap(true);
    return label;
}

} // namespace

CContactDlg::CContactDlg(CSupportServices services, QWidget* owner) : QDialog(owner), m_services(std::move(services))
{
    setWindowTitle(QStringLiteral("Contact ZELMAR"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(AddStatic(kIntroductionId), 0, 0, 1, 2);
    m_btnWeb = AddPictureButton(*grid, 1, kWebButtonId, AddStatic(kWebHintId));
    m_btnMail = AddPictureButton(*grid, 2, kMailButtonId, AddStatic(kMailHintId));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    CControlId::Set(buttons->button(QDialogButtonBox::Ok), kOkId);
    grid->addWidget(buttons, 3, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_btnWeb, &QPushButton::clicked, this, [this] { OnWebSupport(); });
    connect(m_btnMail, &QPushButton::clicked, this, [this] { OnMail(); });
    // Must come last: it looks the labels up by id below this dialog and uses both button
    // pointers, which exist only once the grid is filled.
    OnInitDialog();
}

int CContactDlg::DoModal()
{
    return RunModalDialog(*this);
}

void CContactDlg::OnInitDialog()
{
    CControlId::Find<QLabel>(*this, kIntroductionId)
        ->setText("You can contact ZELMAR's Technical Support team by using one of the following methods:");
    CControlId::Find<QLabel>(*this, kMailHintId)->setText("Click on this button to E-mail\nZELMAR Technical Support");
    CControlId::Find<QLabel>(*this, kWebHintId)
        ->setText("Click on this button to visit ZELMAR's support page on the internet");
    const CSupportAddresses addresses = CSupportAddresses::Read(m_services.settings);
    m_strSupportMail = addresses.mail;
    m_strSupportPage = addresses.page;
    m_btnWeb->SetBitmap(LoadButtonPicture(QStringLiteral("WWWSUPPORT")));
    m_btnMail->SetBitmap(LoadButtonPicture(QStringLiteral("MAIL")));
}

void CContactDlg::OnWebSupport()
{
    // An application that supplies no way to open pages leaves the function empty, and calling an
    // empty std::function would throw.
    if (m_services.openWebPage)
        m_services.openWebPage(m_strSupportPage, true);
}

void CContactDlg::OnMail()
{
    CSupportTicketDlg ticket(this);
    // The ticket dialog accepts only an id that passed its check, so the subject below can use it
    // as it is, for example "RE: Ticket 1-60700".
    if (ticket.DoModal() != QDialog::Accepted)
        return;
    CMailer::Message message;
    message.subject = Format("RE: Ticket %s", ticket.m_strTicketId.c_str());
    message.recipients = {m_strSupportMail.substr(0, kAddressLimit)};
    // The result is not needed here, because Send has already told the user of a failure.
    CMailCall::Send(message, this);
}
