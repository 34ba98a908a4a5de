/*
 * Builds both menu bars once from the command layout and afterwards swaps their top-level actions
 * in and out of the one QMenuBar. The menus are children of the bar, so a set that is not shown
 * stays alive. Hidden separators mark where the recent studies and the open studies go, and both
 * lists are inserted ahead of their marker. The study bar must be built before UpdateStudyWindows
 * runs, because building it sets that marker.
 */
#include "app/FrameMenus.h"

#include "study/CommandIds.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

CFrameMenus::CFrameMenus(QMenuBar& bar, QMdiArea& area, ActionOf actionOf)
    : QObject(&bar), m_bar(bar), m_area(area), m_actionOf(std::move(actionOf))
{
    m_mainMenus = BuildBar(CCommandLayout::MainMenus());
    m_studyMenus = BuildBar(CCommandLayout::StudyMenus());
    Show(m_mainMenus);
}

CFrameMenus::MenuBar CFrameMenus::BuildBar(const std::vector<CCommandLayout::Menu>& menus)
{
    MenuBar bar;
    for (const CCommandLayout::Menu& menu : menus)
        bar.push_back(BuildMenu(menu.title, menu.entries, &m_bar)->menuAction());
    return bar;
}

QMenu* CFrameMenus::BuildMenu(const char* title, const std::vector<int>& entries, QWidget* parent)
{
    auto* menu = new QMenu(QString::fromLatin1(title), parent);
    for (int entry : entries)
        AddEntry(*menu, entry);
    return menu;
}

void CFrameMenus::AddEntry(QMenu& menu, int entry)
{
    switch (entry) {
    case CCommandLayout::kSeparator: menu.addSeparator(); break;
    case CCommandLayout::kRecentFiles: m_recentFileMarkers.push_back(AddMarker(menu)); break;
    case CCommandLayout::kStudyWindows: m_studyWindowsMarker = AddMarker(menu); break;
    // The submenu is built by the same BuildMenu that is adding this entry, with this menu as its
    // parent.
    case CCommandLayout::kSendTo: {
        const CCommandLayout::Menu& sendTo = CCommandLayout::SendToMenu();
        menu.addMenu(BuildMenu(sendTo.title, sendTo.entries, &menu));
        break;
    }
    default: menu.addAction(m_actionOf(entry)); break;
    }
}

// An entry never shown, ahead of which the entries of a place are put.
QAction* CFrameMenus::AddMarker(QMenu& menu)
{
    QAction* marker = menu.addSeparator();
    marker->setVisible(false);
    return marker;
}

void CFrameMenus::ShowStudyMenus(bool shown)
{
    if (shown == m_studyShown)
        return;
    m_studyShown = shown;
    Show(shown ? m_studyMenus : m_mainMenus);
    UpdateStudyWindows();
}

void CFrameMenus::Show(const MenuBar& menus)
{
    // actions() returns a copy of the list, so removing while looping is sound. Removing takes an
    // action off the bar without deleting its menu.
    for (QAction* menu : m_bar.actions())
        m_bar.removeAction(menu);
    m_bar.addActions({menus.begin(), menus.end()});
}

void CFrameMenus::DeleteMainMenu(int position)
{
    DeleteMenu(m_mainMenus, !m_studyShown, position);
}

void CFrameMenus::DeleteStudyMenu(int position)
{
    DeleteMenu(m_studyMenus, m_studyShown, position);
}

void CFrameMenus::DeleteMenu(MenuBar& menus, bool shown, int position)
{
    // Positions count the menus still left: once menu 0 is deleted, the former menu 1 is at 0. A
    // position out of range is ignored.
    if (position < 0 || position >= static_cast<int>(menus.size()))
        return;
    QAction* menu = menus[static_cast<size_t>(position)];
    // Dropped from the stored set too, or the next Show would bring it back.
    menus.erase(menus.begin() + position);
    if (shown)
        m_bar.removeAction(menu);
}

void CFrameMenus::ShowRecentFiles(const std::vector<QAction*>& entries)
{
    for (QAction* marker : m_recentFileMarkers) {
        auto* menu = qobject_cast<QMenu*>(marker->parent());
        // Inserting each entry right before the marker keeps them in the order given.
        for (QAction* entry : entries)
            menu->insertAction(marker, entry);
    }
}

void CFrameMenus::UpdateStudyWindows()
{
    // An entry deleted elsewhere has left its QPointer null, and deleting null does nothing.
    for (const QPointer<QAction>& entry : m_studyWindowEntries)
        delete entry.data();
    m_studyWindowEntries.clear();
    auto* menu = qobject_cast<QMenu*>(m_studyWindowsMarker->parent());
    const QList<QMdiSubWindow*> windows = m_area.subWindowList();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        const QString number = QStringLiteral("&%1 ").arg(i + 1);
        auto* entry = new QAction(number + window->windowTitle(), menu);
        // A study saved under a new name keeps its place in the list.
        connect(window, &QWidget::windowTitleChanged, entry, [entry, number](const QString& title) {
            entry->setText(number + title);
        });
        // The third window, i = 2, reads "&3 " and its title, and is named by kFirstStudyWindow +
        // 2.
        entry->setObjectName(QString::number(cmd::kFirstStudyWindow + static_cast<int>(i)));
        // Only the active study carries a mark: a check box beside every
        // other one would read as a choice the user could tick.
        const bool active = window == m_area.activeSubWindow();
        entry->setCheckable(active);
        entry->setChecked(active);
        connect(entry, &QAction::triggered, &m_area, [this, window] { m_area.setActiveSubWindow(window); });
        menu->insertAction(m_studyWindowsMarker, entry);
        m_studyWindowEntries.emplace_back(entry);
    }
}
