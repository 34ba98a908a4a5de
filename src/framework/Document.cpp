/*
 * Takes a document through new, open, save and close by running the derived class's Serialize over
 * an archive on a file. Opening empties the document, loads it, and empties it again if loading
 * fails. Saving writes through a mirror file and aborts it on failure. OnOpenDocument,
 * OpenFromFile and OnSaveDocument turn a failure into a message box and false, while WriteToFile
 * throws it to its caller.
 */
#include "framework/Document.h"

#include "framework/Archive.h"
#include "framework/ArchiveException.h"
#include "framework/FileException.h"
#include "framework/MessageBox.h"
#include "framework/MirrorFile.h"
#include "framework/TextEncoding.h"

#include <algorithm>

namespace {

CDocument::SavePathPrompt& CurrentSavePathPrompt()
{
    // One prompt shared by all documents. As a function-local static it is built on first use, so
    // it can be set at any point of program start.
    static CDocument::SavePathPrompt prompt;
    return prompt;
}

std::string FileNameOf(const std::string& path)
{
    // Either slash separates: "a/b\c.txt" gives "c.txt", and a path without one is returned whole.
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DescribeFileException(const CFileException& error, bool saving, const std::string& path)
{
    const std::string name = Utf8ToWindows1252(error.m_strFileName.empty() ? path : error.m_strFileName);
    switch (error.m_cause) {
    case CFileException::fileNotFound:
    case CFileException::badPath:
        return name + "\nCannot find this file.\nPlease verify that the correct path and file name are given.";
    case CFileException::accessDenied:
    case CFileException::sharingViolation:
    case CFileException::lockViolation:
        return saving ? "Unable to write to " + name + ", it is read-only or opened by someone else."
                      : "Unable to read from " + name + ", it is opened by someone else.";
    case CFileException::diskFull:
        return "Failed to save document: the disk is full.";
    case CFileException::hardIO:
        return saving ? "An unexpected error occurred while writing " + name + "."
                      : "An unexpected error occurred while reading " + name + ".";
    default:
        // Empty tells DescribeSaveLoadException to use the default message.
        return {};
    }
}

} // namespace

void CDocument::SetPathName(const std::string& path)
{
    m_strPathName = path;
    m_strTitle = FileNameOf(path);
}

void CDocument::AddView(View* view)
{
    // Null and repeated views are ignored, so a view is told once per change. The list does not
    // own its views.
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CDocument::RemoveView(View* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CDocument::UpdateAllViews(View* sender, intptr_t hint, CObject* hintObject)
{
    // A view may close itself while it is told; work on a copy of the list.
    std::vector<View*> views = m_views;
    for (View* view : views) {
        if (view != sender)
            view->OnUpdate(*this, sender, hint, hintObject);
    }
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    // The title is left as it was; only the path is cleared.
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const std::string& path)
{
    CFile file;
    CFileException openError;
    // Opened before the contents are deleted, so a file that cannot be opened leaves the current
    // document untouched.
    if (!file.Open(path, CFile::modeRead, &openError)) {
        ReportSaveLoadException(&openError, false, path, kFailedToOpen);
        return false;
    }
    return OpenFromFile(file);
}

bool CDocument::OpenFromFile(CFile& file)
{
    DeleteContents();
    // Remains set when loading fails, since only the success path clears it.
    SetModifiedFlag(true);
    try {
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
        // Has to precede Close, because a detached archive can no longer be asked for its
        // remaining bytes.
        ar.RequireEnd();
        ar.Close();
        file.Close();
    } catch (const CException& error) {
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(&error, false, file.GetFilePath(), kFailedToOpen);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

std::unique_ptr<CMirrorFile> CDocument::CreateSaveFile()
{
    return std::make_unique<CMirrorFile>();
}

bool CDocument::OnSaveDocument(const std::string& path)
{
    try {
        WriteToFile(path);
    } catch (const CException& error) {
        ReportSaveLoadException(&error, true, path, kFailedToSave);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::WriteToFile(const std::string& path)
{
    std::unique_ptr<CMirrorFile> file = CreateSaveFile();
    CFileException openError;
    // Thrown outside the try block, so Abort is not called for a file that did not open.
    if (!file->Open(path, CFile::modeCreate | CFile::modeWrite, &openError))
        throw openError;
    try {
        CArchive ar(file.get(), CArchive::store);
        Serialize(ar);
        // Closing explicitly lets a failed last write reach the handler below; the archive's
        // destructor would swallow it. It must also come before the file is closed, as it writes
        // the buffered rest.
        ar.Close();
        file->Close();
    } catch (const CException&) {
        // The archive's destructor has already run by now and may have written its remaining
        // bytes, so the abort comes after the last write.
        file->Abort();
        throw;
    }
}

bool CDocument::DoFileSave()
{
    std::string path = m_strPathName;
    if (path.empty()) {
        // No prompt installed and a cancelled prompt both leave the path empty, and the save
        // counts as not done.
        if (const SavePathPrompt& prompt = CurrentSavePathPrompt())
            path = prompt(*this);
        if (path.empty())
            return false;
    }
    if (!OnSaveDocument(path))
        return false;
    // Adopted only after success, so a failed save leaves the old path and title in place.
    SetPathName(path);
    return true;
}

bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    std::string name = m_strPathName.empty() ? m_strTitle : m_strPathName;
    switch (AfxMessageBox("Save changes to " + Utf8ToWindows1252(name) + "?", MB_YESNOCANCEL)) {
    case IDCANCEL: return false;
    // A failed or cancelled save returns false, so the document stays open with its changes.
    case IDYES: return DoFileSave();
    default: return true;
    }
}

std::string CDocument::DescribeSaveLoadException(const CException* error, bool saving, const std::string& path,
                                                 const std::string& defaultMessage)
{
    if (auto* archiveError = dynamic_cast<const CArchiveException*>(error)) {
        // The format message speaks of a file being read, so a save gets the default text instead.
        if (archiveError->IsFormatError())
            return saving ? defaultMessage : archiveError->GetErrorMessage();
    }
    if (auto* fileError = dynamic_cast<const CFileException*>(error)) {
        std::string text = DescribeFileException(*fileError, saving, path);
        if (!text.empty())
            return text;
    }
    return defaultMessage;
}

void CDocument::ReportSaveLoadException(const CException* error, bool saving, const std::string& path,
                                        const std::string& defaultMessage)
{
    AfxMessageBox(DescribeSaveLoadException(error, saving, path, defaultMessage), MB_OK | MB_ICONEXCLAMATION);
}

CDocument::SavePathPrompt CDocument::SetSavePathPrompt(SavePathPrompt prompt)
{
    // Handed back so that the caller can reinstall it later.
    SavePathPrompt previous = std::move(CurrentSavePathPrompt());
    CurrentSavePathPrompt() = std::move(prompt);
    return previous;
}
