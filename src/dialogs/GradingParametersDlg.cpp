/*
 * Lets the user pick two devices, a fault type and a trip-time ceiling for grading. FillDevices
 * lists the devices that can be graded, and a change of selection asks CGradingMargin what lies
 * between the chosen pair and enables the fault types to match. OnOK asks again and accepts only a
 * pair that passes. The pair's references go straight into the study, while the ceiling and the
 * fault type stay in the dialog's members for the caller to copy after acceptance.
 */
#include "dialogs/GradingParametersDlg.h"

#include "dialogs/ListBox.h"
#include "dialogs/NumberField.h"
#include "framework/MessageBox.h"
#include "study/DeviceInstance.h"
#include "study/GradingMargin.h"
#include "study/MainDoc.h"
#include "study/TransformerInstance.h"
#include "views/QtText.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

// The limits, in seconds, that OnOK accepts for the trip-time ceiling.
constexpr double kLowestCeiling = 0.02;
constexpr double kHighestCeiling = 20000.0;

// Checks one button and leaves the other two as they are.
void CheckAlone(QRadioButton* button)
{
    // With auto-exclusion on, setChecked would uncheck the sibling that was checked. It is off for
    // this one call and back on afterwards for the user's own clicks.
    button->setAutoExclusive(false);
    button->setChecked(true);
    button->setAutoExclusive(true);
}

} // namespace

CGradingParametersDlg::CGradingParametersDlg(CMainDoc* doc, double maxTripTime, QWidget* parent)
    : QDialog(parent), m_pDoc(doc), m_lbDevices(new CListBox), m_dMaxTripTime(maxTripTime),
      m_editMaxTripTime(new QLineEdit), m_btn3ph(new QRadioButton("3ph")), m_btnPhPh(new QRadioButton("ph/ph")),
      m_btnPhEarth(new QRadioButton("ph/earth"))
{
    setWindowTitle("Grading Parameters");
    m_lbDevices->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_lbDevices, 0, 0, 1, 3);
    layout->addWidget(m_btn3ph, 1, 0);
    layout->addWidget(m_btnPhPh, 1, 1);
    layout->addWidget(m_btnPhEarth, 1, 2);
    layout->addWidget(NewPlainLabel("Ignore Trip Times above"), 2, 0);
    layout->addWidget(m_editMaxTripTime, 2, 1);
    layout->addWidget(NewPlainLabel("Seconds"), 2, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons, 3, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_lbDevices, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeDevices(); });
    OnInitDialog();
}

void CGradingParametersDlg::FillDevices()
{
    m_lbDevices->clear();
    bool earthFault = m_pDoc->GetAnalysisType() == CMainDoc::kEarthFault;
    for (size_t i = 0; i < m_pDoc->m_items.GetSize(); ++i) {
        auto device = std::dynamic_pointer_cast<CDeviceInstance>(m_pDoc->m_items.GetAt(i));
        if (!device)
            continue;
        // A device with m_bDisableOC clear is listed in either analysis. With it set, the device
        // is listed only for an earth fault, and then only if m_bDisableEF is clear and it has a
        // "TE" setting.
        bool gradable = earthFault ? (!device->m_bDisableEF && device->FindSettingByName("TE") >= 0) ||
                                         !device->m_bDisableOC
                                   : !device->m_bDisableOC;
        if (!gradable)
            continue;
        auto* entry = new QListWidgetItem(ToQString(device->m_strReference));
        // Rows and item indexes differ as soon as an item is skipped: if items 0 and 2 are listed
        // and 1 is not, row 1 carries index 2. ItemIndexAt reads this value back.
        entry->setData(Qt::UserRole, static_cast<int>(i));
        m_lbDevices->addItem(entry);
    }
}

bool CGradingParametersDlg::OnInitDialog()
{
    m_editMaxTripTime->setText(QString::fromStdString(CNumberField::Text(m_dMaxTripTime)));
    {
        // Filling and preselecting would otherwise run OnSelchangeDevices on half-made selections;
        // it is called once below, when the list is settled.
        QSignalBlocker quiet(m_lbDevices);
        FillDevices();
        CheckAlone(m_pDoc->GetAnalysisType() == CMainDoc::kEarthFault ? m_btnPhEarth : m_btn3ph);
        // Two entries leave only one possible pair, so it is chosen for the user.
        if (m_lbDevices->count() == 2) {
            m_lbDevices->item(0)->setSelected(true);
            m_lbDevices->item(1)->setSelected(true);
        }
    }
    OnSelchangeDevices();
    return true;
}

// Gives the rows from top to bottom, whatever order they were clicked in; OnOK relies on this to
// order the pair.
std::vector<int> CGradingParametersDlg::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < m_lbDevices->count(); ++row)
        if (m_lbDevices->item(row)->isSelected())
            rows.push_back(row);
    return rows;
}

int CGradingParametersDlg::ItemIndexAt(int row) const
{
    return m_lbDevices->item(row)->data(Qt::UserRole).toInt();
}

void CGradingParametersDlg::OnSelchangeDevices()
{
    std::vector<int> rows = SelectedRows();
    // The fault types depend on what lies between a pair, so without exactly two devices there is
    // nothing to choose.
    if (rows.size() != 2) {
        for (QRadioButton* button : {m_btn3ph, m_btnPhPh, m_btnPhEarth})
            button->setEnabled(false);
        return;
    }
    int code = 0;
    int transformers = CGradingMargin(*m_pDoc, {}).FindTransformerBetween(ItemIndexAt(rows[0]), ItemIndexAt(rows[1]), code);
    bool earthFault = m_pDoc->GetAnalysisType() == CMainDoc::kEarthFault;
    // OnOK refuses a pair with two or more transformers between, so the buttons show the analysis
    // type but cannot be changed.
    if (transformers >= 2) {
        CheckAlone(earthFault ? m_btnPhEarth : m_btn3ph);
        for (QRadioButton* button : {m_btn3ph, m_btnPhPh, m_btnPhEarth})
            button->setEnabled(false);
    } else if (earthFault) {
        m_btn3ph->setEnabled(false);
        m_btnPhPh->setEnabled(false);
        m_btnPhEarth->setEnabled(code != CTransformerInstance::kStarDelta);
        CheckAlone(m_btnPhEarth);
    } else {
        m_btn3ph->setEnabled(true);
        CheckAlone(m_btn3ph);
        m_btnPhEarth->setEnabled(false);
        // ph/ph is offered only with exactly one transformer between the pair; with none, 3ph is
        // the one choice left.
        m_btnPhPh->setEnabled(transformers == 1);
    }
}

// Each failed check returns before accept, so the dialog stays open for another try.
void CGradingParametersDlg::OnOK()
{
    if (!CNumberField::Read(*m_editMaxTripTime, kLowestCeiling, kHighestCeiling, m_dMaxTripTime))
        return;
    std::vector<int> rows = SelectedRows();
    if (rows.size() != 2) {
        AfxMessageBox("2 Devices must be selected");
        return;
    }
    // The pair goes into the study before the checks below, as it always has:
    // a refused pair stays chosen.
    m_pDoc->m_strGradeUpstream = FromQString(m_lbDevices->item(rows[0])->text());
    // The upper selected row has become the upstream device and the lower one is the downstream.
    // They are stored by reference text, not by item index.
    m_pDoc->m_strGradeDownstream = FromQString(m_lbDevices->item(rows[1])->text());
    int code = 0;
    int transformers = CGradingMargin(*m_pDoc, {}).FindTransformerBetween(ItemIndexAt(rows[0]), ItemIndexAt(rows[1]), code);
    if (transformers > 1) {
        AfxMessageBox("Cannot Grade across 2 or more Transformers");
        return;
    }
    if (m_pDoc->GetAnalysisType() == CMainDoc::kEarthFault && code == CTransformerInstance::kStarDelta) {
        AfxMessageBox("No Earth Fault Grading Possible across Star-Delta Transformer");
        return;
    }
    // A disabled button can still be checked, so both states are tested. If ph/ph was checked and
    // the user then picks a pair with no transformer between, ph/ph is disabled but keeps its
    // check, and the result is three-phase.
    if (m_btnPhPh->isEnabled() && m_btnPhPh->isChecked())
        m_nFaultType = CGradingMargin::kFaultPhasePhase;
    else if (m_btnPhEarth->isEnabled() && m_btnPhEarth->isChecked())
        m_nFaultType = CGradingMargin::kFaultPhaseEarth;
    else
        m_nFaultType = CGradingMargin::kFaultThreePhase;
    accept();
}
