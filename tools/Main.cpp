// selvane-devicelib DESCRIPTIONS LIBRARY
// Builds the demo device library from its JSON descriptions.
#include "LibraryBuilder.h"

#include "framework/Exception.h"

#include <filesystem>
#include <iostream>

// Exits with 2 for a wrong argument count, 1 when reading or writing fails, with the reason on
// standard error, and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " DESCRIPTION-FOLDER LIBRARY-FOLDER\n";
        return 2;
    }
    try {
        CLibraryContent content = CLibraryBuilder::ReadDescriptions(argv[1]);
        CLibraryBuilder::WriteLibrary(content, argv[2]);
    } catch (const CException& error) {
        std::cerr << error.GetErrorMessage() << '\n';
        // Filesystem errors come from the standard library and are no CException, hence the second
        // handler.
        return 1;
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
