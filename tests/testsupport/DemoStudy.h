// Studies made of devices from the demo device library, for the graph's
// image tests and its benchmark.
#pragma once

#include "library/Family.h"
#include "library/LibraryFile.h"
#include "study/DeviceInstance.h"
#include "study/DeviceLoader.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/TransformerInstance.h"

#include <filesystem>
#include <memory>
#include <string>

namespace demo_study {

inline bool LibraryBuilt(const std::string& folder)
{
    return std::filesystem::exists(std::filesystem::path(folder) / "Vellmark");
}

// Adds the family's entry as the next item; false when it cannot be loaded.
inline bool AddDevice(CMainDoc& doc, const std::string& folder, const std::string& familyFile, size_t entry,
                      const std::string& reference)
{
    std::unique_ptr<CFamily> family = ReadLibraryFile<CFamily>((std::filesystem::path(folder) / familyFile).string());
    if (entry >= family->m_entries.size())
        return false;
    CDeviceLoader loader(doc, folder);
    std::string familyName = std::filesystem::path(familyFile).stem().string();
    return loader.AddDeviceFromFamily(family->m_entries[entry], familyName, reference, -1) == 0;
}

// An 11 kV supply with a relay above a transformer, then a fuse, a breaker
// with its tolerance band and a miniature breaker on the 400 V side.
inline bool BuildGradingStudy(CMainDoc& doc, const std::string& folder)
{
    doc.m_items.Add(std::make_shared<CSourceInstance>());
    bool loaded = AddDevice(doc, folder, "Lumet/Family/Relay/LR 151.fam", 0, "R1");
    auto transformer = std::make_shared<CTransformerInstance>();
    transformer->m_strReference = "TX1";
    doc.InsertTransformerItem(transformer, -1);
    loaded = loaded && AddDevice(doc, folder, "Vellmark/Family/Fuse/VG gG.fam", 16, "F1") &&
             AddDevice(doc, folder, "Orsina/Family/MCCB/OTM 250.fam", 1, "B1") &&
             AddDevice(doc, folder, "Vellmark/Family/MCB/VM type C.fam", 3, "M1");
    doc.FillDeviceCombo();
    return loaded;
}

} // namespace demo_study
