/*
 * Tests the caption markup parser and one keypad row: its value list, typed text, number format,
 * datasets, keys, arrows and tips. MakeRow builds a row from an entry whose datasets hold lists,
 * ranges and named values, and a listener records what the row reports. The first fixture calls
 * the row directly; the second shows and activates the parent window and focuses the value field,
 * so that real key and focus events reach it. Choosing the first dataset already notifies the
 * listener, so its records are cleared before a test starts to look at them.
 */
#include "KeypadFixtures.h"

#include "testsupport/SoundRecorder.h"
#include "views/CaptionMarkup.h"
#include "views/KeypadArrows.h"
#include "views/KeypadCaption.h"
#include "views/KeypadCtrlGroup.h"
#include "views/QtText.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using namespace keypad_test;
using Face = CaptionRun::Face;

TEST(CaptionMarkup, EscapesChooseTheFormatOfOneCharacter)
{
    const CaptionRun normal{"", Face::text, 240, 0};
    auto run = [](std::string text, Face face, int height, int offset) {
        return CaptionRun{std::move(text), face, height, offset};
    };
    struct Case {
        const char* caption;
        std::vector<CaptionRun> runs;
    };
    // Edge cases among these: with fewer than two characters after it, an ampersand stays plain
    // text (AB&x). An ampersand shown by an escape is written twice (&0&&). In &&x the x is
    // swallowed and a plain ampersand appears; &5x shows a bracket in place of the x. An escaped
    // character forms a run of its own even when its format equals that of its neighbours.
    const Case cases[] = {
        {"I&1n", {run("I", Face::text, 240, 0), run("n", Face::text, 130, -40)}},
        {"&3m", {run("m", Face::symbol, 240, 0)}},
        {"A&&xB", {run("A", Face::text, 240, 0), run("&", Face::text, 240, 0), run("B", Face::text, 240, 0)}},
        {"AB&", {run("AB&", Face::text, 240, 0)}},
        {"AB&x", {run("AB&x", Face::text, 240, 0)}},
        {"t&0&&s", {run("t", Face::text, 240, 0), run("&", Face::text, 130, 115), run("s", Face::text, 240, 0)}},
        {"&5xY", {run("(", Face::symbol, 130, -50), run("Y", Face::text, 240, 0)}},
        {"&4Wk", {run("W", Face::symbol, 130, 125), run("k", Face::text, 240, 0)}},
        {"&9q", {run("q", Face::text, 240, 0)}},
        {"&2&&", {run("&", Face::text, 130, 25)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseCaptionMarkup(c.caption), c.runs) << c.caption;
    // The defaults of CaptionRun are the plain format, so a run only needs to state what differs.
    EXPECT_EQ(normal, CaptionRun{});
    // m and W become the Greek letters mu and omega; the digit 1 stays itself.
    EXPECT_EQ(SymbolFontCharacter('m'), U'\u03BC');
    EXPECT_EQ(SymbolFontCharacter('W'), U'\u03A9');
    EXPECT_EQ(SymbolFontCharacter('1'), U'1');
}

// Holds one row with the id 105 and the listener it reports to. A test gets its row from MakeRow
// and may replace it by calling MakeRow again.
class KeypadRowTest : public ::testing::Test {
protected:
    // Replaces the row held so far, so a reference from an earlier call is dangling afterwards;
    // use row or the new reference.
    CKeypadCtrlGroup& MakeRow(const CKeypadEntry& entry, uint32_t style = 0)
    {
        row = std::make_unique<CKeypadCtrlGroup>(entry.m_strCaption, style, QRect(0, 0, 144, 20), &parent, 105,
                                                 &listener);
        row->SetDatasets(&entry, 0);
        // SetDatasets has just chosen the first value with notice; without this, each test would
        // find that change first.
        listener.changes.clear();
        return *row;
    }

    // Puts the text in the field without choosing anything and returns the position of the
    // matching value, or -1.
    int FindText(const std::string& text)
    {
        row->GetValueControl()->setText(QString::fromStdString(text));
        return row->FindTypedValue();
    }

    QWidget parent;
    RecordingListener listener;
    // Declared last so that it is destroyed first. The row is a child widget of parent, which
    // would otherwise delete it before the pointer does.
    std::unique_ptr<CKeypadCtrlGroup> row;
};

TEST_F(KeypadRowTest, PositionsRunAcrossTheRecordsOfTheDataset)
{
    // The list gives positions 0 to 2, the range 10, 20, 30 gives 3 to 5 and the named value 6,
    // seven in all. Position 4 is therefore 20.
    const CKeypadEntry mixed = EntryOf({{List({1, 2, 3}), Range(10, 30, 10), Named("Off", 2500000.0)}});
    CKeypadCtrlGroup& r = MakeRow(mixed);
    EXPECT_EQ(r.GetValueCount(), 7);
    struct Case {
        int asked, index;
        double value;
        const char* text;
    };
    // A position past the end, 99, is cut to the last one, 6. A named value shows its name instead
    // of its number.
    const Case cases[] = {{4, 4, 20.0, "20.000"}, {2, 2, 3.0, "3.0000"}, {6, 6, 2500000.0, "Off"},
                          {99, 6, 2500000.0, "Off"}, {0, 0, 1.0, "1.0000"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(r.SelectValue(c.asked, false));
        EXPECT_EQ(r.GetValueIndex(), c.index) << c.asked;
        EXPECT_EQ(r.GetValue(), c.value) << c.asked;
        EXPECT_EQ(r.GetValueText(), c.text) << c.asked;
        EXPECT_EQ(r.GetArrows()->GetPosition(), c.index);
    }
    // The second argument false means that the listener hears nothing.
    EXPECT_TRUE(listener.changes.empty());
    EXPECT_TRUE(r.SelectValue(-1, true)); // nothing happens
    EXPECT_EQ(r.GetValueIndex(), 0);

    // The steps are 0, 0.3, 0.6 and 0.9; the end 1 is not on a step and is not offered. Position 3
    // is compared as nearly equal because 3 times 0.3 is not exactly 0.9 in binary.
    const CKeypadEntry thirds = EntryOf({{Range(0, 1, 0.3)}});
    MakeRow(thirds).SetDecimals(-2);
    EXPECT_EQ(row->GetValueCount(), 4);
    row->SelectValue(3, false);
    EXPECT_DOUBLE_EQ(row->GetValue(), 0.9);
    EXPECT_EQ(row->GetValueText(), "0.9");
    // The end misses 3 by only 0.0000005, and the step to 3 still counts: 0, 1, 2, 3.
    const CKeypadEntry nearlyThree = EntryOf({{Range(0, 2.9999995, 1)}});
    EXPECT_EQ(MakeRow(nearlyThree).GetValueCount(), 4);
}

TEST_F(KeypadRowTest, TypedTextIsFoundByNumberOrName)
{
    const CKeypadEntry thirds = EntryOf({{Range(0, 1, 0.3)}});
    MakeRow(thirds);
    struct Case {
        const char* text;
        int position;
    };
    // Leading blanks are accepted, trailing characters are not, not even a blank. Hexadecimal and
    // infinity are refused although the C library's number parsing would take them. 1.0 is the
    // range's end but not one of its steps.
    for (const Case& c : {Case{"0.6", 2}, {"1.0", -1}, {" 0.3", 1}, {"0.3 ", -1}, {"0x0", -1}, {"inf", -1},
                          {"0.3abc", -1}, {"", -1}, {"-0.3", -1}})
        EXPECT_EQ(FindText(c.text), c.position) << c.text;

    const CKeypadEntry mixed = EntryOf({{List({1, 2, 3}), Range(10, 30, 10)}});
    MakeRow(mixed);
    // 1e1 is 10, the first value of the range after three list values, hence position 3.
    for (const Case& c : {Case{"20", 4}, {"3", 2}, {"1e1", 3}, {"25", -1}})
        EXPECT_EQ(FindText(c.text), c.position) << c.text;

    const CKeypadEntry named = EntryOf({{Named("Off", 2500000.0), Named("0.5", 0.5), Named("X", 7.0)}});
    MakeRow(named);
    // A named value is found by its name, in either case, and not by the number behind it: 7 does
    // not find X. A name that reads as a number also matches by value, so 0.50 finds 0.5.
    for (const Case& c : {Case{"off", 0}, {"0.50", 1}, {"2500000", -1}, {"7", -1}, {"x", 2}})
        EXPECT_EQ(FindText(c.text), c.position) << c.text;

    // A range whose step is 0 offers its start alone.
    const CKeypadEntry flat = EntryOf({{Range(5, 10, 0)}});
    MakeRow(flat);
    EXPECT_EQ(FindText("5"), 0);
    EXPECT_EQ(FindText("10"), -1);
}

TEST_F(KeypadRowTest, DecimalsModesShapeTheValueText)
{
    const CKeypadEntry entry = EntryOf({{List({1})}});
    CKeypadCtrlGroup& r = MakeRow(entry);
    struct Case {
        int mode;
        double value;
        const char* text;
    };
    // Mode -2 drops trailing zeros and modes above 0 fix the decimals. Mode -1 aims at five
    // digits: 999.999 gets two decimals for its three leading digits, and rounding then carries it
    // to 1000.00. Where no decimals are shown the rest is cut off, not rounded: 12345.6 gives
    // 12345 and -7.9 gives -7.
    const Case cases[] = {{-2, 12.5, "12.5"},    {-2, 3.0, "3"},         {-1, 12345.6, "12345"},
                          {-1, -5.0, "-5.0000"}, {-1, 999.999, "1000.00"}, {2, 3.14159, "3.14"},
                          {4, 0.5, "0.5000"},    {0, 7.9, "7"},          {-3, -7.9, "-7"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(r.SetDecimals(c.mode));
        EXPECT_EQ(r.FormatValue(c.value), c.text) << c.mode << " " << c.value;
    }
    EXPECT_FALSE(r.SetDecimals(5));
    // Mode 5 would have shown decimals here.
    EXPECT_EQ(r.FormatValue(0.5), "0"); // mode -3 stays
}

TEST_F(KeypadRowTest, ChoosingADataset)
{
    // Four datasets: three values, two values, one record without values, and no record at all.
    const CKeypadEntry entry = EntryOf({{List({1, 2, 3})}, {List({3, 8})}, {List({})}, {}});
    CKeypadCtrlGroup& r = MakeRow(entry);
    r.SelectValue(2, false);

    // A dataset past the end is reported and changes nothing.
    EXPECT_FALSE(r.SelectDataset(4));
    EXPECT_EQ(listener.errors, (std::vector<RecordingListener::Error>{{105, 10129, 4, 4}}));
    // A negative index is refused like one past the end, but without a report to the listener.
    EXPECT_FALSE(r.SelectDataset(-1));
    EXPECT_EQ(listener.errors.size(), 1u);
    EXPECT_EQ(r.GetDatasetIndex(), 0);

    // The value shown, 3, is in the next dataset too: its position wins over
    // the position held.
    EXPECT_TRUE(r.SelectDataset(1));
    // Position 2 was held; cut to the two values 3 and 8 it would have given 8.
    EXPECT_EQ(r.GetValueIndex(), 0);
    EXPECT_EQ(r.GetValue(), 3.0);
    EXPECT_EQ(r.GetArrows()->GetUpper(), 1);
    EXPECT_TRUE(listener.changes.empty()); // chosen without notice

    // A dataset without values empties and disables the row.
    EXPECT_TRUE(r.SelectDataset(2));
    // 0 means records without values, -1 means no records. Both disable the row.
    EXPECT_EQ(r.GetValueCount(), 0);
    EXPECT_TRUE(r.GetValueText().empty());
    EXPECT_FALSE(r.isEnabled());
    EXPECT_TRUE(r.SelectDataset(0));
    EXPECT_TRUE(r.isEnabled());
    // The row starts at the first value again; the position held before the empty dataset is not
    // brought back.
    EXPECT_EQ(r.GetValueIndex(), 0);

    // One without records has no count at all.
    EXPECT_TRUE(r.SelectDataset(3));
    EXPECT_EQ(r.GetValueCount(), -1);
    EXPECT_EQ(r.GetValueIndex(), -1);
    EXPECT_FALSE(r.isEnabled());

    EXPECT_TRUE(r.SetDatasets(nullptr, 0));
    EXPECT_EQ(r.GetValueCount(), -1);
    const CKeypadEntry none = EntryOf({});
    EXPECT_TRUE(r.SetDatasets(&none, 0));
    EXPECT_EQ(r.GetValueIndex(), -1);
    // Dataset 7 does not exist, so the call fails and the row is left without values.
    EXPECT_FALSE(r.SetDatasets(&entry, 7));
    EXPECT_EQ(r.GetValueCount(), -1);

    // Attaching chooses the first value with notice.
    EXPECT_TRUE(r.SetDatasets(&entry, 1));
    // The fields are the row's id, the new index, the previous index and the value; 3.0 is the
    // first value of dataset 1.
    EXPECT_EQ(listener.changes.back(), (RecordingListener::Change{105, 0, 0, 3.0}));
}

TEST_F(KeypadRowTest, ARowCreatedDisabledNeverEnablesItself)
{
    const CKeypadEntry entry = EntryOf({{List({})}, {List({1, 2})}});
    CKeypadCtrlGroup& r = MakeRow(entry, CKeypadCtrlGroup::kDisabled);
    EXPECT_FALSE(r.isEnabled());
    // This dataset has values and would enable an ordinary row, but the style given at creation
    // outweighs it, and EnableWindow too, until SetMayEnable lifts it.
    EXPECT_TRUE(r.SelectDataset(1));
    r.EnableWindow(true);
    EXPECT_FALSE(r.isEnabled());
    EXPECT_FALSE(r.GetValueControl()->isEnabled());
    r.SetMayEnable(true);
    r.EnableWindow(true);
    EXPECT_TRUE(r.GetValueControl()->isEnabled());
}

// Starts each test with the value 2 of 1, 2, 3 chosen and the field focused, leaving room for a
// step in both directions.
class KeypadRowKeysTest : public KeypadRowTest {
protected:
    void SetUp() override
    {
        MakeRow(entry);
        row->SelectValue(1, false);
        parent.show();
        parent.activateWindow();
        // Widgets get the focus only in an active window, so this must come before FocusValue.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
        row->FocusValue();
        // FocusValue above may have been recorded already; tests count only their own focus
        // changes.
        listener.focuses.clear();
    }

    QLineEdit* Value() { return row->GetValueControl(); }
    // Selecting everything first makes the typed text replace the old value. Nothing is chosen
    // until Enter is pressed or the field is left.
    void Type(const char* text)
    {
        Value()->selectAll();
        QTest::keyClicks(Value(), text);
    }

    const CKeypadEntry entry = EntryOf({{List({1, 2, 3})}});
    // Records the sounds asked for; a refused entry asks for one, an accepted entry for none.
    CSoundRecorder sounds;
};

TEST_F(KeypadRowKeysTest, EnterChoosesATypedValueOrRefusesIt)
{
    Type("3");
    QTest::keyClick(Value(), Qt::Key_Return);
    EXPECT_EQ(row->GetValueIndex(), 2);
    // Id 105, new index 2, previous index 1, value 3.
    EXPECT_EQ(listener.changes, (std::vector<RecordingListener::Change>{{105, 2, 1, 3.0}}));
    EXPECT_EQ(row->GetValueText(), "3.0000");
    EXPECT_TRUE(sounds.Requests().empty());

    Type("7");
    QTest::keyClick(Value(), Qt::Key_Enter);
    EXPECT_EQ(sounds.Requests().size(), 1u);
    EXPECT_EQ(row->GetValueText(), "3.0000");
    // The restored text is selected, so the next key typed replaces it.
    EXPECT_EQ(Value()->selectedText(), Value()->text());
    // A refused entry is still reported, with the new and the previous index both 2.
    EXPECT_EQ(listener.changes.back(), (RecordingListener::Change{105, 2, 2, 3.0}));
}

TEST_F(KeypadRowKeysTest, EscapeUndoesTheTypingAndTabIsLeftToTheForm)
{
    Type("9");
    QTest::keyClick(Value(), Qt::Key_Escape);
    EXPECT_EQ(row->GetValueText(), "2.0000");

    QTest::keyClick(Value(), Qt::Key_Tab);
    QTest::keyClick(Value(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(Value(), Qt::Key_Backtab, Qt::ShiftModifier);
    // The flag is true for going backwards. Both Shift+Tab and Backtab count, and the row only
    // reports the key: the focus stays until the form moves it.
    EXPECT_EQ(listener.tabs, (std::vector<std::pair<int, bool>>{{105, false}, {105, true}, {105, true}}));
    EXPECT_TRUE(Value()->hasFocus());
    EXPECT_TRUE(listener.changes.empty());
}

TEST_F(KeypadRowKeysTest, LeavingTheValueChecksWhatWasTyped)
{
    QLineEdit other(&parent);
    // A hidden widget does not take the focus, and without that the value would never be left.
    other.show();
    Type("1");
    other.setFocus();
    // Leaving the field acts like Enter: 1 is chosen, from index 1 to index 0.
    EXPECT_EQ(listener.changes, (std::vector<RecordingListener::Change>{{105, 0, 1, 1.0}}));

    row->FocusValue();
    Type("4");
    other.setFocus();
    EXPECT_EQ(sounds.Requests().size(), 1u);
    EXPECT_EQ(row->GetValueText(), "1.0000");

    // Clicking the caption passes the focus on to the value.
    listener.focuses.clear();
    row->GetCaption()->setFocus();
    EXPECT_TRUE(Value()->hasFocus());
    EXPECT_FALSE(listener.focuses.empty());
    // ContainsFocus is static and asks about the keypad rows in general, not about this one.
    EXPECT_TRUE(CKeypadCtrlGroup::ContainsFocus());
    other.setFocus();
    EXPECT_FALSE(CKeypadCtrlGroup::ContainsFocus());
}

TEST_F(KeypadRowKeysTest, ARowThatLosesItsValuesWhileFocusedRaisesNoError)
{
    const CKeypadEntry switching = EntryOf({{List({1, 2, 3})}, {List({})}});
    MakeRow(switching);
    row->FocusValue();
    ASSERT_TRUE(Value()->hasFocus());
    listener.changes.clear();
    // Disabling a focused field makes Qt take the focus away, which normally starts the check of
    // the typed text. With no values left that check would refuse anything, so it must stay silent
    // here.
    EXPECT_TRUE(row->SelectDataset(1));
    EXPECT_FALSE(row->isEnabled());
    EXPECT_TRUE(sounds.Requests().empty());
    EXPECT_TRUE(listener.changes.empty());
}

TEST_F(KeypadRowKeysTest, ArrowsStepWithinTheValues)
{
    CKeypadArrows* arrows = row->GetArrows();
    arrows->Click(+1);
    EXPECT_EQ(row->GetValueIndex(), 2);
    arrows->Click(+1); // beyond the last value: nothing
    EXPECT_EQ(listener.changes.size(), 1u);
    EXPECT_EQ(arrows->GetPosition(), 2);

    // A refused choice keeps the new position and leaves the focus alone.
    listener.answer = false;
    QLineEdit other(&parent);
    other.show();
    other.setFocus();
    listener.changes.clear();
    arrows->Click(-1);
    EXPECT_EQ(row->GetValueIndex(), 1);
    EXPECT_EQ(listener.changes.size(), 1u);
    EXPECT_TRUE(other.hasFocus());

    // The buttons themselves, upright or (for a current) side by side.
    listener.answer = true;
    // The button that steps up is the first child, the one that steps down the second.
    const QList<QToolButton*> buttons = arrows->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->arrowType(), Qt::UpArrow);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(row->GetValueIndex(), 2);
    EXPECT_TRUE(Value()->hasFocus());
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(row->GetValueIndex(), 1);
    CKeypadCtrlGroup sideways("x", CKeypadCtrlGroup::kHorizontalArrows, QRect(0, 30, 144, 20), &parent, 106,
                              &listener);
    EXPECT_EQ(sideways.GetArrows()->findChildren<QToolButton*>()[0]->arrowType(), Qt::RightArrow);

    // The longer an arrow is held, the larger the step: 1 below 2000, 5 from 2000, 20 by 4000, 100
    // by 6500 and 500 by 10000.
    for (auto [held, step] : {std::pair{0, 1}, {1999, 1}, {2000, 5}, {4000, 20}, {6500, 100}, {10000, 500}})
        EXPECT_EQ(CKeypadArrows::AccelerationStep(held), step) << held;
}

TEST_F(KeypadRowTest, AHeldArrowStepsFurtherTheLongerItIsHeld)
{
    // 100001 values leave enough room that the last one never cuts a step short.
    const CKeypadEntry many = EntryOf({{Range(0, 100000, 1)}});
    CKeypadCtrlGroup& r = MakeRow(many);
    qint64 now = 0;
    // The row reads the time from now, so the test moves it by assignment instead of waiting for
    // seconds.
    r.GetArrows()->SetClock([&now] { return now; });
    QToolButton* up = r.GetArrows()->findChildren<QToolButton*>()[0];
    // Repeats come as fast as possible; only the replaced clock decides how long the arrow counts
    // as held.
    up->setAutoRepeatDelay(1);
    up->setAutoRepeatInterval(1);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    auto lastStep = [this] { return listener.changes.back().newIndex - listener.changes.back().previousIndex; };

    // Waits for the button's next repeats and gives the step of the last.
    auto stepAfterRepeats = [&] {
        const size_t before = listener.changes.size();
        // The result may be ignored: after a timeout the last step is still the old one and the
        // caller's expectation fails.
        static_cast<void>(QTest::qWaitFor([&] { return listener.changes.size() >= before + 2; }, 2000));
        return lastStep();
    };
    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_EQ(stepAfterRepeats(), 1);
    // Pressed at 0, so 2500 have passed, which lies between 2000 and 4000: steps of 5. At 4500
    // they become 20.
    now = 2500;
    EXPECT_EQ(stepAfterRepeats(), 5);
    now = 4500;
    EXPECT_EQ(stepAfterRepeats(), 20);
    QTest::mouseRelease(up, Qt::LeftButton);
    // Letting go must not add a final step of 1.
    EXPECT_EQ(lastStep(), 20);

    // A new press starts slowly again.
    listener.changes.clear();
    QTest::mouseClick(up, Qt::LeftButton);
    ASSERT_FALSE(listener.changes.empty());
    // The clock still stands at 4500, so the time held is counted from the new press and starts at
    // 0.
    EXPECT_EQ(lastStep(), 1);
}

TEST_F(KeypadRowKeysTest, TipsComeFromTheFormWhileTheRowIsEnabled)
{
    listener.tip = "Ir = 0.8 x In";
    const QPoint centre = Value()->rect().center();
    // The event is sent to the field directly, without waiting for the mouse to rest on it.
    QHelpEvent help(QEvent::ToolTip, centre, Value()->mapToGlobal(centre));
    EXPECT_TRUE(QCoreApplication::sendEvent(Value(), &help));
    EXPECT_EQ(QToolTip::text(), Qt::convertFromPlainText("Ir = 0.8 x In", Qt::WhiteSpaceNormal));
    EXPECT_EQ(listener.tipRequests, 1);
    row->EnableWindow(false);
    QCoreApplication::sendEvent(Value(), &help);
    // Qt delivers tip events to disabled widgets too, so it is the row that must not ask the form.
    EXPECT_EQ(listener.tipRequests, 1);
}

// The tip's format comes from the study's device records: markup in it is
// shown as written, never as rich text that loads the images it names.
TEST_F(KeypadRowKeysTest, ATipIsShownAsPlainText)
{
    listener.tip = "<img src=\"/dev/zero\">0.8";
    const QPoint centre = Value()->rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, Value()->mapToGlobal(centre));
    QCoreApplication::sendEvent(Value(), &help);
    // Escaped angle brackets prove that the tag is text; the quotation marks stay as they are.
    EXPECT_NE(QToolTip::text().indexOf("&lt;img src=\"/dev/zero\"&gt;0.8"), -1) << QToolTip::text().toStdString();
}

// A tip's format may be of any length; a tip shows no more than any box does.
TEST_F(KeypadRowKeysTest, ATipShowsNoMoreThanAnyBoxShows)
{
    listener.tip = std::string(2 * kLongestShownText, 'x');
    const QPoint centre = Value()->rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, Value()->mapToGlobal(centre));
    QCoreApplication::sendEvent(Value(), &help);
    // Counting the x characters leaves out any markup wrapped around the tip.
    EXPECT_LE(QToolTip::text().count('x'), static_cast<qsizetype>(kLongestShownText));
    // Up to 4 characters may be missing from the limit, but a tip that is empty or cut much
    // shorter fails.
    EXPECT_GE(QToolTip::text().count('x'), static_cast<qsizetype>(kLongestShownText) - 4);
}

} // namespace
