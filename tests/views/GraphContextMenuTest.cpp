/*
 * Checks the graph's context menu against a document holding one item of each kind. The fixture
 * fills rows 0 to 6 in a fixed order, and the tests name items by row, so a change to that order
 * changes what they check. Most checks ask MenuFor for a row's menu and read its resource id,
 * texts and enabled flags without opening anything. The last test hands such a menu to Track and
 * types into the popup, so it needs a running QApplication.
 */
#include "views/GraphContextMenu.h"

#include "study/CableInstance.h"
#include "study/CommandIds.h"
#include "study/GeneratorInstance.h"
#include "study/MainDoc.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "study/TransformerInstance.h"
#include "testsupport/StudyBuilders.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using Menu = CGraphContextMenu::Menu;

// Uses the plain CDeviceInstance class, so only the relay record added to it can tell the menu
// code that this row is a relay.
std::shared_ptr<CDeviceInstance> MakeRelay(const std::string& reference)
{
    auto relay = std::make_shared<CDeviceInstance>();
    relay->m_strReference = reference;
    relay->AddDevice(study_test::MakeRecord(CDevice::kindRelay));
    return relay;
}

// An entry with id 0 is a separator and becomes "-", so one list comparison checks both the
// wording and the grouping.
std::vector<std::string> Texts(const Menu& menu)
{
    std::vector<std::string> texts;
    for (const CGraphContextMenu::Entry& entry : menu.entries)
        texts.push_back(entry.id == 0 ? "-" : entry.text);
    return texts;
}

// An absent id is recorded as a failure as well as returned as false; otherwise EXPECT_FALSE would
// pass when the entry is not in the menu at all.
bool IsEnabled(const Menu& menu, int id)
{
    for (const CGraphContextMenu::Entry& entry : menu.entries) {
        if (entry.id == id)
            return entry.enabled;
    }
    ADD_FAILURE() << "no entry " << id;
    return false;
}

class GraphContextMenuTest : public ::testing::Test {
protected:
    GraphContextMenuTest()
    {
        doc.m_items.Add(std::make_shared<CSourceInstance>());
        doc.m_items.Add(study_test::MakeBreakerInstance("Q1"));
        doc.m_items.Add(MakeRelay("R1"));
        doc.m_items.Add(std::make_shared<CTransformerInstance>());
        doc.m_items.Add(std::make_shared<CCableInstance>());
        doc.m_items.Add(std::make_shared<CGeneratorInstance>());
        doc.m_items.Add(std::make_shared<CMotorInstance>());
    }

    // Declared before doc, which takes its address: members are built in this order and destroyed
    // in reverse, so the pointer never outlives the combos.
    CStudyCombos combos;
    CMainDoc doc{&combos};
};

TEST_F(GraphContextMenuTest, EachKindOfItemHasItsMenu)
{
    struct Case {
        int row;
        int resource;
        std::vector<std::string> texts;
    };
    // Rows follow the fixture's order: 0 supply, 1 breaker, 2 relay, 3 transformer, 5 generator, 6
    // motor.
    const Case cases[] = {
        {0, 151, {"Modify", "Rename", "-", "Add Device", "Add Motor", "Add Transformer", "-", "Replace with Generator"}},
        {1, 149, {"Delete", "Modify", "Replace", "Rename", "-", "Default Settings", "Last Saved Settings", "-",
                  "Add Device", "Add Motor", "Add Transformer"}},
        {2, 155, {"Delete", "Modify", "Replace", "Rename", "-", "Default Settings", "Last Saved Settings", "-",
                  "Add Generic Breaker", "-", "Add Device", "Add Motor", "Add Transformer"}},
        {3, 152, {"Delete", "Modify", "Rename", "-", "Add Device", "Add Motor", "Add Transformer"}},
        {5, 153, {"Modify", "Rename", "-", "Add Device", "Add Motor", "Add Transformer", "-", "Replace with Source"}},
        {6, 154, {"Delete", "Modify", "Rename"}},
    };
    for (const Case& c : cases) {
        std::optional<Menu> menu = CGraphContextMenu::MenuFor(doc, c.row);
        // Stops the test here, since the next lines dereference the optional.
        ASSERT_TRUE(menu) << c.row;
        EXPECT_EQ(menu->resourceId, c.resource);
        EXPECT_EQ(Texts(*menu), c.texts);
    }
    EXPECT_FALSE(CGraphContextMenu::MenuFor(doc, 4)); // the cable
    // Seven items make 6 the last valid row, so 7 is just past the end.
    EXPECT_FALSE(CGraphContextMenu::MenuFor(doc, 7));
    EXPECT_FALSE(CGraphContextMenu::MenuFor(doc, -1));
}

TEST_F(GraphContextMenuTest, LastSavedSettingsNeedsTheStudysFile)
{
    EXPECT_FALSE(IsEnabled(*CGraphContextMenu::MenuFor(doc, 1), cmd::kItemLastSavedSettings));
    // Giving the document a path is enough to enable the entry; the test writes no file there.
    doc.SetPathName("/tmp/study.svs");
    EXPECT_TRUE(IsEnabled(*CGraphContextMenu::MenuFor(doc, 1), cmd::kItemLastSavedSettings));
}

TEST_F(GraphContextMenuTest, AddMotorOnlyOnTheLastRowOfAStudyWithoutOne)
{
    // Without the motor the generator on row 5 is last, so row 5 offers the entry and row 3 does
    // not.
    doc.m_items.RemoveAt(6);
    EXPECT_FALSE(IsEnabled(*CGraphContextMenu::MenuFor(doc, 3), cmd::kItemAddMotor));
    EXPECT_TRUE(IsEnabled(*CGraphContextMenu::MenuFor(doc, 5), cmd::kItemAddMotor));
    // Inserting at the front moves the generator to row 6. It is still last, but the study has a
    // motor again.
    doc.m_items.InsertAt(0, std::make_shared<CMotorInstance>());
    EXPECT_FALSE(IsEnabled(*CGraphContextMenu::MenuFor(doc, 6), cmd::kItemAddMotor));
}

// As on the desktop the program comes from, a letter picks the entry that
// starts with it, and a letter that several entries start with steps through them.
TEST_F(GraphContextMenuTest, ALetterPicksTheEntryThatStartsWithIt)
{
    struct Case {
        std::vector<Qt::Key> keys;
        int chosen;
    };
    // On the breaker's menu M and L each match one entry, which is chosen at once. R matches
    // Replace, then Rename, and needs Return to confirm.
    const std::vector<Case> cases = {
        {{Qt::Key_M}, cmd::kItemModify},
        {{Qt::Key_L}, cmd::kItemLastSavedSettings},
        {{Qt::Key_R, Qt::Key_R, Qt::Key_Return}, cmd::kItemRename},
    };
    // Last Saved Settings is disabled without a path, and L could not choose it.
    doc.SetPathName("/tmp/study.svs");
    QWidget owner;
    for (const Case& c : cases) {
        // Queued before Track is called, because Track returns only once the menu is done; the
        // timer fires while the popup is open. That also keeps the captured reference to c valid.
        QTimer::singleShot(0, [&c] {
            for (Qt::Key key : c.keys)
                QTest::keyClick(QApplication::activePopupWidget(), key);
            // A letter that picks nothing leaves the menu up: it is closed unchosen.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        EXPECT_EQ(CGraphContextMenu::Track(*CGraphContextMenu::MenuFor(doc, 1), &owner, QPoint(10, 10)), c.chosen);
    }
}

} // namespace
