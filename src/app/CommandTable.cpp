/*
 * Holds the rows the rest of the program reads commands from: one list, built once and never
 * changed, and a search in it by id. The router searches it for a command's handler and rule, and
 * walks the whole list to refresh the actions. A row's handler and rule have to fit together,
 * because a rule that defers to the handler is only useful where that handler reports a state of
 * its own.
 */
#include "app/CommandTable.h"

#include "study/CommandIds.h"

#include <algorithm>

namespace {

using Handler = CCommand::Handler;
using Rule = CCommand::Rule;

// Names the eighth value of a row, which would otherwise be a bare true. The checkable rows all
// use Rule::Handlers, because the other two rules give a state whose check mark is off: a
// checkable row with Rule::Always could never show its mark.
constexpr bool kCheckable = true;
// Names the ninth and last value of a row. Values are matched by position, so a row with a picture
// but no check mark must still write false before it; kPicture straight after the rule would make
// the command checkable and leave it without a picture.
constexpr bool kPicture = true;

} // namespace

// The list is handed out by reference and is the same object on each call. It is const and is not
// altered after it is built, so callers may keep references to it and pointers into it until the
// program's static objects are destroyed.
const std::vector<CCommand>& CCommandTable::All()
{
    // Built on the first call, which C++ guarantees happens once even when several threads arrive
    // together. Each row fills CCommand in the order of its fields: id, text, tip, prompt,
    // shortcut, handler, rule, checkable, picture; the last two may be left off and are then
    // false. For example, kFileClose stops after Rule::WithStudy, so it has neither mark nor
    // picture and is disabled while no study is open, whereas kGradingMargin gives both flags and
    // asks the study for its state. Rows for Files and Support must use Always or WithStudy to be
    // disabled at all, since the router gets no state from those two handlers.
    static const std::vector<CCommand> commands = {
        // File
        {cmd::kFileNew, "&New", "New", "Create a new study", "Ctrl+N", Handler::Files, Rule::Always, false, kPicture},
        {cmd::kFileOpen, "&Open...", "Open", "Open an existing study", "Ctrl+O", Handler::Files, Rule::Always, false,
         kPicture},
        {cmd::kFileClose, "&Close", "Close", "Close the active study", "Ctrl+F4", Handler::Files, Rule::WithStudy},
        {cmd::kFileSave, "&Save", "Save", "Save the active study", "Ctrl+S", Handler::Files, Rule::WithStudy, false,
         kPicture},
        {cmd::kFileSaveAs, "Save &As...", "Save As", "Save the active study under a new name", "", Handler::Files,
         Rule::WithStudy},
        {cmd::kFilePrint, "&Print...", "Print", "Print the active study", "Ctrl+P", Handler::StudyWindow,
         Rule::Handlers, false, kPicture},
        {cmd::kFilePrintPreview, "Print Pre&view", "Print Preview", "Show the pages as they will be printed", "",
         Handler::StudyWindow, Rule::Handlers},
        {cmd::kFilePrintSetup, "P&rint Setup...", "Print Setup", "Change the printer and printing options", "",
         Handler::StudyWindow, Rule::Handlers},
        {cmd::kFilePrintDirect, "", "Print", "Print the active study on the printer set up", "", Handler::StudyWindow,
         Rule::Handlers},
        {cmd::kSendMailRecipient, "&Mail Recipient...", "Mail Recipient", "Send the study by mail", "", Handler::Study,
         Rule::Handlers},
        {cmd::kSendMailSupport, "Mail ZELMAR &Support...", "Mail ZELMAR Support",
         "Send the study to ZELMAR technical support", "", Handler::Study, Rule::Handlers},
        {cmd::kAppExit, "E&xit", "Exit", "Quit the application", "", Handler::MainFrame, Rule::Always},
        // Edit
        {cmd::kProjectDetails, "Enter &Project Details...", "Project Details", "Enter the study's project details",
         "", Handler::Study, Rule::Handlers},
        {cmd::kUnlockStudy, "&Unlock Dravelink Study", "Unlock Study", "Allow the imported study to be edited", "",
         Handler::Study, Rule::Handlers},
        {cmd::kSource, "&Source...", "Source", "Edit the supply", "", Handler::Study, Rule::Handlers, false, kPicture},
        {cmd::kAddDevice, "&Add Device...", "Add", "Add a device", "", Handler::Study, Rule::Handlers, false,
         kPicture},
        {cmd::kDeleteDevice, "&Delete Device", "Delete", "Delete the selected device", "", Handler::Study,
         Rule::Handlers, false, kPicture},
        // View
        {cmd::kViewToolbar, "&Toolbar", "Toolbar", "Show or hide the toolbar", "", Handler::MainFrame,
         Rule::Handlers, kCheckable},
        {cmd::kViewStatusBar, "&Status Bar", "Status Bar", "Show or hide the status bar", "", Handler::MainFrame,
         Rule::Handlers, kCheckable},
        {cmd::kNormalView, "&Normal View", "Normal View", "Show the graph, the device data and the settings", "",
         Handler::Study, Rule::Handlers, kCheckable},
        {cmd::kMaximiseCurves, "&Maximise Curves", "Maximise Curves", "Let the graph fill the window", "",
         Handler::Study, Rule::Handlers, kCheckable},
        {cmd::kDisplayDeviceData, "Display Device &Data", "Display Device Data", "Let the device data fill the window",
         "", Handler::Study, Rule::Handlers, kCheckable},
        {cmd::kDeviceInformation, "Device In&formation", "Device Information",
         "Let the device information fill the window", "", Handler::Study, Rule::Handlers, kCheckable, kPicture},
        {cmd::kDisplayDeviceInformation, "Display Device &Information...", "Display Device Information",
         "Show the additional information of the selected device", "", Handler::Study, Rule::Handlers, kCheckable},
        {cmd::kNormalGraphMenu, "Normal &Graph", "Normal Graph", "Show the normal graph", "", Handler::Study,
         Rule::Handlers, kCheckable},
        {cmd::kExpandGraphToFit, "&Expand Graph to fit", "Expand Graph to fit", "Expand the graph to fit the curves",
         "", Handler::Study, Rule::Handlers, kCheckable},
        {cmd::kZoomBy1_5, "Zoom Expanded Graph By &1.5", "Zoom By 1.5", "Zoom the expanded graph by 1.5", "",
         Handler::Study, Rule::Handlers, kCheckable},
        {cmd::kZoomBy3, "Zoom Expanded Graph By &3", "Zoom By 3", "Zoom the expanded graph by 3", "", Handler::Study,
         Rule::Handlers, kCheckable},
        {cmd::kZoom, "&Zoom", "Zoom", "Zoom the graph one step further", "", Handler::Study, Rule::Handlers, false,
         kPicture},
        {cmd::kGrid, "G&rid", "Grid", "Show or hide the grid", "", Handler::Study, Rule::Handlers, kCheckable},
        {cmd::kNominalCurves, "Display N&ominal Curves", "Nominal Curves", "Show the devices' nominal curves", "",
         Handler::Study, Rule::Handlers, kCheckable},
        {cmd::kToleranceBands, "Display Tolerance &Bands", "Tolerance Bands", "Show the devices' tolerance bands", "",
         Handler::Study, Rule::Handlers, kCheckable},
        {cmd::kDisableLimitCurve, "Disable &limit curve to fault current", "Limit Curve",
         "Draw the curves beyond the fault current", "", Handler::Study, Rule::Handlers, kCheckable},
        {cmd::kGradingMargin, "Grading M&argin", "Grading Margin", "Show the grading margin", "", Handler::Study,
         Rule::Handlers, kCheckable, kPicture},
        {cmd::kDisplayParameters, "Display &Parameters...", "Display Parameters",
         "Choose the values shown on the graph", "", Handler::Study, Rule::Handlers, false, kPicture},
        // Tool-bar buttons whose menu twins above do the same
        {cmd::kNormalGraph, "", "Normal", "Show the normal graph", "", Handler::Study, Rule::Handlers, kCheckable,
         kPicture},
        {cmd::kExpandGraph, "", "Expand Graph", "Expand the graph", "", Handler::Study, Rule::Handlers, kCheckable,
         kPicture},
        {cmd::kDeviceData, "", "Device Data", "Let the device data fill the window", "", Handler::Study,
         Rule::Handlers, kCheckable, kPicture},
        // The combo boxes of the study bar
        {cmd::kSelectDevice, "", "Select Device", "Select the Active Device", "", Handler::Study, Rule::Handlers},
        {cmd::kAnalysisType, "", "Analysis Type", "Select the Analysis Type", "", Handler::Study, Rule::Handlers},
        {cmd::kVoltageBase, "", "Base", "Select the Voltage Base", "", Handler::Study, Rule::Handlers},
        // Window
        {cmd::kWindowCascade, "&Cascade", "Cascade", "Arrange the study windows so that they overlap", "",
         Handler::MainFrame, Rule::WithStudy},
        {cmd::kWindowTile, "&Tile", "Tile", "Arrange the study windows side by side", "", Handler::MainFrame,
         Rule::WithStudy},
        {cmd::kWindowArrange, "&Arrange Icons", "Arrange Icons", "Line up the minimised study windows", "",
         Handler::MainFrame, Rule::WithStudy},
        {cmd::kNextWindow, "", "Next Study", "Make the next study window the active one", "Ctrl+F6",
         Handler::MainFrame, Rule::WithStudy},
        // Support
        {cmd::kCheckForUpdates, "Check for &Updates...", "Check for Updates", "Check for updates of the program", "",
         Handler::Application, Rule::Handlers},
        {cmd::kWebSite, "ZELMAR &Web Site", "ZELMAR Web Site", "Visit the ZELMAR web site", "", Handler::Application,
         Rule::Always},
        {cmd::kWebSiteButton, "", "ZELMAR Web Site", "Visit the ZELMAR web site", "", Handler::Application,
         Rule::Always},
        {cmd::kTechnicalSupport, "ZELMAR &Technical Support", "ZELMAR Technical Support",
         "Visit the ZELMAR technical support pages", "", Handler::Application, Rule::Always},
        {cmd::kContact, "&Contact ZELMAR...", "Contact ZELMAR", "Contact ZELMAR", "", Handler::Support, Rule::Always},
        // Help
        {cmd::kHelpTopics, "&Help Topics", "Help Topics", "List the help topics", "F1", Handler::Application,
         Rule::Always},
        {cmd::kFaq, "&Frequently Asked Questions", "Frequently Asked Questions", "Read the frequently asked questions",
         "", Handler::Application, Rule::Always},
        {cmd::kViewManual, "View &Manual", "View Manual", "Read the manual", "", Handler::Application, Rule::Always},
        {cmd::kAppAbout, "&About Selvane...", "About Selvane", "Show the program's version and copyright", "",
         Handler::Support, Rule::Always},
        // Dravelink, in the adjust-settings mode
        {cmd::kSaveDeviceSettings, "&Save Device Settings to Dravelink", "Save Device Settings to Dravelink",
         "Save the device settings to Dravelink", "", Handler::Application, Rule::Always, false, kPicture},
        {cmd::kDiscardDeviceSettings, "", "Close", "Close without saving the device settings", "",
         Handler::Application, Rule::Always},
    };
    // An empty text does not make a row useless: kNextWindow has none, yet keeps its shortcut
    // Ctrl+F6, its prompt and its rule. No two rows share a shortcut, and a new row must keep it
    // so, as Qt does not trigger an action on an ambiguous key.
    return commands;
}

// The pointer leads into the shared list, so the caller neither owns nor frees it. Callers have to
// test it for null, and null has a meaning in the router: a command without a row goes to the
// application's commands, and its state is reported as none.
const CCommand* CCommandTable::Find(int id)
{
    // It has to be a reference: with a copy of the list the pointer returned below would dangle as
    // soon as the function ends.
    const std::vector<CCommand>& commands = All();
    // Compares row by row from the top, so the rows need not be sorted by id. Ids must be unique,
    // though: of two rows with the same id only the first would be found here, while a walk over
    // All would still meet both and set the same action twice, the later row winning.
    const auto found = std::find_if(commands.begin(), commands.end(), [id](const CCommand& c) { return c.id == id; });
    // The end iterator points at no row and must not be dereferenced, hence the test first;
    // &*found turns the iterator of a real row into a plain pointer.
    return found == commands.end() ? nullptr : &*found;
}
