/*
 * Builds small device libraries in a temporary folder, opens the selection dialog on them and
 * checks what its lists offer and what it puts into the study. Choices flow from manufacturer to
 * device type, family and rating; a list left with a single row chooses it by itself, and Add
 * becomes usable once a rating is chosen. Devices then enter the document through OnAdd or through
 * a manufacturer's wizard button, and m_nIndex follows the last one added. The library must be
 * complete before Open, because the dialog lists what it finds at that time. A loader installed
 * for wizards is shared state and must be put back.
 */
#include "dialogs/ControlId.h"
#include "dialogs/DeviceSelectionDlg.h"
#include "dialogs/TransparentBitmapButton.h"

#include "framework/MessageBox.h"
#include "library/LibraryFile.h"
#include "study/DeviceInstance.h"
#include "study/DeviceWizard.h"
#include "study/ErrorReport.h"
#include "study/MainDoc.h"
#include "study/StudyCombos.h"
#include "testsupport/ErrorReportRecorder.h"
#include "testsupport/MessageBoxRecorder.h"
#include "testsupport/TestDevices.h"
#include "views/QtText.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Rows(const QListWidget& list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.count(); ++row)
        rows.push_back(list.item(row)->text().toStdString());
    return rows;
}

// Callers compare the result with a single text, so the order in which Qt returns several selected
// items doesn't matter.
std::vector<std::string> Selected(const QListWidget& list)
{
    std::vector<std::string> rows;
    for (QListWidgetItem* item : list.selectedItems())
        rows.push_back(item->text().toStdString());
    return rows;
}

// Changes the selection to the rows of texts one click at a time, as a user
// would: the rows to leave first, then the rows to take.
void Choose(QListWidget& list, std::initializer_list<const char*> texts)
{
    // Rows already in the wanted state are left alone, so they cause no selection change and no
    // refilling of the lists that depend on them.
    auto wanted = [&](const QListWidgetItem* item) {
        return std::any_of(texts.begin(), texts.end(), [&](const char* text) { return item->text() == text; });
    };
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->isSelected() && !wanted(list.item(row)))
            list.item(row)->setSelected(false);
    for (const char* text : texts) {
        QList<QListWidgetItem*> items = list.findItems(text, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper; the calling test goes on with the selection as
        // it stands.
        ASSERT_EQ(items.size(), 1) << text;
        if (!items.front()->isSelected())
            items.front()->setSelected(true);
    }
}

// Each test gets its own library folder, study and recorders. QTemporaryDir deletes the folder
// when the fixture ends.
class DeviceSelection : public testing::Test {
protected:
    DeviceSelection() : doc(&combos), library(dir.path().toStdString()) {}

    void AddFamily(const std::string& manufacturer, const std::string& type, const std::string& family,
                   std::vector<CFamilyEntry> entries)
    {
        // A family is found by its path: manufacturer, the fixed folder Family, device type, then
        // the family's name with .fam.
        const fs::path folder = fs::path(library) / manufacturer / "Family" / type;
        fs::create_directories(folder);
        CFamily record;
        for (CFamilyEntry& entry : entries)
            record.AddEntry(std::move(entry));
        WriteLibraryRecord(record, (folder / (family + ".fam")).string());
    }
    // The plug-in with the picture of its button beside it, when it has one.
    fs::path AddWizard(const std::string& manufacturer, const char* picture = SELVANE_PICTURE_WIZARD_PICTURE)
    {
        const fs::path folder = fs::path(library) / manufacturer / "Pickwend";
        fs::create_directories(folder);
        // copy_file throws when the target exists, so a manufacturer can be given a wizard only
        // once per test.
        fs::copy_file(SELVANE_PICTURE_WIZARD, folder / "wizard.so");
        if (picture)
            fs::copy_file(picture, folder / "wizard.bmp");
        return folder / "wizard.so";
    }
    void CopyDemoLibrary() { fs::copy(SELVANE_DEMO_LIBRARY, library, fs::copy_options::recursive); }
    void AddItems(int count)
    {
        // These devices have the family name "Family", which tells them apart from the breakers
        // added later; their references D0, D1 and so on give the starting position.
        for (int n = 0; n < count; ++n)
            doc.m_items.Add(test_devices::MakeDevice("D" + std::to_string(n), CDevice::kindMccb, true, {{"T", "1/I", true}}));
    }
    // An index of -1 means that no item of the study is selected.
    std::unique_ptr<CDeviceSelectionDlg> Open(int32_t mode = CDeviceSelectionDlg::kModeAdd, int32_t index = -1)
    {
        auto dlg = std::make_unique<CDeviceSelectionDlg>(&doc, library);
        // Mode and index must be set before OnInitDialog, which already uses the mode for the text
        // of the button. The dialog isn't run, so tests call its handlers directly.
        dlg->m_nMode = mode;
        dlg->m_nIndex = index;
        dlg->OnInitDialog();
        return dlg;
    }
    std::string FamilyAt(int index) const
    {
        // A missing device gives a text that matches no family, so the comparison fails readably
        // instead of reading through null.
        auto device = doc.GetDeviceAt(index);
        return device ? device->m_strFamily : std::string("(no device)");
    }
    // Chooses the demo library's smallest moulded-case breaker.
    static void ChooseDemoBreaker(CDeviceSelectionDlg& dlg)
    {
        // No family is clicked, since the only one under MCCB is chosen by the dialog. A test that
        // adds a second family there has to choose it itself.
        Choose(*dlg.m_lbManufacturer, {"Orsina"});
        Choose(*dlg.m_lbDeviceType, {"MCCB"});
        dlg.m_lbRating->item(0)->setSelected(true);
    }

    // Declared before library, whose initial value is the path of this folder.
    QTemporaryDir dir;
    CStudyCombos combos;
    CMainDoc doc;
    std::string library;
    MessageBoxRecorder messages;
    ErrorReportRecorder reports;
};

TEST_F(DeviceSelection, ALibraryOfOneDeviceOpensWithItChosen)
{
    AddFamily("Acme", "Fuse", "AF", {CFamilyEntry("0", "Acme\\AF", "Acme\\AF ctl", "", 1)});
    auto dlg = Open();
    EXPECT_EQ(Selected(*dlg->m_lbManufacturer), std::vector<std::string>{"Acme"});
    EXPECT_EQ(Selected(*dlg->m_lbDeviceType), std::vector<std::string>{"Fuse"});
    EXPECT_EQ(Selected(*dlg->m_lbFamily), std::vector<std::string>{"AF"});
    // The rating named "0" in the family file is listed as "User".
    EXPECT_EQ(Selected(*dlg->m_lbRating), std::vector<std::string>{"User"});
    EXPECT_EQ(dlg->m_staticDeviceFile->text(), "Acme\\AF");
    EXPECT_EQ(dlg->m_staticControlFile->text(), "Acme\\AF ctl");
    EXPECT_TRUE(dlg->m_btnAdd->isEnabled());
    EXPECT_EQ(dlg->m_btnAdd->text(), "Add");
    EXPECT_EQ(CControlId::Find<QListWidget>(*dlg, CDeviceSelectionDlg::kRatingId), dlg->m_lbRating);
}

// The file names come from a family file of any origin.
TEST_F(DeviceSelection, FileNamesFromTheFamilyAreShownAsWritten)
{
    // In its default format a QLabel would take this text for rich text and try to load the image,
    // so the labels must be set to plain text.
    const std::string markup = "<img src=\"/dev/zero\">AF";
    AddFamily("Acme", "Fuse", "AF", {CFamilyEntry("0", markup, markup, markup, 1)});
    auto dlg = Open();
    for (QLabel* label : {dlg->m_staticDeviceFile, dlg->m_staticControlFile, dlg->m_staticSensorFile}) {
        EXPECT_EQ(label->text().toStdString(), markup);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    for (QLabel* label : dlg->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
}

// A label lays out all it holds, on every selection and resize.
TEST_F(DeviceSelection, AFileNameLongerThanALabelShowsIsShortened)
{
    // Four times the limit, so the labels cannot pass by showing the name whole.
    const std::string name = "Acme\\" + std::string(4 * kLongestShownText, 'A');
    AddFamily("Acme", "Fuse", "AF", {CFamilyEntry("0", name, name, name, 1)});
    auto dlg = Open();
    for (QLabel* label : {dlg->m_staticDeviceFile, dlg->m_staticControlFile, dlg->m_staticSensorFile}) {
        EXPECT_EQ(label->text(), ShownText(QString::fromStdString(name)));
        EXPECT_LE(label->text().size(), static_cast<qsizetype>(kLongestShownText));
    }
}

TEST_F(DeviceSelection, TypesOfSeveralManufacturersMergeAndListTheFamiliesOfEach)
{
    AddFamily("Generic", "Fuse", "GF", {CFamilyEntry("10", "Generic\\GF", "", "", 1)});
    AddFamily("User Defined", "Fuse", "UF", {CFamilyEntry("10", "User Defined\\UF", "", "", 1)});
    AddFamily("MakerB", "MCCB", "FamB", {CFamilyEntry("100", "MakerB\\B", "", "", 1)});
    AddFamily("MakerA", "MCCB", "FamA", {CFamilyEntry("160", "MakerA\\A", "", "", 1)});
    AddFamily("MakerA", "Fuse", "FuseA", {CFamilyEntry("20", "MakerA\\FA", "", "", 1)});
    auto dlg = Open();
    // The folders Generic and User Defined appear in angle brackets and ahead of the makers.
    EXPECT_EQ(Rows(*dlg->m_lbManufacturer),
              (std::vector<std::string>{"<Generic>", "<User Defined>", "MakerA", "MakerB"}));
    EXPECT_TRUE(Rows(*dlg->m_lbDeviceType).empty());

    Choose(*dlg->m_lbManufacturer, {"MakerA", "MakerB"});
    EXPECT_EQ(Rows(*dlg->m_lbDeviceType), (std::vector<std::string>{"Fuse", "MCCB"}));
    Choose(*dlg->m_lbDeviceType, {"MCCB"});
    EXPECT_EQ(Rows(*dlg->m_lbFamily), (std::vector<std::string>{"FamA", "FamB"}));
    // Manufacturer row in the low half, device type row in the high half.
    EXPECT_EQ(dlg->m_lbFamily->item(0)->data(Qt::UserRole).toInt(), 2 + 65536 * 1);
    // MakerB is row 3 and MCCB is row 1, which makes 3 + 65536 = 65539.
    EXPECT_EQ(dlg->m_lbFamily->item(1)->data(Qt::UserRole).toInt(), 3 + 65536 * 1);
    // Two families are offered, so none is chosen, and without a rating there is nothing to add.
    EXPECT_FALSE(dlg->m_btnAdd->isEnabled());

    // The chosen type stays chosen while it is still offered.
    Choose(*dlg->m_lbManufacturer, {"<Generic>", "MakerB"});
    EXPECT_EQ(Selected(*dlg->m_lbDeviceType), std::vector<std::string>{"MCCB"});
    // Only MakerB has the type MCCB now, so its one family and then its one rating are chosen
    // without a click.
    EXPECT_EQ(Rows(*dlg->m_lbFamily), std::vector<std::string>{"FamB"});
    EXPECT_EQ(Rows(*dlg->m_lbRating), std::vector<std::string>{"100"});
    EXPECT_TRUE(dlg->m_btnAdd->isEnabled());
}

// The keyboard goes on from the row the user sees chosen; with none chosen,
// the first Down takes the first row.
TEST_F(DeviceSelection, KeyboardNavigationStartsFromTheChosenRow)
{
    AddFamily("MakerA", "MCCB", "FamA", {CFamilyEntry("100", "A1", "", "", 1), CFamilyEntry("160", "A2", "", "", 1)});
    AddFamily("MakerA", "Fuse", "FuseA", {CFamilyEntry("20", "F1", "", "", 1)});
    // ACB sorts ahead of the other types, so adding MakerB later moves MCCB from row 1 to row 2.
    AddFamily("MakerB", "ACB", "AcbB", {CFamilyEntry("800", "C1", "", "", 1)});
    auto dlg = Open();
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    // Key presses and focus need an active window, unlike the selections made from code in the
    // other tests.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    Choose(*dlg->m_lbManufacturer, {"MakerA"});
    Choose(*dlg->m_lbDeviceType, {"MCCB"});
    ASSERT_EQ(Rows(*dlg->m_lbRating), (std::vector<std::string>{"100", "160"}));

    dlg->m_lbRating->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dlg->m_lbRating, Qt::Key_Down);
    EXPECT_EQ(Selected(*dlg->m_lbRating), std::vector<std::string>{"100"});

    // The device type is chosen again from code when another manufacturer is added.
    Choose(*dlg->m_lbManufacturer, {"MakerA", "MakerB"});
    ASSERT_EQ(Selected(*dlg->m_lbDeviceType), std::vector<std::string>{"MCCB"});
    dlg->m_lbDeviceType->setFocus(Qt::TabFocusReason);
    // Qt keeps the current item apart from the selection, and arrow keys start from the current
    // one. Selecting a row from code doesn't move it, so the dialog has to do that as well.
    ASSERT_NE(dlg->m_lbDeviceType->currentItem(), nullptr);
    EXPECT_EQ(dlg->m_lbDeviceType->currentItem()->text(), "MCCB");
}

TEST_F(DeviceSelection, NamesOnDiskAreTakenInTheProgramsText)
{
    // A library copied from Windows arrives with its names in UTF-8.
    AddFamily("M\xC3\xBCller", "Fuse", "Gr\xC3\xB6\xC3\x9F" "e", {CFamilyEntry("10", "x", "", "", 1)});
    auto dlg = Open();
    EXPECT_EQ(Rows(*dlg->m_lbManufacturer), std::vector<std::string>{"M\xC3\xBCller"});
    EXPECT_EQ(Rows(*dlg->m_lbFamily), std::vector<std::string>{"Gr\xC3\xB6\xC3\x9F" "e"});
    EXPECT_EQ(Rows(*dlg->m_lbRating), std::vector<std::string>{"10"});
    // The lists show Unicode, while the member holds one byte per character: the UTF-8 pair C3 B6
    // becomes F6, and C3 9F becomes DF.
    EXPECT_EQ(dlg->m_strFamilyName, "Gr\xF6\xDF" "e");

    // A name the code page cannot spell still leads to its files.
    AddFamily("\xCE\xA9mega", "Fuse", "F", {CFamilyEntry("20", "x", "", "", 1)});
    dlg = Open();
    ASSERT_EQ(dlg->m_lbManufacturer->count(), 2);
    // How the other name is displayed is left open, so its row is found as the one that isn't the
    // known name.
    const int other = dlg->m_lbManufacturer->item(0)->text() == QString::fromUtf8("M\xC3\xBCller") ? 1 : 0;
    dlg->m_lbManufacturer->item(other)->setSelected(true);
    EXPECT_EQ(Rows(*dlg->m_lbRating), std::vector<std::string>{"20"});
}

TEST_F(DeviceSelection, ADamagedFamilyIsReportedAndListsNoRating)
{
    AddFamily("Acme", "Fuse", "Good", {CFamilyEntry("10", "Acme\\G", "", "", 1)});
    const fs::path broken = fs::path(library) / "Acme" / "Family" / "Fuse" / "Broken.fam";
    std::ofstream(broken) << "\x05\x00";
    auto dlg = Open();
    // A good family comes first, so that there is a rating in the list which the damaged one must
    // clear.
    Choose(*dlg->m_lbFamily, {"Good"});
    ASSERT_EQ(Rows(*dlg->m_lbRating).size(), 1u);
    Choose(*dlg->m_lbFamily, {"Broken"});
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(Rows(*dlg->m_lbRating).empty());
    EXPECT_FALSE(dlg->m_btnAdd->isEnabled());
}

TEST_F(DeviceSelection, DevicesAddedInARowFollowOneAnother)
{
    CopyDemoLibrary();
    AddItems(10);
    // With item 3 selected, the two breakers land at 4 and 5, and the device that stood at 4 moves
    // to 6.
    auto dlg = Open(CDeviceSelectionDlg::kModeAdd, 3);
    ChooseDemoBreaker(*dlg);
    dlg->OnAdd();
    dlg->OnAdd();
    ASSERT_EQ(doc.m_items.GetSize(), 12u);
    EXPECT_EQ(FamilyAt(4), "OTM 250");
    EXPECT_EQ(FamilyAt(5), "OTM 250");
    EXPECT_EQ(FamilyAt(6), "Family");
    // In add mode the dialog stays open for further devices.
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(DeviceSelection, DevicesAddedAtTheLastItemOrNoneGoToTheEnd)
{
    CopyDemoLibrary();
    AddItems(3);
    // In the first round 2 is the last of three items; in the second the study holds five and none
    // is selected.
    for (int index : {2, -1}) {
        auto dlg = Open(CDeviceSelectionDlg::kModeAdd, index);
        ChooseDemoBreaker(*dlg);
        const size_t before = doc.m_items.GetSize();
        dlg->OnAdd();
        dlg->OnAdd();
        ASSERT_EQ(doc.m_items.GetSize(), before + 2);
        EXPECT_EQ(FamilyAt(static_cast<int>(before)), "OTM 250") << index;
        EXPECT_EQ(FamilyAt(static_cast<int>(before) + 1), "OTM 250") << index;
    }
}

TEST_F(DeviceSelection, ARefusedAddLeavesThePlaceOfTheNext)
{
    CopyDemoLibrary();
    // The entry names a device file that doesn't exist, so the rating can be chosen but adding it
    // fails.
    AddFamily("Orsina", "MCCB", "Lost", {CFamilyEntry("63", "Orsina\\Devices\\Missing", "", "", 1)});
    AddItems(5);
    auto dlg = Open(CDeviceSelectionDlg::kModeAdd, 1);
    Choose(*dlg->m_lbManufacturer, {"Orsina"});
    Choose(*dlg->m_lbDeviceType, {"MCCB"});
    Choose(*dlg->m_lbFamily, {"Lost"});
    dlg->OnAdd();
    EXPECT_EQ(reports.Reports().size(), 1u);
    // Only a successful add moves the index. Had the refused one moved it, the next breaker would
    // land at 3 instead of 2.
    EXPECT_EQ(dlg->m_nIndex, 1);
    Choose(*dlg->m_lbFamily, {"OTM 250"});
    dlg->m_lbRating->item(0)->setSelected(true);
    dlg->OnAdd();
    EXPECT_EQ(FamilyAt(2), "OTM 250");
    EXPECT_EQ(dlg->m_nIndex, 2);
}

TEST_F(DeviceSelection, ReplaceEndsTheDialogOnceTheDeviceIsReplaced)
{
    CopyDemoLibrary();
    AddItems(3);
    auto dlg = Open(CDeviceSelectionDlg::kModeReplace, 1);
    EXPECT_EQ(dlg->m_btnAdd->text(), "Replace");
    ChooseDemoBreaker(*dlg);
    dlg->OnAdd();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(FamilyAt(1), "OTM 250");
    // The new device takes over the reference of the one it replaces.
    EXPECT_EQ(doc.GetDeviceAt(1)->m_strReference, "D1");
    EXPECT_EQ(doc.m_items.GetSize(), 3u);
}

TEST_F(DeviceSelection, WizardsTakeTheButtonsInNameOrderWithoutBeingLoaded)
{
    ::unsetenv("SELVANE_PICTURE_WIZARD_LOADED");
    // Created out of order, so the sorted result cannot come from the order of creation.
    for (const char* maker : {"Zeta", "Alpha", "Mid"})
        AddWizard(maker);
    // Three makers must get no button: Blank has a plug-in without a picture, Text has a picture
    // file that cannot be read, and Lone has a picture without a plug-in. All three are still
    // listed as manufacturers.
    AddWizard("Blank", nullptr);
    fs::create_directories(fs::path(library) / "Text" / "Pickwend");
    std::ofstream(fs::path(library) / "Text" / "Pickwend" / "wizard.bmp") << "not a picture";
    fs::copy_file(SELVANE_PICTURE_WIZARD, fs::path(library) / "Text" / "Pickwend" / "wizard.so");
    fs::create_directories(fs::path(library) / "Lone" / "Pickwend");
    fs::copy_file(SELVANE_PICTURE_WIZARD_PICTURE, fs::path(library) / "Lone" / "Pickwend" / "wizard.bmp");
    auto dlg = Open();
    EXPECT_EQ(dlg->m_wizardFolders, (std::vector<std::string>{"Alpha", "Mid", "Zeta"}));
    EXPECT_EQ(Rows(*dlg->m_lbManufacturer),
              (std::vector<std::string>{"Alpha", "Blank", "Lone", "Mid", "Text", "Zeta"}));
    // isHidden is used because the dialog itself is never shown here, and isVisible would be false
    // for each button.
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(!CControlId::Find<QPushButton>(*dlg, 35001 + k)->isHidden(), k < 3) << k;
    EXPECT_EQ(dlg->m_wizardBitmaps[0].pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(::getenv("SELVANE_PICTURE_WIZARD_LOADED"), nullptr) << "no plug-in code ran to draw the buttons";
}

TEST_F(DeviceSelection, AWizardOthersCouldChangeIsRefusedWithAMessage)
{
    ::unsetenv("SELVANE_PICTURE_WIZARD_LOADED");
    const fs::path plugin = AddWizard("Alpha");
    // The permission is changed on the folder, not on the plug-in file, so the refusal must look
    // at the folder as well.
    fs::permissions(plugin.parent_path(), fs::perms::others_write, fs::perm_options::add);
    auto dlg = Open();
    // Takes over from the fixture's recorder, so that only messages from the click onwards are
    // counted.
    MessageBoxRecorder messages;
    CControlId::Find<QPushButton>(*dlg, 35001)->click();
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find(plugin.parent_path().string()), std::string::npos);
    EXPECT_EQ(::getenv("SELVANE_PICTURE_WIZARD_LOADED"), nullptr);
}

TEST_F(DeviceSelection, NoManufacturerIsListedOnceElevenWizardsAreFound)
{
    // Numbering from 101 to 112 keeps the names equally long, so their text order is also their
    // numeric order and W112 comes last.
    for (int n = 1; n <= 12; ++n)
        AddWizard("W" + std::to_string(100 + n));
    auto dlg = Open();
    EXPECT_EQ(dlg->m_wizardFolders.size(), 11u);
    // The list of manufacturers ends with the eleventh wizard, so W112 is left out although its
    // folder exists.
    EXPECT_EQ(dlg->m_lbManufacturer->count(), 11);
    EXPECT_TRUE(dlg->m_lbManufacturer->findItems("W112", Qt::MatchExactly).isEmpty());
}

TEST_F(DeviceSelection, AWizardWithoutItsEntryPointSelectsItsManufacturer)
{
    AddWizard("Alpha");
    AddFamily("Alpha", "Fuse", "AF", {CFamilyEntry("10", "Alpha\\AF", "", "", 1)});
    AddFamily("Beta", "MCCB", "BF", {CFamilyEntry("10", "Beta\\BF", "", "", 1)});
    auto dlg = Open();
    // Another maker is chosen first, which shows that the click replaces the selection and doesn't
    // add to it.
    Choose(*dlg->m_lbManufacturer, {"Beta"});
    CControlId::Find<QPushButton>(*dlg, 35001)->click();
    EXPECT_EQ(Selected(*dlg->m_lbManufacturer), std::vector<std::string>{"Alpha"});
    EXPECT_EQ(Rows(*dlg->m_lbDeviceType), std::vector<std::string>{"Fuse"});
}

// Stands in for a plug-in: it makes the same choice each time and returns the answer it was built
// with.
class ChoosingWizard : public CDeviceWizard {
public:
    explicit ChoosingWizard(int answer) : m_answer(answer) {}
    int DoWizard(int, CFamilyEntry& entry, std::string& result) override
    {
        // The entry and family are filled in whatever the answer is, so the return value alone
        // decides whether the dialog uses them.
        entry = CFamilyEntry("100", "Orsina\\Devices\\OTM-100", "", "", 1);
        result = "Orsina\\Family\\OTM 250";
        return m_answer;
    }

private:
    int m_answer;
};

TEST_F(DeviceSelection, AWizardsChoiceIsAddedOrEndsTheDialog)
{
    CopyDemoLibrary();
    AddWizard("Orsina");
    AddItems(4);
    // The loader captures this by reference, so the later change to 0 reaches wizards created
    // after it.
    int answer = CDeviceWizard::kDeviceChosen;
    DeviceWizardLoader previous =
        SetDeviceWizardLoader([&](const std::string&) { return std::make_unique<ChoosingWizard>(answer); });

    auto adding = Open(CDeviceSelectionDlg::kModeAdd, 0);
    adding->OnWizard(CDeviceSelectionDlg::kFirstWizardId);
    adding->OnWizard(CDeviceSelectionDlg::kFirstWizardId);
    EXPECT_EQ(FamilyAt(1), "OTM 250");
    EXPECT_EQ(FamilyAt(2), "OTM 250");
    // Started at 0, two additions bring the index to 2, just as with OnAdd.
    EXPECT_EQ(adding->m_nIndex, 2);
    EXPECT_NE(adding->result(), QDialog::Accepted);

    auto replacing = Open(CDeviceSelectionDlg::kModeReplace, 3);
    replacing->OnWizard(CDeviceSelectionDlg::kFirstWizardId);
    EXPECT_EQ(replacing->result(), QDialog::Accepted);

    answer = 0;
    auto refused = Open(CDeviceSelectionDlg::kModeAdd, 0);
    // Rejected is 0, also the initial result of a QDialog, so -1 is set first to show that the
    // wizard's answer really ended the dialog.
    refused->setResult(-1);
    refused->OnWizard(CDeviceSelectionDlg::kFirstWizardId);
    EXPECT_EQ(refused->result(), QDialog::Rejected);
    // Four items plus the two added; replacing and refusing leave the count alone.
    EXPECT_EQ(doc.m_items.GetSize(), 6u);
    SetDeviceWizardLoader(previous);
}

TEST(TransparentBitmapButton, OnlyTheThreeBackgroundColoursTakeTheFace)
{
    QImage bitmap(5, 1, QImage::Format_RGB32);
    // The first kept colour differs from a background grey by one step of red, so matching has to
    // be exact.
    const QRgb kept[] = {qRgb(193, 192, 192), qRgb(10, 20, 30)};
    bitmap.setPixel(0, 0, qRgb(192, 192, 192));
    bitmap.setPixel(1, 0, qRgb(255, 255, 255));
    bitmap.setPixel(2, 0, qRgb(198, 195, 198));
    bitmap.setPixel(3, 0, kept[0]);
    bitmap.setPixel(4, 0, kept[1]);
    const QImage shown = CTransparentBitmapButton::MakeButtonFaceTransparent(bitmap, QColor(1, 2, 3));
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(shown.pixel(x, 0), qRgb(1, 2, 3)) << x;
    EXPECT_EQ(shown.pixel(3, 0), kept[0]);
    EXPECT_EQ(shown.pixel(4, 0), kept[1]);
}

} // namespace
