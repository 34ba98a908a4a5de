/*
 * Narrows the application-wide focusChanged signal to moves from a watched field to another widget
 * in the same window.
 */
#include "dialogs/FocusLeaveWatcher.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

CFocusLeaveWatcher::CFocusLeaveWatcher(QWidget& dialog, QWidget* cancel, Callback callback)
    : QObject(&dialog), m_dialog(dialog), m_cancel(cancel), m_callback(std::move(callback))
{
    connect(qApp, &QApplication::focusChanged, this, &CFocusLeaveWatcher::OnFocusChanged);
}

void CFocusLeaveWatcher::Watch(QWidget* field)
{
    m_fields.push_back(field);
}

void CFocusLeaveWatcher::OnFocusChanged(QWidget* old, QWidget* now)
{
    if (m_running || !old || !now || now == m_cancel || now->window() != &m_dialog)
        return;
    if (std::find(m_fields.begin(), m_fields.end(), old) == m_fields.end())
        return;
    // The callback may move the focus itself, which emits focusChanged again before it returns;
    // the flag makes that nested call return at once.
    m_running = true;
    m_callback(old);
    m_running = false;
}
