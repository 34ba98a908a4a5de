// The menu entries that only a study window has: sending the study by mail,
// the Edit menu and the view settings. They are in the main window's menus
// while a study window is active and leave with the last one; the
// adjust-settings mode, which keeps no File or Edit menu, gets only the
// view settings.
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class CMainFrame;
class QAction;
class QMenu;

class CStudyMenus : public QObject {
public:
    explicit CStudyMenus(CMainFrame& frame);

    void Show(bool studyActive);
    bool IsShown() const { return !m_added.empty(); }

private:
    QMenu* FindMenu(const QString& title) const;
    // before: the entry they go ahead of; null puts them last.
    void AddCommands(QMenu& menu, const std::vector<int>& ids, QAction* before = nullptr);
    void AddPrintCommands(QMenu& file);
    void AddSendTo(QMenu& file);
    void AddEditMenu(QAction* before);
    void AddViewSettings(QMenu& view);

    CMainFrame& m_frame;
    // Menus come before the commands in them, which go with them.
    std::vector<QPointer<QObject>> m_added;
};
