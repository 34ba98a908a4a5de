/*
 * Carries out the study's commands by id and reports, for a command's id, whether it is enabled
 * and checked. OnCommand leads to a handler that changes fields of the study or runs a dialog on
 * it, and handlers that change what is drawn mostly end in Update, which has the views draw again
 * from the study. GetCommandState derives its answer from those same fields, so a mark follows the
 * study and no handler has to set it. The two switches are separate lists: a new command needs a
 * case in both. The combo box commands have none in GetCommandState and get nullopt there.
 */
#include "app/DocumentCommands.h"

#include "app/ItemEditor.h"
#include "dialogs/AdditionalInfoDlg.h"
#include "dialogs/DeviceSelectionDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DisplayParametersCommand.h"
#include "dialogs/GradingMarginCommand.h"
#include "dialogs/ProjectDetailsDlg.h"
#include "study/CommandIds.h"
#include "study/DeviceInstance.h"
#include "study/GeneratorInstance.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "views/ReportPage.h"

namespace {

// The values of m_nInfoContent. They count only while the pane layout is kInformationShown.
constexpr int kDataContent = 0;
constexpr int kInformationContent = 1;

// The study's project texts with the dialog members that edit them.
struct ProjectText {
    std::string CMainDoc::*study;
    std::string CProjectDetailsDlg::*dialog;
};

// OnEditProjectDetails walks this table twice, to fill the dialog and to take the texts back after
// OK, so one new row here carries a further text both ways.
const ProjectText kProjectTexts[] = {
    {&CMainDoc::m_strTitle, &CProjectDetailsDlg::m_strTitle},
    {&CMainDoc::m_strProjectRef, &CProjectDetailsDlg::m_strProjectRef},
    {&CMainDoc::m_strRevision, &CProjectDetailsDlg::m_strRevision},
    {&CMainDoc::m_strJobID, &CProjectDetailsDlg::m_strJobID},
    {&CMainDoc::m_strEngineer, &CProjectDetailsDlg::m_strEngineer},
    {&CMainDoc::m_strModifiedBy, &CProjectDetailsDlg::m_strModifiedBy},
    {&CMainDoc::m_strNotes, &CProjectDetailsDlg::m_strNotes},
};

// For commands that can be chosen at any time, where just the mark depends on the study.
CCommandState Checked(bool checked)
{
    return {true, checked};
}

CCommandState Enabled(bool enabled)
{
    return {enabled, false};
}

// The layout has to be tested as well as the content: the normal view and the maximised curves
// also store kDataContent, so the content alone would leave the data command checked in those
// layouts.
bool ShowsInformation(const CMainDoc& doc, int content)
{
    return doc.m_nPaneLayout == CDocumentCommands::kInformationShown && doc.m_nInfoContent == content;
}

// With no device selected the pointer is null and the first half is false before m_bHasInformation
// is read. The mark does not depend on the device, so the command can be disabled and still
// checked.
CCommandState DeviceInformationState(const CMainDoc& doc)
{
    std::shared_ptr<CDeviceInstance> device = doc.GetSelectedDevice();
    return {device && device->m_bHasInformation != 0, ShowsInformation(doc, kInformationContent)};
}

} // namespace

CDocumentCommands::CDocumentCommands(CMainDoc& doc, Services services) : m_doc(doc), m_services(std::move(services))
{
}

bool CDocumentCommands::OnCommand(int id)
{
    // True means that the id belongs to the study, not that something changed: deleting in a
    // locked study does nothing and still answers true.
    switch (id) {
    case cmd::kSource: OnSource(); break;
    case cmd::kDeleteDevice: OnDeleteDevice(); break;
    case cmd::kAddDevice: OnAddDevice(); break;
    case cmd::kZoom: OnZoom(); break;
    case cmd::kDisplayDeviceInformation: OnDisplayDeviceInformation(); break;
    case cmd::kSelectDevice: OnSelectDeviceChange(); break;
    case cmd::kVoltageBase: OnBaseChange(); break;
    case cmd::kAnalysisType: OnAnalysisTypeChange(); break;
    case cmd::kNormalView: SetPaneLayout(kNormalLayout, kDataContent); break;
    case cmd::kMaximiseCurves: SetPaneLayout(kCurvesMaximised, kDataContent); break;
    case cmd::kDeviceInformation: SetPaneLayout(kInformationShown, kInformationContent); break;
    case cmd::kDeviceData:
    case cmd::kDisplayDeviceData: SetPaneLayout(kInformationShown, kDataContent); break;
    case cmd::kProjectDetails: OnEditProjectDetails(); break;
    case cmd::kGrid: Toggle(m_doc.m_bGrid); break;
    // The flag is updateOnlyOnChange. Commands that pass true skip the redraw when the graph is
    // already in their mode; those that pass false draw again regardless.
    case cmd::kNormalGraph: SetGraphMode(0, true); break;
    case cmd::kExpandGraph: SetGraphMode(1, true); break;
    case cmd::kExpandGraphToFit: SetGraphMode(1, false); break;
    case cmd::kZoomBy1_5: SetGraphMode(2, false); break;
    case cmd::kNormalGraphMenu: SetGraphMode(0, false); break;
    case cmd::kZoomBy3: SetGraphMode(3, false); break;
    case cmd::kGradingMargin: CGradingMarginCommand::Run(m_doc); break;
    case cmd::kDisplayParameters: CDisplayParametersCommand::Run(m_doc); break;
    case cmd::kUnlockStudy: m_doc.m_bLocked = 0; break;
    case cmd::kNominalCurves: SetToleranceBands(false); break;
    case cmd::kToleranceBands: SetToleranceBands(true); break;
    case cmd::kDisableLimitCurve: Toggle(m_doc.m_bNoLimitCurve); break;
    // Without a mail service the command is still taken as handled, so the caller does not look
    // further for a handler.
    case cmd::kSendMailRecipient:
        if (m_services.sendMailRecipient)
            m_services.sendMailRecipient(m_doc);
        break;
    case cmd::kSendMailSupport:
        if (m_services.sendMailSupport)
            m_services.sendMailSupport(m_doc);
        break;
    default: return false;
    }
    return true;
}

std::optional<CCommandState> CDocumentCommands::GetCommandState(const CMainDoc& doc, int id)
{
    switch (id) {
    case cmd::kSource:
    case cmd::kZoom:
    case cmd::kProjectDetails:
    case cmd::kSendMailRecipient:
    case cmd::kSendMailSupport:
    case cmd::kDisplayParameters: return CCommandState{};
    case cmd::kDeleteDevice: return Enabled(!doc.m_bLocked && doc.CanRemoveItem());
    // One motor or one load in the chain is enough to disable adding, as is the lock.
    case cmd::kAddDevice: return Enabled(!doc.m_bLocked && doc.CountMotors() == 0 && doc.CountLoads() == 0);
    case cmd::kDisplayDeviceInformation:
    case cmd::kDeviceInformation: return DeviceInformationState(doc);
    case cmd::kNormalView: return Checked(doc.m_nPaneLayout == kNormalLayout);
    case cmd::kMaximiseCurves: return Checked(doc.m_nPaneLayout == kCurvesMaximised);
    case cmd::kDeviceData:
    case cmd::kDisplayDeviceData: return Checked(ShowsInformation(doc, kDataContent));
    case cmd::kGrid: return Checked(doc.m_bGrid != 0);
    case cmd::kNormalGraph:
    case cmd::kNormalGraphMenu: return Checked(doc.GetGraphMode() == 0);
    case cmd::kExpandGraph:
    case cmd::kExpandGraphToFit: return Checked(doc.GetGraphMode() == 1);
    case cmd::kZoomBy1_5: return Checked(doc.GetGraphMode() == 2);
    case cmd::kZoomBy3: return Checked(doc.GetGraphMode() == 3);
    // The one command here whose enabling and mark both vary, each by its own rule, so neither
    // Checked nor Enabled fits.
    case cmd::kGradingMargin: return CCommandState{CGradingMarginCommand::UpdateEnabled(doc), doc.IsMarginShown()};
    case cmd::kUnlockStudy: return Enabled(doc.m_bLocked != 0);
    case cmd::kNominalCurves: return Checked(!doc.m_bToleranceBands);
    case cmd::kToleranceBands: return Checked(doc.m_bToleranceBands != 0);
    case cmd::kDisableLimitCurve: return Checked(doc.m_bNoLimitCurve != 0);
    default: return std::nullopt;
    }
}

void CDocumentCommands::OnSource()
{
    if (m_doc.m_items.IsEmpty())
        return;
    // The supply is item 0. Its kind decides the dialog; an item of neither kind leaves accepted
    // false, and the study is left as it was, as after Cancel.
    CObject* supply = m_doc.m_items.GetAt(0).get();
    bool accepted = false;
    if (auto* source = dynamic_cast<CSourceInstance*>(supply))
        accepted = CItemEditor::EditSource(m_doc, *source, m_services.parent);
    else if (auto* generator = dynamic_cast<CGeneratorInstance*>(supply))
        accepted = CItemEditor::EditGenerator(m_doc, *generator, m_services.parent);
    if (!accepted)
        return;
    // Goes ahead of the redraw, so that the views are drawn after the device list has been filled
    // for the edited supply.
    m_doc.FillDeviceCombo();
    Update();
}

void CDocumentCommands::OnDeleteDevice()
{
    // The selection is tested before m_nSelected is used as an index, since it is -1 when nothing
    // is selected.
    if (!m_doc.m_bLocked && m_doc.GetSelectedDevice() && m_doc.CanRemoveItem())
        m_doc.DeleteItem(m_doc.m_nSelected);
}

void CDocumentCommands::OnAddDevice()
{
    if (m_doc.m_bLocked)
        return;
    CDeviceSelectionDlg dlg(&m_doc, m_services.libraryFolder, m_services.parent);
    dlg.m_nMode = CDeviceSelectionDlg::kModeAdd;
    // No item of the chain is named here, unlike the graph's own add command, which passes the
    // index of the item clicked.
    dlg.m_nIndex = -1;
    dlg.DoModal();
}

void CDocumentCommands::OnZoom()
{
    m_doc.SetGraphMode(m_doc.GetNextGraphMode());
    Update();
}

void CDocumentCommands::OnDisplayDeviceInformation()
{
    CAdditionalInfoDlg dlg(&m_doc, m_services.libraryFolder, m_services.parent);
    RunModalDialog(dlg);
}

void CDocumentCommands::OnEditProjectDetails()
{
    CProjectDetailsDlg dlg(m_services.parent);
    // The dialog edits copies, so Cancel leaves the study untouched. The two dates are formatted
    // for display and are not read back after OK.
    for (const ProjectText& text : kProjectTexts)
        dlg.*text.dialog = m_doc.*text.study;
    dlg.m_bPrintNotes = m_doc.m_bPrintNotes;
    dlg.m_strCreated = CReportPage::FormatDate(m_doc.m_dtCreated);
    dlg.m_strLastSaved = CReportPage::FormatDate(m_doc.m_dtSaved);
    if (dlg.DoModal() != QDialog::Accepted)
        return;
    for (const ProjectText& text : kProjectTexts)
        m_doc.*text.study = dlg.*text.dialog;
    // Stored as exactly 0 or 1, whatever nonzero value the dialog holds.
    m_doc.m_bPrintNotes = dlg.m_bPrintNotes != 0 ? 1 : 0;
    Update();
}

void CDocumentCommands::OnSelectDeviceChange()
{
    const CComboModel& devices = m_doc.GetCombos().device;
    if (devices.GetCurSel() == CComboModel::kNone)
        return;
    // The item data of the line is what m_nSelected holds, not the line's own number. Choosing the
    // device already selected ends here without a redraw.
    const auto selected = static_cast<int32_t>(devices.GetItemData(devices.GetCurSel()));
    if (selected == m_doc.m_nSelected)
        return;
    m_doc.m_nSelected = selected;
    Update();
}

void CDocumentCommands::OnBaseChange()
{
    // Here the line number itself is handed on, where the other two combo boxes use the line's
    // item data.
    const int line = m_doc.GetCombos().voltageBase.GetCurSel();
    if (line != CComboModel::kNone)
        m_doc.SetVoltageBase(line);
}

void CDocumentCommands::OnAnalysisTypeChange()
{
    const CComboModel& types = m_doc.GetCombos().analysisType;
    if (types.GetCurSel() == CComboModel::kNone)
        return;
    m_doc.SetAnalysisType(static_cast<int32_t>(types.GetItemData(types.GetCurSel())));
}

void CDocumentCommands::SetGraphMode(int mode, bool updateOnlyOnChange)
{
    // Read before the mode is set; afterwards the two would be equal and changed would be lost. In
    // mode 1, kExpandGraph therefore draws nothing, while kExpandGraphToFit still updates.
    const bool changed = m_doc.GetGraphMode() != mode;
    m_doc.SetGraphMode(mode);
    if (changed || !updateOnlyOnChange)
        Update();
}

void CDocumentCommands::SetPaneLayout(int layout, int infoContent)
{
    // The panes are arranged just when the layout differs, and after the study holds the new one.
    // Going from device data to device information keeps layout 2, so the panes stay and the
    // content and the views alone change.
    if (m_doc.m_nPaneLayout != layout) {
        m_doc.m_nPaneLayout = layout;
        if (m_services.arrangePanes)
            m_services.arrangePanes(layout);
    }
    m_doc.m_nInfoContent = infoContent;
    Update();
}

void CDocumentCommands::SetToleranceBands(bool bands)
{
    const BYTE value = bands ? 1 : 0;
    if (m_doc.m_bToleranceBands == value)
        return;
    m_doc.m_bToleranceBands = value;
    Update();
}

void CDocumentCommands::Toggle(unsigned char& flag)
{
    // The flag is a reference into the study itself, so the new value is in place when the views
    // draw. Any nonzero value turns to 0.
    flag = flag ? 0 : 1;
    Update();
}

void CDocumentCommands::Update()
{
    // Null names no view as the sender, so none is left out of the update.
    m_doc.UpdateAllViews(nullptr);
}
