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
    // The folder that downloaded packages wait in.
    static std::string UpdatesFolder(const std::string& programFolder);
};
