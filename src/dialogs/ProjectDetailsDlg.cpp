/*
 * Edits the project texts through the public members. DoModal first has OnInitDialog copy them
 * into the controls, then runs the dialog; OnOK copies the controls back and closes it. Cancel
 * goes straight to reject, so the members then keep what they held. The two dates sit in labels
 * and are not read back.
 */
#include "dialogs/ProjectDetailsDlg.h"

#include "dialogs/DialogRunner.h"
#include "framework/StringUtil.h"
#include "views/QtText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <limits>

// The controls are created without a parent; they get one when the form layout, which is installed
// on the dialog, takes them in as rows. The dialog then deletes them. The date labels hold a
// sample text until OnInitDialog replaces it.
CProjectDetailsDlg::CProjectDetailsDlg(QWidget* parent)
    : QDialog(parent), m_editEngineer(new QLineEdit), m_editJobID(new QLineEdit), m_editModifiedBy(new QLineEdit),
      m_editNotes(new QPlainTextEdit), m_editProjectRef(new QLineEdit), m_editRevision(new QLineEdit),
      m_staticCreated(NewPlainLabel("99/99/9999 99:99:99")), m_staticLastSaved(NewPlainLabel("99/99/9999 99:99:99")),
      m_editTitle(new QLineEdit), m_checkPrintNotes(new QCheckBox("Print Notes on Report"))
{
    setWindowTitle("Project Details");
    // The texts have no length limit, so that a long one read from a study is
    // not cut short when the dialog is confirmed.
    for (QLineEdit* edit :
         {m_editEngineer, m_editJobID, m_editModifiedBy, m_editProjectRef, m_editRevision, m_editTitle})
        edit->setMaxLength(std::numeric_limits<int>::max());
    // Enter starts a new line of notes; Tab moves on, as in every other field.
    m_editNotes->setTabChangesFocus(true);
    auto* form = new QFormLayout(this);
    form->addRow("Title", m_editTitle);
    form->addRow("Project Reference", m_editProjectRef);
    form->addRow("Job ID", m_editJobID);
    form->addRow("Revision", m_editRevision);
    form->addRow("Engineer", m_editEngineer);
    form->addRow("Modified By", m_editModifiedBy);
    form->addRow("Created", m_staticCreated);
    form->addRow("Last Saved", m_staticLastSaved);
    form->addRow("Notes", m_editNotes);
    form->addRow(m_checkPrintNotes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    // OK goes through OnOK rather than directly to accept, because the texts must be copied into
    // the members before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CProjectDetailsDlg::OnInitDialog()
{
    m_editEngineer->setText(ToQString(m_strEngineer));
    m_editJobID->setText(ToQString(m_strJobID));
    m_editModifiedBy->setText(ToQString(m_strModifiedBy));
    // Counterpart of the conversion in OnOK: "a\r\nb" is shown from "a\nb" and gets its "\r\n"
    // back on OK. A stored lone "\n" also comes back as "\r\n".
    m_editNotes->setPlainText(ToQString(ReplaceAll(m_strNotes, "\r\n", "\n")));
    m_editProjectRef->setText(ToQString(m_strProjectRef));
    m_editRevision->setText(ToQString(m_strRevision));
    m_staticCreated->setText(ToQString(m_strCreated));
    m_staticLastSaved->setText(ToQString(m_strLastSaved));
    m_editTitle->setText(ToQString(m_strTitle));
    // Any non-zero value ticks the box; OK stores exactly 1 or 0.
    m_checkPrintNotes->setChecked(m_bPrintNotes != 0);
}

int CProjectDetailsDlg::DoModal()
{
    // Filling on each run means that text abandoned with Cancel does not reappear when the same
    // object is run again.
    OnInitDialog();
    return RunModalDialog(*this);
}

void CProjectDetailsDlg::OnOK()
{
    m_strEngineer = FromQString(m_editEngineer->text());
    m_strJobID = FromQString(m_editJobID->text());
    m_strModifiedBy = FromQString(m_editModifiedBy->text());
    // Notes keep the line breaks of the platform's multi-line edit, which
    // studies made elsewhere carry too.
    m_strNotes = ReplaceAll(FromQString(m_editNotes->toPlainText()), "\n", "\r\n");
    m_strProjectRef = FromQString(m_editProjectRef->text());
    m_strRevision = FromQString(m_editRevision->text());
    m_strTitle = FromQString(m_editTitle->text());
    m_bPrintNotes = m_checkPrintNotes->isChecked() ? 1 : 0;
    accept();
}
