#include "study/StudyValidator.h"

#include "library/Device.h"
#include "library/Information.h"
#include "library/Keypad.h"
#include "library/Variable.h"
#include "study/BusbarInstance.h"
#include "study/CableInstance.h"
#include "study/DeviceInstance.h"
#include "study/GeneratorInstance.h"
#include "study/MotorInstance.h"
#include "study/NodeInstance.h"
#include "study/SourceInstance.h"
#include "study/TransformerInstance.h"

#include <unordered_map>
#include <unordered_set>

namespace {

bool IsNetworkItem(const CObject* item)
{
    return dynamic_cast<const CDeviceInstance*>(item) || dynamic_cast<const CSourceInstance*>(item)
        || dynamic_cast<const CGeneratorInstance*>(item) || dynamic_cast<const CTransformerInstance*>(item)
        || dynamic_cast<const CMotorInstance*>(item) || dynamic_cast<const CCableInstance*>(item)
        || dynamic_cast<const CBusbarInstance*>(item) || dynamic_cast<const CNodeInstance*>(item);
}

// Every object an item holds, with the item it was first met in. A file may
// name one object many times over, so each is looked into once only: arrays
// that each hold the one before twice would otherwise take 2^depth steps.
class ReachableObjects {
public:
    enum class Claim { kNew, kSeen, kTaken };

    Claim ClaimObject(const CObject* object, size_t item)
    {
        auto [it, inserted] = m_owner.emplace(object, item);
        if (inserted)
            return Claim::kNew;
        return it->second == item ? Claim::kSeen : Claim::kTaken;
    }

    bool ClaimCollection(const CObArray& collection, size_t item)
    {
        for (const CObArray::Element& element : collection) {
            if (element && !ClaimTree(element.get(), item))
                return false;
        }
        return true;
    }

    bool ClaimTree(const CObject* object, size_t item)
    {
        Claim claim = ClaimObject(object, item);
        if (claim != Claim::kNew)
            return claim == Claim::kSeen;
        if (auto* nested = dynamic_cast<const CObArray*>(object))
            return ClaimCollection(*nested, item);
        if (auto* device = dynamic_cast<const CDevice*>(object))
            return ClaimCollection(device->m_objects, item);
        if (auto* information = dynamic_cast<const CInformation*>(object))
            return ClaimCollection(information->m_Documents, item);
        if (auto* keypad = dynamic_cast<const CKeypad*>(object)) {
            for (const CKeypadEntry& entry : keypad->m_entries) {
                if (!ClaimCollection(entry.m_datasets, item))
                    return false;
            }
        }
        return true;
    }

private:
    std::unordered_map<const CObject*, size_t> m_owner;
};

bool HasWellFormedParts(const CDeviceInstance& device)
{
    // Every record's formulas are evaluated at each point of the curve, so a
    // record named many times over would multiply what its budget allows.
    std::unordered_set<const CObject*> records;
    for (const CObArray::Element& record : device.m_Devices) {
        if (!dynamic_cast<const CDevice*>(record.get()) || !records.insert(record.get()).second)
            return false;
    }
    // Nested arrays of the records are copied element by element, so any
    // class may stand here; only a hole is damage.
    for (const CObArray::Element& value : device.m_Variables) {
        if (!value)
            return false;
    }
    int64_t first = device.m_nFirstKeypadVariable;
    int64_t end = device.m_nEndKeypadVariable;
    if (first < 0 || end < first || end > static_cast<int64_t>(device.m_Variables.GetSize()))
        return false;
    // The keypad rows write numbers into these: each must be a variable.
    for (int64_t i = first; i < end; ++i) {
        if (!dynamic_cast<const CVariable*>(device.m_Variables.GetAt(static_cast<size_t>(i)).get()))
            return false;
    }
    return true;
}

} // namespace

bool IsWellFormedItemArray(const CObArray& items)
{
    ReachableObjects reachable;
    for (size_t i = 0; i < items.GetSize(); ++i) {
        const CObject* item = items.GetAt(i).get();
        if (!IsNetworkItem(item) || reachable.ClaimObject(item, i) != ReachableObjects::Claim::kNew)
            return false;
        auto* device = dynamic_cast<const CDeviceInstance*>(item);
        if (!device)
            continue;
        if (!HasWellFormedParts(*device) || !reachable.ClaimCollection(device->m_Variables, i)
            || !reachable.ClaimCollection(device->m_Devices, i))
            return false;
    }
    return true;
}
