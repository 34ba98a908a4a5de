#include "study/DeviceDataReader.h"

#include "framework/ArchiveException.h"
#include "framework/FileException.h"
#include "library/BreakerDeviceHeader.h"
#include "library/ControlDeviceHeader.h"
#include "library/Device.h"
#include "library/FamilyEntry.h"
#include "library/LibraryFile.h"
#include "library/SensorDeviceHeader.h"
#include "study/DocumentMessages.h"
#include "study/ErrorReport.h"
#include "study/LibraryPath.h"

#include <array>

namespace {

constexpr std::string_view kDataFileExtension = ".Dev";

unsigned ValidateCapacityTable(const CBreakerDeviceHeader& header)
{
    if (header.m_capacities.empty())
        return kNoCapacityTableId;
    double previous = 0.0;
    for (const CBreakerCapacityEntry& entry : header.m_capacities) {
        // Written so that a NaN voltage fails the check too.
        if (!(entry.m_dVoltage >= previous))
            return kBadCapacityTableId;
        previous = entry.m_dVoltage;
    }
    return previous >= header.m_dRatedVoltage ? 0 : kBadCapacityTableId;
}

unsigned ArchiveErrorMessageId(const CArchiveException& error)
{
    return error.m_cause == CArchiveException::endOfFile ? FileErrorMessageId(CFileException::endOfFile)
                                                         : kUnspecifiedFileErrorId;
}

void Report(const std::string& familyName, unsigned messageId, unsigned readingMessageId, std::string detail)
{
    ShowErrorReport({familyName, messageId, 1, 0, readingMessageId, std::move(detail)});
}

} // namespace

unsigned CDeviceDataReader::ValidateCurveData(const CDevice& device)
{
    for (const CObArray::Element& object : device.m_objects) {
        if (auto breaker = std::dynamic_pointer_cast<CBreakerDeviceHeader>(object))
            return ValidateCapacityTable(*breaker);
        if (std::dynamic_pointer_cast<CControlDeviceHeader>(object) ||
            std::dynamic_pointer_cast<CSensorDeviceHeader>(object))
            return 0;
    }
    return kNoDeviceHeaderId;
}

std::optional<CDeviceDataReader::Records> CDeviceDataReader::ReadEntry(const CFamilyEntry& entry,
                                                                       const std::string& familyName) const
{
    const std::array<std::pair<const std::string*, unsigned>, 3> files = {{
        {&entry.m_strDeviceFile, kReadingDeviceDataId},
        {&entry.m_strControlFile, kReadingControlUnitDataId},
        {&entry.m_strSensorFile, kReadingSensorDataId},
    }};
    Records records;
    for (const auto& [fileName, readingMessageId] : files) {
        if (fileName->empty())
            continue;
        std::shared_ptr<CDevice> device = ReadDataFile(*fileName, familyName, readingMessageId);
        if (!device)
            return std::nullopt;
        records.push_back(std::move(device));
    }
    return records;
}

std::shared_ptr<CDevice> CDeviceDataReader::ReadDataFile(const std::string& fileName, const std::string& familyName,
                                                         unsigned readingMessageId) const
{
    std::string path = fileName;
    try {
        path = ResolveLibraryPath(m_strLibraryFolder, fileName, kDataFileExtension);
        std::shared_ptr<CDevice> device = ReadLibraryFile<CDevice>(path);
        if (unsigned problem = ValidateCurveData(*device)) {
            Report(familyName, problem, readingMessageId, {});
            return nullptr;
        }
        return device;
    } catch (const CFileException& error) {
        Report(familyName, FileErrorMessageId(error.m_cause), readingMessageId,
               error.m_strFileName.empty() ? path : error.m_strFileName);
    } catch (const CArchiveException& error) {
        // A damaged file is one more unreadable file: the study stays as it was.
        Report(familyName, ArchiveErrorMessageId(error), readingMessageId, path);
    } catch (const CException&) {
        Report(familyName, kUnspecifiedFileErrorId, readingMessageId, path);
    }
    return nullptr;
}
