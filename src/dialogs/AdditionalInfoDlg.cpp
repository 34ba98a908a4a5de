#include "dialogs/AdditionalInfoDlg.h"

#include "dialogs/ListBox.h"

#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "framework/TextFormat.h"
#include "library/Device.h"
#include "library/Information.h"
#include "study/DeviceInstance.h"
#include "study/LibraryPath.h"
#include "study/MainDoc.h"
#include "views/QtText.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

CAdditionalInfoDlg::Opener& CurrentOpener()
{
    static CAdditionalInfoDlg::Opener opener;
    return opener;
}

// The list sorts its titles without regard to case, as the platform's sorted
// list boxes do.
class TitleItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

CLauncher::Result OpenDocument(const std::string& path)
{
    const CAdditionalInfoDlg::Opener& opener = CurrentOpener();
    return opener ? opener(path) : CLauncher::Open(path);
}

} // namespace

CAdditionalInfoDlg::Opener CAdditionalInfoDlg::SetOpener(Opener opener)
{
    return std::exchange(CurrentOpener(), std::move(opener));
}

CAdditionalInfoDlg::CAdditionalInfoDlg(CMainDoc* doc, std::string libraryFolder, QWidget* parent)
    : QDialog(parent), m_pDoc(doc), m_btnDisplay(new QPushButton("Display")), m_lbDocuments(new CListBox),
      m_strLibraryFolder(std::move(libraryFolder))
{
    setWindowTitle("Additional Information");
    m_lbDocuments->setSelectionMode(QAbstractItemView::MultiSelection);
    m_lbDocuments->setSortingEnabled(true);
    m_btnDisplay->setDefault(true);
    m_btnDisplay->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lbDocuments);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_btnDisplay, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_lbDocuments, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeDocuments(); });
    OnInitDialog();
}

// Documents are named by library data that travels inside study files, so a
// name is opened only when it stays inside its manufacturer's "Information"
// folder of the library.
void CAdditionalInfoDlg::AddDocument(const std::string& manufacturer, const std::string& title,
                                     const std::string& fileName)
{
    std::string path = m_strLibraryFolder + "/" + manufacturer + "\\Information\\" + fileName;
    bool allowed = true;
    try {
        path = ResolveManufacturerPath(m_strLibraryFolder, manufacturer, "Information", fileName);
    } catch (const CException&) {
        allowed = false;
    }
    auto* entry = new TitleItem(ToQString(title));
    entry->setData(Qt::UserRole, static_cast<int>(m_documentPaths.size()));
    m_documentPaths.push_back(path);
    m_documentAllowed.push_back(allowed);
    m_lbDocuments->addItem(entry);
}

bool CAdditionalInfoDlg::OnInitDialog()
{
    std::shared_ptr<CDeviceInstance> device = m_pDoc ? m_pDoc->GetSelectedDevice() : nullptr;
    if (!device)
        return true;
    for (size_t i = 0; i < device->m_Devices.GetSize(); ++i) {
        std::shared_ptr<CDevice> record = device->GetDevice(i);
        std::shared_ptr<CInformation> information = record ? record->FindInformation() : nullptr;
        if (!information)
            continue;
        for (size_t d = 0; d < information->GetCount(); ++d)
            if (std::shared_ptr<CDocumentReference> document = information->GetDocument(d))
                AddDocument(record->m_strManufacturer, document->m_strTitle, document->m_strFileName);
    }
    return true;
}

void CAdditionalInfoDlg::OnSelchangeDocuments()
{
    m_btnDisplay->setEnabled(!m_lbDocuments->selectedItems().isEmpty());
}

bool CAdditionalInfoDlg::Open(size_t document)
{
    const std::string& path = m_documentPaths[document];
    CLauncher::Result result = m_documentAllowed[document] ? OpenDocument(path) : CLauncher::Result::Refused;
    switch (result) {
    case CLauncher::Result::Opened: return true;
    case CLauncher::Result::NotFound:
    case CLauncher::Result::Refused: AfxMessageBox("File or Path not Found\r\n" + path); break;
    case CLauncher::Result::NotStarted:
    case CLauncher::Result::NoHandler: AfxMessageBox("No Program is available to open\r\n" + path); break;
    case CLauncher::Result::Failed:
        AfxMessageBox(Format("Could not open data due to unknown error (%d)", static_cast<int>(result)));
        break;
    }
    return false;
}

void CAdditionalInfoDlg::OnOK()
{
    m_btnDisplay->setEnabled(false);
    for (int row = 0; row < m_lbDocuments->count(); ++row) {
        QListWidgetItem* entry = m_lbDocuments->item(row);
        if (entry->isSelected() && !Open(static_cast<size_t>(entry->data(Qt::UserRole).toInt())))
            break;
    }
    accept();
}
