// "Device Selection": the user narrows the device library from manufacturer
// to device type, family and rating, and adds the chosen device to the study
// or puts it in the place of one. A manufacturer whose folder holds a device
// wizard also gets a picture button that runs the wizard instead.
#pragma once

#include "library/Family.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CMainDoc;
class CTransparentBitmapButton;
class QLabel;
class QListWidget;
class QPushButton;

class CDeviceSelectionDlg : public QDialog {
public:
    static constexpr int kTemplateId = 154;
    static constexpr int kCloseId = 2;
    static constexpr int kSensorFileId = 1063;
    static constexpr int kControlFileId = 1062;
    static constexpr int kDeviceFileId = 1064;
    static constexpr int kRatingId = 1047;
    static constexpr int kFamilyId = 1046;
    static constexpr int kDeviceTypeId = 1045;
    static constexpr int kManufacturerId = 1044;
    static constexpr int kAddId = 1060;
    static constexpr int kFirstWizardId = 35001;
    static constexpr size_t kMaxWizards = 11;

    static constexpr int32_t kModeAdd = 0;
    static constexpr int32_t kModeReplace = 1;

    CDeviceSelectionDlg(CMainDoc* doc, std::string libraryFolder, QWidget* parent = nullptr);

    // Accepted when a device was put in the place of another (by the lists or
    // a wizard); rejected when a wizard gave nothing, or on Close.
    int DoModal();
    bool OnInitDialog();
    void OnSelchangeManufacturer();
    void OnSelchangeDeviceType();
    void OnSelchangeFamily();
    void OnSelchangeRating();
    void OnAdd();
    void OnWizard(int id);

    QPushButton* m_btnClose;
    QLabel* m_staticSensorFile;
    QLabel* m_staticControlFile;
    QLabel* m_staticDeviceFile;
    QListWidget* m_lbRating;
    QListWidget* m_lbFamily;
    QListWidget* m_lbDeviceType;
    QListWidget* m_lbManufacturer;
    QPushButton* m_btnAdd;
    CMainDoc* m_pDoc;
    CFamilyEntry m_Entry;
    std::string m_strFamilyName;
    int32_t m_nMode = kModeAdd;
    int32_t m_nIndex = -1;
    CFamily m_Family;
    std::string m_strDeviceType;
    std::vector<std::string> m_wizardFolders;
    std::vector<QImage> m_wizardBitmaps;
    std::array<CTransparentBitmapButton*, kMaxWizards> m_wizardButtons{};

private:
    void BuildLayout();
    void ClearChoice();
    void ListManufacturers();
    void LoadWizard(const std::string& folder);
    void ShowWizardButtons();
    // The library folder a Manufacturer row stands for.
    std::string ManufacturerFolder(int row) const;
    void ReadFamily(const std::string& path);
    void SelectWizardManufacturer(const std::string& folder);

    std::string m_strLibraryFolder;
};
