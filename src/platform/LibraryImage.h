// Pictures named by library and study records (device pictures, wizard
// buttons). They are read through the framework's file, so a pipe or device
// in place of a picture is refused without waiting, only in the formats the
// library uses (BMP and PNG), and only when the size their header states fits
// where they are shown: a small file may unpack to gigabytes.
#pragma once

#include <QImage>
#include <QSize>

#include <string>

class CLibraryImage {
public:
    // A null image when the file cannot be read, is in another format, or
    // states a size beyond largest.
    static QImage Read(const std::string& path, QSize largest);
};
