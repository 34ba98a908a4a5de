// The schema a versionable network item reads with.
#pragma once

#include <cstdint>

class CArchive;

// The schema the archive recorded for the record's class, or the current one
// when the record is read in place. A schema newer than the current one is
// refused (bad schema): its fields would be misread.
uint32_t GetLoadingSchema(CArchive& ar, uint32_t currentSchema);
