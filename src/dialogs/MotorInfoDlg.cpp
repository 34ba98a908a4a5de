/*
 * Runs the motor dialog as a loop over forms that share one set of widgets and members. Each pass
 * fills the widgets from the members; UpdateData carries the typed values back before a form is
 * left for another one, and the dialog's result code tells DoModal which form comes next. The
 * rated current is never typed: it is recomputed from rating, power factor, efficiency, phases and
 * voltage whenever the fields are shown or read. The caller sets the members, including the
 * voltage, before DoModal.
 */
#include "dialogs/MotorInfoDlg.h"

#include "dialogs/ControlId.h"
#include "dialogs/DialogForm.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/FocusLeaveWatcher.h"
#include "dialogs/ItemFields.h"
#include "dialogs/NumberField.h"
#include "dialogs/TextField.h"
#include "framework/MessageBox.h"
#include "framework/TextFormat.h"
#include "study/MotorInstance.h"
#include "views/QtText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <map>

namespace {

constexpr double kWattsPerKilowatt = 1000.0;
constexpr double kKilowattsPerWatt = 0.001;
// The smallest values the fields show: a motor has some rating, power factor
// and efficiency; a power factor or an efficiency is at most 1.
constexpr double kLowestRating = 0.01; // kW
constexpr double kLowestRatio = 0.001;
constexpr double kHighestRatio = 1.0;

// The profile fields of each long form.
const std::map<int, std::vector<int>>& FormFields()
{
    static const std::vector<int> lastThree = {1274, 1275, 1276};
    static const std::vector<int> stage1 = {1218, 1215, 1273};
    static const std::vector<int> stage2 = {1224, 1212, 1284};
    static const std::vector<int> stages34 = {1213, 1209, 1285, 1287, 1207, 1286};
    auto join = [](std::initializer_list<std::vector<int>> parts) {
        std::vector<int> ids;
        for (const std::vector<int>& part : parts)
            ids.insert(ids.end(), part.begin(), part.end());
        return ids;
    };
    // IsOnForm looks forms up with at(), which throws for an unknown key, so every value m_nForm
    // can take needs an entry here, even an empty one like the short form's. An id listed here
    // shows its row and also makes UpdateData read it.
    static const std::map<int, std::vector<int>> fields = {
        {CMotorInfoDlg::kShortForm, {}},
        {CMotorInfoDlg::kDirectOnLineForm, join({{CMotorInfoDlg::kSubtransientTimeId}, stage1, lastThree})},
        {CMotorInfoDlg::kStarDeltaForm, join({{CMotorInfoDlg::kSubtransientTimeId}, stage1, stage2, lastThree})},
        {CMotorInfoDlg::kAssistedStartForm,
         join({{CMotorInfoDlg::kSubtransientTimeId}, stage1, stage2, stages34, lastThree})},
        {CMotorInfoDlg::kSoftStartForm, join({{1215, 1273}, lastThree})},
    };
    return fields;
}

const char* FormTitle(int form)
{
    switch (form) {
    case CMotorInfoDlg::kDirectOnLineForm:
        return "Motor Information - DOL";
    case CMotorInfoDlg::kStarDeltaForm:
        return "Motor Information - Star-Delta";
    case CMotorInfoDlg::kAssistedStartForm:
        return "Motor Information - Assisted Start";
    case CMotorInfoDlg::kSoftStartForm:
        return "Motor Information - Soft Start";
    default:
        return "Motor Information";
    }
}

// A method without a long form, including the -1 SelectedMethod gives for no selection, leads back
// to the short form.
int LongFormOf(int method)
{
    switch (method) {
    case CMotorInstance::kDirectOnLine:
        return CMotorInfoDlg::kDirectOnLineForm;
    case CMotorInstance::kStarDelta:
        return CMotorInfoDlg::kStarDeltaForm;
    case CMotorInstance::kAssistedStart:
        return CMotorInfoDlg::kAssistedStartForm;
    case CMotorInstance::kSoftStart:
        return CMotorInfoDlg::kSoftStartForm;
    default:
        return CMotorInfoDlg::kShortForm;
    }
}

QString Fixed(const char* format, double value)
{
    return QString::fromStdString(Format(format, value));
}

// Checks one of the pair and clears the other; neither may be checked.
void CheckPhase(QRadioButton* three, QRadioButton* single, int32_t phases)
{
    // Any count other than 3 or 1 clears both buttons. setChecked does not emit clicked, so this
    // cannot call OnPhases again.
    three->setChecked(phases == 3);
    single->setChecked(phases == 1);
}

QRadioButton* MakeRadio(const char* text, int id)
{
    auto* radio = CControlId::Set(new QRadioButton(text), id);
    // Qt will not let the checked button of an auto-exclusive group be cleared by itself, which
    // would rule out the state with neither phase chosen. CheckPhase keeps the pair exclusive
    // instead.
    radio->setAutoExclusive(false);
    return radio;
}

} // namespace

CMotorInfoDlg::CMotorInfoDlg(QWidget* parent)
    : QDialog(parent), m_btnThreePhase(MakeRadio("Three Phase", kThreePhaseId)),
      m_btnSinglePhase(MakeRadio("Single Phase", kSinglePhaseId)),
      m_comboStartingMethod(CControlId::Set(new QComboBox, kStartingMethodId)),
      m_btnOptionsMore(CControlId::Set(new QPushButton("Options >>"), kOptionsMoreId)),
      m_btnOptionsLess(CControlId::Set(new QPushButton("Options <<"), kOptionsLessId)), m_form(new QFormLayout(this))
{
    // Only a starting value: m_screenSize is read again each time the method list is filled, so a
    // caller may replace it before DoModal.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_screenSize = screen->size();
    m_editReference = CDialogForm::AddEdit(*m_form, "Motor reference", kReferenceId);
    m_editRating = CDialogForm::AddEdit(*m_form, "Rating (kW)", kRatingId);
    m_editPowerFactor = CDialogForm::AddEdit(*m_form, "pf", kPowerFactorId);
    m_editEfficiency = CDialogForm::AddEdit(*m_form, "Eff", kEfficiencyId);
    m_editRatedCurrent = CDialogForm::AddEdit(*m_form, "In (A)", kRatedCurrentId);
    CDialogForm::MakeReadOnly(*m_editRatedCurrent);
    auto* phases = new QHBoxLayout;
    phases->addWidget(m_btnThreePhase);
    phases->addWidget(m_btnSinglePhase);
    m_form->addRow(phases);
    m_form->addRow("Starting Method", m_comboStartingMethod);
    BuildProfile(*m_form);
    auto* options = new QHBoxLayout;
    options->addWidget(m_btnOptionsMore);
    options->addWidget(m_btnOptionsLess);
    m_form->addRow(options);
    m_btnCancel = CDialogForm::AddOkCancel(*this, *m_form, [this] { OnOK(); });

    connect(m_btnOptionsMore, &QPushButton::clicked, this, [this] { OnOptionsMore(); });
    connect(m_btnOptionsLess, &QPushButton::clicked, this, [this] { OnOptionsLess(); });
    connect(m_btnThreePhase, &QRadioButton::clicked, this, [this] { OnPhases(3); });
    connect(m_btnSinglePhase, &QRadioButton::clicked, this, [this] { OnPhases(1); });
    // activated fires only on a choice by the user, so refilling the list or selecting a row in
    // code does not reach the handler.
    connect(m_comboStartingMethod, &QComboBox::activated, this, [this] { OnSelchangeStartingMethod(); });
    // The callback reads the whole form and shows it again, which brings In (A) into line with a
    // changed rating, power factor or efficiency. The reference field is not watched.
    auto* watcher = new CFocusLeaveWatcher(*this, m_btnCancel, [this](QWidget*) { ReadAndShow(); });
    for (QLineEdit* edit : {m_editRating, m_editPowerFactor, m_editEfficiency})
        watcher->Watch(edit);
    for (const ProfileField& field : m_profile)
        watcher->Watch(field.edit);
}

void CMotorInfoDlg::BuildProfile(QFormLayout& form)
{
    // The table drives showing, hiding and reading of the profile fields; its order is also the
    // order of the rows and of the checks. shownPerStored converts units: a stored 0.02 s times
    // 1000 shows as 20.00 ms. The edit pointers stay null until the loop below creates the fields.
    m_profile = {
        {kSubtransientTimeId, "Subtransient time td\" (ms)", &CMotorInfoDlg::m_dSubtransientTime, 1000.0, nullptr},
        {1218, "Stage 1 Id\" (x In)", &CMotorInfoDlg::m_dStage1SubMultiplier, 1.0, nullptr},
        {1215, "Stage 1 td' (s)", &CMotorInfoDlg::m_dStage1TransTime, 1.0, nullptr},
        {1273, "Stage 1 Id' (x In)", &CMotorInfoDlg::m_dStage1TransMultiplier, 1.0, nullptr},
        {1224, "Stage 2 Id\" (x In)", &CMotorInfoDlg::m_dStage2SubMultiplier, 1.0, nullptr},
        {1212, "Stage 2 td' (s)", &CMotorInfoDlg::m_dStage2TransTime, 1.0, nullptr},
        {1284, "Stage 2 Id' (x In)", &CMotorInfoDlg::m_dStage2TransMultiplier, 1.0, nullptr},
        {1213, "Stage 3 Id\" (x In)", &CMotorInfoDlg::m_dStage3SubMultiplier, 1.0, nullptr},
        {1209, "Stage 3 td' (s)", &CMotorInfoDlg::m_dStage3TransTime, 1.0, nullptr},
        {1285, "Stage 3 Id' (x In)", &CMotorInfoDlg::m_dStage3TransMultiplier, 1.0, nullptr},
        {1287, "Stage 4 Id\" (x In)", &CMotorInfoDlg::m_dStage4SubMultiplier, 1.0, nullptr},
        {1207, "Stage 4 td' (s)", &CMotorInfoDlg::m_dStage4TransTime, 1.0, nullptr},
        {1286, "Stage 4 Id' (x In)", &CMotorInfoDlg::m_dStage4TransMultiplier, 1.0, nullptr},
        {1274, "Synchronous time td (s)", &CMotorInfoDlg::m_dSynchronousTime, 1.0, nullptr},
        {1275, "Locked Rotor multiplier (x In)", &CMotorInfoDlg::m_dLockedRotorMultiplier, 1.0, nullptr},
        {1276, "Stall Limit time ts (s)", &CMotorInfoDlg::m_dStallTime, 1.0, nullptr},
    };
    for (ProfileField& field : m_profile)
        field.edit = CDialogForm::AddEdit(form, field.label, field.id);
}

int CMotorInfoDlg::DoModal()
{
    // The codes that switch forms are the ids of the controls that caused the switch, which differ
    // from QDialog's accepted and rejected codes. Any other code ends the loop and goes to the
    // caller. Values are written to the members while the dialog runs and are not restored on
    // Cancel, so the code tells the caller whether to take them.
    for (;;) {
        OnInitDialog();
        const int code = RunModalDialog(*this);
        if (code == kOptionsMoreId || code == kStartingMethodId)
            m_nForm = LongFormOf(SelectedMethod());
        else if (code == kOptionsLessId)
            m_nForm = kShortForm;
        else
            return code;
    }
}

void CMotorInfoDlg::OnInitDialog()
{
    setWindowTitle(FormTitle(m_nForm));
    for (const ProfileField& field : m_profile)
        m_form->setRowVisible(field.edit, IsOnForm(field.id));
    m_btnOptionsMore->setVisible(m_nForm == kShortForm);
    m_btnOptionsLess->setVisible(m_nForm != kShortForm);
    // The order matters: ShowFields can select the stored method only once the list is filled, and
    // the "Options >>" button depends on that selection.
    FillStartingMethods();
    ShowFields();
    m_btnOptionsMore->setEnabled(SelectedMethod() >= 0);
}

bool CMotorInfoDlg::IsOnForm(int id) const
{
    const std::vector<int>& ids = FormFields().at(m_nForm);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void CMotorInfoDlg::FillStartingMethods()
{
    QSignalBlocker quiet(m_comboStartingMethod);
    m_comboStartingMethod->clear();
    m_comboStartingMethod->addItem("DOL (Direct On Line)", CMotorInstance::kDirectOnLine);
    if (m_nPhases == 3)
        m_comboStartingMethod->addItem("Star - Delta", CMotorInstance::kStarDelta);
    // Both dimensions must reach the limit: 1024 x 768 offers the method, 1280 x 720 does not,
    // since 720 is below 768.
    if (m_screenSize.width() >= kAssistedStartScreen.width() && m_screenSize.height() >= kAssistedStartScreen.height())
        m_comboStartingMethod->addItem("Assisted Start", CMotorInstance::kAssistedStart);
    m_comboStartingMethod->addItem("Soft Start", CMotorInstance::kSoftStart);
}

int CMotorInfoDlg::SelectedMethod() const
{
    const int row = m_comboStartingMethod->currentIndex();
    return row < 0 ? -1 : m_comboStartingMethod->itemData(row).toInt();
}

double CMotorInfoDlg::RatedCurrent() const
{
    // A scratch motor does the calculation, so the formula stays in CMotorInstance and the
    // dialog's own m_dFullLoadCurrent is untouched until OK.
    CMotorInstance motor;
    motor.m_dRating = m_dRating;
    motor.m_dPowerFactor = m_dPowerFactor;
    motor.m_dEfficiency = m_dEfficiency;
    motor.m_nPhases = m_nPhases;
    motor.m_dFullLoadCurrent = 0.0;
    motor.CalcFullLoadCurrent(m_nVoltage);
    return motor.m_dFullLoadCurrent;
}

void CMotorInfoDlg::ShowFields()
{
    CTextField::Show(*m_editReference, m_strReference, CItemFields::kNameLimit);
    m_editRating->setText(Fixed("%.2f", m_dRating * kKilowattsPerWatt));
    m_editPowerFactor->setText(Fixed("%.3f", m_dPowerFactor));
    m_editEfficiency->setText(Fixed("%.3f", m_dEfficiency));
    m_editRatedCurrent->setText(Fixed("%.1f", RatedCurrent()));
    CheckPhase(m_btnThreePhase, m_btnSinglePhase, m_nPhases);
    {
        QSignalBlocker quiet(m_comboStartingMethod);
        // findData gives -1 for a method that is not in the list, such as Star - Delta on a single
        // phase motor. The box then shows no choice and SelectedMethod returns -1, while
        // m_nStartingMethod keeps its value.
        m_comboStartingMethod->setCurrentIndex(m_comboStartingMethod->findData(m_nStartingMethod));
    }
    for (const ProfileField& field : m_profile)
        field.edit->setText(Fixed("%.2f", this->*field.value * field.shownPerStored));
}

// Reads in a fixed order and stops at the first refusal, so the user gets one message at a time.
// Members read before that point keep their new values.
bool CMotorInfoDlg::UpdateData()
{
    if (!CTextField::Read(*m_editReference, CItemFields::kNameLimit, m_strReference) ||
        !CNumberField::ReadScaled(*m_editRating, kLowestRating, CNumberField::kNoMaximum, kWattsPerKilowatt, m_dRating))
        return false;
    if (!CNumberField::Read(*m_editPowerFactor, kLowestRatio, kHighestRatio, m_dPowerFactor) ||
        !CNumberField::Read(*m_editEfficiency, kLowestRatio, kHighestRatio, m_dEfficiency))
        return false;
    m_nPhases = m_btnThreePhase->isChecked() ? 3 : m_btnSinglePhase->isChecked() ? 1 : 0;
    // Needs the rating, power factor, efficiency and phases just read, so it has to follow them.
    if (!CNumberField::CheckResult(*m_editRating, RatedCurrent(), "In (A)"))
        return false;
    // With nothing selected the stored method is kept, so it can be selected again once the list
    // offers it.
    if (SelectedMethod() >= 0)
        m_nStartingMethod = SelectedMethod();
    // Fields of other forms are skipped: their members keep what was typed earlier, and a hidden
    // field cannot cause a refusal.
    for (const ProfileField& field : m_profile) {
        if (!IsOnForm(field.id))
            continue;
        // No stage of a start lasts or draws less than nothing.
        double shown = 0.0;
        if (!CNumberField::Read(*field.edit, 0.0, CNumberField::kNoMaximum, shown))
            return false;
        // Undoes the scaling of ShowFields: 20 ms typed is stored as 20 / 1000 = 0.02 s.
        this->*field.value = shown / field.shownPerStored;
    }
    return true;
}

void CMotorInfoDlg::ReadAndShow()
{
    // After a refusal the fields are not rewritten, so the rejected text stays for the user to
    // correct.
    if (UpdateData())
        ShowFields();
}

void CMotorInfoDlg::OnSelchangeStartingMethod()
{
    if (!UpdateData())
        return;
    // The short form has no profile fields, so a new method only affects the button. A long form
    // belongs to one method, so the dialog closes with the combo box's id and DoModal reopens it
    // on the matching form.
    if (m_nForm == kShortForm)
        m_btnOptionsMore->setEnabled(SelectedMethod() >= 0);
    else
        done(kStartingMethodId);
}

void CMotorInfoDlg::OnPhases(int phases)
{
    // Comes first because UpdateData reads the phases from the buttons, and because a click on the
    // button already checked would otherwise clear it.
    CheckPhase(m_btnThreePhase, m_btnSinglePhase, phases);
    if (!UpdateData())
        return;
    // Star - Delta is offered for three phases only, so the list is rebuilt before ShowFields
    // selects the stored method in it. Choosing Single Phase on the Star - Delta form leaves no
    // selection, and the call below then brings up the short form. Choosing Three Phase again
    // selects Star - Delta once more, as the stored method was kept.
    FillStartingMethods();
    ShowFields();
    OnSelchangeStartingMethod();
}

void CMotorInfoDlg::OnOptionsMore()
{
    // The values must be in the members before the form closes, since OnInitDialog rewrites every
    // field from them.
    if (UpdateData())
        done(kOptionsMoreId);
}

void CMotorInfoDlg::OnOptionsLess()
{
    if (UpdateData())
        done(kOptionsLessId);
}

void CMotorInfoDlg::OnOK()
{
    // UpdateData runs first because the reference check works on m_strReference, not on the
    // field's text. Each failed check returns with the dialog still open.
    if (!UpdateData() ||
        !CItemFields::CheckReference(*m_editReference, m_strReference, "Motor Reference cannot be blank",
                                     m_referenceInUse))
        return;
    if (m_nPhases != 3 && m_nPhases != 1) {
        AfxMessageBox("Phases must be specified", MB_ICONEXCLAMATION);
        m_btnThreePhase->setFocus();
        return;
    }
    // The list offers only the methods the motor's phases allow; with none
    // of them chosen the stored method may be one the motor cannot have.
    if (SelectedMethod() < 0) {
        AfxMessageBox("Starting Method must be specified", MB_ICONEXCLAMATION);
        m_comboStartingMethod->setFocus();
        return;
    }
    // Computed last, from values that have passed the checks, so it matches the motor the caller
    // takes over. Cancel leaves this member as it was.
    m_dFullLoadCurrent = RatedCurrent();
    accept();
}
