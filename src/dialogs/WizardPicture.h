// The picture a manufacturer's wizard plug-in gives for its button. The
// plug-in is loaded only for as long as it takes to copy the picture.
#pragma once

#include <QImage>

#include <optional>
#include <string>

class CWizardPicture {
public:
    // Nothing when the plug-in does not load, has no picture to give, or
    // gives one that does not describe its pixels.
    static std::optional<QImage> Load(const std::string& path);
};
