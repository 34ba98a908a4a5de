#include "dialogs/AddGenericBreakerDlg.h"

#include "dialogs/ControlId.h"
#include "dialogs/DialogForm.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/IntegerField.h"
#include "dialogs/ItemFields.h"
#include "dialogs/TextField.h"
#include "views/QtText.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

constexpr int kMaximum = 1000000;
constexpr int kLowestCapacity = 1000;

} // namespace

CAddGenericBreakerDlg::CAddGenericBreakerDlg(QWidget* parent)
    : QDialog(parent), m_checkIsolation(CControlId::Set(new QCheckBox("Suitable for Isolation"), kIsolationId))
{
    setWindowTitle("Add Generic Breaker to Relay");
    auto* form = new QFormLayout(this);

    auto* names = new QGridLayout;
    m_editManufacturer = AddField(*names, 0, 0, "Manufacturer", kManufacturerId);
    m_editDescription = AddField(*names, 0, 1, "Description", kDescriptionId);
    names->setColumnStretch(1, 2);
    form->addRow(names);

    auto* ratings = new QGridLayout;
    AddField(*ratings, 0, 0, "Rated Current", kRatedCurrentId);
    AddField(*ratings, 0, 1, "Rated Voltage (V)", kRatedVoltageId);
    AddField(*ratings, 0, 2, "Number of Poles", kPolesId);
    AddField(*ratings, 0, 3, "Time to Break (ms)", kTimeToBreakId);
    form->addRow(ratings);
    form->addRow(m_checkIsolation);

    auto* capacities = new QGroupBox("Device Capacities");
    auto* table = new QGridLayout(capacities);
    AddField(*table, 0, 0, "Voltage (V)", kVoltage1Id);
    AddField(*table, 0, 1, "Icu (A)", kIcu1Id);
    AddField(*table, 0, 2, "Ics (A)", kIcs1Id);
    table->addWidget(CControlId::Set(new QLineEdit, kVoltage2Id), 2, 0);
    table->addWidget(CControlId::Set(new QLineEdit, kIcu2Id), 2, 1);
    table->addWidget(CControlId::Set(new QLineEdit, kIcs2Id), 2, 2);
    form->addRow(capacities);
    CDialogForm::AddOkCancel(*this, *form, [this] { OnOK(); });

    // The order in which the fields are read, with their permitted ranges.
    m_fields = {
        {kPolesId, &m_nPoles, 1, 5},
        {kVoltage1Id, &m_nVoltage1, 100, kMaximum},
        {kIcu1Id, &m_nIcu1, kLowestCapacity, kMaximum},
        {kIcs1Id, &m_nIcs1, kLowestCapacity, kMaximum},
        {kIcs2Id, &m_nIcs2, 0, kMaximum},
        {kIcu2Id, &m_nIcu2, 0, kMaximum},
        {kVoltage2Id, &m_nVoltage2, 0, kMaximum},
        {kRatedCurrentId, &m_nRatedCurrent, 1, kMaximum},
        {kRatedVoltageId, &m_nRatedVoltage, 100, kMaximum},
        {kTimeToBreakId, &m_nTimeToBreak, 1, 1000},
    };
}

// The heading stands above the field.
QLineEdit* CAddGenericBreakerDlg::AddField(QGridLayout& grid, int row, int column, const char* heading, int id)
{
    auto* edit = CControlId::Set(new QLineEdit, id);
    grid.addWidget(NewPlainLabel(heading), row, column);
    grid.addWidget(edit, row + 1, column);
    return edit;
}

QLineEdit* CAddGenericBreakerDlg::Edit(int id) const
{
    return CControlId::Find<QLineEdit>(*this, id);
}

int CAddGenericBreakerDlg::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

void CAddGenericBreakerDlg::OnInitDialog()
{
    CTextField::Show(*m_editManufacturer, m_strManufacturer, kManufacturerLimit);
    m_editDescription->setText(ToQString(m_strDescription));
    m_checkIsolation->setChecked(m_bSuitableForIsolation != 0);
    for (const IntegerField& field : m_fields)
        Edit(field.id)->setText(QString::fromStdString(CIntegerField::Text(*field.member)));
}

bool CAddGenericBreakerDlg::UpdateData()
{
    if (!CTextField::Read(*m_editManufacturer, kManufacturerLimit, m_strManufacturer))
        return false;
    m_strDescription = FromQString(m_editDescription->text());
    m_bSuitableForIsolation = m_checkIsolation->isChecked() ? 1 : 0;
    for (const IntegerField& field : m_fields) {
        if (!CIntegerField::Read(*Edit(field.id), field.minimum, field.maximum, *field.member))
            return false;
    }
    return true;
}

// Without this a second row of 0 A, moved first when its voltage is the
// lower one, would leave the relay's breaker without a breaking capacity.
bool CAddGenericBreakerDlg::CheckSecondRow()
{
    if (m_nVoltage2 <= 0 || m_nVoltage2 == m_nVoltage1)
        return true;
    int value = 0;
    return CIntegerField::Read(*Edit(kIcs2Id), kLowestCapacity, kMaximum, value) &&
           CIntegerField::Read(*Edit(kIcu2Id), kLowestCapacity, kMaximum, value);
}

void CAddGenericBreakerDlg::OrderCapacityRows()
{
    if (m_nVoltage2 <= 0)
        return;
    if (m_nVoltage2 < m_nVoltage1) {
        std::swap(m_nVoltage1, m_nVoltage2);
        std::swap(m_nIcu1, m_nIcu2);
        std::swap(m_nIcs1, m_nIcs2);
    } else if (m_nVoltage2 == m_nVoltage1) {
        m_nVoltage2 = 0;
    }
}

void CAddGenericBreakerDlg::OnOK()
{
    if (!UpdateData() || !CheckSecondRow())
        return;
    if (!CItemFields::CheckReference(*m_editManufacturer, m_strManufacturer, "Manufacturer cannot be blank") ||
        !CItemFields::CheckReference(*m_editDescription, m_strDescription, "Description cannot be blank"))
        return;
    OrderCapacityRows();
    accept();
}

CDevice::GenericBreaker CAddGenericBreakerDlg::GetGenericBreaker() const
{
    CDevice::GenericBreaker breaker;
    breaker.manufacturer = m_strManufacturer;
    breaker.description = m_strDescription;
    breaker.timeToBreakMs = m_nTimeToBreak;
    breaker.ratedCurrent = m_nRatedCurrent;
    breaker.ratedVoltage = m_nRatedVoltage;
    breaker.poles = m_nPoles;
    breaker.isolation = m_bSuitableForIsolation != 0;
    breaker.firstCapacity = CBreakerCapacityEntry(m_nVoltage1, m_nIcu1, m_nIcs1);
    breaker.secondCapacity = CBreakerCapacityEntry(m_nVoltage2, m_nIcu2, m_nIcs2);
    return breaker;
}
