// Arrays of records held by value travel as a count and then each record's own
// fields, without class tags.
#pragma once

#include "framework/Archive.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// minStoredSize is the fewest bytes one stored record takes: a count that
// could not fit in what is left of the file is refused before anything is made.
template <class Record>
void SerializeRecords(CArchive& ar, std::vector<Record>& records, size_t minStoredSize)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<uint32_t>(records.size()));
    } else {
        uint32_t count = ar.ReadCount(minStoredSize);
        records.assign(count, Record());
    }
    for (Record& record : records)
        record.Serialize(ar);
}
