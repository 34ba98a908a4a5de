// The program's main window: menu, tool bars with the three combo boxes the
// active study fills, the area of the study windows and the status bar with
// the graph cursor's read-out. Commands it does not carry out itself go to
// one handler, which sends them on to the application or the active study.
#pragma once

#include "views/StudyFrameHost.h"

#include <QMainWindow>

#include <functional>
#include <string>
#include <vector>

class CMdiClient;
struct CStudyCombos;
class QComboBox;
class QLabel;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow, public CStudyFrameHost {
public:
    // Tool bars, by resource number.
    static constexpr int kFileBar = 128;
    static constexpr int kItemsBar = 414;
    static constexpr int kComboBar = 319;
    static constexpr int kGraphBar = 309;
    static constexpr int kPanesBar = 416;
    static constexpr int kAdjustBar = 412;
    // Combo boxes, by control id.
    static constexpr int kDeviceCombo = 32797;
    static constexpr int kAnalysisTypeCombo = 32818;
    static constexpr int kBaseCombo = 32798;
    // Status bar pane of the cursor read-out.
    static constexpr int kCursorReadoutPane = 61191;
    // Commands.
    static constexpr int kFileNew = 57600;
    static constexpr int kFileOpen = 57601;
    static constexpr int kFileSave = 57603;
    static constexpr int kFilePrint = 57607;
    static constexpr int kFilePrintSetup = 57606;
    static constexpr int kFileExit = 57665;
    static constexpr int kFirstRecentFile = 57616;
    static constexpr int kViewToolbar = 59392;
    static constexpr int kViewStatusBar = 59393;
    static constexpr int kSaveSettingsAndClose = 32893;

    // True when the handler carried the command out.
    using CommandHandler = std::function<bool(int id)>;

    explicit CMainFrame(bool adjustSettingsMode, QWidget* parent = nullptr);
    ~CMainFrame() override;

    void SetCommandHandler(CommandHandler handler) { m_handler = std::move(handler); }
    // Asked before the window closes; false keeps it open (a study was left unsaved).
    void SetCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }
    // Sends the command on: the frame's own, else the handler's.
    bool OnCommand(int id);

    void SetCursorReadout(const std::string& text) override;
    const std::string& GetCursorReadout() const { return m_strCursorReadout; }

    // Shows the lines and selections of the study's combo boxes; a selection
    // the user makes goes back into them and then to the handler as the
    // combo box's id.
    void MirrorCombos(CStudyCombos& combos) override;
    void ResetCombos() override;
    // A study that goes takes its lines with it: the boxes empty when they
    // show its set, so no later choice reaches into it.
    void ReleaseCombos(const CStudyCombos& combos);
    // Every menu entry and tool-bar button of the command.
    void EnableCommand(int id, bool enabled) override;
    // The main window's menu bar holds the study menus that exist here.
    void DeleteStudyMenu(int position) override;

    CMdiClient& GetMdiClient() const { return *m_mdiClient; }
    QComboBox* GetCombo(int id) const;
    // In band order.
    const std::vector<QToolBar*>& GetToolBars() const { return m_toolBars; }
    bool IsAdjustSettingsMode() const { return m_bAdjustSettingsMode; }
    // Closes even in the adjust-settings mode, where closing is a command.
    void CloseFrame();
    // The File menu's recent studies, newest first: commands kFirstRecentFile on.
    void SetRecentFiles(const std::vector<std::string>& paths);
    // "SELVANE - " and the active study window's title; "SELVANE" without one.
    void UpdateFrameTitle();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    QAction* MakeCommand(int id, const QString& text, const QString& tip = {});
    QToolBar* AddToolBar(int id, const QString& title, const std::vector<int>& commands);
    void AddComboBar();
    QComboBox* AddCombo(QToolBar& bar, int id, int width, const QString& tip, const QString& prompt);
    void BuildStatusBar();
    void OnComboChosen(int id, int index);

    bool m_bAdjustSettingsMode;
    bool m_bClosing = false;
    CMdiClient* m_mdiClient;
    std::vector<QToolBar*> m_toolBars;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentFilesEnd = nullptr;  // the separator after the recent studies
    std::vector<QAction*> m_recentFiles;
    QLabel* m_cursorReadoutPane = nullptr;
    std::string m_strCursorReadout;
    QComboBox* m_deviceCombo = nullptr;
    QComboBox* m_analysisTypeCombo = nullptr;
    QComboBox* m_baseCombo = nullptr;
    CStudyCombos* m_combos = nullptr;
    CommandHandler m_handler;
    std::function<bool()> m_closeQuery;
};
