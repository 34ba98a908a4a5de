/*
 * Draws the data sheet of the selected study item through CInfoView and checks the picture, the
 * scroll extents, the rows and the focus. A test writes pictures into a small library folder,
 * appends a device to the document and selects it, then builds a view over both. The sheet is
 * checked in two ways: OnDraw on a recording DC returns the layout without showing a window, while
 * grabbing the viewport runs a real paint, which also sets the scroll bars. Scroll bar ranges and
 * viewport sizes are therefore read after a grab.
 */
#include "testsupport/DemoStudy.h"

#include "library/BreakerDeviceHeader.h"
#include "library/ControlDeviceHeader.h"
#include "library/Device.h"
#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/SmallDeviceLibrary.h"
#include "views/InfoView.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>

namespace {

// A study whose selected device is a control unit naming a picture.
class InfoViewTest : public testing::Test {
protected:
    // doc is given the address of combos, so combos is declared before it and is destroyed after
    // it.
    InfoViewTest() : doc(&combos) {}

    // Appends a new item on each call and selects that one by its index. Loops can call it
    // repeatedly: earlier devices stay in the document, all with the reference Q1, and no longer
    // matter.
    void SelectControlUnit(const std::string& manufacturer, const std::string& picture)
    {
        auto record = std::make_shared<CDevice>();
        record->m_strManufacturer = manufacturer;
        record->AddObject(std::make_shared<CControlDeviceHeader>(false, 1.0, "", picture));
        auto device = std::make_shared<CDeviceInstance>();
        device->m_strReference = "Q1";
        device->AddDevice(record);
        doc.m_items.Add(device);
        doc.m_nSelected = static_cast<int32_t>(doc.m_items.GetSize() - 1);
    }
    void WriteImage(const std::string& relative, int width, int height, const char* format = "BMP")
    {
        // QImage::save creates no folders, so the file is first put in place through the library
        // and then overwritten.
        library.WriteBytes(relative, "");
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        // An assertion in a helper leaves only the helper, so the calling test runs on after a
        // failed save.
        ASSERT_TRUE(image.save(QString::fromStdString(library.PathOf(relative)), format));
    }
    // Draws without a window or a scroll bar update, and leaves the number of primitives of this
    // one call in drawn.
    InfoSheet Draw(CInfoView& view, int width = 900, int height = 600)
    {
        CRecordingDC dc;
        InfoSheet sheet = view.OnDraw(dc, width, height);
        drawn = dc.Primitives().size();
        return sheet;
    }

    SmallDeviceLibrary library;
    CStudyCombos combos;
    CMainDoc doc;
    size_t drawn = 0;
};

TEST_F(InfoViewTest, NothingSelectedOrNoDeviceSelectedDrawsNothing)
{
    doc.m_items.Add(std::make_shared<CSourceInstance>());
    CInfoView view(doc, library.Folder());
    // The document holds one item, a source: -1 selects nothing, 0 selects an item that is not a
    // device and 7 lies past the end. Each gives an extent of 1 by 1, not 0.
    for (int selected : {-1, 0, 7}) {
        SCOPED_TRACE(selected);
        doc.m_nSelected = selected;
        InfoSheet sheet = Draw(view);
        EXPECT_EQ(drawn, 0u);
        EXPECT_EQ(sheet.scrollWidth, 1);
        EXPECT_EQ(sheet.scrollHeight, 1);
    }
}

TEST_F(InfoViewTest, PictureFromTheManufacturersImageFolderAtTheRightEdge)
{
    WriteImage("Orvane/Image/Front.bmp", 100, 80);
    SelectControlUnit("orvane", "front.bmp"); // matched regardless of case
    CInfoView view(doc, library.Folder());
    view.resize(900, 600);
    view.show();
    QImage shown = view.viewport()->grab().toImage();
    // The size is taken after the grab, because scroll bars set by a paint can change the
    // viewport.
    int w = view.viewport()->width();
    int h = view.viewport()->height();
    InfoSheet sheet = Draw(view, w, h);
    ASSERT_FALSE(sheet.picture.isNull());
    // The picture starts below 22 text lines and 20 pixels of spacing. At 100 by 80 it keeps its
    // size and ends 10 pixels from the right edge, so its left side is w - 110; another 10 pixels
    // below it complete the scroll height.
    int below = 22 * view.m_nLineHeight + 20;
    EXPECT_EQ(sheet.pictureRect, (CRect{w - 110, below, w - 10, below + 80}));
    EXPECT_EQ(sheet.scrollHeight, below + 80 + 10);
    EXPECT_EQ(view.m_nPanelCount, 1);
    // The first point is the middle of the picture, the second lies 5 pixels above its top edge.
    EXPECT_EQ(shown.pixelColor(w - 60, below + 40), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(w - 60, below - 5), QColor(Qt::white));
}

TEST_F(InfoViewTest, ALargerPictureIsShrunkKeepingItsProportions)
{
    WriteImage("Orvane/Image/Big.png", 2000, 1000, "PNG");
    SelectControlUnit("Orvane", "Big.png");
    CInfoView view(doc, library.Folder());
    view.resize(900, 600);
    view.show();
    view.viewport()->grab(); // the first paint sets the scroll bars, which narrow the pane
    QImage shown = view.viewport()->grab().toImage();
    int w = view.viewport()->width();
    InfoSheet sheet = Draw(view, w, view.viewport()->height());
    const CRect& r = sheet.pictureRect;
    // A margin of 10 pixels stays on both sides. In a viewport 880 wide, the 2000 by 1000 picture
    // becomes 860 by 430; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(r.Width(), w - 20, 1);
    EXPECT_NEAR(r.Height(), r.Width() / 2, 1);
    EXPECT_EQ(r.right, w - 10);
    EXPECT_EQ(shown.pixelColor(r.left + 2, r.top + 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(r.left - 3, r.top + 2), QColor(Qt::white));
}

TEST_F(InfoViewTest, PicturesOutsideTheImageFolderOrOfOtherFormatsAreNotRead)
{
    // Both files are real images. From Orvane/Image, one step up leads to the second and two steps
    // up to the first, so a null picture for those names cannot come from a missing file.
    WriteImage("Secret.bmp", 10, 10);
    WriteImage("Orvane/Secret.bmp", 10, 10);
    WriteImage("Orvane/Image/Front.ppm", 10, 10, "PPM");
    library.WriteBytes("Orvane/Image/Broken.bmp", "BM not a picture");
    // Only the first entry names std::pair; it fixes the element type that the other braces are
    // converted to.
    for (auto [manufacturer, picture] : {std::pair{"Orvane", "..\\Secret.bmp"}, {"Orvane", "..\\..\\Secret.bmp"},
                                         {"..", "Secret.bmp"}, {"Orvane\\..", "Secret.bmp"},
                                         {"Orvane", "Front.ppm"}, {"Orvane", "Broken.bmp"},
                                         {"Orvane", "Missing.bmp"}}) {
        SCOPED_TRACE(std::string(manufacturer) + " " + picture);
        SelectControlUnit(manufacturer, picture);
        // A new view for each case, so that no picture kept from an earlier one can take part.
        CInfoView view(doc, library.Folder());
        InfoSheet sheet = Draw(view);
        EXPECT_TRUE(sheet.picture.isNull());
        EXPECT_GT(drawn, 0u); // the data sheet is still shown
    }
}

TEST_F(InfoViewTest, APictureLargerThanASheetShowsOrANonFileIsNotRead)
{
    // One pixel over the limit in width, then in height. The other side is 8, which keeps the
    // files small.
    WriteImage("Orvane/Image/Huge.png", CInfoView::kLargestPictureSide + 1, 8, "PNG");
    WriteImage("Orvane/Image/Tall.png", 8, CInfoView::kLargestPictureSide + 1, "PNG");
    // Opening a pipe for reading waits until someone writes to it, so a view that tried would hang
    // here instead of failing an expectation.
    ASSERT_EQ(::mkfifo(library.PathOf("Orvane/Image/Pipe.bmp").c_str(), 0600), 0);
    for (const char* picture : {"Huge.png", "Tall.png", "Pipe.bmp"}) {
        SCOPED_TRACE(picture);
        SelectControlUnit("Orvane", picture);
        CInfoView view(doc, library.Folder());
        EXPECT_TRUE(Draw(view).picture.isNull());
    }
}

// The picture is kept between paints, but every change of its file shows,
// also one that puts the file's modification time back.
TEST_F(InfoViewTest, ThePictureIsReadAgainWhenItsFileChanges)
{
    WriteImage("Orvane/Image/Front.bmp", 10, 10);
    const std::filesystem::path file = library.PathOf("Orvane/Image/Front.bmp");
    const auto written = std::filesystem::last_write_time(file);
    SelectControlUnit("Orvane", "Front.bmp");
    // One view serves all three draws, since the picture is kept in the view.
    CInfoView view(doc, library.Folder());
    ASSERT_EQ(Draw(view).picture.width(), 10);

    WriteImage("Orvane/Image/Front.bmp", 20, 20);
    // With the old time restored, the change from 10 to 20 pixels cannot be noticed by
    // modification time alone.
    std::filesystem::last_write_time(file, written);
    EXPECT_EQ(Draw(view).picture.width(), 20);
    WriteImage("Orvane/Image/Front.bmp", 30, 30);
    EXPECT_EQ(Draw(view).picture.width(), 30);
}

TEST_F(InfoViewTest, ANarrowPaneScrollsSideways)
{
    SelectControlUnit("Orvane", "");
    CInfoView view(doc, library.Folder());
    view.resize(500, 200);
    view.show();
    view.viewport()->grab();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), CInfoPainter::kMinimumWidth - view.viewport()->width());
    // The same layout as with a picture, but with a picture height of 0: 20 pixels of spacing plus
    // 10 at the bottom give 30.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 22 * view.m_nLineHeight + 30 - view.viewport()->height());
    // Without a selection the extent drops to 1 by 1, so the next paint must take the old scroll
    // range back.
    doc.m_nSelected = -1;
    view.viewport()->grab();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
}

// A paint draws the capacity rows the pane shows, wherever it is scrolled to,
// and none of the rest of a long table.
TEST_F(InfoViewTest, APaintDrawsTheCapacityRowsScrolledTo)
{
    auto record = std::make_shared<CDevice>();
    auto header = std::make_shared<CBreakerDeviceHeader>(false, 0.03, 1600.0, 690.0, 4, true, false);
    // Voltages run from 10000 to 19999, which makes every row's text five digits and a V, easy to
    // tell from the other texts.
    for (int i = 0; i < 10000; ++i)
        header->AddCapacity(10000 + i, 1000.0, 1000.0);
    record->AddObject(header);
    auto device = std::make_shared<CDeviceInstance>();
    device->AddDevice(record);
    doc.m_items.Add(device);
    doc.m_nSelected = 0;
    CInfoView view(doc, library.Folder());
    view.resize(900, 300);
    view.show();
    view.viewport()->grab();
    const int height = view.viewport()->height();
    auto drawnRows = [&] {
        // A new DC for each call, because the texts of an earlier draw would otherwise be counted
        // again.
        CRecordingDC dc;
        view.OnDraw(dc, view.viewport()->width(), height);
        std::vector<std::string> rows;
        for (const std::string& text : dc.Texts())
            if (text.size() == 6 && text.back() == 'V')
                rows.push_back(text);
        return rows;
    };
    // With 300 pixels and lines of 16, that is at most 19 of the 10000 rows.
    EXPECT_LE(drawnRows().size(), static_cast<size_t>(height / view.m_nLineHeight + 1));
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    const std::vector<std::string> last = drawnRows();
    ASSERT_FALSE(last.empty());
    EXPECT_LE(last.size(), static_cast<size_t>(height / view.m_nLineHeight + 1));
    EXPECT_EQ(last.back(), "19999V");
}

TEST_F(InfoViewTest, ClickingTheSheetLeavesTheFocusWhereItWas)
{
    SelectControlUnit("Orvane", "");
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit;
    // The layout hands both widgets to window, which deletes them; the view must not be deleted
    // here as well.
    auto* view = new CInfoView(doc, library.Folder());
    layout->addWidget(other);
    layout->addWidget(view);
    window.show();
    // Without an active window QApplication::focusWidget() returns null, and the last check would
    // say nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseClick(view->verticalScrollBar(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), other);
}

TEST_F(InfoViewTest, DemoAirBreakerShowsItsThreePanelsAndTripUnitPicture)
{
    const std::string folder = SELVANE_DEMO_LIBRARY;
    // The demo library is a build product, so its absence skips the test rather than failing it.
    if (!demo_study::LibraryBuilt(folder))
        GTEST_SKIP() << "demo library not built";
    ASSERT_TRUE(demo_study::AddDevice(doc, folder, "Orsina/Family/ACB/OAB LSIG.fam", 0, "Q1"));
    doc.m_nSelected = doc.FindDevice("Q1");
    CInfoView view(doc, folder);
    CRecordingDC dc;
    InfoSheet sheet = view.OnDraw(dc, 1200, 800);
    EXPECT_EQ(view.m_nPanelCount, 3);
    ASSERT_FALSE(sheet.picture.isNull());
    // The pane is 1200 wide and the right margin 10.
    EXPECT_EQ(sheet.pictureRect.right, 1190);
    std::vector<std::string> texts = dc.Texts();
    for (const char* title : {"Device", "Control Unit", "Sensor", "OAB 16", "OEU LSIG"}) {
        SCOPED_TRACE(title);
        EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end());
    }
}

} // namespace
