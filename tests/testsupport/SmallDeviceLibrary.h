// A device library written into a temporary folder by a test, with devices
// made in code, so each test shows its case with the fewest records.
#pragma once

#include "library/BreakerDeviceHeader.h"
#include "library/ControlDeviceHeader.h"
#include "library/Device.h"
#include "library/LibraryFile.h"
#include "library/SensorDeviceHeader.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

// Owns one folder, made by the constructor and deleted with all its contents by the destructor; a
// copy would delete it twice, so copying is off. The static makers only build records in memory,
// and Write puts one on disk.
class SmallDeviceLibrary {
public:
    SmallDeviceLibrary()
    {
        // mkdtemp replaces the six X characters in place with a unique ending, so the pattern must
        // be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "selvane-lib-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
    }
    ~SmallDeviceLibrary() { std::filesystem::remove_all(m_folder); }
    SmallDeviceLibrary(const SmallDeviceLibrary&) = delete;
    SmallDeviceLibrary& operator=(const SmallDeviceLibrary&) = delete;

    const std::string& Folder() const { return m_folder; }
    std::string PathOf(const std::string& relative) const { return (std::filesystem::path(m_folder) / relative).string(); }

    // Writes the record at the relative path (with its extension), making folders.
    void Write(const std::string& relative, CDevice& device) const
    {
        std::filesystem::path path = PathOf(relative);
        // Folders that exist already are no error, so several records can share one.
        std::filesystem::create_directories(path.parent_path());
        WriteLibraryRecord(device, path.string());
    }
    // Puts down exactly the given bytes, whether or not they form a record.
    void WriteBytes(const std::string& relative, const std::string& bytes) const
    {
        std::filesystem::path path = PathOf(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::string ReadBytes(const std::string& relative) const
    {
        std::ifstream in(PathOf(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A fuse whose breaker header has a capacity row at each voltage.
    static std::shared_ptr<CDevice> Breaker(std::initializer_list<double> voltages, double ratedVoltage = 415.0)
    {
        auto device = std::make_shared<CDevice>();
        device->m_strManufacturer = "Orvane";
        device->m_nKind = CDevice::kindFuse;
        auto header = std::make_shared<CBreakerDeviceHeader>(false, 0.01, 63.0, ratedVoltage, 3, false, false);
        // Breaker({230, 415}) gives two rows, each with 80000 for both capacities; an empty list
        // leaves the header without rows.
        for (double voltage : voltages)
            header->AddCapacity(voltage, 80000.0, 80000.0);
        device->AddObject(header);
        return device;
    }
    // Holds a single control header and no manufacturer, unlike Breaker.
    static std::shared_ptr<CDevice> ControlUnit()
    {
        auto device = std::make_shared<CDevice>();
        device->m_nKind = CDevice::kindElectronic;
        device->AddObject(std::make_shared<CControlDeviceHeader>(false, 1.0, "LSI", ""));
        return device;
    }
    static std::shared_ptr<CDevice> Sensor()
    {
        auto device = std::make_shared<CDevice>();
        device->m_nKind = CDevice::kindCurrentTransformer;
        device->AddObject(std::make_shared<CSensorDeviceHeader>(false, 800.0, 1.0));
        return device;
    }

private:
    std::string m_folder;
};
