// The menu a right click on a study-list row opens: which entries the item's
// kind offers, in order, and which of them can be chosen at the moment.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CMainDoc;
class QPoint;
class QWidget;

class CGraphContextMenu {
public:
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

    // Tests choose from the menu instead of a user; an empty runner puts
    // back the real menu. Returns the runner it replaces.
    using Runner = std::function<int(const Menu& menu, QWidget* owner, const QPoint& screenPosition)>;
    static Runner SetRunner(Runner runner);
};
