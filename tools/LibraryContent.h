// Everything the descriptions define, as the library's own records, with
// where each came from: checked as a whole before a single file is written.
#pragma once

#include "DescriptionField.h"
#include "library/Device.h"
#include "library/Family.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CLibraryContent {
public:
    struct DeviceFile {
        std::string path; // relative to the library folder, without ".Dev"
        DescriptionContext origin;
        std::string field; // of the device in its description
        std::shared_ptr<CDevice> device;
    };
    struct FamilyFile {
        std::string path; // relative to the library folder, with ".fam"
        DescriptionContext origin;
        std::string field; // of the family in its description
        CFamily family;
    };
    struct PlainFile {
        std::string path; // relative to the library folder
        DescriptionContext origin;
        std::string field;
        std::string bytes;
    };

    void AddDevice(DeviceFile file, const CDescriptionField& where);
    void AddFamily(FamilyFile file, const CDescriptionField& where);
    void AddFile(PlainFile file, const CDescriptionField& where);

    // Every family entry names data files that are described, its records
    // together give a trip time ("T", or "T_1" and "T_2"), and every formula
    // of them parses against the variables a device built from the entry has;
    // every data file holds a device header the program accepts, and every
    // picture a control unit names is described.
    void Check() const;

    // Family entries name data files the way libraries made on Windows do,
    // with "\\" between folders; the descriptions write "/".
    static std::string StoredName(std::string path);
    // The description's path of a data file a stored entry names, or null.
    const DeviceFile* FindDevice(std::string storedName) const;

    std::vector<DeviceFile> m_devices;
    std::vector<FamilyFile> m_families;
    std::vector<PlainFile> m_files;

private:
    void ClaimPath(const std::string& path, const CDescriptionField& where);
    void CheckEntry(const FamilyFile& family, size_t index) const;
    void CheckHeader(const DeviceFile& device) const;
    void CheckPictures(const DeviceFile& device) const;
    bool HasFile(const std::string& path) const;

    std::map<std::string, std::string> m_claimedPaths; // lower-case path, its first description
};
