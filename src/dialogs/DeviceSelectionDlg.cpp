#include "dialogs/DeviceSelectionDlg.h"

#include "dialogs/ControlId.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/ListBox.h"
#include "dialogs/LibraryListing.h"
#include "dialogs/TransparentBitmapButton.h"
#include "dialogs/WizardPicture.h"
#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "framework/StringUtil.h"
#include "library/LibraryFile.h"
#include "platform/PluginLibrary.h"
#include "study/DeviceLoader.h"
#include "study/DeviceWizard.h"
#include "study/LibraryPath.h"
#include "study/MainDoc.h"
#include "views/QtText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <numeric>

namespace {

constexpr const char* kGenericFolder = "Generic";
constexpr const char* kUserDefinedFolder = "User Defined";
constexpr const char* kGenericRow = "<Generic>";
constexpr const char* kUserDefinedRow = "<User Defined>";
constexpr int kTypeRowFactor = 65536;

std::vector<int> SelectedRows(const QListWidget& list)
{
    std::vector<int> rows;
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->isSelected())
            rows.push_back(row);
    return rows;
}

int SelectedRow(const QListWidget& list)
{
    std::vector<int> rows = SelectedRows(list);
    return rows.empty() ? -1 : rows.front();
}

std::string RowText(const QListWidget& list, int row)
{
    return FromQString(list.item(row)->text());
}

bool HasRow(const QListWidget& list, const std::string& text)
{
    return !list.findItems(ToQString(text), Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty();
}

// Selects the one row of a list that holds only one; false for any other list.
bool SelectSingleRow(QListWidget& list)
{
    if (list.count() != 1)
        return false;
    QSignalBlocker quiet(&list);
    list.item(0)->setSelected(true);
    return true;
}

// A library path of a folder or file, or nothing when it would lead outside
// the library folder.
std::optional<std::string> Resolve(const std::string& libraryFolder, const std::string& name,
                                   std::string_view extension = {})
{
    try {
        return ResolveLibraryPath(libraryFolder, name, extension);
    } catch (const CException&) {
        return std::nullopt;
    }
}

std::vector<std::string> FoldersIn(const std::string& libraryFolder, const std::string& name)
{
    std::optional<std::string> path = Resolve(libraryFolder, name);
    return path ? CLibraryListing::Folders(*path) : std::vector<std::string>{};
}

bool IsFolder(const std::optional<std::string>& path)
{
    std::error_code error;
    return path && std::filesystem::is_directory(*path, error);
}

bool IsFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The plug-in's path and the file or folder that others could change.
std::string UnsafeWizardText(const std::string& path, const std::string& unsafe)
{
    return "The device wizard " + path + " is not started, since " + unsafe +
           " can be changed by other users of this computer.";
}

QListWidget* MakeList(int id, QAbstractItemView::SelectionMode mode)
{
    auto* list = CControlId::Set(new CListBox, id);
    list->setSelectionMode(mode);
    return list;
}

} // namespace

CDeviceSelectionDlg::CDeviceSelectionDlg(CMainDoc* doc, std::string libraryFolder, QWidget* parent)
    : QDialog(parent), m_btnClose(CControlId::Set(new QPushButton("Close"), kCloseId)),
      m_staticSensorFile(CControlId::Set(NewPlainLabel(), kSensorFileId)),
      m_staticControlFile(CControlId::Set(NewPlainLabel(), kControlFileId)),
      m_staticDeviceFile(CControlId::Set(NewPlainLabel(), kDeviceFileId)),
      m_lbRating(MakeList(kRatingId, QAbstractItemView::SingleSelection)),
      m_lbFamily(MakeList(kFamilyId, QAbstractItemView::SingleSelection)),
      m_lbDeviceType(MakeList(kDeviceTypeId, QAbstractItemView::MultiSelection)),
      m_lbManufacturer(MakeList(kManufacturerId, QAbstractItemView::MultiSelection)),
      m_btnAdd(CControlId::Set(new QPushButton("Add"), kAddId)), m_pDoc(doc),
      m_strLibraryFolder(std::move(libraryFolder))
{
    setWindowTitle("Device Selection");
    BuildLayout();
    connect(m_lbManufacturer, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeManufacturer(); });
    connect(m_lbDeviceType, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeDeviceType(); });
    connect(m_lbFamily, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeFamily(); });
    connect(m_lbRating, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeRating(); });
    connect(m_lbRating, &QListWidget::itemDoubleClicked, this, [this] { OnAdd(); });
    connect(m_btnAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void CDeviceSelectionDlg::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* wizards = new QHBoxLayout;
    for (size_t k = 0; k < kMaxWizards; ++k) {
        const int id = kFirstWizardId + static_cast<int>(k);
        m_wizardButtons[k] = CControlId::Set(new CTransparentBitmapButton, id);
        m_wizardButtons[k]->hide();
        connect(m_wizardButtons[k], &QPushButton::clicked, this, [this, id] { OnWizard(id); });
        wizards->addWidget(m_wizardButtons[k]);
    }
    wizards->addStretch();
    layout->addLayout(wizards);
    auto* lists = new QGridLayout;
    int column = 0;
    for (auto [label, list] : {std::pair{"Manufacturer", m_lbManufacturer}, {"Device Type", m_lbDeviceType},
                               {"Device Family", m_lbFamily}, {"Rating (A)", m_lbRating}}) {
        lists->addWidget(NewPlainLabel(label), 0, column);
        lists->addWidget(list, 1, column++);
    }
    layout->addLayout(lists);
    auto* files = new QGroupBox("Device Data Files");
    auto* fileRows = new QVBoxLayout(files);
    for (QLabel* file : {m_staticDeviceFile, m_staticControlFile, m_staticSensorFile})
        fileRows->addWidget(file);
    layout->addWidget(files);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnAdd);
    buttons->addWidget(m_btnClose);
    layout->addLayout(buttons);
}

int CDeviceSelectionDlg::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

void CDeviceSelectionDlg::ClearChoice()
{
    m_btnAdd->setEnabled(false);
    for (QLabel* file : {m_staticDeviceFile, m_staticSensorFile, m_staticControlFile})
        file->clear();
}

bool CDeviceSelectionDlg::OnInitDialog()
{
    m_btnAdd->setText(m_nMode == kModeReplace ? "Replace" : "Add");
    m_btnClose->setText("Close");
    ClearChoice();
    for (QListWidget* list : {m_lbManufacturer, m_lbDeviceType, m_lbFamily, m_lbRating}) {
        QSignalBlocker quiet(list);
        list->clear();
    }
    ListManufacturers();
    ShowWizardButtons();
    if (SelectSingleRow(*m_lbManufacturer))
        OnSelchangeManufacturer();
    return true;
}

void CDeviceSelectionDlg::ListManufacturers()
{
    QSignalBlocker quiet(m_lbManufacturer);
    for (auto [folder, row] : {std::pair{kGenericFolder, kGenericRow}, {kUserDefinedFolder, kUserDefinedRow}})
        if (IsFolder(Resolve(m_strLibraryFolder, folder)))
            m_lbManufacturer->addItem(row);
    for (const std::string& folder : CLibraryListing::Folders(m_strLibraryFolder)) {
        if (EqualsNoCase(folder, kGenericFolder) || EqualsNoCase(folder, kUserDefinedFolder))
            continue;
        // The wizard table is full: the original program lists no further
        // manufacturer, and studies built with it never met one.
        if (m_wizardFolders.size() >= kMaxWizards)
            continue;
        m_lbManufacturer->addItem(ToQString(folder));
        LoadWizard(folder);
    }
}

void CDeviceSelectionDlg::LoadWizard(const std::string& folder)
{
    std::optional<QImage> picture;
    try {
        if (IsFile(CDeviceLoader::WizardPath(m_strLibraryFolder, folder)))
            picture = CWizardPicture::Load(CDeviceLoader::WizardPicturePath(m_strLibraryFolder, folder));
    } catch (const CException&) {
        return;
    }
    if (!picture)
        return;
    m_wizardFolders.push_back(folder);
    m_wizardBitmaps.push_back(std::move(*picture));
}

void CDeviceSelectionDlg::ShowWizardButtons()
{
    std::vector<size_t> order(m_wizardFolders.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return m_wizardFolders[a] < m_wizardFolders[b]; });
    std::vector<std::string> folders;
    std::vector<QImage> bitmaps;
    for (size_t k : order) {
        folders.push_back(m_wizardFolders[k]);
        bitmaps.push_back(m_wizardBitmaps[k]);
    }
    m_wizardFolders = std::move(folders);
    m_wizardBitmaps = std::move(bitmaps);
    for (size_t k = 0; k < kMaxWizards; ++k) {
        const bool used = k < m_wizardFolders.size();
        m_wizardButtons[k]->setVisible(used);
        m_wizardButtons[k]->setEnabled(used);
        if (used)
            m_wizardButtons[k]->SetBitmap(m_wizardBitmaps[k]);
    }
}

std::string CDeviceSelectionDlg::ManufacturerFolder(int row) const
{
    const std::string text = RowText(*m_lbManufacturer, row);
    if (text == kGenericRow)
        return kGenericFolder;
    if (text == kUserDefinedRow)
        return kUserDefinedFolder;
    return text;
}

void CDeviceSelectionDlg::OnSelchangeManufacturer()
{
    ClearChoice();
    std::vector<std::string> chosenTypes;
    for (int row : SelectedRows(*m_lbDeviceType))
        chosenTypes.push_back(RowText(*m_lbDeviceType, row));
    {
        QSignalBlocker quietTypes(m_lbDeviceType);
        QSignalBlocker quietFamilies(m_lbFamily);
        QSignalBlocker quietRatings(m_lbRating);
        m_lbDeviceType->clear();
        m_lbFamily->clear();
        m_lbRating->clear();
        for (int row : SelectedRows(*m_lbManufacturer))
            for (const std::string& type : FoldersIn(m_strLibraryFolder, ManufacturerFolder(row) + "\\Family"))
                if (!HasRow(*m_lbDeviceType, type))
                    m_lbDeviceType->addItem(ToQString(type));
        for (const std::string& type : chosenTypes)
            for (QListWidgetItem* item :
                 m_lbDeviceType->findItems(ToQString(type), Qt::MatchExactly | Qt::MatchCaseSensitive))
                item->setSelected(true);
    }
    SelectSingleRow(*m_lbDeviceType);
    OnSelchangeDeviceType();
}

void CDeviceSelectionDlg::OnSelchangeDeviceType()
{
    ClearChoice();
    {
        QSignalBlocker quietFamilies(m_lbFamily);
        QSignalBlocker quietRatings(m_lbRating);
        m_lbFamily->clear();
        m_lbRating->clear();
        for (int manufacturer : SelectedRows(*m_lbManufacturer)) {
            const std::string folder = ManufacturerFolder(manufacturer);
            for (int type : SelectedRows(*m_lbDeviceType)) {
                std::optional<std::string> typeFolder =
                    Resolve(m_strLibraryFolder, folder + "\\Family\\" + RowText(*m_lbDeviceType, type));
                if (!typeFolder)
                    continue;
                for (const std::string& family : CLibraryListing::FilesOfType(*typeFolder, ".fam")) {
                    auto* item = new QListWidgetItem(ToQString(family));
                    item->setData(Qt::UserRole, manufacturer + kTypeRowFactor * type);
                    m_lbFamily->addItem(item);
                }
            }
        }
    }
    if (SelectSingleRow(*m_lbFamily))
        OnSelchangeFamily();
}

void CDeviceSelectionDlg::OnSelchangeFamily()
{
    ClearChoice();
    {
        QSignalBlocker quiet(m_lbRating);
        m_lbRating->clear();
    }
    const int row = SelectedRow(*m_lbFamily);
    if (row < 0)
        return;
    m_strFamilyName = RowText(*m_lbFamily, row);
    const int rows = m_lbFamily->item(row)->data(Qt::UserRole).toInt();
    const std::string folder = ManufacturerFolder(rows % kTypeRowFactor);
    m_strDeviceType = RowText(*m_lbDeviceType, rows / kTypeRowFactor);
    std::optional<std::string> path =
        Resolve(m_strLibraryFolder, folder + "\\Family\\" + m_strDeviceType + "\\" + m_strFamilyName, ".fam");
    if (path)
        ReadFamily(*path);
    if (SelectSingleRow(*m_lbRating))
        OnSelchangeRating();
}

void CDeviceSelectionDlg::ReadFamily(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    // A damaged family is reported and lists nothing; the family read before
    // it stays whole.
    CFamily family;
    try {
        ReadLibraryRecord(family, path);
    } catch (const CException& failure) {
        AfxMessageBox(failure.GetErrorMessage(), MB_ICONEXCLAMATION);
        return;
    }
    m_Family = std::move(family);
    QSignalBlocker quiet(m_lbRating);
    for (const CFamilyEntry& entry : m_Family.m_entries)
        m_lbRating->addItem(entry.GetName() == "0" ? QString("User") : ToQString(entry.GetName()));
}

void CDeviceSelectionDlg::OnSelchangeRating()
{
    const int row = SelectedRow(*m_lbRating);
    if (row < 0 || static_cast<size_t>(row) >= m_Family.GetCount())
        return;
    const CFamilyEntry& entry = m_Family.m_entries[static_cast<size_t>(row)];
    m_staticDeviceFile->setText(ShownText(ToQString(entry.GetDeviceFile())));
    m_staticControlFile->setText(ShownText(ToQString(entry.GetControlFile())));
    m_staticSensorFile->setText(ShownText(ToQString(entry.GetSensorFile())));
    m_btnAdd->setEnabled(true);
}

void CDeviceSelectionDlg::OnAdd()
{
    const int row = SelectedRow(*m_lbRating);
    if (row < 0 || static_cast<size_t>(row) >= m_Family.GetCount())
        return;
    m_Entry = m_Family.m_entries[static_cast<size_t>(row)];
    CDeviceLoader loader(*m_pDoc, m_strLibraryFolder);
    if (m_nMode == kModeReplace) {
        // A replacement that failed has been reported; the caller learns that
        // nothing changed.
        if (loader.ReplaceDevice(m_Entry, m_strFamilyName, m_nIndex) == 0)
            accept();
        else
            reject();
        return;
    }
    if (!m_pDoc->CanAddDevice())
        return;
    // Only a device that went in moves the next one down, so a refused add
    // does not put the next device after the wrong item.
    if (loader.PlaceAfter(m_Entry, m_strFamilyName, m_nIndex) == 0 && m_nIndex >= 0)
        ++m_nIndex;
}

void CDeviceSelectionDlg::OnWizard(int id)
{
    const size_t k = static_cast<size_t>(id - kFirstWizardId);
    if (k >= m_wizardFolders.size())
        return;
    const std::string& folder = m_wizardFolders[k];
    bool hasWizard = false;
    try {
        const std::string path = CDeviceLoader::WizardPath(m_strLibraryFolder, folder);
        if (const std::string unsafe = CPluginLibrary::FindUnsafeOwnership(path); !unsafe.empty()) {
            AfxMessageBox(UnsafeWizardText(path, unsafe), MB_OK | MB_ICONSTOP);
            return;
        }
        hasWizard = LoadDeviceWizard(path) != nullptr;
    } catch (const CException&) {
    }
    if (!hasWizard) {
        SelectWizardManufacturer(folder);
        return;
    }
    if (!CDeviceLoader(*m_pDoc, m_strLibraryFolder).RunDeviceWizard(folder, m_nMode, m_nIndex)) {
        reject();
        return;
    }
    if (m_nMode == kModeReplace)
        accept();
    else if (m_nIndex >= 0)
        ++m_nIndex;
}

void CDeviceSelectionDlg::SelectWizardManufacturer(const std::string& folder)
{
    {
        QSignalBlocker quiet(m_lbManufacturer);
        m_lbManufacturer->clearSelection();
        for (QListWidgetItem* item :
             m_lbManufacturer->findItems(ToQString(folder), Qt::MatchExactly | Qt::MatchCaseSensitive)) {
            item->setSelected(true);
            m_lbManufacturer->scrollToItem(item);
        }
    }
    OnSelchangeManufacturer();
}
