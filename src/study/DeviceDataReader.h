// Reads the data files a family entry names (device, control unit, sensor, in
// that order) from the device library folder and checks each record. Every
// failure is shown as a numbered error report naming the family, and nothing
// is kept: a later file is not read after an earlier one failed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDevice;
class CFamilyEntry;

class CDeviceDataReader {
public:
    using Records = std::vector<std::shared_ptr<CDevice>>;

    explicit CDeviceDataReader(std::string libraryFolder) : m_strLibraryFolder(std::move(libraryFolder)) {}

    // The records of the entry's files, or nothing once a failure was reported.
    std::optional<Records> ReadEntry(const CFamilyEntry& entry, const std::string& familyName) const;

    // 0 when the record describes a curve the program can use, else the id of
    // the message that says why not.
    static unsigned ValidateCurveData(const CDevice& device);

private:
    std::shared_ptr<CDevice> ReadDataFile(const std::string& fileName, const std::string& familyName,
                                          unsigned readingMessageId) const;

    std::string m_strLibraryFolder;
};
