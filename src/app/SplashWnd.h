// The picture shown over the main window at start-up. It goes after four
// seconds, or at the first key or mouse button pressed anywhere in the
// program, which it takes for itself; it shows once per run.
#pragma once

#include <QPixmap>
#include <QWidget>

class CSplashWnd : public QWidget {
public:
    static constexpr int kPicture = 399;
    static constexpr int kShowMilliseconds = 4000;

    static void EnableSplashScreen(bool enable);
    // Nothing unless enabled and none is showing.
    static void ShowSplashScreen(QWidget* mainWindow);
    // The one showing now; null when none is.
    static CSplashWnd* Current();
    // True when the event was a press that hid the splash.
    static bool PreTranslateAppMessage(QEvent* event);
    void HideSplashScreen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CSplashWnd(QWidget* mainWindow, QPixmap picture);
    ~CSplashWnd() override;
    void CentreOver(const QWidget* mainWindow);

    QPixmap m_picture;
    QWidget* m_mainWindow;
};
