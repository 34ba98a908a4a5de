// Study files built by hand, field by field, for the reading tests.
#pragma once

#include "testsupport/ByteBuilder.h"

#include <string>
#include <vector>

namespace study_test {

// The item array of a new study: one source with its defaults.
inline std::vector<unsigned char> OneSourceItems()
{
    ByteBuilder items;
    items.Word(1)                          // element count
        .NewClass("CSourceInstance", 2)    // class 1, object 2
        .Str("Source").Str("")             // reference, description
        .Double(11000.0)                   // voltage
        .Double(250000000.0)               // fault level
        .Double(13120.0)                   // Pscc
        .Int32(3);                           // connection
    return items.Get();
}

struct StudyFileSpec {
    std::string header = "ZELMAR IEC "; // empty: a file without a header
    int32_t version = 7;
    int32_t build = 1;
    int32_t createdStatus = 0;
    double created = 45000.5;
    double saved = 45001.25;
    int32_t graphMode = 2;
    int32_t analysisType = 1;
    int32_t voltageBase = 0;
    std::vector<unsigned char> items = OneSourceItems();
    int32_t selected = -1;
    int32_t marginShown = 1;
    std::string upstream = "Q1";
    std::string downstream = "Q2";

    std::vector<unsigned char> Build() const
    {
        ByteBuilder file;
        if (!header.empty()) {
            file.Chars(header);          // 11 bytes outside the archive
            file.Int32(version);         // format version
            file.Int32(build);           // build of the writer
        }
        int32_t v = header.empty() ? -1 : version;
        file.Date(created, createdStatus) // created
            .Date(saved)                  // saved
            .Str("P-1")                   // project reference
            .Str("B")                     // revision
            .Str("J7")                    // job ID
            .Str("Eng")                   // engineer
            .Str("Mod")                   // modified by
            .Str("Notes")                 // notes
            .Str("Title")                 // title
            .Int32(0)                       // grid
            .Int32(1)                       // reserved
            .Int32(graphMode)               // graph mode
            .Int32(voltageBase)             // voltage base
            .Int32(analysisType)            // analysis type
            .Append(items)                // items
            .Int32(selected)                // selected
            .Int32(3)                       // edited setting
            .Int32(marginShown)             // margin shown
            .Int32(1)                       // locked
            .Str(upstream)                // grading pair, upstream
            .Str(downstream)              // and downstream
            .Int32(1).Int32(1).Int32(0).Int32(1)  // max LV 3ph fault, damage point, Pscc/Ief, inrush
            .Int32(1).Int32(1).Int32(1);        // max LV 1ph earth fault, rated primary, source Pscc
        if (v >= 2)
            file.Double(50.0)             // margin current
                .Double(20.0)             // maximum trip time
                .Int32(0);                  // fault type
        if (v >= 3)
            file.Int32(1).Int32(1).Int32(1);    // motor starting, load current, print notes
        if (v >= 4)
            file.Int32(1)                   // tolerance bands
                .Int32(5)                   // offset x
                .Int32(6);                  // offset y
        if (v >= 5)
            file.Int32(1);                  // no limit curve
        return file.Get();
    }
};

// Where the saved date's double lies in a file with a header.
inline constexpr size_t kSavedDateOffset = 11 + 4 + 4 + 12 + 4;

} // namespace study_test
