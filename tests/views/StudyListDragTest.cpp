/*
 * Checks which drags and drops the study list accepts and what order a move leaves behind. The
 * tests build a document from a source followed by numbered cables, call CStudyListDrag directly,
 * and compare either its answer or the resulting order of the items. Row numbers are indexes into
 * m_items, with the source at 0.
 */
#include "study/CableInstance.h"
#include "study/MainDoc.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "views/StudyListDrag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Items named by their index, so that an order reads as a string of digits.
void AddCables(CMainDoc& doc, int count)
{
    // The source takes index 0 and counts towards count, so 5 gives one source and cables "1" to
    // "4".
    doc.m_items.Add(std::make_shared<CSourceInstance>());
    for (int i = 1; i < count; ++i) {
        auto cable = std::make_shared<CCableInstance>();
        cable->m_strReference = std::to_string(i);
        doc.m_items.Add(cable);
    }
}

std::string Order(const CMainDoc& doc)
{
    // The leading "0" stands for the source and is written without looking at item 0.
    std::string order = "0";
    for (size_t i = 1; i < doc.m_items.GetSize(); ++i) {
        if (auto* cable = dynamic_cast<const CCableInstance*>(doc.m_items.GetAt(i).get()))
            order += cable->m_strReference;
        else
            order += "M";
    }
    return order;
}

TEST(StudyListDrag, DroppedItemEndsDirectlyAfterTheDropRow)
{
    struct Case {
        int drag;
        int drop;
        const char* order;
    };
    // Dragging 4 after 1 gives 01423. Dragging 1 after 4 gives 02341, because taking the item out
    // first shifts the later ones up.
    for (const Case& c : {Case{4, 1, "01423"}, Case{1, 4, "02341"}, Case{3, 0, "03124"}, Case{2, 4, "01342"}}) {
        CStudyCombos combos;
        CMainDoc doc(&combos);
        AddCables(doc, 5);
        CStudyListDrag::MoveItem(doc, c.drag, c.drop);
        EXPECT_EQ(Order(doc), c.order) << c.drag << " after " << c.drop;
    }
}

TEST(StudyListDrag, RefusesTheSupplyShortStudiesLockedStudiesAndDropsThatMoveNothing)
{
    CStudyCombos combos;
    CMainDoc doc(&combos);
    AddCables(doc, 2);
    EXPECT_FALSE(CStudyListDrag::CanStartDrag(doc, 1)); // two items: nothing to reorder
    // The third item leaves two below the source, which can now trade places.
    doc.m_items.Add(std::make_shared<CCableInstance>());
    EXPECT_FALSE(CStudyListDrag::CanStartDrag(doc, 0));
    EXPECT_TRUE(CStudyListDrag::CanStartDrag(doc, 1));
    EXPECT_TRUE(CStudyListDrag::CanStartDrag(doc, 2));
    EXPECT_FALSE(CStudyListDrag::CanDropAt(doc, 2, 2)); // on itself
    EXPECT_FALSE(CStudyListDrag::CanDropAt(doc, 1, 2)); // on the row just above
    EXPECT_FALSE(CStudyListDrag::CanDropAt(doc, -1, 2));
    EXPECT_TRUE(CStudyListDrag::CanDropAt(doc, 0, 2));
    doc.m_bLocked = 1;
    EXPECT_FALSE(CStudyListDrag::CanStartDrag(doc, 2));
    EXPECT_FALSE(CStudyListDrag::CanDropAt(doc, 0, 2));
}

TEST(StudyListDrag, MotorStaysTheLastItem)
{
    CStudyCombos combos;
    CMainDoc doc(&combos);
    AddCables(doc, 4);
    doc.m_items.Add(std::make_shared<CMotorInstance>());
    // The motor has index 4. Row 3 is left out here, being the row it already follows.
    for (int drop : {0, 1, 2})
        EXPECT_FALSE(CStudyListDrag::CanDropAt(doc, drop, 4)) << "motor moved after " << drop;
    EXPECT_FALSE(CStudyListDrag::CanDropAt(doc, 4, 1)); // after the motor
    EXPECT_TRUE(CStudyListDrag::CanDropAt(doc, 3, 1));
}

} // namespace
