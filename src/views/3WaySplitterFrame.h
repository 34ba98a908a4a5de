// The window of one open study inside the main window: the time-current graph
// above the device information, and the settings form in a narrow column on
// the right. The panes keep the sizes the study's pane layout gives them;
// the user cannot drag the bars between them.
#pragma once

#include <QWidget>

#include <optional>
#include <string>

class CGraphView;
class CInfoView;
class CKeypadDlg;
class CMainDoc;
class CStudyFrameHost;
class CViewExSplitWnd;
class QMdiSubWindow;

class C3WaySplitterFrame : public QWidget {
public:
    // Pane layouts.
    static constexpr int kNormalLayout = 0;
    static constexpr int kCurvesMaximised = 1;
    static constexpr int kInformationMaximised = 2;
    // Show commands.
    static constexpr int kDefaultShow = -1;
    static constexpr int kShowNormal = 1;
    static constexpr int kShowMinimised = 2;
    static constexpr int kShowMaximised = 3;
    static constexpr int kKeypadColumn = 152;
    static constexpr int kInformationRow = 75;

    struct PaneSizes {
        int leftColumn = 0;
        int keypadColumn = 0;
        int graphRow = 0;
        int informationRow = 0;
        bool operator==(const PaneSizes&) const = default;
    };

    // The ideal sizes of a layout in a client area; none for a layout that
    // leaves the panes as they are.
    static std::optional<PaneSizes> ComputePaneSizes(int layout, int width, int height);

    C3WaySplitterFrame(CMainDoc& doc, CStudyFrameHost& host, const std::string& libraryFolder,
                       QWidget* parent = nullptr);
    ~C3WaySplitterFrame() override;

    // Shows the study's window (maximised unless asked otherwise) and makes
    // it the active one; the first time, the adjust-settings mode trims the
    // menu bar.
    void ActivateFrame(int showCommand = kDefaultShow);
    // The study's pane layout has changed.
    void OnPaneLayout(int layout);
    // The graph cannot be printed while the information pane fills the window.
    bool OnUpdateFilePrint() const { return m_nPaneLayout != kInformationMaximised; }
    void OnMDIActivate(bool activated);

    CMainDoc& GetDocument() const { return m_doc; }
    int GetPaneLayout() const { return m_nPaneLayout; }
    CKeypadDlg* GetKeypadPane() const { return m_keypad; }
    CGraphView* GetGraphView() const { return m_graph; }
    CInfoView* GetInfoView() const { return m_info; }
    CViewExSplitWnd& GetOuterSplitter() const { return *m_wndOuterSplitter; }
    CViewExSplitWnd& GetInnerSplitter() const { return *m_wndInnerSplitter; }
    QWidget* GetActiveView() const { return m_activeView; }
    void SetActiveView(QWidget* view);
    bool IsActiveFrame() const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnCreateClient(const std::string& libraryFolder);
    void ConnectViews();
    void LayoutPanes();
    void RecalcLayout();
    void OnCreate(QMdiSubWindow& window);
    static void RemoveSystemMenu(QMdiSubWindow& window);
    void OnFocusChanged(QWidget* now);
    QMdiSubWindow* SubWindow() const;
    bool IsMinimised() const;

    CMainDoc& m_doc;
    CStudyFrameHost& m_host;
    CViewExSplitWnd* m_wndOuterSplitter = nullptr;
    CViewExSplitWnd* m_wndInnerSplitter = nullptr;
    CKeypadDlg* m_keypad = nullptr;
    CGraphView* m_graph = nullptr;
    CInfoView* m_info = nullptr;
    QWidget* m_activeView = nullptr;
    int m_nPaneLayout = kNormalLayout;
    bool m_bCreated = false;
    bool m_bMenuAdjusted = false;
};
