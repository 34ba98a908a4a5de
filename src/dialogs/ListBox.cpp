#include "dialogs/ListBox.h"

#include <QItemSelectionModel>

void CListBox::focusInEvent(QFocusEvent* event)
{
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    // A current row the user moved to stays where it is.
    if (!hadCurrent)
        StartAtSelection();
}

void CListBox::StartAtSelection()
{
    QModelIndex first;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (!first.isValid() || index.row() < first.row())
            first = index;
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
}
