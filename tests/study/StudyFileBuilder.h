// Study files built by hand, field by field, for the reading tests.
#pragma once

#include "ByteBuilder.h"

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
        .Int(3);                           // connection
    return items.Bytes();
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
            file.Raw(header);          // 11 bytes outside the archive
            file.Int(version);         // format version
            file.Int(build);           // build of the writer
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
            .Int(0)                       // grid
            .Int(1)                       // reserved
            .Int(graphMode)               // graph mode
            .Int(voltageBase)             // voltage base
            .Int(analysisType)            // analysis type
            .Append(items)                // items
            .Int(selected)                // selected
            .Int(3)                       // edited setting
            .Int(marginShown)             // margin shown
            .Int(1)                       // locked
            .Str(upstream)                // grading pair, upstream
            .Str(downstream)              // and downstream
            .Int(1).Int(1).Int(0).Int(1)  // max LV 3ph fault, damage point, Pscc/Ief, inrush
            .Int(1).Int(1).Int(1);        // max LV 1ph earth fault, rated primary, source Pscc
        if (v >= 2)
            file.Double(50.0)             // margin current
                .Double(20.0)             // maximum trip time
                .Int(0);                  // fault type
        if (v >= 3)
            file.Int(1).Int(1).Int(1);    // motor starting, load current, print notes
        if (v >= 4)
            file.Int(1)                   // tolerance bands
                .Int(5)                   // offset x
                .Int(6);                  // offset y
        if (v >= 5)
            file.Int(1);                  // no limit curve
        return file.Bytes();
    }
};

// Where the saved date's double lies in a file with a header.
inline constexpr size_t kSavedDateOffset = 11 + 4 + 4 + 12 + 4;

} // namespace study_test
