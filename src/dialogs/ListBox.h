// A list of rows whose keyboard navigation starts where the user sees it:
// from the first selected row, or, with no row selected, the first arrow key
// lands on the first row. Qt's own list puts its current row on the first
// row when it takes the focus, so the first Down would pick the second.
#pragma once

#include <QListWidget>

class CListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void StartAtSelection();
};
