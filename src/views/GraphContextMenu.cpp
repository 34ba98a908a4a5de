/*
 * Builds the menu for a study-list row in two stages, then shows it. The item's class selects a
 * fixed list of entries, and the state of the document then greys out single commands without
 * removing them. Showing goes through one replaceable function shared by the whole program, so a
 * caller can answer for the user. Command id 0 is reserved: it marks a separator in the list and
 * means no choice in the result.
 */
#include "views/GraphContextMenu.h"

#include "study/CommandIds.h"
#include "study/DeviceInstance.h"
#include "study/GeneratorInstance.h"
#include "study/MainDoc.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "study/TransformerInstance.h"

#include <QMenu>

namespace {

using Entry = CGraphContextMenu::Entry;
using Menu = CGraphContextMenu::Menu;

const Entry kSeparator{};
const Entry kDelete{cmd::kItemDelete, "Delete"};
const Entry kModify{cmd::kItemModify, "Modify"};
const Entry kReplace{cmd::kItemReplace, "Replace"};
const Entry kRename{cmd::kItemRename, "Rename"};
const Entry kDefaultSettings{cmd::kItemDefaultSettings, "Default Settings"};
const Entry kLastSavedSettings{cmd::kItemLastSavedSettings, "Last Saved Settings"};
const Entry kAddGenericBreaker{cmd::kItemAddGenericBreaker, "Add Generic Breaker"};
const Entry kAddDevice{cmd::kItemAddDevice, "Add Device"};
const Entry kAddMotor{cmd::kItemAddMotor, "Add Motor"};
const Entry kAddTransformer{cmd::kItemAddTransformer, "Add Transformer"};
// Shares its command id with the plain Replace entry, so whoever handles the command cannot tell
// the two apart by id and has to look at the item.
const Entry kReplaceWithGenerator{cmd::kItemReplace, "Replace with Generator"};
const Entry kReplaceWithSource{cmd::kItemReplace, "Replace with Source"};

// The class is found by trying casts in turn, and the first match wins. A null item fails every
// cast and so has no menu, like an item of another class.
std::optional<Menu> MenuOfItem(const CObject* item)
{
    if (auto* device = dynamic_cast<const CDeviceInstance*>(item)) {
        // Relays differ from other devices by the extra Add Generic Breaker entry and by their own
        // menu number.
        if (device->IsRelay())
            return Menu{155,
                        {kDelete, kModify, kReplace, kRename, kSeparator, kDefaultSettings, kLastSavedSettings,
                         kSeparator, kAddGenericBreaker, kSeparator, kAddDevice, kAddMotor, kAddTransformer}};
        return Menu{149,
                    {kDelete, kModify, kReplace, kRename, kSeparator, kDefaultSettings, kLastSavedSettings, kSeparator,
                     kAddDevice, kAddMotor, kAddTransformer}};
    }
    if (dynamic_cast<const CSourceInstance*>(item))
        return Menu{151,
                    {kModify, kRename, kSeparator, kAddDevice, kAddMotor, kAddTransformer, kSeparator,
                     kReplaceWithGenerator}};
    if (dynamic_cast<const CTransformerInstance*>(item))
        return Menu{152, {kDelete, kModify, kRename, kSeparator, kAddDevice, kAddMotor, kAddTransformer}};
    if (dynamic_cast<const CGeneratorInstance*>(item))
        return Menu{153,
                    {kModify, kRename, kSeparator, kAddDevice, kAddMotor, kAddTransformer, kSeparator,
                     kReplaceWithSource}};
    if (dynamic_cast<const CMotorInstance*>(item))
        return Menu{154, {kDelete, kModify, kRename}};
    return std::nullopt;
}

// An id that the menu lacks changes nothing, so callers need not check which kind of item they
// have.
void Disable(Menu& menu, int id)
{
    for (Entry& entry : menu.entries) {
        if (entry.id == id)
            entry.enabled = false;
    }
}

int ExecMenu(const Menu& menu, QWidget* owner, const QPoint& screenPosition)
{
    QMenu popup(owner);
    for (const Entry& entry : menu.entries) {
        if (entry.id == 0) {
            popup.addSeparator();
            continue;
        }
        // The entries' first letters pick them, as the menus of the program's
        // original desktop do for entries without a marked letter.
        QAction* action = popup.addAction(QLatin1Char('&') + QString::fromStdString(entry.text));
        action->setData(entry.id);
        action->setEnabled(entry.enabled);
    }
    // Blocks until the menu closes. The chosen action belongs to the popup, so its id must be read
    // before the popup goes out of scope.
    QAction* chosen = popup.exec(screenPosition);
    return chosen ? chosen->data().toInt() : 0;
}

// Returns a reference to the single stored runner, which lets SetRunner replace what Track will
// call next. It is created on first use, with the real menu as its start value.
CGraphContextMenu::Runner& CurrentRunner()
{
    static CGraphContextMenu::Runner runner = ExecMenu;
    return runner;
}

} // namespace

std::optional<CGraphContextMenu::Menu> CGraphContextMenu::MenuFor(const CMainDoc& doc, int row)
{
    if (row < 0 || static_cast<size_t>(row) >= doc.m_items.GetSize())
        return std::nullopt;
    std::optional<Menu> menu = MenuOfItem(doc.m_items.GetAt(static_cast<size_t>(row)).get());
    if (!menu)
        return std::nullopt;
    // Settings are read back from the study's own file.
    if (doc.GetPathName().empty())
        Disable(*menu, cmd::kItemLastSavedSettings);
    // A study has one motor, at the end of the chain.
    const bool lastRow = static_cast<size_t>(row) + 1 == doc.m_items.GetSize();
    // With three items and no motor, row 2 keeps Add Motor while rows 0 and 1 have it disabled.
    if (doc.CountMotors() != 0 || !lastRow)
        Disable(*menu, cmd::kItemAddMotor);
    return menu;
}

int CGraphContextMenu::Track(const Menu& menu, QWidget* owner, const QPoint& screenPosition)
{
    return CurrentRunner()(menu, owner, screenPosition);
}

// The old runner is moved out before the slot is overwritten, so a caller can hand it back later
// to restore the earlier state.
CGraphContextMenu::Runner CGraphContextMenu::SetRunner(Runner runner)
{
    Runner previous = std::move(CurrentRunner());
    CurrentRunner() = runner ? std::move(runner) : ExecMenu;
    return previous;
}
