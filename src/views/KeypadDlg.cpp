/*
 * Shows the keypad of the selected device as a column of setting rows and writes each choice back
 * into the device. A new selection reaches OnUpdate, which discards the rows and builds one per
 * keypad entry; a mere change of analysis type only enables or disables them. Row i, entry i and
 * id kFirstRowId + i belong together throughout, and m_bBuilt tells the value and focus handlers
 * whether the set is complete. A choice is stored first, because the formulas of the rows below
 * read the stored values. Removing a device is queued, so that a row is not deleted while its own
 * call is still running.
 */
#include "views/KeypadDlg.h"

#include "formula/FormulaExpression.h"
#include "formula/FormulaMessages.h"
#include "framework/Numeric.h"
#include "library/Keypad.h"
#include "library/Variable.h"
#include "study/DeviceFormulas.h"
#include "study/DeviceInstance.h"
#include "study/DocumentMessages.h"
#include "study/ErrorReport.h"
#include "study/MainDoc.h"
#include "views/GraphFormats.h"
#include "views/KeypadCtrlGroup.h"
#include "views/QtText.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTimer>

namespace {

int PictureOf(CKeypadEntry::Section section)
{
    switch (section) {
    case CKeypadEntry::Section::overload:
        return CKeypadDlg::kOverloadPicture;
    case CKeypadEntry::Section::selectiveShortCircuit:
        return CKeypadDlg::kSelectivePicture;
    case CKeypadEntry::Section::instantaneousShortCircuit:
        return CKeypadDlg::kInstantaneousPicture;
    // Sections without a case of their own share the earth fault heading.
    default:
        return CKeypadDlg::kEarthFaultPicture;
    }
}

QPixmap LoadPicture(int id)
{
    QPixmap picture(127, CKeypadDlg::kPictureHeight);
    // A new QPixmap holds undefined pixels, so it is cleared before the drawing goes over it.
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QString(":/keypad/%1.svg").arg(id));
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

} // namespace

CKeypadDlg::CKeypadDlg(CMainDoc& doc, QWidget* parent) : QScrollArea(parent), m_doc(doc)
{
    setObjectName(QString::number(kFormId));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    m_content->resize(1, 1);
    setWidget(m_content);
    m_doc.AddView(this);
}

CKeypadDlg::~CKeypadDlg()
{
    // Leaving the view list comes first, so that no document update reaches the form while its
    // rows are being deleted.
    m_doc.RemoveView(this);
    m_doc.m_nSelected = -1;
    DestroyRows();
}

void CKeypadDlg::OnInitialUpdate()
{
    m_doc.m_nEditedSetting = -1;
    OnUpdate(m_doc, nullptr, 0, nullptr);
}

void CKeypadDlg::OnUpdate(CDocument&, View*, intptr_t, CObject*)
{
    viewport()->update();
    const int selected = m_doc.m_nSelected;
    const int analysis = m_doc.GetAnalysisType();
    // A device replaced in place keeps the index but not the rows.
    if (selected != m_nShownItem || SelectedItem() != m_shownObject) {
        RebuildRows(selected, analysis);
        return;
    }
    if (analysis != m_nShownAnalysis && m_keypad) {
        UpdateEnabling(analysis);
        m_nShownAnalysis = analysis;
    }
}

// Null for no selection or an index past the end. Null also equals the initial m_shownObject, so a
// form opened with nothing selected builds nothing.
CObArray::Element CKeypadDlg::SelectedItem() const
{
    const int selected = m_doc.m_nSelected;
    if (selected < 0 || static_cast<size_t>(selected) >= m_doc.m_items.GetSize())
        return nullptr;
    return m_doc.m_items.GetAt(static_cast<size_t>(selected));
}

// A row is enabled when its mask shares a bit with the analysis type: mask 3 passes for analysis 2
// (3 & 2 = 2) but not for 4 (3 & 4 = 0).
void CKeypadDlg::UpdateEnabling(int analysis)
{
    // A build that stopped early leaves fewer rows than entries, hence the smaller count.
    const size_t count = std::min(m_rows.size(), m_keypad->m_entries.size());
    for (size_t i = 0; i < count; ++i) {
        const bool enable = (m_keypad->m_entries[i].m_nMask & analysis) != 0;
        CKeypadCtrlGroup* row = m_rows[i];
        // The permission has to be set before EnableWindow, which a row created disabled refuses.
        row->SetMayEnable(enable);
        row->EnableWindow(enable);
        // A row without values stays disabled whatever its mask says.
        if (row->GetValueCount() <= 0)
            row->EnableWindow(false);
    }
}

void CKeypadDlg::RebuildRows(int selected, int analysis)
{
    // Cleared before anything else, so that notices raised while rows go and come are not taken
    // for choices of the user.
    m_bBuilt = false;
    m_doc.m_nEditedSetting = -1;
    verticalScrollBar()->setValue(0);
    m_content->resize(1, 1);
    DestroyRows();
    m_doc.UpdateAllViews(this);
    // Recorded before the keypad is looked up: a selection without a keypad then counts as shown,
    // and the next update does not rebuild it again.
    m_nShownItem = selected;
    m_shownObject = SelectedItem();
    m_nShownAnalysis = analysis;
    std::shared_ptr<CDeviceInstance> device = m_doc.GetDeviceAt(selected);
    std::shared_ptr<CKeypad> keypad = device ? device->FindKeypad() : nullptr;
    if (!keypad)
        return;
    m_device = device;
    m_keypad = keypad;
    int y = kTopMargin;
    for (size_t i = 0; i < keypad->m_entries.size(); ++i) {
        // When a selection formula does not parse, the build stops with m_bBuilt false and the
        // content still 1 by 1. The removal of the device is already queued by then.
        if (!AddRow(i, analysis, y))
            return;
    }
    m_content->resize(kRowWidth, y);
    m_bBuilt = true;
}

// Places row i at y and moves y on to the next free position. With y = 5 and a new section, the
// heading stands at 5, the row at 5 + 25 = 30 and a following plain row at 30 + 23 = 53.
bool CKeypadDlg::AddRow(size_t i, int analysis, int& y)
{
    const CKeypadEntry& entry = m_keypad->m_entries[i];
    if (m_keypad->StartsSection(i))
        AddSectionPicture(entry, y);
    uint32_t style = 0;
    if (entry.m_bCurrent)
        style |= CKeypadCtrlGroup::kHorizontalArrows;
    if ((entry.m_nMask & analysis) == 0)
        style |= CKeypadCtrlGroup::kDisabled;
    auto* row = new CKeypadCtrlGroup(entry.m_strCaption, style, QRect(0, y, kRowWidth, kRowHeight), m_content,
                                     kFirstRowId + static_cast<int>(i), this);
    m_rows.push_back(row);
    row->SetDecimals(entry.m_nDecimals);
    // Dataset 0 is the starting choice; it stays when there is no selection formula or the formula
    // fails at run time.
    row->SetDatasets(&entry, 0);
    if (!entry.m_strSelectionFormula.empty()) {
        double dataset = 0.0;
        switch (RunFormula(entry.m_strSelectionFormula, dataset, false)) {
        case FormulaOutcome::parseFailed:
            return false;
        case FormulaOutcome::value:
            row->SelectDataset(SaturatingToInt32(dataset));
            break;
        case FormulaOutcome::runFailed:
            break;
        }
    }
    // Positions count within a dataset, so the stored one is applied only after the dataset is
    // settled. The notice this raises finds m_bBuilt false and stores nothing, which is why the
    // value is written to the device directly below.
    if (std::shared_ptr<CVariable> position = m_device->GetKeypadPosition(i))
        row->SelectValue(SaturatingToInt32(position->m_dValue), true);
    // A row without values has nothing to give: the stored setting stays.
    if (std::shared_ptr<CVariable> value = m_device->GetKeypadValue(i); value && row->GetValueCount() > 0)
        value->m_dValue = row->GetValue();
    y += entry.m_bTallRow ? kTallRowStep : kRowStep;
    return true;
}

void CKeypadDlg::AddSectionPicture(const CKeypadEntry& entry, int& y)
{
    const int id = PictureOf(entry.GetSection());
    auto* picture = NewPlainLabel({}, m_content);
    picture->setProperty("pictureId", id);
    picture->setPixmap(LoadPicture(id));
    picture->setGeometry(0, y, kRowWidth, kPictureHeight);
    // Qt keeps a child hidden when it is added to a parent that is already visible, so the heading
    // is shown explicitly.
    picture->show();
    m_pictures.push_back(picture);
    y += kPictureStep;
}

void CKeypadDlg::DestroyRows()
{
    if (m_rows.empty() && m_pictures.empty())
        return;
    // Focus is taken away while every row and the keypad still exist, so that whatever a row does
    // on losing it still finds them.
    ClearFocusInForm();
    for (CKeypadCtrlGroup* row : m_rows)
        delete row;
    for (QLabel* picture : m_pictures)
        delete picture;
    m_rows.clear();
    m_pictures.clear();
    m_device.reset();
    m_keypad.reset();
}

void CKeypadDlg::ClearFocusInForm()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus))
        focus->clearFocus();
}

const CKeypadEntry* CKeypadDlg::EntryOfId(int id) const
{
    if (!m_keypad || !IsRowId(id))
        return nullptr;
    // The id range allows more rows than a keypad may have, so the entry count is checked too: id
    // 103 is entry 3, or null in a keypad of three entries.
    const auto row = static_cast<size_t>(id - kFirstRowId);
    return row < m_keypad->m_entries.size() ? &m_keypad->m_entries[row] : nullptr;
}

bool CKeypadDlg::IsRowActive(size_t row) const
{
    return (m_keypad->m_entries[row].m_nMask & m_doc.GetAnalysisType()) != 0;
}

CKeypadDlg::FormulaOutcome CKeypadDlg::RunFormula(const std::string& text, double& result, bool removeOnRunFailure)
{
    // Shared with the queued reports, which show the error after this function has returned.
    auto expression =
        std::make_shared<CFormulaExpression>(CFormulaExpression::kQuiet, CDeviceFormulas::CurveLabel(*m_device));
    if (!expression->SetFormula(text, &m_device->m_Variables)) {
        RequestRemoval([expression] { expression->ShowError(kParseFailureSentenceId); });
        return FormulaOutcome::parseFailed;
    }
    if (expression->Evaluate(result))
        return FormulaOutcome::value;
    auto report = [expression] { expression->ShowError(kRunTimeFailureSentenceId); };
    // Only the caller knows whether a run-time failure costs the device its place. Otherwise the
    // report alone waits for the event loop, and Qt drops it if the form is destroyed first.
    if (removeOnRunFailure)
        RequestRemoval(report);
    else
        QTimer::singleShot(0, this, report);
    return FormulaOutcome::runFailed;
}

// Writes value and position together, so that a later rebuild finds the same choice again. Either
// variable may be absent and is then skipped.
void CKeypadDlg::StoreRow(size_t row)
{
    if (std::shared_ptr<CVariable> value = m_device->GetKeypadValue(row))
        value->m_dValue = m_rows[row]->GetValue();
    if (std::shared_ptr<CVariable> position = m_device->GetKeypadPosition(row))
        position->m_dValue = m_rows[row]->GetValueIndex();
}

bool CKeypadDlg::OnKeypadValueChanged(int id, int, int, double)
{
    m_doc.m_nEditedSetting = -1;
    const CKeypadEntry* entry = EntryOfId(id);
    // During a build the notice is accepted without storing anything or marking the document
    // modified.
    if (!m_bBuilt || !entry)
        return true;
    const auto changed = static_cast<size_t>(id - kFirstRowId);
    m_doc.m_nEditedSetting = static_cast<int32_t>(changed);
    StoreRow(changed);
    if (!ReselectLaterRows(changed))
        return false;
    m_doc.SetModifiedFlag();
    m_doc.UpdateAllViews(this);
    return true;
}

// One pass downwards is enough for chained settings: each row is stored before the next formula
// runs, so row 3 already sees what row 2 became. Rows above the changed one are not recomputed.
bool CKeypadDlg::ReselectLaterRows(size_t changed)
{
    for (size_t j = changed + 1; j < m_rows.size(); ++j) {
        const CKeypadEntry& entry = m_keypad->m_entries[j];
        if (!IsRowActive(j) || entry.m_strSelectionFormula.empty())
            continue;
        CKeypadCtrlGroup* row = m_rows[j];
        // Read before SelectDataset, which can change whether the row is enabled.
        const bool wasEnabled = row->isEnabled();
        double result = 0.0;
        const FormulaOutcome outcome = RunFormula(entry.m_strSelectionFormula, result, false);
        if (outcome == FormulaOutcome::parseFailed)
            return false;
        const int32_t dataset = SaturatingToInt32(result);
        // After a run-time failure, or when the entry says to keep its dataset, the row stays as
        // it is.
        if (outcome == FormulaOutcome::value && entry.ChooseDataset(dataset) != CKeypadEntry::DatasetChoice::keep &&
            !row->SelectDataset(dataset))
            return false;
        if (!row->isEnabled())
            continue;
        // A row that comes back takes its stored position in its new dataset.
        if (!wasEnabled) {
            if (std::shared_ptr<CVariable> position = m_device->GetKeypadPosition(j))
                row->SelectValue(SaturatingToInt32(position->m_dValue), false);
        }
        StoreRow(j);
    }
    return true;
}

void CKeypadDlg::OnKeypadFocus(int id)
{
    if (m_activateView)
        m_activateView();
    if (!IsRowId(id))
        return;
    m_doc.m_nEditedSetting = -1;
    if (!m_bBuilt)
        return;
    m_doc.m_nEditedSetting = id - kFirstRowId;
    m_doc.UpdateAllViews(this);
}

void CKeypadDlg::OnKeypadError(int id, int code, int first, int)
{
    std::shared_ptr<CDeviceInstance> device = m_doc.GetSelectedDevice();
    // A notice counts only while the rows still belong to the selected device; otherwise the wrong
    // device would be removed.
    if (!IsRowId(id) || !device || device != m_device)
        return;
    const CKeypadEntry* entry = EntryOfId(id);
    std::string message;
    if (code == CKeypadCtrlGroup::kDatasetMissingCode && entry)
        message = entry->GetDatasetRefusal(first);
    const ErrorReport report{device->m_strFamily, static_cast<unsigned>(code), 1, 0, kSelectingDatasetId, message};
    RequestRemoval([report] { ShowErrorReport(report); });
}

void CKeypadDlg::OnKeypadTab(int id, bool shift)
{
    if (!m_bBuilt || !m_doc.GetSelectedDevice() || m_rows.empty())
        return;
    const int count = static_cast<int>(m_rows.size());
    const int sender = id - kFirstRowId;
    if (!IsRowId(id) || sender >= count)
        return;
    // Going back is going forward by count - 1, which keeps the remainder from turning negative.
    // With 5 rows and sender 1, Tab tries 2, 3, 4, 0 and Shift+Tab tries 0, 4, 3, 2. The search
    // ends at the sender, so focus stays put when no other row can take it.
    const int step = shift ? count - 1 : 1;
    for (int i = (sender + step) % count; i != sender; i = (i + step) % count) {
        if (IsRowActive(static_cast<size_t>(i)) && m_rows[static_cast<size_t>(i)]->isEnabled()) {
            m_rows[static_cast<size_t>(i)]->FocusValue();
            return;
        }
    }
}

std::string CKeypadDlg::GetKeypadTipText(int id)
{
    const CKeypadEntry* entry = EntryOfId(id);
    if (!entry || !m_device || m_doc.GetSelectedDevice() != m_device || entry->m_strTipFormula.empty())
        return {};
    double value = 0.0;
    // Unlike a selection formula, a tip formula that fails at run time also removes the device.
    if (RunFormula(entry->m_strTipFormula, value, true) != FormulaOutcome::value)
        return {};
    const std::string format = entry->m_strTipFormat.empty() ? "%s" : entry->m_strTipFormat;
    std::string text = ApplyValueFormat(format, FormatSettingValue(entry->m_nDecimals, value));
    if (text.size() > kMaxTipLength)
        text.resize(kMaxTipLength);
    return text;
}

void CKeypadDlg::RequestRemoval(std::function<void()> report)
{
    // Held by the queued call itself, because m_device may name another device, or none, by the
    // time it runs.
    std::shared_ptr<CDeviceInstance> device = m_device;
    m_removals.Post(device, [this, device, report = std::move(report)] {
        report();
        RemoveDevice(device);
    });
}

void CKeypadDlg::RemoveDevice(const std::shared_ptr<CDeviceInstance>& device)
{
    // Searched by identity, since indices may have shifted since the request. A device that has
    // already gone is not found and nothing happens.
    for (size_t i = 0; i < m_doc.m_items.GetSize(); ++i) {
        if (m_doc.m_items.GetAt(i) != device)
            continue;
        ClearFocusInForm();
        // Deselected before the deletion, so that the old index is not left pointing at whichever
        // item moves into its place.
        m_doc.m_nSelected = -1;
        m_doc.DeleteItem(static_cast<int>(i));
        return;
    }
}
