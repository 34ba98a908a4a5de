// The root record of a ".Dev" file: the identity of a fuse, breaker, relay,
// control unit or sensor, and the records that describe its behaviour (one
// header of its kind, formulas, keypad, named values, information documents).
#pragma once

#include "framework/ObArray.h"
#include "framework/OleDateTime.h"
#include "library/BreakerCapacityEntry.h"
#include "library/CollectionAccess.h"

#include <cstdint>
#include <memory>
#include <string>

class CInformation;

class CDevice : public CObject {
    DECLARE_SERIAL(CDevice)
public:
    enum Kind : int32_t {
        kindAcb = 0, kindMccb = 1, kindMcb = 2, kindFuse = 3, kindRelay = 4, kindTlf = 5, kindOcb = 6,
        kindVcb = 7, kindOtherBreaker = 8, kindThermal = 9, kindMagnetic = 10, kindThermalMagnetic = 11,
        kindElectronic = 12, kindMicroprocessor = 13, kindOtherControlUnit = 14, kindHallEffect = 15,
        kindCurrentTransformer = 16, kindOtherSensor = 17, kindRcbo = 18, kindSf6 = 19, kindMcp = 20,
    };
    enum Usage : int32_t { usageLv = 1, usageMv = 2, usageHv = 4 };
    enum CreateStatus : int32_t { createdByZelmar = 0, createdByManufacturer = 1, createdByUser = 2 };

    // What the Add Generic Breaker dialog asks for.
    struct GenericBreaker {
        std::string manufacturer;
        std::string description;
        double timeToBreakMs = 0.0;
        double ratedCurrent = 0.0;
        double ratedVoltage = 0.0;
        int32_t poles = 3;
        bool isolation = false;
        CBreakerCapacityEntry firstCapacity;
        CBreakerCapacityEntry secondCapacity; // used when its voltage is above 0
    };

    CDevice() = default;
    CDevice(std::string manufacturer, int32_t kind, std::string family, std::string name,
            std::string description, std::string comments, std::string partNumber, int32_t usage,
            std::string createdBy, int32_t createStatus, COleDateTime createdOn, std::string replacedBy,
            int32_t version);

    void Serialize(CArchive& ar) override;

    // A breaker the user describes without a library file: a device record
    // holding one generic breaker header.
    static std::shared_ptr<CDevice> CreateGenericBreaker(const GenericBreaker& breaker, COleDateTime createdOn);

    void AddObject(std::shared_ptr<CObject> object) { m_objects.Add(std::move(object)); }
    // The first record of this kind in the collection, or null.
    template <class T>
    std::shared_ptr<T> FindObject() const { return FindFirstOf<T>(m_objects); }
    std::shared_ptr<CInformation> FindInformation() const;

    // "Device Type: " text; empty for an unknown kind.
    static std::string GetKindText(int32_t kind);
    // The voltage levels after "Device Usage: ", each followed by a blank.
    static std::string GetUsageText(int32_t usage);
    // Empty for an unknown status.
    static std::string GetCreateStatusText(int32_t status);

    std::string m_strManufacturer; // also the folder of the manufacturer's pictures
    int32_t m_nKind = kindElectronic;
    std::string m_strFamily;
    std::string m_strName;
    std::string m_strDescription;
    std::string m_strComments;
    std::string m_strPartNumber;
    int32_t m_nUsage = 0;
    std::string m_strCreatedBy;
    int32_t m_nCreateStatus = createdByUser;
    COleDateTime m_createdOn;
    std::string m_strReplacedBy;
    int32_t m_nVersion = 0;
    CObArray m_objects;
};
