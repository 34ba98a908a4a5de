// Arrays of records held by value travel as a count and then each record's own
// fields, without class tags.
#pragma once

#include "framework/Archive.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// minStoredSize is the fewest bytes one stored record takes: a count that
// could not fit in what is left of the file is refused before anything is made.
// The array grows as the records arrive, so records nested in records cannot
// each claim the rest of the file in memory up front.
template <class Record>
void SerializeRecords(CArchive& ar, std::vector<Record>& records, size_t minStoredSize)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<uint32_t>(records.size()));
        for (Record& record : records)
            record.Serialize(ar);
        return;
    }
    uint32_t count = ar.ReadCount(minStoredSize);
    records.clear();
    for (uint32_t i = 0; i < count; ++i)
        records.emplace_back().Serialize(ar);
}
