#include "dialogs/WizardPicture.h"

#include "platform/DeviceWizardPlugin.h"
#include "platform/PluginLibrary.h"

#include <cstdlib>
#include <memory>

namespace {

// Larger than any button could show; a plug-in claiming more is not trusted.
constexpr int32_t kLargestSide = 1024;
constexpr int32_t kBytesPerPixel = 4;

bool DescribesItsPixels(const SelvaneWizardBitmap& bitmap)
{
    return bitmap.bits && bitmap.width > 0 && bitmap.width <= kLargestSide && bitmap.height > 0 &&
           bitmap.height <= kLargestSide && bitmap.stride >= bitmap.width * kBytesPerPixel &&
           bitmap.stride <= kLargestSide * kBytesPerPixel;
}

} // namespace

std::optional<QImage> CWizardPicture::Load(const std::string& path)
{
    CPluginLibrary library;
    if (!library.Load(path))
        return std::nullopt;
    auto getBitmap = library.Resolve<SelvaneGetWizardBitmap>(kDeviceWizardBitmapEntryPoint);
    if (!getBitmap)
        return std::nullopt;
    SelvaneWizardBitmap bitmap{};
    // The pixels are ours only when the plug-in says it gave them; on a
    // refusal the pointer may be anything.
    if (!getBitmap(&bitmap))
        return std::nullopt;
    std::unique_ptr<void, decltype(&std::free)> bits(bitmap.bits, &std::free);
    if (!DescribesItsPixels(bitmap))
        return std::nullopt;
    // The copy owns its pixels, so the plug-in's can go.
    return QImage(static_cast<const uchar*>(bits.get()), bitmap.width, bitmap.height, bitmap.stride,
                  QImage::Format_ARGB32)
        .copy();
}
