/*
 * Recolours a picture's background to the button's face and shows it as the icon at its own size.
 * Pixels are matched by exact colour, wherever they lie in the picture.
 */
#include "dialogs/TransparentBitmapButton.h"

#include <QIcon>
#include <QPixmap>

#include <array>

namespace {

const std::array<QRgb, 3> kBackgroundColours = {qRgb(192, 192, 192), qRgb(255, 255, 255), qRgb(198, 195, 198)};

bool IsBackground(QRgb pixel)
{
    // Forces the alpha byte to opaque, as qRgb does, so 0x00C0C0C0 also matches the first grey.
    const QRgb colour = pixel | 0xFF000000u;
    for (QRgb background : kBackgroundColours)
        if (colour == background)
            return true;
    return false;
}

} // namespace

QImage CTransparentBitmapButton::MakeButtonFaceTransparent(const QImage& bitmap, QColor face)
{
    // In this format setPixel takes a colour; in an indexed image it would take a palette index.
    QImage result = bitmap.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            if (IsBackground(result.pixel(x, y)))
                result.setPixel(x, y, face.rgb());
    return result;
}

void CTransparentBitmapButton::SetBitmap(const QImage& bitmap)
{
    // The face colour is taken at this moment; a later palette change needs another SetBitmap.
    const QImage shown = MakeButtonFaceTransparent(bitmap, palette().color(QPalette::Button));
    setIcon(QIcon(QPixmap::fromImage(shown)));
    setIconSize(shown.size());
}
