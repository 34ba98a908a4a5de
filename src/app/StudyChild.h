// A study's window inside the main window, showing the study in its three
// panes. It owns its study, keeps the window title in step with it, and asks
// to save a changed study before closing.
#pragma once

#include "framework/Document.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <memory>

class C3WaySplitterFrame;
class CGraphView;
class CMainDoc;
class CMainFrame;

class CStudyChild : public QMdiSubWindow, public CDocument::View {
public:
    CStudyChild(std::unique_ptr<CMainDoc> doc, CMainFrame& frame);
    ~CStudyChild() override;

    CMainDoc& GetDocument() const { return *m_doc; }
    C3WaySplitterFrame& GetStudyFrame() const { return *m_studyFrame; }
    CGraphView& GetGraphView() const;
    // The size a study window opens with and takes again when the studies are
    // cascaded: big enough for the graph, the device data and the settings.
    QSize sizeHint() const override;

    void OnUpdate(CDocument& document, View* sender, intptr_t hint, CObject* hintObject) override;
    // Closes without asking about changes.
    void Discard();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowTitle();
    // The study-list menu and the double click edit the study through the dialogs.
    void ConnectGraphCommands();

    std::unique_ptr<CMainDoc> m_doc;
    CMainFrame& m_frame;
    C3WaySplitterFrame* m_studyFrame;
    bool m_bDiscarding = false;
    QPointer<QWidget> m_focusWhileHidden;
};
