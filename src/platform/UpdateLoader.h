// Starts the update loader: the separate program beside this installation
// ("common/upgldr" in the folder above the program's folder) that waits for
// this program to end and then installs a package. It is given this
// program's process id, its file and the package as separate arguments, so
// no shell reads them.
#pragma once

#include "platform/UpdateProgram.h"

#include <string>

class CUpdateLoader {
public:
    // 0 when the loader started, else the system's error number.
    static int Start(const CUpdateProgram& program, const std::string& packagePath);
    static std::string LoaderPath(const std::string& programFolder);
    // The SHA-256 of a package file in hex; empty when it cannot be read. A
    // package that waits for the next start is checked against the digest
    // taken when the user chose to install it, so a file changed meanwhile
    // never reaches the loader.
    static std::string PackageDigest(const std::string& packagePath);
    // The folder that downloaded packages wait in.
    static std::string UpdatesFolder(const std::string& programFolder);
};
