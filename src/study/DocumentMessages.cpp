/*
 * Maps message ids to texts kept in two tables, one for each run of consecutive ids. An id's
 * distance from the first of its run is its index, so the order of the entries is part of the
 * contract with the header's constants. The texts come back with their % placeholders unfilled.
 */
#include "study/DocumentMessages.h"

#include <array>

namespace {

// Entry 0 is id 10201 and entry 17 is 10218; an entry inserted in the middle would shift the text
// of each later id.
constexpr std::array<const char*, 18> kDocumentMessages = {
    "Error: P%.02d0201/%d (Document):\nAn unspecified error has occurred",
    "Error: F%.02d0202/%d (Document):\nThe file could not be located",
    "Error: F%.02d0203/%d (Document):\nAll or part of the path is invalid",
    "Error: R%.02d0204/%d (Document):\nThe permitted number of open files was exceeded",
    "Error: F%.02d0205/%d (Document):\nThe file could not be accessed",
    "Error: P%.02d0206/%d (Document):\nThere was an attempt to use an invalid file handle",
    "Error: P%.02d0207/%d (Document):\nThe current working directory cannot be removed",
    "Error: R%.02d0208/%d (Document):\nThere are no more directory entries",
    "Error: P%.02d0209/%d (Document):\nThere was an error trying to set the file pointer",
    "Error: H%.02d0210/%d (Document):\nThere was a hardware error",
    "Error: F%.02d0211/%d (Document):\nA shared region was locked",
    "Error: P%.02d0212/%d (Document):\nThere was an attempt to lock a region that was already locked",
    "Error: R%.02d0213/%d (Document):\nThe disk is full",
    "Error: F%.02d0214/%d (Document):\nThe end of file was reached",
    "Cannot Find Device Header",
    "Cannot Find Capacity Table",
    "Capacity Table is Bad",
    "Cannot Find an Expression that Evaluates to Time",
};

constexpr std::array<const char*, 4> kReadingSentences = {
    "Failure occurred whilst reading Device data",
    "Failure occurred whilst reading Control Unit data",
    "Failure occurred whilst reading Sensor data",
    "Failure occurred whilst selecting a dataset",
};

constexpr int kFirstCauseWithMessage = 2;
constexpr int kLastCauseWithMessage = 14;

} // namespace

std::string LoadDocumentString(unsigned id)
{
    if (id >= kUnspecifiedFileErrorId && id < kUnspecifiedFileErrorId + kDocumentMessages.size())
        return kDocumentMessages[id - kUnspecifiedFileErrorId];
    if (id >= kReadingDeviceDataId && id < kReadingDeviceDataId + kReadingSentences.size())
        return kReadingSentences[id - kReadingDeviceDataId];
    return {};
}

unsigned FileErrorMessageId(int cause)
{
    if (cause < kFirstCauseWithMessage || cause > kLastCauseWithMessage)
        return kUnspecifiedFileErrorId;
    // The generic message takes the place of cause 1, hence the -1. Cause 13 gives 10201 - 1 + 13
    // = 10213, which is entry 12, the full disk; causes 0, 1 and 15 have already returned 10201.
    return kUnspecifiedFileErrorId - 1 + static_cast<unsigned>(cause);
}
