// The settings pane of the study window: one row per adjustable setting of
// the selected protective device, grouped under section headings. Every
// choice is stored in the device's value and position pair; the rows below
// it then take the datasets their selection formulas give, and the other
// views redraw.
#pragma once

#include "framework/Document.h"
#include "framework/ObArray.h"
#include "views/KeypadRowListener.h"
#include "views/PendingRemovals.h"

#include <QScrollArea>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDeviceInstance;
class CFormulaExpression;
class CKeypad;
class CKeypadCtrlGroup;
class CKeypadEntry;
class CMainDoc;
class QLabel;

class CKeypadDlg : public QScrollArea, public CDocument::View, public CKeypadRowListener {
public:
    static constexpr int kFormId = 2001;
    static constexpr int kFirstRowId = 100;
    static constexpr int kLastRowId = 199;
    static constexpr int kRowWidth = 144;
    static constexpr int kRowHeight = 20;
    static constexpr int kRowStep = 23;
    static constexpr int kTallRowStep = 30;
    static constexpr int kPictureHeight = 22;
    static constexpr int kPictureStep = 25;
    static constexpr int kTopMargin = 5;
    // Section headings, by their picture's number.
    static constexpr int kOverloadPicture = 420;
    static constexpr int kSelectivePicture = 421;
    static constexpr int kInstantaneousPicture = 422;
    static constexpr int kEarthFaultPicture = 423;
    // A tooltip holds this many characters at most.
    static constexpr size_t kMaxTipLength = 79;

    explicit CKeypadDlg(CMainDoc& doc, QWidget* parent = nullptr);
    ~CKeypadDlg() override;

    void OnInitialUpdate();
    void OnUpdate(CDocument& document, View* sender, intptr_t hint, CObject* hintObject) override;
    // The study frame makes the form its active view when a row takes the focus.
    void SetActivateViewHook(std::function<void()> hook) { m_activateView = std::move(hook); }

    bool OnKeypadValueChanged(int id, int newIndex, int previousIndex, double value) override;
    void OnKeypadFocus(int id) override;
    void OnKeypadError(int id, int code, int first, int second) override;
    void OnKeypadTab(int id, bool shift) override;
    std::string GetKeypadTipText(int id) override;

    bool IsBuilt() const { return m_bBuilt; }
    const std::vector<CKeypadCtrlGroup*>& GetRows() const { return m_rows; }
    // The section headings in order, each with its picture's number.
    const std::vector<QLabel*>& GetSectionPictures() const { return m_pictures; }

private:
    enum class FormulaOutcome { value, parseFailed, runFailed };

    CObArray::Element SelectedItem() const;
    void RebuildRows(int selected, int analysis);
    void DestroyRows();
    void UpdateEnabling(int analysis);
    bool AddRow(size_t row, int analysis, int& y);
    void AddSectionPicture(const CKeypadEntry& entry, int& y);
    bool ReselectLaterRows(size_t changed);
    void StoreRow(size_t row);
    // Notices of rows come by this id range; others are not the form's.
    static bool IsRowId(int id) { return id >= kFirstRowId && id <= kLastRowId; }
    const CKeypadEntry* EntryOfId(int id) const;
    bool IsRowActive(size_t row) const;
    // Runs one of the keypad's formulas against the device's values. A
    // failure is shown after the current call is over, never from inside it;
    // one that does not parse removes the device.
    FormulaOutcome RunFormula(const std::string& text, double& result, bool removeOnRunFailure);
    // Shows the report (if any) and removes the device from the study, once
    // the current call is over; later requests for the same device go.
    void RequestRemoval(std::function<void()> report);
    void RemoveDevice(const std::shared_ptr<CDeviceInstance>& device);
    void ClearFocusInForm();

    CMainDoc& m_doc;
    QWidget* m_content;
    std::vector<CKeypadCtrlGroup*> m_rows;
    std::vector<QLabel*> m_pictures;
    bool m_bBuilt = false;
    int m_nShownItem = -1;
    int m_nShownAnalysis = 1;
    CObArray::Element m_shownObject;
    // What the rows show; held so that their entries outlive a removal.
    std::shared_ptr<CDeviceInstance> m_device;
    std::shared_ptr<CKeypad> m_keypad;
    CPendingRemovals m_removals{this};
    std::function<void()> m_activateView;
};
