// The menu a right click on a study-list row opens: which entries the item's
// kind offers, in order, and which of them can be chosen at the moment.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CMainDoc;
class QPoint;
class QWidget;

class CGraphContextMenu {
public:
    // The commands the entries carry out on the row's item.
    static constexpr int kDelete = 32773;
    static constexpr int kReplace = 32820;
    static constexpr int kRename = 32821;
    static constexpr int kAddDevice = 32823;
    static constexpr int kModify = 32824;
    static constexpr int kAddTransformer = 32839;
    static constexpr int kAddMotor = 32885;
    static constexpr int kAddGenericBreaker = 32886;
    static constexpr int kDefaultSettings = 32887;
    static constexpr int kLastSavedSettings = 32888;

    struct Entry {
        int id = 0; // 0: a separator
        std::string text;
        bool enabled = true;
        bool operator==(const Entry&) const = default;
    };

    struct Menu {
        int resourceId = 0;
        std::vector<Entry> entries;
    };

    // The menu of the item at row; none for a kind of item that has no menu.
    static std::optional<Menu> MenuFor(const CMainDoc& doc, int row);
    // Shows the menu at the screen position and answers the chosen command,
    // or 0 when none was chosen.
    static int Track(const Menu& menu, QWidget* owner, const QPoint& screenPosition);
};
