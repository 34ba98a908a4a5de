/*
 * Shows devices built in code in a CKeypadDlg on a real CMainDoc and checks its rows, the values
 * it stores, its tips, its focus order and how it reports errors. Most tests describe settings as
 * entries, turn them into a device and hand that to Show, which must run before the row and value
 * helpers, since those read the form and device it sets. Choices go in through the rows and are
 * read back from the device's variables. Failures are acted on only when the event loop runs, so
 * tests check the document before and after processEvents. The demo tests reuse the fixture with
 * devices from a library on disk.
 */
#include "KeypadFixtures.h"
#include "testsupport/DemoStudy.h"

#include "formula/FormulaReporter.h"
#include "library/BreakerDeviceHeader.h"
#include "library/Device.h"
#include "library/FormulaList.h"
#include "library/Keypad.h"
#include "study/DocumentMessages.h"
#include "study/ErrorReport.h"
#include "study/StudyCombos.h"
#include "testsupport/ErrorReportRecorder.h"
#include "views/KeypadCtrlGroup.h"
#include "views/KeypadDlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace keypad_test;

// The row number goes into both variable names, so one entry's formula can refer to another row:
// "P0" reads the position of row 0 and "S0" its value. An empty selection leaves the entry without
// a formula for choosing its dataset.
CKeypadEntry Setting(int row, int32_t mask, std::initializer_list<std::vector<CObArray::Element>> datasets,
                     const std::string& selection = {})
{
    CKeypadEntry entry = EntryOf(datasets);
    entry.m_strValueName = "S" + std::to_string(row);
    entry.m_strPositionName = "P" + std::to_string(row);
    entry.m_nMask = mask;
    entry.m_strSelectionFormula = selection;
    return entry;
}

// The rows of the form follow the order of these entries, so entry i becomes row i.
std::shared_ptr<CDeviceInstance> MakeKeypadDevice(const std::vector<CKeypadEntry>& entries)
{
    auto record = std::make_shared<CDevice>();
    record->m_nKind = CDevice::kindMccb;
    record->m_strManufacturer = "Maker";
    record->AddObject(std::make_shared<CBreakerDeviceHeader>(false, 0.01, 100.0, 415.0, 3, false, false));
    auto formulas = std::make_shared<CFormulaList>();
    formulas->m_formulas.emplace_back("T", "100/I", true);
    record->AddObject(formulas);
    auto keypad = std::make_shared<CKeypad>();
    for (const CKeypadEntry& entry : entries)
        keypad->AddEntry(entry);
    record->AddObject(keypad);
    auto device = std::make_shared<CDeviceInstance>();
    device->m_strReference = "Q1";
    device->m_strFamily = "Breakers";
    device->AddDevice(record);
    // Comes last, when the record with its keypad is attached, so that the setting variables exist
    // before any form does. Tests rely on this to store a value or position ahead of Show.
    device->BuildVariables();
    return device;
}

// Counts the updates the form asks of the other views.
class CountingView : public CDocument::View {
public:
    // Keeps the sender only, which is enough to tell an update sent by the form from one sent by
    // the document with a null sender.
    void OnUpdate(CDocument&, View* sender, intptr_t, CObject*) override { senders.push_back(sender); }
    std::vector<View*> senders;
};

// The members are destroyed in reverse order, so the form goes before the document it was built
// on, and the document before the combos it points to.
class KeypadDlgTest : public ::testing::Test {
protected:
    // The source takes index 0, so a device shown later sits at index 1, and a count of 1 means
    // that the device has been removed.
    KeypadDlgTest() { doc.m_items.Add(std::make_shared<CSourceInstance>()); }

    // Adds the device as the last item and selects it before the form is built: with the source
    // already there the size becomes 2 and the selection 1.
    CKeypadDlg& Show(std::shared_ptr<CDeviceInstance> shown)
    {
        device = std::move(shown);
        doc.m_items.Add(device);
        doc.m_nSelected = static_cast<int>(doc.m_items.GetSize()) - 1;
        form = std::make_unique<CKeypadDlg>(doc);
        // Joined before the first update, so senders may already hold entries when Show returns. A
        // test that counts later updates clears it first.
        doc.AddView(&others);
        form->OnInitialUpdate();
        return *form;
    }
    // A missing row makes at() throw, which fails the test instead of reading past the end.
    CKeypadCtrlGroup& Row(size_t i) { return *form->GetRows().at(i); }
    // Reads the device's variable and not the control, so it proves what the form wrote back. It
    // follows the device given to Show, not one put in its place later.
    double Stored(size_t row) { return device->GetKeypadValue(row)->m_dValue; }
    double Position(size_t row) { return device->GetKeypadPosition(row)->m_dValue; }

    CStudyCombos combos;
    CMainDoc doc{&combos};
    std::shared_ptr<CDeviceInstance> device;
    CountingView others;
    std::unique_ptr<CKeypadDlg> form;
    ErrorReportRecorder reports;
};

// The rows differ in mask, which decides both the section heading above a row and the analysis
// under which it is enabled. Five rows get only three headings, as the last three share one.
TEST_F(KeypadDlgTest, RowsStandUnderSectionHeadingsAndFollowTheAnalysis)
{
    const auto values = {std::vector<CObArray::Element>{List({1, 2})}};
    CKeypadEntry selective = Setting(1, 0x201, values);
    selective.m_bTallRow = 1;
    selective.m_bCurrent = 1;
    Show(MakeKeypadDevice({Setting(0, 0x101, values), selective, Setting(2, 0x2002, values),
                           Setting(3, 0x4002, values), Setting(4, 0x0001, values)}));
    ASSERT_TRUE(form->IsBuilt());
    std::vector<int> pictures, pictureTops;
    for (QLabel* picture : form->GetSectionPictures()) {
        pictures.push_back(picture->property("pictureId").toInt());
        pictureTops.push_back(picture->y());
        EXPECT_FALSE(picture->pixmap().isNull());
    }
    EXPECT_EQ(pictures, (std::vector<int>{420, 421, 423}));
    // A heading takes 25 pixels, a plain row 23 and the tall row 30. From 5 the first row is at
    // 30, the next heading at 53, the tall row at 78 and the last heading at 108.
    EXPECT_EQ(pictureTops, (std::vector<int>{5, 53, 108}));
    std::vector<int> tops;
    for (CKeypadCtrlGroup* row : form->GetRows())
        tops.push_back(row->y());
    EXPECT_EQ(tops, (std::vector<int>{30, 78, 133, 156, 179}));
    // The last row starts at 179 and takes 23, so the form ends right below it.
    EXPECT_EQ(form->widget()->height(), 202);
    // A row's id is its index plus 100, and the object name is that id as text.
    EXPECT_EQ(Row(1).objectName(), "101");
    EXPECT_EQ(Row(1).width(), 144);

    auto enabled = [this] {
        std::vector<bool> states;
        for (CKeypadCtrlGroup* row : form->GetRows())
            states.push_back(row->isEnabled());
        return states;
    };
    // Rows 0, 1 and 4 have mask bit 0x1 and go with overcurrent; rows 2 and 3 have 0x2 and go with
    // earth fault.
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false, true}));
    // Comparing the pointers afterwards shows that a change of analysis switches the existing rows
    // on and off and does not build new ones.
    const std::vector<CKeypadCtrlGroup*> before = form->GetRows();
    doc.SetAnalysisType(CMainDoc::kEarthFault);
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(form->GetRows(), before);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, true, false}));
    doc.SetAnalysisType(CMainDoc::kOvercurrent);
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false, true}));
}

TEST_F(KeypadDlgTest, AChoiceIsStoredAndTheRowsBelowFollowTheirSelection)
{
    // Row 1's dataset is row 0's position: 10/20, none, 20/30.
    CKeypadEntry second = Setting(1, 0x101, {{List({10, 20})}, {List({})}, {List({20, 30})}}, "P0");
    std::shared_ptr<CDeviceInstance> breaker = MakeKeypadDevice({Setting(0, 0x101, {{List({1, 2, 3})}}), second});
    // Stored before the form exists, so the first build has to pick it up: position 1 of 10/20
    // gives 20.
    breaker->GetKeypadPosition(1)->m_dValue = 1;
    Show(breaker);
    EXPECT_EQ(Stored(1), 20.0); // the stored position's value
    others.senders.clear();

    // Row 0 moves to position 1, which selects row 1's empty dataset.
    Row(0).SelectValue(1, true);
    EXPECT_EQ(Stored(0), 2.0);
    EXPECT_EQ(Position(0), 1.0);
    EXPECT_EQ(doc.m_nEditedSetting, 0);
    EXPECT_TRUE(doc.IsModified());
    // Exactly one update goes out, and it names the form as its sender.
    EXPECT_EQ(others.senders, std::vector<CDocument::View*>{form.get()});
    // No values now: the row is disabled and keeps what it stored.
    EXPECT_FALSE(Row(1).isEnabled());
    EXPECT_EQ(Stored(1), 20.0);
    EXPECT_EQ(Position(1), 1.0);

    // Back with values, it takes its stored position in the new dataset.
    Row(0).SelectValue(2, true);
    // Position 1 was kept while the row was disabled, and in 20/30 it now means 30.
    EXPECT_TRUE(Row(1).isEnabled());
    EXPECT_EQ(Row(1).GetValueIndex(), 1);
    EXPECT_EQ(Stored(1), 30.0);
    EXPECT_EQ(Position(1), 1.0);

    // An enabled row keeps the value it shows where the new dataset has it.
    Row(1).SelectValue(0, true);
    // Row 1 shows 20 from position 0 of 20/30. The dataset 10/20 has 20 at position 1, so the
    // value stays and the position moves; keeping the position would have given 10.
    Row(0).SelectValue(0, true);
    EXPECT_EQ(Row(1).GetDatasetIndex(), 0);
    EXPECT_EQ(Stored(1), 20.0);
    EXPECT_EQ(Position(1), 1.0);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(KeypadDlgTest, ARowWithoutValuesLeavesItsStoredSettingAlone)
{
    std::shared_ptr<CDeviceInstance> breaker = MakeKeypadDevice({Setting(0, 0x101, {{List({})}})});
    // A value that no dataset offers, so any write by the form would show.
    breaker->GetKeypadValue(0)->m_dValue = 42.0;
    Show(breaker);
    EXPECT_FALSE(Row(0).isEnabled());
    EXPECT_EQ(Stored(0), 42.0);
}

TEST_F(KeypadDlgTest, ADeviceReplacedInPlaceGetsRowsOfItsOwn)
{
    const auto one = {std::vector<CObArray::Element>{List({1, 2})}};
    Show(MakeKeypadDevice({Setting(0, 0x101, one)}));
    std::shared_ptr<CDeviceInstance> replacement = MakeKeypadDevice({Setting(0, 0x101, one), Setting(1, 0x101, one)});
    // The index and the selection stay at 1 and only the object behind them changes, so the form
    // has to notice the new device itself. Its second row tells the two apart.
    doc.m_items.SetAt(1, replacement);
    doc.UpdateAllViews(nullptr);
    ASSERT_EQ(form->GetRows().size(), 2u);
    Row(1).SelectValue(1, true);
    // Read from the replacement, because the fixture's device is still the old one.
    EXPECT_EQ(replacement->GetKeypadValue(1)->m_dValue, 2.0);
}

TEST_F(KeypadDlgTest, AMissingDatasetIsReportedAndTheDeviceRemovedOnce)
{
    const auto two = {std::vector<CObArray::Element>{List({1})}, std::vector<CObArray::Element>{List({2})}};
    // Selections count from 0, so with two datasets both 5 and 2 lie past the end. Two rows fail,
    // yet one report is expected, for the first of them.
    Show(MakeKeypadDevice({Setting(0, 0x101, two, "5"), Setting(1, 0x101, two, "2")}));
    EXPECT_EQ(doc.m_items.GetSize(), 2u); // nothing is removed from inside the rebuild
    EXPECT_TRUE(reports.Reports().empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.Reports().size(), 1u);
    EXPECT_EQ(reports.Reports()[0], (ErrorReport{"Breakers", 10129, 1, 0, kSelectingDatasetId,
                                                 "Attempting to select dataset 5 of 2 (5)"}));
    EXPECT_EQ(doc.m_items.GetSize(), 1u);
    EXPECT_EQ(doc.m_nSelected, -1);
    EXPECT_TRUE(form->GetRows().empty());
    // A second turn of the event loop shows that nothing was left queued to report or remove
    // again.
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.Reports().size(), 1u);
}

TEST_F(KeypadDlgTest, ASelectionThatDoesNotParseEndsTheRowsAndRemovesTheDevice)
{
    std::vector<FormulaFailure> failures;
    FormulaReporter previous = SetFormulaReporter([&](const FormulaFailure& f) { failures.push_back(f); });
    const auto one = {std::vector<CObArray::Element>{List({1})}};
    Show(MakeKeypadDevice({Setting(0, 0x101, one, "FOO("), Setting(1, 0x101, one)}));
    EXPECT_FALSE(form->IsBuilt());
    // The row whose selection fails is still there, but the entry after it gets none.
    EXPECT_EQ(form->GetRows().size(), 1u);
    EXPECT_TRUE(failures.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(doc.m_items.GetSize(), 1u);
    // The reporter holds the local failures by reference, so the previous one must be back before
    // the test returns.
    SetFormulaReporter(previous);
}

TEST_F(KeypadDlgTest, TipsShowTheTipFormulasValue)
{
    std::vector<FormulaFailure> failures;
    FormulaReporter previous = SetFormulaReporter([&](const FormulaFailure& f) { failures.push_back(f); });
    const auto one = {std::vector<CObArray::Element>{List({0.8})}};
    std::vector<CKeypadEntry> entries;
    struct Case {
        const char* formula;
        std::string format;
        int decimals;
        std::string tip;
    };
    // All the formulas read row 0's value, 0.8. A very large result prints as OFF without
    // decimals, and 0.8 * 1000 with two decimals gives 800.00. An empty format prints the bare
    // number, with four decimals where seven are asked for. Only the first %s is filled in, while
    // %n, %d and a second %s stay as plain text. A tip is cut at 79 characters, and an empty
    // formula gives no tip at all.
    const Case cases[] = {
        {"2500000", "Ir = %s A", 2, "Ir = OFF A"},
        {"S0 * 1000", "Ir = %s A", 2, "Ir = 800.00 A"},
        {"S0", "", 7, "0.8000"},
        {"S0", "%n%s%s %d", -2, "%n0.8%s %d"},
        {"S0", std::string(100, 'x'), -1, std::string(79, 'x')},
        {"", "%s", -1, ""},
    };
    for (const Case& c : cases) {
        CKeypadEntry entry = Setting(static_cast<int>(entries.size()), 0x101, one);
        entry.m_strTipFormula = c.formula;
        entry.m_strTipFormat = c.format;
        entry.m_nDecimals = c.decimals;
        entries.push_back(entry);
    }
    Show(MakeKeypadDevice(entries));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(form->GetKeypadTipText(100 + static_cast<int>(i)), cases[i].tip) << cases[i].formula;
    // Row ids here run from 100 to 105; an id on either side gets an empty tip and counts as no
    // failure.
    EXPECT_EQ(form->GetKeypadTipText(99), "");
    EXPECT_EQ(form->GetKeypadTipText(150), "");
    EXPECT_TRUE(failures.empty());
    SetFormulaReporter(previous);
}

TEST_F(KeypadDlgTest, ATipThatFailsRemovesTheDeviceOnce)
{
    std::vector<FormulaFailure> failures;
    FormulaReporter previous = SetFormulaReporter([&](const FormulaFailure& f) { failures.push_back(f); });
    CKeypadEntry entry = Setting(0, 0x101, {{List({1})}});
    // Parses well but fails when evaluated: S0 is 1, so it asks for the logarithm of -1.
    entry.m_strTipFormula = "LOG(0 - S0)";
    Show(MakeKeypadDevice({entry}));
    EXPECT_EQ(form->GetKeypadTipText(100), "");
    // Asked twice before the event loop runs, as a tip may be requested again, and still only one
    // failure may come out.
    EXPECT_EQ(form->GetKeypadTipText(100), "");
    EXPECT_EQ(doc.m_items.GetSize(), 2u);
    QCoreApplication::processEvents();
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(doc.m_items.GetSize(), 1u);
    SetFormulaReporter(previous);
}

TEST_F(KeypadDlgTest, TabWalksTheEnabledRowsRoundAndFocusMarksTheSetting)
{
    const auto one = {std::vector<CObArray::Element>{List({1})}};
    // Row 1 has the earth fault bit, so it is disabled at first and the walk has to pass over it.
    Show(MakeKeypadDevice({Setting(0, 0x101, one), Setting(1, 0x1002, one), Setting(2, 0x101, one)}));
    bool activated = false;
    form->SetActivateViewHook([&] { activated = true; });
    form->show();
    form->activateWindow();
    // Without an active window no control has the keyboard focus, and the checks below would all
    // read -1.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Gives the index of the row whose value control really has the focus, or -1 for none.
    auto focused = [this]() -> int {
        for (size_t i = 0; i < form->GetRows().size(); ++i) {
            if (Row(i).GetValueControl()->hasFocus())
                return static_cast<int>(i);
        }
        return -1;
    };
    Row(2).FocusValue();
    EXPECT_TRUE(activated);
    EXPECT_EQ(doc.m_nEditedSetting, 2);
    // Tab on the last row goes round to row 0, and Shift+Tab there goes back round to row 2.
    QTest::keyClick(Row(2).GetValueControl(), Qt::Key_Tab);
    EXPECT_EQ(focused(), 0);
    EXPECT_EQ(doc.m_nEditedSetting, 0);
    QTest::keyClick(Row(0).GetValueControl(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), 2);
    // Going back from row 2 skips the disabled row 1 and lands on row 0.
    QTest::keyClick(Row(2).GetValueControl(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), 0);

    // Ids outside the rows' range are not rows of the form.
    form->OnKeypadFocus(250);
    EXPECT_EQ(doc.m_nEditedSetting, 0);
    form->OnKeypadTab(150, false);
    EXPECT_EQ(focused(), 0);
    // The code is the one a missing dataset is reported with, but with an id that is no row it
    // neither reports nor removes the device.
    form->OnKeypadError(250, 10129, 5, 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(reports.Reports().empty());
    EXPECT_EQ(doc.m_items.GetSize(), 2u);

    // With one enabled row the walk comes back to it and moves nothing.
    doc.SetAnalysisType(CMainDoc::kEarthFault);
    doc.UpdateAllViews(nullptr);
    Row(1).FocusValue();
    QTest::keyClick(Row(1).GetValueControl(), Qt::Key_Tab);
    EXPECT_EQ(focused(), 1);
}

class KeypadDlgDemoTest : public KeypadDlgTest {
protected:
    // Skipping here keeps the test body from running, so a build without the library does not
    // fail.
    void SetUp() override
    {
        if (!demo_study::LibraryBuilt(SELVANE_DEMO_LIBRARY))
            GTEST_SKIP() << "the demo library is not built";
    }

    // Adds the family's entry to the study and shows it in the form.
    void ShowDemo(const std::string& family, size_t entry)
    {
        ASSERT_TRUE(demo_study::AddDevice(doc, SELVANE_DEMO_LIBRARY, family, entry, "Q1"));
        const int at = doc.FindDevice("Q1");
        device = doc.GetDeviceAt(at);
        doc.m_nSelected = at;
        form = std::make_unique<CKeypadDlg>(doc);
        form->OnInitialUpdate();
        ASSERT_TRUE(form->IsBuilt());
    }
    // Relies on row i showing entry i. It returns a reference and so cannot use ASSERT; an unknown
    // name throws instead, which fails the test.
    CKeypadCtrlGroup& RowOf(const std::string& valueName)
    {
        const CKeypad& keypad = *device->FindKeypad();
        for (size_t i = 0; i < keypad.m_entries.size(); ++i) {
            if (keypad.m_entries[i].m_strValueName == valueName)
                return Row(i);
        }
        throw std::runtime_error("no setting " + valueName);
    }
    // Hides the free function Setting inside this class. The name is looked up among the device's
    // variables, and the cast is unchecked, so it must name a CVariable.
    double Setting(const std::string& name)
    {
        return std::static_pointer_cast<CVariable>(device->m_Variables.GetAt(device->FindSettingByName(name)))
            ->m_dValue;
    }
};

TEST_F(KeypadDlgDemoTest, TheAirBreakerShowsItsFourSectionsAndItsI2tSwitch)
{
    ShowDemo("Orsina/Family/ACB/OAB LSIG.fam", 1);
    std::vector<int> pictures;
    for (QLabel* picture : form->GetSectionPictures())
        pictures.push_back(picture->property("pictureId").toInt());
    EXPECT_EQ(pictures, (std::vector<int>{420, 421, 422, 423}));
    EXPECT_EQ(form->GetRows().size(), device->FindKeypad()->GetCount());

    // Switching I2t on offers other short-time delays; 0.3 s is among them.
    RowOf("TSD").SelectValue(3, true);
    EXPECT_DOUBLE_EQ(Setting("TSD"), 0.3);
    RowOf("I2TS").SelectValue(1, true);
    EXPECT_EQ(RowOf("TSD").GetDatasetIndex(), 1);
    EXPECT_DOUBLE_EQ(Setting("TSD"), 0.3);
    // 0.3 was at index 3 of the first dataset and is at index 2 of the second, so the position
    // moves while the value stays.
    EXPECT_EQ(Setting("TSDPOS"), 2.0);
    RowOf("I2TS").SelectValue(0, true);
    EXPECT_EQ(RowOf("TSD").GetDatasetIndex(), 0);
    EXPECT_DOUBLE_EQ(Setting("TSD"), 0.3);
    EXPECT_TRUE(reports.Reports().empty());
}

// A device starts with the settings the form gives it when it first shows it,
// so that it grades and draws with them before it has ever been shown.
TEST_F(KeypadDlgDemoTest, TheFormFirstShowsTheSettingsANewDeviceStartsWith)
{
    for (const char* family : {"Orsina/Family/MCCB/OTM 250.fam", "Orsina/Family/ACB/OAB LSIG.fam",
                               "Lumet/Family/Relay/LR 151.fam"}) {
        SCOPED_TRACE(family);
        ASSERT_TRUE(demo_study::AddDevice(doc, SELVANE_DEMO_LIBRARY, family, 0, "Q1"));
        device = doc.GetDeviceAt(doc.FindDevice("Q1"));
        std::vector<double> created;
        for (size_t row = 0; row < device->GetKeypadPairCount(); ++row)
            created.push_back(device->GetKeypadValue(row)->m_dValue);
        // At least one value must differ from zero, or the comparison below would also pass for a
        // device that was never given settings.
        EXPECT_NE(std::count(created.begin(), created.end(), 0.0), static_cast<std::ptrdiff_t>(created.size()));
        doc.m_nSelected = doc.FindDevice("Q1");
        form = std::make_unique<CKeypadDlg>(doc);
        form->OnInitialUpdate();
        ASSERT_TRUE(form->IsBuilt());
        for (size_t row = 0; row < created.size(); ++row)
            EXPECT_EQ(device->GetKeypadValue(row)->m_dValue, created[row]) << row;
        // The form goes before its device, and the event loop then runs whatever is queued, so the
        // next family can use the name Q1 again.
        form.reset();
        doc.DeleteItem(doc.FindDevice("Q1"));
        QCoreApplication::processEvents();
    }
}

TEST_F(KeypadDlgDemoTest, EveryDemoSettingCanBeSteppedThrough)
{
    for (const char* family : {"Orsina/Family/MCCB/OTM 250.fam", "Orsina/Family/ACB/OAB LSIG.fam",
                               "Lumet/Family/Relay/LR 151.fam"}) {
        SCOPED_TRACE(family);
        ShowDemo(family, 0);
        for (CKeypadCtrlGroup* row : form->GetRows()) {
            // Whether a row is enabled is asked only when its turn comes, as a choice in an
            // earlier row can give it another dataset or none.
            for (int i = 0; row->isEnabled() && i < row->GetValueCount(); ++i)
                EXPECT_TRUE(row->SelectValue(i, true));
        }
        EXPECT_TRUE(reports.Reports().empty());
        form.reset();
        doc.DeleteItem(doc.FindDevice("Q1"));
        QCoreApplication::processEvents();
        EXPECT_EQ(doc.m_items.GetSize(), 1u);
    }
}

} // namespace
