// A document of the document/view model without any windowing: its path and
// title, the modified flag, the views that show it (observers told of every
// change with a hint), and the new, open, save and close steps that a derived
// document fills in through Serialize.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CArchive;
class CException;
class CFile;
class CMirrorFile;

class CDocument : public CObject {
public:
    // Something that shows a document: told of every change, with the sender
    // (the view that made the change, or null) and a hint of what changed.
    class View {
    public:
        virtual ~View() = default;
        virtual void OnUpdate(CDocument& document, View* sender, intptr_t hint, CObject* hintObject) = 0;
    };

    // Asks where to save a document that has no path yet; empty means cancel.
    using SavePathPrompt = std::function<std::string(const CDocument&)>;

    static constexpr const char* kFailedToOpen = "Failed to open document.";
    static constexpr const char* kFailedToSave = "Failed to save document.";

    CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& path);
    // The window title: the file name, or a name given for a new document.
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    void AddView(View* view);
    void RemoveView(View* view);
    const std::vector<View*>& GetViews() const { return m_views; }
    void UpdateAllViews(View* sender, intptr_t hint = 0, CObject* hintObject = nullptr);

    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const std::string& path);
    // Reads the document from a file already open, as opening does next.
    virtual bool OpenFromFile(CFile& file);
    // Safe save: the previous file stays whole unless the new one is complete.
    virtual bool OnSaveDocument(const std::string& path);
    // The same save without telling the user: throws what made it fail and
    // leaves the modified flag alone.
    void WriteToFile(const std::string& path);
    virtual void DeleteContents() {}
    // Before closing: asks whether to save a modified document. False: stay open.
    virtual bool SaveModified();
    // Saves to the document's path, asking for one when it has none.
    bool DoFileSave();

    // The message a failed open or save shows: the exception's own report
    // where the framework has one, otherwise the default text.
    static std::string DescribeSaveLoadException(const CException* error, bool saving, const std::string& path,
                                                 const std::string& defaultMessage);
    static void ReportSaveLoadException(const CException* error, bool saving, const std::string& path,
                                        const std::string& defaultMessage);

    static SavePathPrompt SetSavePathPrompt(SavePathPrompt prompt);

protected:
    // The temporary file a save writes to; a seam for tests that make writes fail.
    virtual std::unique_ptr<CMirrorFile> CreateSaveFile();

private:
    std::string m_strPathName;
    std::string m_strTitle;
    bool m_bModified = false;
    std::vector<View*> m_views;
};
