// The study: the chain of network items from the supply downwards, the
// project details, and the analysis, display and grading settings. A setting
// that other settings depend on changes through an operation here, which
// applies the rule and tells the views once; the settings without a rule are
// plain members that views, dialogs and the settings form change directly.
#pragma once

#include "framework/Document.h"
#include "framework/ObArray.h"
#include "framework/OleDateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CDeviceInstance;
class CMotorInstance;
class CTransformerInstance;
struct CStudyCombos;

using BYTE = uint8_t;

class CMainDoc : public CDocument {
public:
    // The schema this program writes; a reader accepts one more.
    static constexpr int32_t kSchema = 7;
    static constexpr int32_t kBuildNumber = 1;
    // Used as the voltage base when the study has no voltage level at all.
    static constexpr double kDefaultVoltageBase = 400.0;

    // Analysis types.
    static constexpr int32_t kOvercurrent = 1;
    static constexpr int32_t kEarthFault = 2;
    // Graph modes: normal, then expanded to fit, zoomed by 1.5 and by 3.
    static constexpr int32_t kNormalGraph = 0;
    static constexpr int32_t kHighestGraphMode = 3;
    // What GetCurveParameters finds.
    static constexpr int kNoTimeSetting = 0;
    static constexpr int kOvercurrentTimes = 1;
    static constexpr int kEarthFaultTimes = 2;

    // Each study keeps its own combo-box lines, unless it is given a set; the
    // tool bar shows those of the active study, so a choice there always
    // indexes that study's list.
    explicit CMainDoc(CStudyCombos* combos = nullptr);
    ~CMainDoc() override;

    void Serialize(CArchive& ar) override;
    bool OnNewDocument() override;
    // The steps every new study ends with, once its items are in place:
    // settings to their new-study values, the framework's new document and
    // the modified flag. False when the framework refuses.
    bool SetUpNewStudy();
    bool OpenFromFile(CFile& file) override;
    bool SaveModified() override;

    // Counting and look-up.
    int CountDevices() const;
    int CountLoads() const;
    int CountMotors() const;
    int CountTransformers() const;
    int CountGradingDevices() const;
    int FindDevice(std::string_view name) const;
    bool IsNameInUse(std::string_view name) const;
    std::string MakeUniqueName(std::string_view base) const;
    // Whether an item other than except carries the reference. Letter case
    // does not tell references apart, as the device combo box finds them,
    // nor do the spaces round them.
    bool IsReferenceTaken(std::string_view reference, const CObject* except) const;
    int GetSupplyVoltage(int count) const;
    int GetVoltageAt(int index) const;
    // The device at index, or null when the item there is none.
    std::shared_ptr<CDeviceInstance> GetDeviceAt(int index) const;
    std::shared_ptr<CDeviceInstance> GetSelectedDevice() const { return GetDeviceAt(m_nSelected); }
    // The level at m_nVoltageBase, else the first level, else the default;
    // never 0, since callers divide by it.
    double GetVoltageBaseValue() const;

    // Editing the array; each answers 0 when done and 1 when refused.
    bool CanAddDevice() const { return !m_bLocked; }
    // At the index, or before a trailing motor when the index is negative.
    int InsertDeviceItem(std::shared_ptr<CDeviceInstance> device, int index);
    int InsertMotorItem(std::shared_ptr<CMotorInstance> motor);
    int InsertTransformerItem(std::shared_ptr<CTransformerInstance> transformer, int index);
    int DeleteItem(int index);
    int RemoveItem(int index);
    // A study keeps at least one item: one without any cannot be opened
    // again once saved. A study read without its supply can come down to one.
    bool CanRemoveItem() const { return m_items.GetSize() > 1; }
    void SelectCurrentDevice();

    // Refills the device and voltage-base combo boxes around the chain walk,
    // which brings every derived supply value up to date.
    void FillDeviceCombo(const std::optional<std::string>& name = std::nullopt);
    void FillAnalysisTypeCombo();
    void UpdateDeviceWarnings(CDeviceInstance& device, bool slashRatingSuits);
    // The device's time settings for the analysis: kEarthFaultTimes,
    // kOvercurrentTimes or kNoTimeSetting, with their indices (-1: absent).
    int GetCurveParameters(const CDeviceInstance& device, int& first, int& second) const;

    CStudyCombos& GetCombos() const { return *m_combos; }

    // The items changed, or one of them did: the margin no longer applies,
    // the chain is walked again, and the device named (else the one chosen
    // in the tool bar) stays selected.
    void ChainChanged(const std::optional<std::string>& selectName = std::nullopt);

    // The type decides what the graph shows, so the graph goes back to its
    // normal mode at the type's first decades, and the margin is hidden.
    // Choosing the current type changes nothing.
    void SetAnalysisType(int32_t type);
    int32_t GetAnalysisType() const { return m_nAnalysisType; }
    // The margin is worked out at one voltage base: choosing another hides it.
    void SetVoltageBase(int32_t index);
    int32_t GetVoltageBase() const { return m_nVoltageBase; }

    // The grading margin between the chosen pair, at a current.
    bool IsMarginShown() const { return m_bMarginShown != 0; }
    void ShowMarginAt(double current);
    void MoveMarginTo(double current);
    void HideMargin();
    // A margin needs two gradable devices; a study opened with fewer shows none.
    void HideMarginUnlessGradable();

    // The graph's zoom and the decades it starts at are the graph view's to
    // repaint: these tell no view.
    void SetGraphMode(int32_t mode);
    int32_t GetGraphMode() const { return m_nGraphMode; }
    // Normal, fitted, zoomed by 1.5, zoomed by 3, then normal again.
    int32_t GetNextGraphMode() const;
    void SetOffsets(int32_t x, int32_t y);
    int32_t GetOffsetX() const { return m_nOffsetX; }
    int32_t GetOffsetY() const { return m_nOffsetY; }
    // The lowest current decade the graph starts at for the type: earth-fault
    // currents start two decades lower.
    static int32_t HomeOffsetX(int32_t analysisType);

    std::string m_strTitle;
    BYTE m_bGrid = 1;
    BYTE m_bReserved = 0; // kept through load and save
    BYTE m_bLocked = 0;   // imported and not unlocked: no device may be added or deleted
    int32_t m_nSelected = -1; // when not -1, the index of a device
    int32_t m_nPaneLayout = 0;
    int32_t m_nInfoContent = 0;
    std::string m_strGradeUpstream;
    std::string m_strGradeDownstream;
    BYTE m_bShowMaxLV3phFault = 0;
    BYTE m_bShowDamagePoint = 0;
    BYTE m_bShowPsccIef = 1;
    BYTE m_bShowInrush = 0;
    BYTE m_bShowMaxLV1phEarthFault = 0;
    BYTE m_bShowRatedPrimary = 0;
    BYTE m_bShowSourcePscc = 0;
    BYTE m_bShowMotorStarting = 0;
    BYTE m_bShowLoadCurrent = 0;
    BYTE m_bPrintNotes = 0;
    BYTE m_bToleranceBands = 1;
    std::string m_strEngineer;
    std::string m_strJobID;
    std::string m_strModifiedBy;
    std::string m_strNotes;
    std::string m_strProjectRef;
    std::string m_strRevision;
    COleDateTime m_dtCreated;
    COleDateTime m_dtSaved;
    CObArray m_items;                     // in supply order
    std::vector<int32_t> m_voltageLevels{400}; // distinct levels met along the chain, V
    int32_t m_nEditedSetting = -1;
    double m_dMarginCurrent = 0.0; // A; 0: none
    double m_dMaxTripTime = 100.0; // s
    int32_t m_nFaultType = 1;
    BYTE m_bNoLimitCurve = 0;

private:
    template <class T>
    int CountItemsOf() const;
    void ResetOffsets();
    // Takes the item out of the array; null for an index outside it.
    CObArray::Element DetachItem(int index);
    // Starts from the base value taken before the levels were emptied.
    void WalkChain(double base);
    void FeedPreviousDevice(size_t index, double voltage, int32_t phases, bool slashRatingSuits);
    void StoreStudy(CArchive& ar);
    void LoadStudy(CArchive& ar);
    void SerializeSettings(CArchive& ar, int32_t version);
    void SerializeGrading(CArchive& ar, int32_t version);
    void SerializeLaterSettings(CArchive& ar, int32_t version);
    void SanitiseLoadedIndices();

    std::unique_ptr<CStudyCombos> m_ownCombos;
    CStudyCombos* m_combos;
    BYTE m_bMarginShown = 0;
    int32_t m_nAnalysisType = kOvercurrent;
    int32_t m_nVoltageBase = 0;
    int32_t m_nGraphMode = 0;
    int32_t m_nOffsetX = 0;
    int32_t m_nOffsetY = 0;
};
