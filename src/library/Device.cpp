/*
 * Stores and loads a device's root record, builds one for a breaker the user describes, and turns
 * stored codes into display text. Loading reads the identity fields, then the object collection,
 * and ends with a cost check over that collection. A generic breaker keeps its header in the same
 * collection, so a lookup by type finds it as it would in a loaded record. The text functions
 * depend on nothing but the number they are given.
 */
#include "library/Device.h"

#include "framework/Archive.h"
#include "library/BreakerDeviceHeader.h"
#include "library/FormulaBudget.h"
#include "library/Information.h"

#include <array>
#include <string_view>

IMPLEMENT_SERIAL(CDevice, CObject, 0)

CDevice::CDevice(std::string manufacturer, int32_t kind, std::string family, std::string name,
                 std::string description, std::string comments, std::string partNumber, int32_t usage,
                 std::string createdBy, int32_t createStatus, COleDateTime createdOn, std::string replacedBy,
                 int32_t version)
    : m_strManufacturer(std::move(manufacturer)), m_nKind(kind), m_strFamily(std::move(family)),
      m_strName(std::move(name)), m_strDescription(std::move(description)), m_strComments(std::move(comments)),
      m_strPartNumber(std::move(partNumber)), m_nUsage(usage), m_strCreatedBy(std::move(createdBy)),
      m_nCreateStatus(createStatus), m_createdOn(createdOn), m_strReplacedBy(std::move(replacedBy)),
      m_nVersion(version)
{
}

void CDevice::Serialize(CArchive& ar)
{
    // Both branches must list the members in the same order, since a value added to or moved in
    // one alone shifts everything read after it.
    if (ar.IsStoring()) {
        ar << m_strManufacturer << m_nKind << m_strFamily << m_strName << m_strDescription << m_strComments
           << m_strPartNumber << m_nUsage << m_strCreatedBy << m_nCreateStatus << m_createdOn << m_strReplacedBy
           << m_nVersion;
    } else {
        ar >> m_strManufacturer >> m_nKind >> m_strFamily >> m_strName >> m_strDescription >> m_strComments
            >> m_strPartNumber >> m_nUsage >> m_strCreatedBy >> m_nCreateStatus >> m_createdOn >> m_strReplacedBy
            >> m_nVersion;
    }
    m_objects.Serialize(ar);
    // The check needs the filled collection, so it comes last. When it throws, the members have
    // already been overwritten.
    if (ar.IsLoading())
        CheckDeviceFormulaBudget(ar, m_objects);
}

std::shared_ptr<CDevice> CDevice::CreateGenericBreaker(const GenericBreaker& breaker, COleDateTime createdOn)
{
    // Usage 0 sets no voltage level, so GetUsageText gives an empty string for such a device.
    auto device = std::make_shared<CDevice>(breaker.manufacturer, kindOtherBreaker, "", "", breaker.description, "",
                                            "", 0, "User", createdByUser, createdOn, "", 1);
    // The time is entered in milliseconds and handed over in seconds: 50 becomes 0.05.
    auto header = std::make_shared<CBreakerDeviceHeader>(true, breaker.timeToBreakMs * 0.001, breaker.ratedCurrent,
                                                         breaker.ratedVoltage, breaker.poles, breaker.isolation,
                                                         false);
    header->m_capacities.push_back(breaker.firstCapacity);
    // The first capacity is added whatever its voltage, so the header holds one or two.
    if (breaker.secondCapacity.m_dVoltage > 0.0)
        header->m_capacities.push_back(breaker.secondCapacity);
    device->AddObject(header);
    return device;
}

std::shared_ptr<CInformation> CDevice::FindInformation() const
{
    return FindObject<CInformation>();
}

namespace {

template <size_t N>
std::string TextAt(const std::array<std::string_view, N>& texts, int32_t index)
{
    // The index may come straight from a loaded record, where nothing limits it. With the 21
    // kinds, 20 gives "MCP", while 21 and -1 give an empty string.
    if (index < 0 || static_cast<size_t>(index) >= N)
        return {};
    return std::string(texts[static_cast<size_t>(index)]);
}

} // namespace

std::string CDevice::GetKindText(int32_t kind)
{
    // The position of a text is its Kind value, so the order must follow the enum and a new kind
    // goes at the end of both.
    static constexpr std::array<std::string_view, 21> kTexts = {
        "ACB", "MCCB", "MCB", "Fuse", "Relay", "TLF", "OCB", "VCB", "Other Breaker", "Thermal", "Magnetic",
        "Thermal/Magnetic", "Electronic", "Microprocessor", "Other Control Unit", "Hall Effect",
        "Current Transformer", "Other Sensor", "RCBO", "SF6", "MCP",
    };
    return TextAt(kTexts, kind);
}

std::string CDevice::GetUsageText(int32_t usage)
{
    // Usage is a set of bits, so 5 (1 + 4) gives "LV HV ". Bits above 4 add nothing.
    std::string text;
    if (usage & usageLv)
        text += "LV ";
    if (usage & usageMv)
        text += "MV ";
    if (usage & usageHv)
        text += "HV ";
    return text;
}

std::string CDevice::GetCreateStatusText(int32_t status)
{
    static constexpr std::array<std::string_view, 3> kTexts = {
        "Created by Zelmar", "Created by Manufacturer", "Created by User",
    };
    return TextAt(kTexts, status);
}
