/*
 * Shows one splash picture over the main window until a key or mouse press, or until its time runs
 * out. A global pointer marks the splash showing, and an application-wide event filter passes
 * events to PreTranslateAppMessage while the window lives. EnableSplashScreen must be called
 * before ShowSplashScreen, which otherwise does nothing.
 */
#include "app/SplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

bool g_enabled = false;
CSplashWnd* g_current = nullptr;  // cleared as the window goes

// Takes every press of the program while the splash shows.
class CSplashFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return CSplashWnd::PreTranslateAppMessage(event); }
};

bool IsPress(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick: return true;
    default: return false;
    }
}

} // namespace

void CSplashWnd::EnableSplashScreen(bool enable)
{
    g_enabled = enable;
}

void CSplashWnd::ShowSplashScreen(QWidget* mainWindow)
{
    if (!g_enabled || g_current)
        return;
    QPixmap picture(QStringLiteral(":/app/%1.svg").arg(kPicture));
    if (picture.isNull())
        return;
    g_current = new CSplashWnd(mainWindow, std::move(picture));
    g_current->show();
    // Paints at once, without waiting for the event loop, which may not be running yet during
    // start-up.
    g_current->repaint();
}

CSplashWnd* CSplashWnd::Current()
{
    return g_current;
}

bool CSplashWnd::PreTranslateAppMessage(QEvent* event)
{
    if (!g_current || !IsPress(event->type()))
        return false;
    g_current->HideSplashScreen();
    // True swallows the press, so the key or click that dismisses the splash does not also act on
    // the window below.
    return true;
}

CSplashWnd::CSplashWnd(QWidget* mainWindow, QPixmap picture)
    : QWidget(mainWindow, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(std::move(picture)), m_mainWindow(mainWindow)
{
    // The window deletes itself on closing, so it must be made with new and nobody else may own
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_picture.size());
    CentreOver(mainWindow);
    // The filter is a child of the splash and goes with it, which also takes it off the
    // application.
    qApp->installEventFilter(new CSplashFilter(this));
    QTimer::singleShot(kShowMilliseconds, this, &CSplashWnd::HideSplashScreen);
}

CSplashWnd::~CSplashWnd()
{
    if (g_current == this)
        g_current = nullptr;
}

void CSplashWnd::CentreOver(const QWidget* mainWindow)
{
    const QRect area = mainWindow && mainWindow->isVisible() ? mainWindow->frameGeometry()
                       : screen()                            ? screen()->availableGeometry()
                                                             : QRect();
    // On a 1920 by 1080 area at the origin, a 400 by 300 picture goes to 959 - 199 = 760 and 539 -
    // 149 = 390.
    move(area.center() - rect().center());
}

void CSplashWnd::HideSplashScreen()
{
    // Cleared before closing because Qt defers the deletion; until then further presses would
    // still be swallowed. The deferral also keeps the members below usable after close().
    g_current = nullptr;
    close();
    if (m_mainWindow)
        m_mainWindow->update();
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, m_picture);
}
