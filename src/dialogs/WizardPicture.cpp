/*
 * Reads a button's image with 1024 by 1024 passed as the size, and turns a null image into an
 * empty optional.
 */
#include "dialogs/WizardPicture.h"

#include "platform/LibraryImage.h"

namespace {

// Larger than any button could show.
constexpr int kLargestSide = 1024;

} // namespace

std::optional<QImage> CWizardPicture::Load(const std::string& path)
{
    QImage picture = CLibraryImage::Read(path, QSize(kLargestSide, kLargestSide));
    if (picture.isNull())
        return std::nullopt;
    return picture;
}
