// "Additional Information": the selected device's information documents,
// opened with the desktop's viewer.
#pragma once

#include "platform/Launcher.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class CMainDoc;
class QListWidget;
class QPushButton;

class CAdditionalInfoDlg : public QDialog {
public:
    static constexpr int kTemplateId = 380;

    using Opener = std::function<CLauncher::Result(const std::string& path)>;
    // Tests open nothing; an empty opener puts back the launcher.
    static Opener SetOpener(Opener opener);

    CAdditionalInfoDlg(CMainDoc* doc, std::string libraryFolder, QWidget* parent = nullptr);

    void OnSelchangeDocuments();
    void OnOK();

    CMainDoc* m_pDoc;
    // The full path of each document in the order it was added.
    std::vector<std::string> m_documentPaths;
    // False for a name that would lead out of its manufacturer's "Information" folder.
    std::vector<bool> m_documentAllowed;
    QPushButton* m_btnDisplay;
    QListWidget* m_lbDocuments;

private:
    bool OnInitDialog();
    void AddDocument(const std::string& manufacturer, const std::string& title, const std::string& fileName);
    // False after the message that ends the action.
    bool Open(size_t document);

    std::string m_strLibraryFolder;
};
