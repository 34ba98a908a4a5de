/*
 * Locates the loader, compares a package with its recorded size and SHA-256 digest, and spawns the
 * loader on it. Start makes no comparison itself, so IsPackageUnchanged has to be called before
 * it, as CUpdateCheck does at start-up.
 */
#include "update/UpdateLoader.h"

#include "framework/File.h"
#include "framework/FileException.h"

#include <QByteArrayView>
#include <QCryptographicHash>

#include <spawn.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

std::string CUpdateLoader::LoaderPath(const std::string& programFolder)
{
    const std::filesystem::path folder = std::filesystem::path(programFolder).lexically_normal();
    // A trailing slash leaves the path without a file name, so both "/opt/prog" and "/opt/prog/"
    // lead to "/opt/common/upgldr".
    const std::filesystem::path program = folder.has_filename() ? folder : folder.parent_path();
    return (program.parent_path() / "common" / "upgldr").string();
}

std::string CUpdateLoader::UpdatesFolder(const std::string& programFolder)
{
    // No separator is added, so programFolder must end with one: "/opt/prog/" gives
    // "/opt/prog/Updates".
    return programFolder + "Updates";
}

// The file opens as every outside file does: a pipe or device in the
// package's place is refused instead of waited on.
std::string CUpdateLoader::PackageDigest(const std::string& packagePath)
{
    CFile file;
    if (!file.Open(packagePath, CFile::modeRead))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    try {
        std::vector<char> buffer(1 << 16);
        while (const size_t count = file.Read(buffer.data(), buffer.size()))
            hash.addData(QByteArrayView(buffer.data(), static_cast<qsizetype>(count)));
    } catch (const CFileException&) {
        return {};
    }
    return hash.result().toHex().toStdString();
}

bool CUpdateLoader::IsPackageUnchanged(const std::string& packagePath, const std::string& digest, int64_t size)
{
    std::error_code error;
    // On failure file_size returns the largest uintmax_t, which no size from 0 up equals, so a
    // missing file is refused here.
    if (size >= 0 && std::filesystem::file_size(packagePath, error) != static_cast<uintmax_t>(size))
        return false;
    // PackageDigest is empty for an unreadable file, so without the empty test a missing recorded
    // digest would match it.
    return !error && !digest.empty() && PackageDigest(packagePath) == digest;
}

int CUpdateLoader::Start(const CUpdateProgram& program, const std::string& packagePath)
{
    std::vector<std::string> arguments = {LoaderPath(program.programFolder), std::to_string(getpid()),
                                          program.modulePath, packagePath};
    // These pointers lead into the strings of arguments, which must stay unchanged until the spawn
    // returns.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn returns the error number itself and does not search PATH, so argv[0] has to be
    // the loader's full path.
    const int error = posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    return error;
}
