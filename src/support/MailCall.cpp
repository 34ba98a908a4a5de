/*
 * Sends a message through CMailer while the program's visible windows are disabled under a wait
 * cursor, and turns any failure into a message box. WindowsDisabled does the disabling in its
 * constructor and the undoing in its destructor, so the windows come back even if sending throws.
 */
#include "support/MailCall.h"

#include "framework/MessageBox.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

const char* FailureText(CMailer::Result result)
{
    switch (result) {
    case CMailer::Result::NoMailSystem: return CMailCall::kNoMailSystem;
    case CMailer::Result::Invalid: return CMailCall::kInvalidMailSystem;
    default: return CMailCall::kSendFailed;
    }
}

// Disables the program's enabled windows for its life, then enables them again
// and gives the owner back the focus.
class WindowsDisabled {
public:
    explicit WindowsDisabled(QWidget* owner) : m_owner(owner)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->isEnabled()) {
                // Only windows enabled at this moment are recorded, so one already disabled, say
                // behind a modal dialog, is still disabled afterwards.
                window->setEnabled(false);
                m_windows.emplace_back(window);
            }
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WindowsDisabled()
    {
        QApplication::restoreOverrideCursor();
        for (const QPointer<QWidget>& window : m_windows)
            if (window)
                window->setEnabled(true);
        if (m_owner) {
            m_owner->window()->activateWindow();
            m_owner->setFocus();
        }
    }
    WindowsDisabled(const WindowsDisabled&) = delete;
    WindowsDisabled& operator=(const WindowsDisabled&) = delete;

private:
    QPointer<QWidget> m_owner;
    // A QPointer turns null when its window is destroyed, so the destructor can skip windows that
    // went away during the send.
    std::vector<QPointer<QWidget>> m_windows;
};

} // namespace

bool CMailCall::Send(const CMailer::Message& message, QWidget* owner)
{
    CMailer::Result result;
    {
        // The block ends before the message box opens, so the box appears with the normal cursor
        // and the owner enabled again.
        WindowsDisabled disabled(owner);
        result = CMailer::Send(message);
    }
    if (result == CMailer::Result::Handed)
        return true;
    AfxMessageBox(FailureText(result), MB_OK | MB_ICONEXCLAMATION);
    return false;
}
