#include "views/PendingRemovals.h"

#include <QTimer>

void CPendingRemovals::Post(const std::shared_ptr<CDeviceInstance>& device, std::function<void()> work)
{
    if (!device || !m_pending.insert(device.get()).second)
        return;
    // The device is held until the work has run, so its address names it alone.
    QTimer::singleShot(0, m_context, [this, device, work = std::move(work)] {
        m_pending.erase(device.get());
        work();
    });
}
