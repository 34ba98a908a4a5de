// The area of the main window that holds the study windows. Its empty
// background is shaded in horizontal stripes from the active caption colour
// (the palette's highlight) towards black.
#pragma once

#include <QColor>
#include <QMdiArea>

class CMdiClient : public QMdiArea {
public:
    static constexpr int kStripeHeight = 2;

    explicit CMdiClient(QWidget* parent = nullptr);

    // The colour of stripe index (from the top, 0 first) for a caption colour.
    static QColor StripeColour(const QColor& caption, int index);

protected:
    void paintEvent(QPaintEvent* event) override;
};
