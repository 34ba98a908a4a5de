// Calls back when the focus leaves one of a dialog's fields for another
// control of the same dialog, except a Cancel button: leaving a field to
// cancel must not check or recompute anything. A check that fails moves the
// focus back to the bad field; that move does not call back again.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

class CFocusLeaveWatcher : public QObject {
public:
    using Callback = std::function<void(QWidget* left)>;

    CFocusLeaveWatcher(QWidget& dialog, QWidget* cancel, Callback callback);

    void Watch(QWidget* field);

private:
    void OnFocusChanged(QWidget* old, QWidget* now);

    QWidget& m_dialog;
    QPointer<QWidget> m_cancel;
    Callback m_callback;
    std::vector<QWidget*> m_fields;
    bool m_running = false;
};
