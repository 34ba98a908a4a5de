/*
 * Holds the menus and tool bars as constant tables and builds no widgets itself. Each table is
 * created on the first call and returned by reference, so callers share one copy that lasts as
 * long as the program. Positive ids are commands, while zero and the negative values mark
 * separators and places to fill, so code that walks a menu must sort these out before looking up a
 * command.
 */
#include "app/CommandLayout.h"

#include "study/CommandIds.h"

namespace {

constexpr int kSeparator = CCommandLayout::kSeparator;

// These lists are copied into the menu tables on first use, so the menus must not be asked for
// while other static objects are still being initialised. A change to the help or support list
// reaches both menu bars.
const std::vector<int> kHelpEntries = {cmd::kHelpTopics, cmd::kFaq, cmd::kViewManual, kSeparator, cmd::kAppAbout};
const std::vector<int> kSupportEntries = {cmd::kCheckForUpdates, kSeparator, cmd::kWebSite, cmd::kTechnicalSupport,
                                          kSeparator, cmd::kContact};
// Only the bar without a study uses this list; the study's View menu names the same two commands
// itself, so a new bar entry must be added in both places.
const std::vector<int> kBarEntries = {cmd::kViewToolbar, cmd::kViewStatusBar};

} // namespace

const std::vector<CCommandLayout::Menu>& CCommandLayout::MainMenus()
{
    static const std::vector<Menu> menus = {
        {"&File", {cmd::kFileNew, cmd::kFileOpen, cmd::kFilePrintSetup, kSeparator, kRecentFiles, kSeparator,
                   cmd::kAppExit}},
        {"&View", kBarEntries},
        {"&Support", kSupportEntries},
        {"&Help", kHelpEntries},
    };
    return menus;
}

const std::vector<CCommandLayout::Menu>& CCommandLayout::StudyMenus()
{
    static const std::vector<Menu> menus = {
        {"&File", {cmd::kFileNew, cmd::kFileOpen, cmd::kFileClose, cmd::kFileSave, cmd::kFileSaveAs, kSeparator,
                   cmd::kFilePrint, cmd::kFilePrintPreview, cmd::kFilePrintSetup, kSeparator, kSendTo, kSeparator,
                   kRecentFiles, kSeparator, cmd::kAppExit}},
        {"&Edit", {cmd::kProjectDetails, kSeparator, cmd::kUnlockStudy, kSeparator, cmd::kSource, cmd::kAddDevice,
                   cmd::kDeleteDevice}},
        {"&View", {cmd::kViewToolbar, cmd::kViewStatusBar, kSeparator, cmd::kNormalView, cmd::kMaximiseCurves,
                   cmd::kDisplayDeviceData, cmd::kDeviceInformation, cmd::kDisplayDeviceInformation, kSeparator,
                   cmd::kNormalGraphMenu, cmd::kExpandGraphToFit, cmd::kZoomBy1_5, cmd::kZoomBy3, cmd::kZoom,
                   kSeparator, cmd::kGrid, cmd::kNominalCurves, cmd::kToleranceBands, cmd::kDisableLimitCurve,
                   kSeparator, cmd::kGradingMargin, cmd::kDisplayParameters}},
        {"&Window", {cmd::kWindowCascade, cmd::kWindowTile, cmd::kWindowArrange, kSeparator, kStudyWindows}},
        {"&Support", kSupportEntries},
        {"&Help", kHelpEntries},
    };
    return menus;
}

// The ampersand marks the D as the access key.
const CCommandLayout::Menu& CCommandLayout::SendToMenu()
{
    static const Menu menu = {"Sen&d To", {cmd::kSendMailRecipient, cmd::kSendMailSupport}};
    return menu;
}

// Both lists are built on the first call whatever the mode, and the argument only picks one.
// Adjusting settings puts its own bar first and leaves out the file and items bars, so those
// buttons for opening studies and adding or deleting devices are not offered there.
const std::vector<CCommandLayout::ToolBar>& CCommandLayout::ToolBars(bool adjustSettingsMode)
{
    static const ToolBar file = {kFileBar, "Standard", {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave, cmd::kFilePrint}};
    static const ToolBar items = {kItemsBar, "Items", {cmd::kSource, cmd::kAddDevice, cmd::kDeleteDevice}};
    static const ToolBar combos = {kComboBar, "Study", {cmd::kSelectDevice, cmd::kAnalysisType, cmd::kVoltageBase}};
    // The graph buttons have their own ids for normal and expanded view, different from those in
    // the View menu, so a handler must know both.
    static const ToolBar graph = {kGraphBar, "Graph", {cmd::kNormalGraph, cmd::kExpandGraph, cmd::kZoom,
                                                       cmd::kGradingMargin}};
    static const ToolBar panes = {kPanesBar, "Panes", {cmd::kDeviceInformation, cmd::kDeviceData,
                                                       cmd::kDisplayParameters}};
    static const ToolBar adjust = {kAdjustBar, "Dravelink", {cmd::kSaveDeviceSettings}};
    static const std::vector<ToolBar> normal = {file, graph, combos, items, panes};
    static const std::vector<ToolBar> adjusting = {adjust, graph, combos, panes};
    return adjustSettingsMode ? adjusting : normal;
}
