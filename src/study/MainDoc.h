// The study: the chain of network items from the supply downwards, the
// project details, and the analysis, display and grading settings. Views,
// dialogs and the settings form read and change the members directly and
// then update all views.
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
    // does not tell references apart, as the device combo box finds them.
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

    std::string m_strTitle;
    BYTE m_bGrid = 1;
    BYTE m_bMarginShown = 0;
    BYTE m_bReserved = 0; // kept through load and save
    BYTE m_bLocked = 0;   // imported and not unlocked: no device may be added or deleted
    int32_t m_nAnalysisType = kOvercurrent;
    int32_t m_nSelected = -1; // when not -1, the index of a device
    int32_t m_nVoltageBase = 0;
    int32_t m_nGraphMode = 0;
    int32_t m_nOffsetX = 0;
    int32_t m_nOffsetY = 0;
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
    void AfterChainChange();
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
};
