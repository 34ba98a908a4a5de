// A study's window inside the main window: for now it shows the study's
// graph. It owns its study, keeps the main window's combo boxes and cursor
// read-out in step with it, and asks to save a changed study before closing.
#pragma once

#include "framework/Document.h"

#include <QMdiSubWindow>

#include <memory>

class CGraphView;
class CMainDoc;
class CMainFrame;

class CStudyChild : public QMdiSubWindow, public CDocument::View {
public:
    CStudyChild(std::unique_ptr<CMainDoc> doc, CMainFrame& frame);
    ~CStudyChild() override;

    CMainDoc& GetDocument() const { return *m_doc; }
    CGraphView& GetGraphView() const { return *m_graphView; }

    void OnUpdate(CDocument& document, View* sender, intptr_t hint, CObject* hintObject) override;
    // Closes without asking about changes.
    void Discard();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnActivated();
    void ShowTitle();

    std::unique_ptr<CMainDoc> m_doc;
    CMainFrame& m_frame;
    CGraphView* m_graphView;
    bool m_bDiscarding = false;
};
