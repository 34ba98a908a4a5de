// Where the commands of the command table appear: the menu bar without a
// study, the menu bar of a study window, and the tool bars in band order.
// Entries name commands by id; a few stand for a place that the main window
// fills while the program runs.
#pragma once

#include <vector>

class CCommandLayout {
public:
    static constexpr int kSeparator = 0;
    static constexpr int kRecentFiles = -1;   // the recent studies
    static constexpr int kStudyWindows = -2;  // the open studies, the active one checked
    static constexpr int kSendTo = -3;        // the Send To submenu

    // Tool bars, by resource number.
    static constexpr int kFileBar = 128;
    static constexpr int kItemsBar = 414;
    static constexpr int kComboBar = 319;  // the three combo boxes
    static constexpr int kGraphBar = 309;
    static constexpr int kPanesBar = 416;
    static constexpr int kAdjustBar = 412;

    struct Menu {
        const char* title;
        std::vector<int> entries;
    };
    struct ToolBar {
        int id;
        const char* title;
        std::vector<int> buttons;
    };

    // The menu bar while no study is open.
    static const std::vector<Menu>& MainMenus();
    // The menu bar while a study window is open.
    static const std::vector<Menu>& StudyMenus();
    static const Menu& SendToMenu();
    static const std::vector<ToolBar>& ToolBars(bool adjustSettingsMode);
};
