/*
 * Builds the update dialog in code and moves its two values between the settings and the controls.
 * DoModal loads the settings into the members and shows them before the dialog runs. OK and Check
 * Now both read the controls back, save and then close, while Cancel closes without saving. Clicks
 * alone do not touch the members, so these are current only after a load or a save. The position
 * of a radio button in the array is the frequency number that is stored.
 */
#include "update/CheckForUpdatesDlg.h"

#include "dialogs/DialogRunner.h"
#include "update/UpdateNotificationSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kSection = "UpdateNotification";
constexpr const char* kFrequencyTexts[] = {"At program start", "Once a day", "Once a week", "Once a month",
                                           "Manually"};

// Uses the decimal id as the Qt object name, so 4108 becomes "4108", and returns the same pointer
// so that the call fits inside an initializer.
template <class T>
T* WithId(T* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

} // namespace

CCheckForUpdatesDlg::CCheckForUpdatesDlg(QWidget* parent)
    : QDialog(parent), m_checkCriticalOnly(WithId(new QCheckBox("Only show critical updates"), IDC_CRITICAL_ONLY)),
      m_buttonCheckNow(WithId(new QPushButton("Check Now"), IDC_CHECK_NOW))
{
    setWindowTitle("Check for Updates");
    auto* layout = new QVBoxLayout(this);
    auto* group = new QButtonGroup(this);
    for (size_t i = 0; i < m_radioFrequency.size(); ++i) {
        // The ids run on from IDC_AT_START, giving 4112 to 4116. The check box has 4117, so a
        // sixth button would share its name.
        m_radioFrequency[i] = WithId(new QRadioButton(kFrequencyTexts[i]), IDC_AT_START + static_cast<int>(i));
        group->addButton(m_radioFrequency[i]);
        layout->addWidget(m_radioFrequency[i]);
    }
    layout->addWidget(m_checkCriticalOnly);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");
    // A button with ActionRole triggers neither accepted nor rejected, which is why it has its own
    // clicked connection below.
    buttons->addButton(m_buttonCheckNow, QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttonCheckNow, &QPushButton::clicked, this, [this] { OnCheckNow(); });
}

int CCheckForUpdatesDlg::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

void CCheckForUpdatesDlg::OnInitDialog()
{
    const CUpdateNotificationSettings settings;
    uint32_t frequency = 0;
    const bool frequencyByPolicy = settings.GetUpdateSetting(kSection, "Frequency", frequency, 0) ==
                                   CUpdateNotificationSettings::kFromPolicy;
    // The stored number can be anything: 0 to 4 pick a button, while 7, for example, becomes -1
    // and leaves all five clear.
    m_nFrequency = frequency < m_radioFrequency.size() ? static_cast<int>(frequency) : -1;
    for (QRadioButton* radio : m_radioFrequency)
        radio->setEnabled(!frequencyByPolicy);
    uint32_t criticalOnly = 0;
    const bool criticalByPolicy = settings.GetUpdateSetting(kSection, "CriticalOnly", criticalOnly, 0) ==
                                  CUpdateNotificationSettings::kFromPolicy;
    m_bCriticalOnly = criticalOnly != 0 ? 1 : 0;
    m_checkCriticalOnly->setEnabled(!criticalByPolicy);
    ShowValues();
}

void CCheckForUpdatesDlg::ShowValues()
{
    // A group of radio buttons cannot be cleared one by one.
    m_radioFrequency[0]->group()->setExclusive(false);
    // With m_nFrequency at -1 no index matches and every button is cleared, which an exclusive
    // group would not allow.
    for (size_t i = 0; i < m_radioFrequency.size(); ++i)
        m_radioFrequency[i]->setChecked(static_cast<int>(i) == m_nFrequency);
    m_radioFrequency[0]->group()->setExclusive(true);
    m_checkCriticalOnly->setChecked(m_bCriticalOnly != 0);
}

void CCheckForUpdatesDlg::TakeValues()
{
    m_nFrequency = -1;
    for (size_t i = 0; i < m_radioFrequency.size(); ++i)
        if (m_radioFrequency[i]->isChecked())
            m_nFrequency = static_cast<int>(i);
    m_bCriticalOnly = m_checkCriticalOnly->isChecked() ? 1 : 0;
}

void CCheckForUpdatesDlg::SaveSettings()
{
    TakeValues();
    CUpdateNotificationSettings settings;
    settings.SetUpdateSetting(kSection, "CriticalOnly", m_bCriticalOnly != 0 ? 1 : 0);
    // With no button chosen the stored frequency is left as it was, so -1 never reaches the
    // unsigned setting.
    if (m_nFrequency >= 0 && m_nFrequency < static_cast<int>(m_radioFrequency.size()))
        settings.SetUpdateSetting(kSection, "Frequency", static_cast<uint32_t>(m_nFrequency));
}

void CCheckForUpdatesDlg::OnOK()
{
    SaveSettings();
    accept();
}

void CCheckForUpdatesDlg::OnCheckNow()
{
    SaveSettings();
    // Closes with 3, which differs from QDialog's Accepted (1) and Rejected (0). Saving comes
    // first, so a check that follows already finds the new choice in the settings.
    done(kCheckNow);
}
