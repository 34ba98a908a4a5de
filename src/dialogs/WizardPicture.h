// The picture of a manufacturer's wizard button: an image file beside the
// plug-in, read as an image, so that no plug-in code runs to draw a button.
#pragma once

#include <QImage>

#include <optional>
#include <string>

class CWizardPicture {
public:
    // Nothing when the file cannot be read as a BMP or PNG picture or is
    // larger than any button could show.
    static std::optional<QImage> Load(const std::string& path);
};
