// The numbered messages of the study document: failures to read a library file,
// failed checks of its records, and the sentences that say which file failed.
// The numbered ones take the message set and a reference number, like the
// formula engine's messages.
#pragma once

#include <string>

inline constexpr unsigned kUnspecifiedFileErrorId = 10201;  // file-exception causes 2..14 follow it
inline constexpr unsigned kInvalidPathErrorId = 10203;
inline constexpr unsigned kLastFileErrorId = 10214;
inline constexpr unsigned kNoDeviceHeaderId = 10215;
inline constexpr unsigned kNoCapacityTableId = 10216;
inline constexpr unsigned kBadCapacityTableId = 10217;
inline constexpr unsigned kNoTimeExpressionId = 10218;
inline constexpr unsigned kReadingDeviceDataId = 20104;
inline constexpr unsigned kReadingControlUnitDataId = 20105;
inline constexpr unsigned kReadingSensorDataId = 20106;
inline constexpr unsigned kSelectingDatasetId = 20107;

// The string-table entry, unformatted; empty for an id that is not the document's.
std::string LoadDocumentString(unsigned id);
// The message that stands for a file-exception cause: 10202..10214 for causes
// 2..14, 10201 for the generic cause and any other.
unsigned FileErrorMessageId(int cause);
