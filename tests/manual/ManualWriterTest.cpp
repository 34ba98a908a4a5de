/*
 * Writes small HTML pages to a temporary folder, has CManualWriter turn them into a PDF and counts
 * the page objects in the raw file. One QGuiApplication, registered with googletest before the
 * tests run, serves them all. The last test reads the manual that the build produced instead of
 * writing one.
 */
#include "ManualWriter.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

class GuiApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Must come before the application is constructed, since Qt picks its platform plugin
        // there; "offscreen" lets the tests run without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QGuiApplication keeps a reference to argc and uses argv for as long as it
        // lives, which is beyond this call.
        static int argc = 1;
        static char name[] = "manual_tests";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_application;
};

// Runs during static initialisation, so the environment is known before the tests start.
// Googletest takes ownership and deletes it.
[[maybe_unused]] const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new GuiApplication);

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The page objects of a PDF file, not its page tree ("/Type /Pages").
int CountPages(const std::string& pdf)
{
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    // The search text is also the start of "/Type /Pages", so such a hit adds 0 and a true page
    // adds 1: one tree node and two pages give 2.
    return pages;
}

class ManualWriterTest : public ::testing::Test {
protected:
    std::string Page(const std::string& name, const std::string& text) const
    {
        const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is handed out.
        std::ofstream(path) << text;
        return path;
    }
    QTemporaryDir folder;
    // Its initialiser uses folder, which therefore has to be declared first.
    const std::string manual = folder.filePath("manual.pdf").toStdString();
};

} // namespace

TEST_F(ManualWriterTest, EveryPageStartsASheet)
{
    const std::string first = Page("a.html", "<html><head><title>A</title></head><body><h1>Alpha</h1></body></html>");
    const std::string second = Page("b.html", "<html><BODY class=\"x\"><h1>Beta</h1><p>Text</p></BODY></html>");
    CManualWriter::Write({first, second}, manual);
    const std::string pdf = ReadAll(manual);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(CountPages(pdf), 2);
}

TEST_F(ManualWriterTest, APageThatCannotBeReadIsNamed)
{
    const std::string missing = folder.filePath("missing.html").toStdString();
    try {
        // A readable page comes first, so the message has to name the page that failed and not
        // just the first in the list.
        CManualWriter::Write({Page("a.html", "<body>A</body>"), missing}, manual);
        FAIL() << "a missing page was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
}

TEST(ManualWriter, TheBodyIsTakenWithoutTheHead)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<html><head><title>T</title></head><body><p>x</p></body></html>", "<p>x</p>"},
        {"<html><Body bgcolor=\"white\">y</Body></html>", "y"},
        {"<p>no body</p>", "<p>no body</p>"},
        {"<body>unclosed", "<body>unclosed"},
    };
    for (const auto& [page, body] : cases)
        EXPECT_EQ(CManualWriter::BodyOf(page), body) << page;
}

// The manual the build made holds at least one sheet for each help page.
TEST(ManualWriter, TheBuiltManualHoldsEveryHelpPage)
{
    EXPECT_GE(CountPages(ReadAll(SELVANE_MANUAL)), SELVANE_HELP_PAGE_COUNT);
}
