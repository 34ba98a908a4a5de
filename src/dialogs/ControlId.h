// Every control of a dialog carries the number it had in the original
// dialog template as its object name, so callers and tests find it by id.
#pragma once

#include <QString>
#include <QWidget>

class CControlId {
public:
    template <class Widget>
    static Widget* Set(Widget* widget, int id)
    {
        widget->setObjectName(QString::number(id));
        return widget;
    }
    template <class Widget>
    static Widget* Find(const QWidget& dialog, int id)
    {
        return dialog.findChild<Widget*>(QString::number(id));
    }
};
