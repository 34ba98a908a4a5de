// Reads a device back from the study's own file, in the form it was last
// saved, with every check that opening the study makes.
#pragma once

#include <memory>
#include <optional>
#include <string>

class CDeviceInstance;

class CLastSavedSettings {
public:
    // The first device of the file with exactly this reference, or null when
    // the file has none; nothing when the file could not be read (already told).
    static std::optional<std::shared_ptr<CDeviceInstance>> ReadDevice(const std::string& path,
                                                                      const std::string& reference);
};
