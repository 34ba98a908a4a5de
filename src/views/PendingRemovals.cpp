#include "views/PendingRemovals.h"

#include <QTimer>

void CPendingRemovals::Post(const std::shared_ptr<CDeviceInstance>& device, std::function<void()> work)
{
    if (!device || !m_pending.insert(device.get()).second)
        return;
    // The device is held until the work has run, so its address names it
    // alone. It stays pending while the work runs: the report's dialog runs
    // the event loop, and what paints under it fails on the device again.
    QTimer::singleShot(0, m_context, [this, device, work = std::move(work)] {
        work();
        m_pending.erase(device.get());
    });
}
