/*
 * Applies the rules for reordering the study and carries out the move. CanDropAt adds the motor
 * rules to those of the study list, while MoveItem checks just the row range, so CanDropAt has to
 * be asked first.
 */
#include "views/StudyListDrag.h"

#include "study/MainDoc.h"
#include "study/MotorInstance.h"
#include "views/StudyList.h"

namespace {

constexpr size_t kFewestItemsToReorder = 3;

bool IsMotorRow(const CMainDoc& doc, int row)
{
    return row >= 0 && static_cast<size_t>(row) < doc.m_items.GetSize() &&
           dynamic_cast<const CMotorInstance*>(doc.m_items.GetAt(static_cast<size_t>(row)).get()) != nullptr;
}

} // namespace

bool CStudyListDrag::CanStartDrag(const CMainDoc& doc, int row)
{
    return !doc.m_bLocked && row >= 1 && doc.m_items.GetSize() >= kFewestItemsToReorder;
}

bool CStudyListDrag::CanDropAt(const CMainDoc& doc, int dropRow, int dragRow)
{
    if (!CStudyList::CanDropAt(doc, dropRow, dragRow))
        return false;
    const int last = static_cast<int>(doc.m_items.GetSize()) - 1;
    return !IsMotorRow(doc, dragRow) && !(dropRow == last && IsMotorRow(doc, last));
}

void CStudyListDrag::MoveItem(CMainDoc& doc, int dragRow, int dropRow)
{
    const int count = static_cast<int>(doc.m_items.GetSize());
    if (dragRow < 0 || dragRow >= count || dropRow < 0 || dropRow >= count)
        return;
    const auto from = static_cast<size_t>(dragRow);
    const auto after = static_cast<size_t>(dropRow);
    // Inserting first shifts the original by one if it lies at or below the drop row. Moving 4
    // after 1 inserts at 2 and removes 5; moving 1 after 3 inserts at 4 and removes 1.
    doc.m_items.InsertAt(after + 1, doc.m_items.GetAt(from));
    doc.m_items.RemoveAt(from >= after ? from + 1 : from);
}
