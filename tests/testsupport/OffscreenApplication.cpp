// The entry point of every test program that uses Qt: one application on the
// offscreen platform, made before the first test, and a settings folder of its
// own for the whole run so that no test reads the user's settings.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class OffscreenApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("SELVANE_SETTINGS_DIR", m_settings.path().toUtf8());
        static int argc = 1;
        static char name[] = "gui_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives until the process ends, past every static
    }

private:
    QTemporaryDir m_settings;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication);
    return RUN_ALL_TESTS();
}
