// The numbers of every menu, tool-bar and context-menu command: the
// framework's standard ones and the program's own. Each number is written
// here only; whatever sends, carries out or shows a command names it from
// here.
#pragma once

namespace cmd {

// The framework's file commands.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintDirect = 57608;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFirstRecentFile = 57616;  // and the four after it

// The framework's window, application and help commands.
inline constexpr int kWindowArrange = 57649;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTile = 57651;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kFirstHelp = 57666;  // the framework's help ids run to kLastHelp
inline constexpr int kHelpTopics = 57667;
inline constexpr int kLastHelp = 57671;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kFirstStudyWindow = 65280;  // the Window menu's list of open studies
inline constexpr int kNextWindow = 61504;        // the next study window, from the keyboard

// The study's commands.
inline constexpr int kSource = 32780;
inline constexpr int kDeleteDevice = 32783;
inline constexpr int kAddDevice = 32785;
inline constexpr int kZoom = 32786;
inline constexpr int kDisplayDeviceInformation = 32791;
inline constexpr int kSelectDevice = 32797;  // also the device combo box
inline constexpr int kVoltageBase = 32798;   // also the voltage-base combo box
inline constexpr int kNormalView = 32812;
inline constexpr int kMaximiseCurves = 32814;
inline constexpr int kAnalysisType = 32818;  // also the analysis-type combo box
inline constexpr int kProjectDetails = 32825;
inline constexpr int kGrid = 32828;
inline constexpr int kNormalGraph = 32829;
inline constexpr int kExpandGraph = 32830;
inline constexpr int kDeviceInformation = 32840;
inline constexpr int kDeviceData = 32846;
inline constexpr int kSendMailRecipient = 32853;
inline constexpr int kSendMailSupport = 32854;
inline constexpr int kExpandGraphToFit = 32856;
inline constexpr int kZoomBy1_5 = 32857;
inline constexpr int kNormalGraphMenu = 32858;
inline constexpr int kZoomBy3 = 32859;
inline constexpr int kGradingMargin = 32860;
inline constexpr int kDisplayDeviceData = 32861;
inline constexpr int kDisplayParameters = 32866;
inline constexpr int kUnlockStudy = 32882;
inline constexpr int kNominalCurves = 32895;
inline constexpr int kToleranceBands = 32896;
inline constexpr int kDisableLimitCurve = 32899;

// The study list's context menu, on the row's item.
inline constexpr int kItemDelete = 32773;
inline constexpr int kItemReplace = 32820;
inline constexpr int kItemRename = 32821;
inline constexpr int kItemAddDevice = 32823;
inline constexpr int kItemModify = 32824;
inline constexpr int kItemAddTransformer = 32839;
inline constexpr int kItemAddMotor = 32885;
inline constexpr int kItemAddGenericBreaker = 32886;
inline constexpr int kItemDefaultSettings = 32887;
inline constexpr int kItemLastSavedSettings = 32888;

// The application's and the maker's commands.
inline constexpr int kWebSite = 32835;
inline constexpr int kCheckForUpdates = 32837;
inline constexpr int kContact = 32847;
inline constexpr int kViewManual = 32850;
inline constexpr int kFaq = 32862;
inline constexpr int kTechnicalSupport = 32863;
inline constexpr int kWebSiteButton = 32883;
inline constexpr int kDiscardDeviceSettings = 32893;  // the adjust-settings mode's close box
inline constexpr int kSaveDeviceSettings = 32894;

} // namespace cmd
