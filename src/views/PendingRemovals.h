// Removals of devices whose formulas failed while something was painted or
// evaluated, posted to run once the event loop is back. A device waits for
// one removal only, however often it fails again before that runs, so that
// one failing device gives one report.
#pragma once

#include <functional>
#include <memory>
#include <unordered_set>

class CDeviceInstance;
class QObject;

class CPendingRemovals {
public:
    // The work runs in the context's thread and is dropped with the context.
    explicit CPendingRemovals(QObject* context) : m_context(context) {}

    // Posts the work unless a removal of the device is already waiting.
    void Post(const std::shared_ptr<CDeviceInstance>& device, std::function<void()> work);

private:
    QObject* m_context;
    std::unordered_set<const CDeviceInstance*> m_pending;
};
