// The open studies: new, open and save through the study file dialog, which
// offers only the study file type, and closing them all at the end.
#pragma once

#include "app/RecentFileList.h"
#include "framework/Document.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMainDoc;
class CMainFrame;
class CSettingsStore;
class CStudyChild;
class QFileDialog;
class QWidget;

class CDocManagerEx {
public:
    static constexpr const char* kFilterName = "Selvane Studies (*.svs)";
    static constexpr const char* kExtension = ".svs";
    static constexpr const char* kDocumentName = "Study";

    // The recent studies are kept in store's profile when one is given.
    explicit CDocManagerEx(CMainFrame& frame, CSettingsStore* store = nullptr);
    ~CDocManagerEx();
    CDocManagerEx(const CDocManagerEx&) = delete;
    CDocManagerEx& operator=(const CDocManagerEx&) = delete;

    // The file dialog, not yet run: open or save, named by title.
    static std::unique_ptr<QFileDialog> CreateFileDialog(QWidget* parent, const std::string& title, bool open,
                                                         const std::string& fileName);
    // Runs the dialog; true with the chosen file in fileName when it ends with OK.
    bool DoPromptFileName(std::string& fileName, const std::string& title, bool open) const;

    // Fills a new study; the default is the study's own new-document step.
    using NewStudyStep = std::function<bool(CMainDoc&)>;
    void SetNewStudyStep(NewStudyStep step) { m_newStudy = std::move(step); }

    // The new or opened study; null when it failed (already told).
    CMainDoc* OnFileNew();
    CMainDoc* OnFileOpen();
    CMainDoc* OpenDocumentFile(const std::string& path);
    // The active study; false when there is none or saving failed.
    bool OnFileSave();
    bool OnFileSaveAs();
    // The active study; false when there is none or it stays open.
    bool OnFileClose();
    // Carries out the file commands; false for any other.
    bool OnCommand(int id);

    // Asks about every changed study; false when one stays unsaved.
    bool SaveAllModified();
    void CloseAllDocuments();

    std::vector<CMainDoc*> GetDocuments() const;
    const CRecentFileList& GetRecentFiles() const { return m_recentFiles; }
    CMainDoc* GetActiveDocument() const;

private:
    std::vector<CStudyChild*> Children() const;
    CStudyChild* ActiveChild() const;
    CMainDoc* AddChild(std::unique_ptr<CMainDoc> doc);
    std::string PromptSavePath(const CDocument& doc) const;
    void AddToRecentFiles(const std::string& path);
    void OpenRecentFile(size_t index);
    void ShowRecentFiles();

    CMainFrame& m_frame;
    CSettingsStore* m_store;
    CRecentFileList m_recentFiles;
    NewStudyStep m_newStudy;
    int m_nNewCount = 0;
    CDocument::SavePathPrompt m_previousPrompt;
};
