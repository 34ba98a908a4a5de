// Starts the update loader: the separate program beside this installation
// ("common/upgldr" in the folder above the program's folder) that waits for
// this program to end and then installs a package. It is given this
// program's process id, its file and the package as separate arguments, so
// no shell reads them.
#pragma once

#include "update/UpdateProgram.h"

#include <cstdint>
#include <string>

class CUpdateLoader {
public:
    // 0 when the loader started, else the system's error number.
    static int Start(const CUpdateProgram& program, const std::string& packagePath);
    static std::string LoaderPath(const std::string& programFolder);
    static constexpr const char* kChangedPackageMessage =
        "Unable to apply update - Patch file has been changed since it was downloaded";

    // The SHA-256 of a package file in hex; empty when it cannot be read.
    static std::string PackageDigest(const std::string& packagePath);
    // Whether the file still holds what was downloaded: the digest taken of
    // the bytes as they arrived and, when known (not negative), their count.
    // Checked before a package is recorded for the next start, before the
    // loader is started and again at that start, so a file changed meanwhile
    // never reaches the loader.
    static bool IsPackageUnchanged(const std::string& packagePath, const std::string& digest, int64_t size = -1);
    // The folder that downloaded packages wait in.
    static std::string UpdatesFolder(const std::string& programFolder);
};
