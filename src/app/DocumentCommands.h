// The commands of the active study: view settings, the study-level dialogs,
// adding and deleting devices, and the choices made in the tool bar's three
// combo boxes. The enabling rules read the study only (the grading margin's
// also hides a margin that can no longer be shown).
#pragma once

#include "app/CommandState.h"

#include <functional>
#include <optional>
#include <string>

class CMainDoc;
class QWidget;

class CDocumentCommands {
public:
    static constexpr int kSource = 32780;
    static constexpr int kDelete = 32783;
    static constexpr int kAdd = 32785;
    static constexpr int kZoom = 32786;
    static constexpr int kDisplayDeviceInformation = 32791;
    static constexpr int kSelectDevice = 32797;
    static constexpr int kBase = 32798;
    static constexpr int kNormalView = 32812;
    static constexpr int kMaximiseCurves = 32814;
    static constexpr int kAnalysisType = 32818;
    static constexpr int kProjectDetails = 32825;
    static constexpr int kGrid = 32828;
    static constexpr int kNormalGraph = 32829;
    static constexpr int kExpandGraph = 32830;
    static constexpr int kDeviceInformation = 32840;
    static constexpr int kDeviceData = 32846;
    static constexpr int kSendMailRecipient = 32853;
    static constexpr int kSendMailSupport = 32854;
    static constexpr int kExpandGraphToFit = 32856;
    static constexpr int kZoomBy1_5 = 32857;
    static constexpr int kNormalGraphMenu = 32858;
    static constexpr int kZoomBy3 = 32859;
    static constexpr int kGradingMargin = 32860;
    static constexpr int kDisplayDeviceData = 32861;
    static constexpr int kDisplayParameters = 32866;
    static constexpr int kUnlockStudy = 32882;
    static constexpr int kNominalCurves = 32895;
    static constexpr int kToleranceBands = 32896;
    static constexpr int kDisableLimitCurve = 32899;

    // Pane layouts.
    static constexpr int kNormalLayout = 0;
    static constexpr int kCurvesMaximised = 1;
    static constexpr int kInformationShown = 2;

    struct Services {
        QWidget* parent = nullptr;
        std::string libraryFolder;
        // Tells the study's window to arrange its panes for the layout.
        std::function<void(int layout)> arrangePanes;
        std::function<void(CMainDoc&)> sendMailRecipient;
        std::function<void(CMainDoc&)> sendMailSupport;
    };

    CDocumentCommands(CMainDoc& doc, Services services);

    // False for a command that is not the study's.
    bool OnCommand(int id);
    // None for a command that is not the study's.
    static std::optional<CCommandState> GetCommandState(CMainDoc& doc, int id);

    // The user chose a line of a combo box; the box's model already holds it.
    void OnSelectDeviceChange();
    void OnBaseChange();
    void OnAnalysisTypeChange();

private:
    void OnSource();
    void OnDeleteDevice();
    void OnAddDevice();
    void OnZoom();
    void OnDisplayDeviceInformation();
    void OnEditProjectDetails();
    void SetGraphMode(int mode, bool updateOnlyOnChange);
    void SetPaneLayout(int layout, int infoContent);
    void SetToleranceBands(bool bands);
    void Toggle(unsigned char& flag);
    void Update();

    CMainDoc& m_doc;
    Services m_services;
};
