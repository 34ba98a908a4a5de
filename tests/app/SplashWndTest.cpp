#include "app/SplashWnd.h"


#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SplashWndTest : public ::testing::Test {
protected:
    SplashWndTest() { window.show(); }
    ~SplashWndTest() override
    {
        if (CSplashWnd* splash = CSplashWnd::Current())
            splash->HideSplashScreen();
        CSplashWnd::EnableSplashScreen(false);
        QCoreApplication::processEvents();
    }

    QMainWindow window;
};

TEST_F(SplashWndTest, ShowsOnlyWhenEnabledAndOnlyOnce)
{
    CSplashWnd::ShowSplashScreen(&window);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    CSplashWnd::EnableSplashScreen(true);
    CSplashWnd::ShowSplashScreen(&window);
    QPointer<CSplashWnd> first = CSplashWnd::Current();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->size().isEmpty());
    CSplashWnd::ShowSplashScreen(&window);
    EXPECT_EQ(CSplashWnd::Current(), first);
    EXPECT_EQ(window.findChildren<CSplashWnd*>().size(), 1);
}

TEST_F(SplashWndTest, AClickHidesItAndIsNotPassedOn)
{
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    window.setCentralWidget(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    CSplashWnd::EnableSplashScreen(true);
    CSplashWnd::ShowSplashScreen(&window);
    QPointer<CSplashWnd> splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SplashWndTest, AKeyHidesItToo)
{
    CSplashWnd::EnableSplashScreen(true);
    CSplashWnd::ShowSplashScreen(&window);
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

} // namespace
