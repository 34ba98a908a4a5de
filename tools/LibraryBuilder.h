// Turns the folder of device-library descriptions into the library folder:
// families under "<manufacturer>/Family/<type>/", device data files where the
// descriptions place them, pictures under "<manufacturer>/Image/" and
// documents under "<manufacturer>/Information/".
//
// Everything is read and checked before anything is written; a fault raises
// CDescriptionError and leaves the output folder as it was.
#pragma once

#include "LibraryContent.h"

#include <string>

class CLibraryBuilder {
public:
    // Reads every "*.json" of the folder, in name order.
    static CLibraryContent ReadDescriptions(const std::string& descriptionFolder);
    // Replaces outputFolder by a library made of content. A folder that is
    // neither new, nor a library the builder wrote, is refused and left alone.
    static void WriteLibrary(const CLibraryContent& content, const std::string& outputFolder);
};
