// The program's main window: menu, tool bars with the three combo boxes the
// active study fills, the area of the study windows and the status bar with
// the graph cursor's read-out. Commands it does not carry out itself go to
// one handler, which sends them on to the application or the active study.
#pragma once

#include "app/CommandLayout.h"
#include "app/CommandState.h"
#include "views/StudyFrameHost.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CFrameMenus;
class CMdiClient;
struct CStudyCombos;
class QComboBox;
class QLabel;
class QToolBar;

class CMainFrame : public QMainWindow, public CStudyFrameHost {
public:
    // Status bar pane of the cursor read-out.
    static constexpr int kCursorReadoutPane = 61191;

    // True when the handler carried the command out.
    using CommandHandler = std::function<bool(int id)>;

    explicit CMainFrame(bool adjustSettingsMode, QWidget* parent = nullptr);
    ~CMainFrame() override;

    void SetCommandHandler(CommandHandler handler) { m_handler = std::move(handler); }
    // Asked before the window closes; false keeps it open (a study was left unsaved).
    void SetCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }
    // Sends the command on: the frame's own, else the handler's.
    bool OnCommand(int id);
    // None for a command that is not the frame's own.
    std::optional<CCommandState> GetCommandState(int id) const;
    // The one action of a command of the command table, which its menu
    // entries and tool-bar button share; null for any other id.
    QAction* GetCommand(int id) const;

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
    void DeleteStudyMenu(int position) override;
    // The adjust-settings mode takes the File menu from the menu bar without a study.
    void DeleteMainMenu(int position);
    CFrameMenus& GetMenus() const { return *m_menus; }

    CMdiClient& GetMdiClient() const { return *m_mdiClient; }
    QComboBox* GetCombo(int id) const;
    // In band order.
    const std::vector<QToolBar*>& GetToolBars() const { return m_toolBars; }
    bool IsAdjustSettingsMode() const { return m_bAdjustSettingsMode; }
    // Closes even in the adjust-settings mode, where closing is a command.
    void CloseFrame();
    // The File menus' recent studies, newest first: commands cmd::kFirstRecentFile on.
    void SetRecentFiles(const std::vector<std::string>& paths);
    // "SELVANE - " and the active study window's title; "SELVANE" without one.
    void UpdateFrameTitle();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeCommands();
    QAction* MakeAction(int id, const QString& text);
    void BuildToolBars();
    QToolBar* AddToolBar(const CCommandLayout::ToolBar& layout);
    void AddComboBar(QToolBar& bar);
    QComboBox* AddCombo(QToolBar& bar, int id, int width);
    void OnStudyWindowsChanged();
    void ArrangeIcons();
    void BuildStatusBar();
    void OnComboChosen(int id, int index);

    bool m_bAdjustSettingsMode;
    bool m_bClosing = false;
    CMdiClient* m_mdiClient;
    std::map<int, QAction*> m_commands;
    std::vector<QToolBar*> m_toolBars;
    CFrameMenus* m_menus = nullptr;
    std::vector<QAction*> m_recentFiles;
    QLabel* m_cursorReadoutPane = nullptr;
    std::string m_strCursorReadout;
    QString m_frameTitle;
    QComboBox* m_deviceCombo = nullptr;
    QComboBox* m_analysisTypeCombo = nullptr;
    QComboBox* m_baseCombo = nullptr;
    CStudyCombos* m_combos = nullptr;
    CommandHandler m_handler;
    std::function<bool()> m_closeQuery;
};
