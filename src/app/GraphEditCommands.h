// The commands of the graph's study-list menu, each acting on one item of
// the study: add a device, transformer, motor or generic breaker after it;
// delete, modify, rename or replace it; put a device's settings back to the
// library's defaults or to those last saved in the study's file. Also the
// right click in the plot that moves the shown grading margin.
#pragma once

#include <string>

class CMainDoc;
class QWidget;

class CGraphEditCommands {
public:
    CGraphEditCommands(CMainDoc& doc, std::string libraryFolder, QWidget* parent = nullptr);

    // Carries out the command on item n; false for a command that is not one of the menu's.
    bool OnCommand(int id, int n);
    // The margin is read at the current the user confirms.
    void OnPlotRightClick(double current);

    void OnAddDevice(int n);
    void OnAddTransformer(int n);
    void OnDelete(int n);
    void OnModify(int n);
    void OnRename(int n);
    void OnReplace(int n);
    void OnAddGenericBreaker(int n);
    void OnAddMotor(int n);
    void OnDefaultSettings(int n);
    void OnLastSavedSettings(int n);

private:
    bool IsItem(int n) const;
    void ReplaceDevice(int n);
    void ReplaceSupply(int n);

    CMainDoc& m_doc;
    std::string m_strLibraryFolder;
    QWidget* m_parent;
};
