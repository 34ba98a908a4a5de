// Turns the help pages into the printable manual: one PDF document with the
// pages in the order given, each starting on a new sheet, laid out by Qt's
// own rich-text engine so that no other tool is needed at build time.
#pragma once

#include <string>
#include <vector>

class CManualWriter {
public:
    // Throws std::runtime_error naming the file when a page cannot be read
    // or the manual cannot be written. Needs a QGuiApplication for its fonts.
    static void Write(const std::vector<std::string>& pages, const std::string& manualPath);

    // The part of a page between its body tags; the whole text when it has none.
    static std::string BodyOf(const std::string& page);
};
