/*
 * Drives the generic breaker, device information and display parameters dialogs without a user,
 * and checks the integer parser apart from them. The usual path is to set the dialog's members,
 * let OnInitDialog copy them to the fields, type into the fields and call OnOK, which either
 * writes the members back or refuses with one message. Message boxes go to a recorder. Where a
 * dialog is run modally, a replacement dialog runner plays the user, and it has to be put back
 * afterwards because it is shared by the whole program.
 */
#include "testsupport/DialogDriving.h"

#include "dialogs/AddGenericBreakerDlg.h"
#include "dialogs/DeviceInfoDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DisplayParametersCommand.h"
#include "dialogs/DisplayParametersDlg.h"
#include "dialogs/IntegerField.h"

#include "library/BreakerDeviceHeader.h"
#include "study/MainDoc.h"
#include "study/StudyCombos.h"
#include "testsupport/MessageBoxRecorder.h"

#include <QGroupBox>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Numbers too large for an int are clamped to its limits and not refused, so 99999999999 becomes
// INT_MAX. Blanks are accepted around the number but not inside it, and a sign needs digits after
// it.
TEST(IntegerField, ParsesBlanksSignAndDigitsOnly)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    for (auto [text, value] : {Case{"3", 3}, {" 42\t", 42}, {"+7", 7}, {"-12", -12}, {"0", 0},
                               {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"", std::nullopt},
                               {" ", std::nullopt}, {"+", std::nullopt}, {"3.0", std::nullopt},
                               {"1e3", std::nullopt}, {"0x10", std::nullopt}, {"3 4", std::nullopt},
                               {"--3", std::nullopt}, {"12a", std::nullopt}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CIntegerField::Parse(text), value);
    }
}

// Tests call OnInitDialog themselves, because some first set members that it must show.
class GenericBreakerDialog : public testing::Test {
protected:
    void Type(int id, const char* text) { Edit(dlg, id)->setText(text); }
    void TypeNames()
    {
        Type(CAddGenericBreakerDlg::kManufacturerId, "Orvane");
        Type(CAddGenericBreakerDlg::kDescriptionId, "Feeder breaker");
    }
    // Takes texts, not numbers, so that a test can type exactly what a user would.
    void TypeSecondRow(const char* voltage, const char* icu, const char* ics)
    {
        Type(CAddGenericBreakerDlg::kVoltage2Id, voltage);
        Type(CAddGenericBreakerDlg::kIcu2Id, icu);
        Type(CAddGenericBreakerDlg::kIcs2Id, ics);
    }
    bool Accepted() const { return dlg.result() == QDialog::Accepted; }

    CAddGenericBreakerDlg dlg;
    MessageBoxRecorder messages;
};

// The members the test doesn't set show the defaults of the class: 3 poles, 50 for the time to
// break, 0 for the second Ics and isolation ticked.
TEST_F(GenericBreakerDialog, ShowsTheCallersValues)
{
    dlg.m_nRatedVoltage = 415;
    dlg.m_nVoltage1 = 415;
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.windowTitle(), "Add Generic Breaker to Relay");
    EXPECT_EQ(Edit(dlg, CAddGenericBreakerDlg::kRatedVoltageId)->text(), "415");
    EXPECT_EQ(Edit(dlg, CAddGenericBreakerDlg::kVoltage1Id)->text(), "415");
    EXPECT_EQ(Edit(dlg, CAddGenericBreakerDlg::kPolesId)->text(), "3");
    EXPECT_EQ(Edit(dlg, CAddGenericBreakerDlg::kTimeToBreakId)->text(), "50");
    EXPECT_EQ(Edit(dlg, CAddGenericBreakerDlg::kIcs2Id)->text(), "0");
    EXPECT_TRUE(Check(dlg, CAddGenericBreakerDlg::kIsolationId)->isChecked());
}

TEST_F(GenericBreakerDialog, BlankTextsAreRefusedManufacturerFirst)
{
    dlg.OnInitDialog();
    // Keyboard focus exists only in an active window, so FocusedId needs the dialog shown and
    // activated first.
    ShowActive(dlg);
    dlg.OnOK();
    EXPECT_EQ(FocusedId(), CAddGenericBreakerDlg::kManufacturerId);
    Type(CAddGenericBreakerDlg::kManufacturerId, "Orvane");
    dlg.OnOK();
    EXPECT_EQ(FocusedId(), CAddGenericBreakerDlg::kDescriptionId);
    EXPECT_FALSE(Accepted());
    // Two calls of OnOK gave two messages: checking stops at the first blank text, although both
    // were blank the first time.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Manufacturer cannot be blank", "Description cannot be blank"}));
    EXPECT_EQ(messages.Messages()[0].type, MB_ICONEXCLAMATION);
}

// The manufacturer and description stay blank in each case, so a message about the number proves
// that the numbers are checked first.
TEST_F(GenericBreakerDialog, NumbersOutsideTheirRangesAreRefusedBeforeTheTexts)
{
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    for (auto [id, text, message] : {
             Case{CAddGenericBreakerDlg::kPolesId, "0", "Please enter an integer between 1 and 5."},
             {CAddGenericBreakerDlg::kPolesId, "6", "Please enter an integer between 1 and 5."},
             {CAddGenericBreakerDlg::kTimeToBreakId, "0", "Please enter an integer between 1 and 1000."},
             {CAddGenericBreakerDlg::kTimeToBreakId, "1001", "Please enter an integer between 1 and 1000."},
             {CAddGenericBreakerDlg::kIcu1Id, "999", "Please enter an integer between 1000 and 1000000."},
             {CAddGenericBreakerDlg::kVoltage1Id, "99", "Please enter an integer between 100 and 1000000."},
             {CAddGenericBreakerDlg::kRatedCurrentId, "2.5", "Please enter an integer."},
             {CAddGenericBreakerDlg::kIcs2Id, "-1", "Please enter an integer between 0 and 1000000."},
         }) {
        SCOPED_TRACE(std::to_string(id) + " " + text);
        // A new dialog for each row keeps the bad value of one case from causing the refusal in
        // the next.
        CAddGenericBreakerDlg fresh;
        fresh.OnInitDialog();
        ExpectRefused(fresh, id, text, message);
    }
}

TEST_F(GenericBreakerDialog, CapacityRowsReachTheCallerInRisingVoltage)
{
    struct Case {
        const char* name;
        const char* secondRow[3];
        int expected[6]; // voltage, Icu and Ics of row 1, then of row 2
    };
    // Row 1 is typed as 690, 25000, 20000 each time. Sorting moves whole rows: a second row of
    // 400, 50000, 40000 comes out first and the 690 row second. Dropping a row of equal voltage
    // only sets its voltage to 0; its Icu and Ics stay as typed. A second row that is dropped or
    // has no voltage may hold capacities below 1000.
    for (const Case& c : {
             Case{"lower second row changes places", {"400", "50000", "40000"}, {400, 50000, 40000, 690, 25000, 20000}},
             Case{"equal voltage drops the second row", {"690", "50000", "40000"}, {690, 25000, 20000, 0, 50000, 40000}},
             Case{"higher second row stays", {"1000", "15000", "12000"}, {690, 25000, 20000, 1000, 15000, 12000}},
             Case{"no voltage: no second row", {"0", "5000", "0"}, {690, 25000, 20000, 0, 5000, 0}},
             Case{"same voltage needs no capacities", {"690", "0", "0"}, {690, 25000, 20000, 0, 0, 0}},
         }) {
        SCOPED_TRACE(c.name);
        CAddGenericBreakerDlg fresh;
        fresh.OnInitDialog();
        Edit(fresh, CAddGenericBreakerDlg::kManufacturerId)->setText("Orvane");
        Edit(fresh, CAddGenericBreakerDlg::kDescriptionId)->setText("Feeder breaker");
        Edit(fresh, CAddGenericBreakerDlg::kVoltage1Id)->setText("690");
        Edit(fresh, CAddGenericBreakerDlg::kIcu1Id)->setText("25000");
        Edit(fresh, CAddGenericBreakerDlg::kIcs1Id)->setText("20000");
        Edit(fresh, CAddGenericBreakerDlg::kVoltage2Id)->setText(c.secondRow[0]);
        Edit(fresh, CAddGenericBreakerDlg::kIcu2Id)->setText(c.secondRow[1]);
        Edit(fresh, CAddGenericBreakerDlg::kIcs2Id)->setText(c.secondRow[2]);
        fresh.OnOK();
        ASSERT_EQ(fresh.result(), QDialog::Accepted);
        EXPECT_EQ((std::vector<int>{fresh.m_nVoltage1, fresh.m_nIcu1, fresh.m_nIcs1, fresh.m_nVoltage2, fresh.m_nIcu2,
                                    fresh.m_nIcs2}),
                  std::vector<int>(std::begin(c.expected), std::end(c.expected)));
        // The fields keep what was typed.
        EXPECT_EQ(Edit(fresh, CAddGenericBreakerDlg::kVoltage2Id)->text(), c.secondRow[0]);
        // The dialog's result is carried on into a device record, where only a second voltage
        // above 0 may produce a second capacity entry.
        auto record = CDevice::CreateGenericBreaker(fresh.GetGenericBreaker(), COleDateTime(2024, 1, 1, 0, 0, 0));
        EXPECT_EQ(record->FindObject<CBreakerDeviceHeader>()->m_capacities.size(), c.expected[3] > 0 ? 2u : 1u);
    }
    // Checked once for all rows, since the fixture's recorder spans the loop.
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(GenericBreakerDialog, ASecondRowInUseNeedsBreakingCapacities)
{
    dlg.OnInitDialog();
    ShowActive(dlg);
    TypeNames();
    TypeSecondRow("400", "0", "0");
    dlg.OnOK();
    EXPECT_FALSE(Accepted());
    // Ics is checked before Icu: both are 0 here and the focus lands on Ics.
    EXPECT_EQ(FocusedId(), CAddGenericBreakerDlg::kIcs2Id);
    TypeSecondRow("400", "0", "30000");
    dlg.OnOK();
    EXPECT_EQ(FocusedId(), CAddGenericBreakerDlg::kIcu2Id);
    // The range starts at 1000 for a row in use, whereas 0 passes in a row without a voltage.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, "Please enter an integer between 1000 and 1000000."));
    TypeSecondRow("400", "36000", "30000");
    dlg.OnOK();
    EXPECT_TRUE(Accepted());
    // 400 is below the default voltage of row 1, so the typed second row changes places and
    // arrives as the first.
    EXPECT_EQ(dlg.m_nVoltage1, 400);
    EXPECT_EQ(dlg.m_nIcu1, 36000);
}

TEST_F(GenericBreakerDialog, TakesEveryRatingAndALongManufacturerIsRefused)
{
    // One character over the limit of 32. It is set through the member, so it gets past any limit
    // on typing, and OnOK must catch it.
    dlg.m_strManufacturer = std::string(33, 'M');
    dlg.OnInitDialog();
    Type(CAddGenericBreakerDlg::kDescriptionId, "Feeder breaker");
    Type(CAddGenericBreakerDlg::kRatedCurrentId, "630");
    // The blanks around the number are dropped, and 4 is stored.
    Type(CAddGenericBreakerDlg::kPolesId, " 4 ");
    Type(CAddGenericBreakerDlg::kTimeToBreakId, "30");
    Check(dlg, CAddGenericBreakerDlg::kIsolationId)->setChecked(false);
    dlg.OnOK();
    EXPECT_FALSE(Accepted());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please enter no more than 32 characters."});
    // A refusal leaves the dialog usable: only the bad field is typed again, and the other fields
    // still hold their texts for the second OnOK.
    Type(CAddGenericBreakerDlg::kManufacturerId, "Orvane");
    dlg.OnOK();
    ASSERT_TRUE(Accepted());
    EXPECT_EQ(dlg.m_strManufacturer, "Orvane");
    EXPECT_EQ(dlg.m_strDescription, "Feeder breaker");
    EXPECT_EQ(dlg.m_nRatedCurrent, 630);
    EXPECT_EQ(dlg.m_nPoles, 4);
    EXPECT_EQ(dlg.m_nTimeToBreak, 30);
    EXPECT_EQ(dlg.m_bSuitableForIsolation, 0);
    // The breaker is built from the members, so it has the typed values only after an accepted
    // OnOK.
    CDevice::GenericBreaker breaker = dlg.GetGenericBreaker();
    EXPECT_EQ(breaker.manufacturer, "Orvane");
    EXPECT_DOUBLE_EQ(breaker.timeToBreakMs, 30.0);
    EXPECT_DOUBLE_EQ(breaker.ratedCurrent, 630.0);
    // Neither the rated voltage nor the first Icu was typed, so 1000 here and 10000 below are the
    // defaults.
    EXPECT_DOUBLE_EQ(breaker.ratedVoltage, 1000.0);
    EXPECT_EQ(breaker.poles, 4);
    EXPECT_FALSE(breaker.isolation);
    EXPECT_DOUBLE_EQ(breaker.firstCapacity.m_dIcu, 10000.0);
}

// The currents carry fractions of an ampere on purpose, to make the rounding between members and
// fields visible.
class DeviceInfoDialog : public testing::Test {
protected:
    DeviceInfoDialog()
    {
        dlg.m_strReference = "Q1";
        dlg.m_dPscc = 12345.5;
        dlg.m_dIef = 999.4;
        dlg.m_bDisableOC = 1;
    }

    CDeviceInfoDlg dlg;
    MessageBoxRecorder messages;
};

TEST_F(DeviceInfoDialog, ShowsCurrentsInKiloAmperesToTheWholeAmpere)
{
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.windowTitle(), "Device Information");
    EXPECT_EQ(Edit(dlg, CDeviceInfoDlg::kReferenceId)->text(), "Q1");
    // 12345.5 A is rounded to 12346 A and shown as 12.346 kA; 999.4 A becomes 0.999 kA.
    EXPECT_EQ(Edit(dlg, CDeviceInfoDlg::kPsccId)->text(), "12.346");
    EXPECT_EQ(Edit(dlg, CDeviceInfoDlg::kIefId)->text(), "0.999");
    EXPECT_TRUE(Check(dlg, CDeviceInfoDlg::kDisableOCId)->isChecked());
    EXPECT_FALSE(Check(dlg, CDeviceInfoDlg::kDisableEFId)->isChecked());
    EXPECT_TRUE(Check(dlg, CDeviceInfoDlg::kDisableEFId)->isEnabled());
}

TEST_F(DeviceInfoDialog, TypedKiloAmperesComeBackInAmperes)
{
    dlg.OnInitDialog();
    Edit(dlg, CDeviceInfoDlg::kPsccId)->setText("2.5");
    Edit(dlg, CDeviceInfoDlg::kReferenceId)->setText("Q2");
    Check(dlg, CDeviceInfoDlg::kDisableEFId)->setChecked(true);
    Check(dlg, CDeviceInfoDlg::kDisableOCId)->setChecked(false);
    dlg.OnOK();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    // OnOK reads both currents back from their texts and multiplies by 1000. The untouched 0.999
    // therefore returns as 999 A, and the 0.4 A is lost.
    EXPECT_DOUBLE_EQ(dlg.m_dPscc, 2500.0);
    EXPECT_DOUBLE_EQ(dlg.m_dIef, 999.0); // an unchanged field comes back as shown
    EXPECT_EQ(dlg.m_strReference, "Q2");
    EXPECT_EQ(dlg.m_bDisableEF, 1);
    EXPECT_EQ(dlg.m_bDisableOC, 0);
}

TEST_F(DeviceInfoDialog, WithoutEarthFaultSettingsTheirSwitchIsGreyedAndKept)
{
    dlg.m_bHasEarthFaultSetting = false;
    dlg.m_bDisableEF = 1;
    // DoModal hands the dialog to this runner in place of an event loop. OnInitDialog isn't called
    // by the test here, so DoModal must have filled the dialog before the runner sees it.
    DialogRunner previous = SetDialogRunner([this](QDialog&) {
        EXPECT_FALSE(Check(dlg, CDeviceInfoDlg::kDisableEFId)->isEnabled());
        dlg.OnOK();
        return dlg.result();
    });
    EXPECT_EQ(dlg.DoModal(), QDialog::Accepted);
    // The runner refers to this fixture, so it must not stay installed after the test.
    SetDialogRunner(previous);
    // The flag was set before the dialog opened, and OK must keep it although the user could not
    // reach the switch.
    EXPECT_EQ(dlg.m_bDisableEF, 1);
}

TEST_F(DeviceInfoDialog, RefusedValuesLeaveTheCallersCurrentsAlone)
{
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    for (auto [id, text, message] : {Case{CDeviceInfoDlg::kPsccId, "lots", "Please enter a number."},
                                     {CDeviceInfoDlg::kIefId, "-1", "Please enter a number between 0 and 1000000."},
                                     {CDeviceInfoDlg::kPsccId, "1000001", "Please enter a number between 0 and 1000000."}}) {
        SCOPED_TRACE(text);
        CDeviceInfoDlg fresh;
        fresh.m_dPscc = 12345.5;
        fresh.OnInitDialog();
        ExpectRefused(fresh, id, text, message);
        // Compared with the exact starting value: had OnOK stored the valid Pscc before refusing
        // Ief, the member would hold the rounded 12346.
        EXPECT_DOUBLE_EQ(fresh.m_dPscc, 12345.5);
    }
}

// Counts the study's requests to redraw.
class UpdateCounter : public CDocument::View {
public:
    void OnUpdate(CDocument&, View*, intptr_t, CObject*) override { ++updates; }
    int updates = 0;
};

class DisplayParameters : public testing::Test {
protected:
    // The document gets the address of combos, which is why combos is declared before doc.
    DisplayParameters() : doc(&combos) { doc.AddView(&counter); }
    // counter is destroyed before doc, so it leaves the view list here while both still exist.
    ~DisplayParameters() override { doc.RemoveView(&counter); }

    // Runs the command with the user's part played by answer.
    void RunCommand(const std::function<int(CDisplayParametersDlg&)>& answer)
    {
        // The runner holds references to locals of this call, so it is replaced again before the
        // function returns.
        DialogRunner previous = SetDialogRunner([&](QDialog& dialog) {
            // The cast is unchecked and relies on the command opening no other kind of dialog.
            return answer(static_cast<CDisplayParametersDlg&>(dialog));
        });
        CDisplayParametersCommand::Run(doc);
        SetDialogRunner(previous);
    }
    std::vector<int> Flags() const
    {
        // Same order as the box ids 1214, 1208, 1230 to 1234, 1296 and 1297, so a flag and its box
        // share an index in the tests below.
        return {doc.m_bShowPsccIef, doc.m_bShowSourcePscc, doc.m_bShowRatedPrimary, doc.m_bShowInrush,
                doc.m_bShowMaxLV3phFault, doc.m_bShowDamagePoint, doc.m_bShowMaxLV1phEarthFault,
                doc.m_bShowMotorStarting, doc.m_bShowLoadCurrent};
    }

    CStudyCombos combos;
    CMainDoc doc;
    UpdateCounter counter;
};

TEST_F(DisplayParameters, EachBoxInItsGroupMirrorsItsFlag)
{
    CDisplayParametersDlg dlg;
    struct Box {
        int id;
        const char* text;
        const char* group;
    };
    for (auto [id, text, group] : {Box{1214, "Pscc/Ief", "Device"}, {1208, "Pscc", "Source/Generator"},
                                   {1230, "Rated Primary Current", "Transformer"}, {1231, "Inrush Current", "Transformer"},
                                   {1232, "Max LV 3ph Fault", "Transformer"}, {1233, "Damage Point", "Transformer"},
                                   {1234, "Max LV 1ph Earth Fault", "Transformer"},
                                   {1296, "Motor Starting Curve", "Motor"}, {1297, "Load Current", "Cable"}}) {
        SCOPED_TRACE(text);
        QCheckBox* box = Check(dlg, id);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), text);
        // The cast gives null when the box's parent is no group box, which the assertion after it
        // catches before the title is read.
        auto* groupBox = qobject_cast<QGroupBox*>(box->parentWidget());
        ASSERT_NE(groupBox, nullptr);
        EXPECT_EQ(groupBox->title(), group);
    }
}

TEST_F(DisplayParameters, ANewStudyShowsOnlyPsccIefAndOkRewritesTheSameFlags)
{
    std::vector<bool> ticked;
    RunCommand([&](CDisplayParametersDlg& dlg) {
        // The boxes are read inside the answer, while the command still has its dialog open.
        for (int id : {1214, 1208, 1230, 1231, 1232, 1233, 1234, 1296, 1297})
            ticked.push_back(Check(dlg, id)->isChecked());
        dlg.OnOK();
        return dlg.result();
    });
    EXPECT_EQ(ticked, (std::vector<bool>{true, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // OK asks for a redraw even when no flag has changed.
    EXPECT_EQ(counter.updates, 1);
}

TEST_F(DisplayParameters, OkStoresTheTickedBoxesAndCancelNothing)
{
    doc.m_bShowMotorStarting = 7; // any non-zero flag shows as ticked and is stored back as 1
    RunCommand([](CDisplayParametersDlg& dlg) {
        Check(dlg, 1214)->setChecked(false);
        Check(dlg, 1233)->setChecked(true);
        dlg.OnOK();
        return dlg.result();
    });
    // Box 1214 was cleared, 1233 ticked, and the 7 of the motor starting flag came back as 1.
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 1, 0}));
    RunCommand([](CDisplayParametersDlg& dlg) {
        Check(dlg, 1297)->setChecked(true);
        dlg.reject();
        return dlg.result();
    });
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 1, 0}));
    // The single update belongs to the OK run; cancelling asks for no redraw.
    EXPECT_EQ(counter.updates, 1);
}

} // namespace
