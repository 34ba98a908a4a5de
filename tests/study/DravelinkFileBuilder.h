// Dravelink files built by hand, field by field, so that the fixtures state
// the interchange format independently of the records under test.
#pragma once

#include "testsupport/ByteBuilder.h"

#include <string>
#include <vector>

namespace study_test {

// The body of a protective device record, after its class tag.
inline ByteBuilder& DeviceRecordBody(ByteBuilder& bytes, const std::string& name, const std::string& manufacturer,
                                     const std::string& family, const std::string& rating, int32_t id)
{
    return bytes.Str(name)              // name
        .Str(manufacturer)              // manufacturer folder
        .Str(family)                    // family below the manufacturer's "Family" folder
        .Str(rating)                    // family entry name
        .Double(10000.0)                // Pscc
        .Double(5000.0)                 // Ief
        .Int32(id);                       // identifier (schema 2)
}

// A container of a load, a cable, a device without an embedded instance and
// a source, listed furthest from the supply first, in focus on device 7.
struct SingleLineSpec {
    int32_t schema = 2;
    double created = 45000.5;
    int32_t createdStatus = 0;
    uint16_t cableSchema = 3;

    std::vector<unsigned char> Build() const
    {
        ByteBuilder file;
        file.Int32(schema)                          // own schema
            .Date(created, createdStatus)         // created
            .Date(45001.25)                       // saved
            .Str("P1")                            // project reference
            .Str("A")                             // revision
            .Str("J1")                            // job ID
            .Str("Eng")                           // engineer
            .Str("Mod")                           // modified by
            .Str("")                              // notes
            .Str("Job title")                     // title
            .Word(4);                             // element count
        file.NewClass("CSelvaneLoad", 1)          // class 1, object 2
            .Str("Load 1");                       // name
        file.NewClass("CSelvaneCable", cableSchema) // class 3, object 4
            .Str("C1")                            // name
            .Str("Cu XLPE")                       // conductor
            .Str("95mm2")                         // size text
            .Double(35.0)                         // length
            .Int32(2)                               // in parallel
            .Int32(3);                              // phases
        if (cableSchema >= 2)
            file.Double(180.0);                   // design current
        if (cableSchema >= 3)
            file.Str("");                         // arrangement
        file.NewClass("CSelvanePD", 2);           // class 5, object 6
        DeviceRecordBody(file, "Q1", "BS Devices", "Fuses\\gG", "63", 7)
            .Word(0);                             // no embedded device
        file.NewClass("CSelvaneSource", 1)        // class 7, object 8
            .Str("Utility")                       // name
            .Double(400.0)                        // voltage
            .Double(10000000.0)                   // rating
            .Double(14433.76);                    // current
        if (schema >= 2)
            file.Int32(7);                          // focus
        return file.Get();
    }
};

} // namespace study_test
