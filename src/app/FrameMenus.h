// The main window's two menu bars, made from the command layout: the one
// without a study and the one of the study windows, which takes its place
// while a study window is open. Both File menus list the recent studies,
// and the study's Window menu lists the open studies with the active one
// checked.
#pragma once

#include "app/CommandLayout.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QMenuBar;
class QWidget;

class CFrameMenus : public QObject {
public:
    // The one action of each command, which every menu and tool bar shares.
    using ActionOf = std::function<QAction*(int id)>;

    CFrameMenus(QMenuBar& bar, QMdiArea& area, ActionOf actionOf);

    void ShowStudyMenus(bool shown);
    bool AreStudyMenusShown() const { return m_studyShown; }
    // Takes the top-level menu at the position away for good.
    void DeleteMainMenu(int position);
    void DeleteStudyMenu(int position);
    // Puts the entries in the place of the recent studies in both File menus.
    void ShowRecentFiles(const std::vector<QAction*>& entries);
    // Lists the open studies again.
    void UpdateStudyWindows();

private:
    using MenuBar = std::vector<QAction*>;

    MenuBar BuildBar(const std::vector<CCommandLayout::Menu>& menus);
    QMenu* BuildMenu(const char* title, const std::vector<int>& entries, QWidget* parent);
    void AddEntry(QMenu& menu, int entry);
    static QAction* AddMarker(QMenu& menu);
    void DeleteMenu(MenuBar& menus, bool shown, int position);
    void Show(const MenuBar& menus);

    QMenuBar& m_bar;
    QMdiArea& m_area;
    ActionOf m_actionOf;
    MenuBar m_mainMenus;
    MenuBar m_studyMenus;
    bool m_studyShown = false;
    std::vector<QAction*> m_recentFileMarkers;
    QAction* m_studyWindowsMarker = nullptr;
    std::vector<QPointer<QAction>> m_studyWindowEntries;
};
