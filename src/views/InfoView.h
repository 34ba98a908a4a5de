// The information pane of a study: a read-only data sheet of the selected
// device that scrolls when it is larger than the pane. It never takes the
// keyboard focus, so clicking it leaves the graph or the settings form as
// they were.
#pragma once

#include "framework/Document.h"
#include "framework/FileStamp.h"
#include "views/InfoPainter.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <optional>
#include <string>

class CMainDoc;

// What a paint of the sheet gives back besides the drawing.
struct InfoSheet {
    QImage picture; // null when the device has none or it cannot be read
    CRect pictureRect;
    int scrollWidth = 1;
    int scrollHeight = 1;
};

class CInfoView : public QAbstractScrollArea, public CDocument::View {
public:
    CInfoView(CMainDoc& doc, std::string libraryFolder, QWidget* parent = nullptr);
    ~CInfoView() override;

    // Takes the line pitch from the fonts at the screen's resolution.
    void OnInitialUpdate();
    void OnUpdate(CDocument& document, View* sender, intptr_t hint, CObject* hintObject) override;

    // Draws the panels for a client area of the given size; the picture is
    // handed back with its place, to be copied there after the panels.
    InfoSheet OnDraw(CDC& dc, int clientWidth, int clientHeight);

    // No data sheet shows a picture wider or taller than this, in pixels.
    static constexpr int kLargestPictureSide = 4096;

    // Only pictures in formats the library uses are read, BMP and PNG, and
    // none larger than a data sheet shows.
    static QImage LoadDeviceImage(const std::string& path);

    int m_nLineHeight = 20;
    int m_nPanelWidth = 251;
    int m_nPanelCount = 1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage LoadPicture(const InfoSheetLayout& layout);
    void SetScrollSizes(int width, int height);

    CMainDoc& m_doc;
    std::string m_strLibraryFolder;
    // The picture last read, with its file and that file's stamp when it had
    // settled; one still changing is read at every paint.
    std::string m_strPicturePath;
    std::optional<CFileStamp> m_pictureStamp;
    QImage m_picture;
};
