#include "app/LastSavedSettings.h"

#include "study/DeviceInstance.h"
#include "study/MainDoc.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

std::optional<std::shared_ptr<CDeviceInstance>> CLastSavedSettings::ReadDevice(const std::string& path,
                                                                                const std::string& reference)
{
    // A study of its own, with its own combo-box lines, reads the file, so
    // the open study stays as it is whatever the file holds.
    CMainDoc saved;
    {
        WaitCursor wait;
        if (!saved.OnOpenDocument(path))
            return std::nullopt;
    }
    std::shared_ptr<CDeviceInstance> found;
    for (const CObArray::Element& item : saved.m_items) {
        auto device = std::dynamic_pointer_cast<CDeviceInstance>(item);
        if (!device)
            continue;
        if (!found && device->m_strReference == reference)
            found = device;
        else
            device->ReleaseDeviceData();
    }
    return found;
}
