/*
 * Gathers device, family and plain-file records and checks how they refer to each other. Each add
 * step reserves the record's output path before storing it, so a clash is reported at the
 * description that causes it. Check runs after the last add, because a family may name a data
 * file, and a data file a picture, that is added later. It throws at the first fault.
 */
#include "LibraryContent.h"

#include "FormulaCheck.h"

#include "framework/StringUtil.h"
#include "library/ControlDeviceHeader.h"
#include "library/FormulaList.h"
#include "study/DeviceDataReader.h"
#include "study/DocumentMessages.h"

#include <algorithm>
#include <set>

// One map serves devices, families and plain files, so a clash between two kinds is found as well.
// "X/Relay.Dev" and "x/relay.dev" share the key "x/relay.dev", and the second is refused.
void CLibraryContent::ClaimPath(const std::string& path, const CDescriptionField& where)
{
    // Libraries are copied to file systems that ignore case, where two such
    // names would overwrite each other.
    auto [claimed, isNew] = m_claimedPaths.emplace(ToLowerAscii(path), path);
    if (!isNew)
        where.Fail("the file \"" + path + "\" is described twice");
}

void CLibraryContent::AddDevice(DeviceFile file, const CDescriptionField& where)
{
    // The path is held without its extension, so ".Dev" is added to claim the name as written. The
    // claim has to precede the move, which takes the path out of file.
    ClaimPath(file.path + ".Dev", where);
    m_devices.push_back(std::move(file));
}

void CLibraryContent::AddFamily(FamilyFile file, const CDescriptionField& where)
{
    ClaimPath(file.path, where);
    m_families.push_back(std::move(file));
}

void CLibraryContent::AddFile(PlainFile file, const CDescriptionField& where)
{
    // Devices that share a document or picture each describe it: one copy serves.
    for (const PlainFile& existing : m_files) {
        // Both comparisons are exact. The same path with different bytes, or the same bytes under
        // a path that differs only in case, goes on to ClaimPath and is refused there.
        if (existing.path == file.path && existing.bytes == file.bytes)
            return;
    }
    ClaimPath(file.path, where);
    m_files.push_back(std::move(file));
}

std::string CLibraryContent::StoredName(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Reverses StoredName before comparing: "X\Relay" finds the device whose path is "X/Relay". Case
// must match, unlike in ClaimPath. The result points into m_devices, so adding another device may
// invalidate it.
const CLibraryContent::DeviceFile* CLibraryContent::FindDevice(std::string storedName) const
{
    std::string path = std::move(storedName);
    std::replace(path.begin(), path.end(), '\\', '/');
    for (const DeviceFile& file : m_devices) {
        if (file.path == path)
            return &file;
    }
    return nullptr;
}

void CLibraryContent::Check() const
{
    for (const FamilyFile& family : m_families) {
        for (size_t i = 0; i < family.family.m_entries.size(); ++i)
            CheckEntry(family, i);
    }
    for (const DeviceFile& device : m_devices) {
        CheckHeader(device);
        CheckPictures(device);
    }
}

void CLibraryContent::CheckHeader(const DeviceFile& device) const
{
    // The program refuses such a data file; capacity tables were checked as
    // they were read, with the row at fault.
    if (CDeviceDataReader::ValidateCurveData(*device.device) == kNoDeviceHeaderId)
        throw CDescriptionError(device.origin.file, device.path, device.field + ".objects",
                                "holds no device header (CBreakerDeviceHeader, CControlDeviceHeader or "
                                "CSensorDeviceHeader)");
}

bool CLibraryContent::HasFile(const std::string& path) const
{
    return std::any_of(m_files.begin(), m_files.end(), [&](const PlainFile& file) { return file.path == path; });
}

void CLibraryContent::CheckPictures(const DeviceFile& device) const
{
    const CObArray& objects = device.device->m_objects;
    for (size_t k = 0; k < objects.GetSize(); ++k) {
        auto control = std::dynamic_pointer_cast<CControlDeviceHeader>(objects.GetAt(k));
        // The cast gives null for objects of other kinds, and a control header may go without a
        // picture.
        if (!control || control->m_strPicture.empty())
            continue;
        // Manufacturer "X" with picture "a.png" needs a plain file at exactly "X/Image/a.png",
        // case included.
        std::string path = device.device->m_strManufacturer + "/Image/" + control->m_strPicture;
        if (!HasFile(path))
            throw CDescriptionError(device.origin.file, device.path, device.field + ".objects[" + std::to_string(k) + "].picture",
                                    "names \"" + path + "\", which no image of the descriptions makes");
    }
}

void CLibraryContent::CheckEntry(const FamilyFile& family, size_t index) const
{
    const CFamilyEntry& entry = family.family.m_entries[index];
    std::string field = family.field + ".entries[" + std::to_string(index) + "]";
    // Throws on every call, so the code after a failed test can rely on what was tested, such as
    // device not being null.
    auto fail = [&](const std::string& subfield, const std::string& problem) {
        throw CDescriptionError(family.origin.file, entry.m_strName, field + subfield, problem);
    };
    if (entry.m_strDeviceFile.empty())
        fail(".device", "is missing");
    // Holds the device, control and sensor records in that order, with unnamed ones left out, so a
    // position alone does not tell which role a record has.
    std::vector<const DeviceFile*> records;
    // Formula names are pooled over the entry's files: "T_1" may come from the device file and
    // "T_2" from the control file.
    std::set<std::string> results;
    const std::pair<const char*, const std::string*> files[] = {
        {".device", &entry.m_strDeviceFile}, {".control", &entry.m_strControlFile}, {".sensor", &entry.m_strSensorFile}};
    for (const auto& [subfield, path] : files) {
        if (path->empty())
            continue;
        const DeviceFile* device = FindDevice(*path);
        if (!device)
            fail(subfield, "names \"" + *path + "\", which no description defines");
        records.push_back(device);
        for (const CObArray::Element& object : device->device->m_objects) {
            if (auto formulas = std::dynamic_pointer_cast<CFormulaList>(object)) {
                for (const CFormula& formula : formulas->m_formulas)
                    results.insert(formula.m_strName);
            }
        }
    }
    bool hasTime = results.count("T") || (results.count("T_1") && results.count("T_2"));
    if (!hasTime)
        fail("", "its data files give no trip time (a formula \"T\", or \"T_1\" and \"T_2\")");
    CFormulaCheck::CheckEntry(entry, records);
}
