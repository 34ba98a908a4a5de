// A picture button whose picture's background melts into the button: the
// light greys and white that pictures of this kind are drawn on take the
// button's own face colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>

class CTransparentBitmapButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    void SetBitmap(const QImage& bitmap);

    static QImage MakeButtonFaceTransparent(const QImage& bitmap, QColor face);
};
