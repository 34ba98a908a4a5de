// What the program learns about the computer it runs on: plain values, so a
// test can write down any machine it needs, old or small, without owning one.
#pragma once

#include <cstdint>
#include <string>

struct CSystemInfo {
    struct Processor {
        std::string vendor;     // "GenuineIntel", "AuthenticAMD"; empty when unknown
        int family = 0;
        int model = 0;
        int stepping = 0;
        std::string modelName;  // the processor's own brand text
        bool hasTimeStampCounter = false;
    };

    // Bytes, as the kernel counts them.
    uint64_t physicalMemory = 0;
    // How much more may still be committed before the kernel refuses: the
    // nearest thing to the free page file.
    uint64_t availableCommit = 0;
    // The file system holding the current folder: free to this user, and in all.
    uint64_t diskAvailable = 0;
    uint64_t diskTotal = 0;

    std::string kernelRelease;  // as uname gives it, "6.1.0-18-amd64"
    int kernelMajor = 0;
    int kernelMinor = 0;
    int kernelPatch = 0;
    std::string distribution;   // "Debian GNU/Linux 12 (bookworm)"; empty when unknown

    Processor processor;
    // An interface other than loopback is up.
    bool networkPresent = false;
};
