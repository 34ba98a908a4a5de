// selvane-manual MANUAL.pdf PAGE.html...: writes the manual from the help pages.
#include "ManualWriter.h"

#include <QGuiApplication>

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv)
{
    // Qt removes the options it handles itself from argc and argv, so the arguments are counted
    // and picked by position only after this.
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::cerr << "usage: selvane-manual MANUAL.pdf PAGE.html...\n";
        return 2;
    }
    try {
        // The manual comes first, the pages follow in printing order.
        CManualWriter::Write(std::vector<std::string>(argv + 2, argv + argc), argv[1]);
    } catch (const std::runtime_error& error) {
        std::cerr << "selvane-manual: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
