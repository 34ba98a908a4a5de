// The commands of the active study: view settings, the study-level dialogs,
// adding and deleting devices, and the choices made in the tool bar's three
// combo boxes. The enabling rules only read the study.
#pragma once

#include "app/CommandState.h"
#include "study/CommandIds.h"

#include <functional>
#include <optional>
#include <string>

class CMainDoc;
class QWidget;

class CDocumentCommands {
public:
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
    static std::optional<CCommandState> GetCommandState(const CMainDoc& doc, int id);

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
