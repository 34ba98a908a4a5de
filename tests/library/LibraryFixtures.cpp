#include "LibraryFixtures.h"

ByteBuilder FamilyFileBytes()
{
    ByteBuilder f;
    f.Str("AB")              // first text
        .Str("")             // second text
        .Int32(7)            // first number
        .Uint32(0x5F5E1000)  // date, seconds since 1970
        .Int32(9)            // second number
        .Count(2);           // entries
    f.Str("100")             // name
        .Str("Fuse\\F100")   // device data file
        .Str("")             // no control unit
        .Str("")             // no sensor
        .Int32(1);           // identifier
    f.Str("0")               // name, listed as "User"
        .Str("Acb\\A16")     // device data file
        .Str("Acb\\E12")     // control unit data file
        .Str("Acb\\S16")     // sensor data file
        .Int32(2);           // identifier
    return f;
}

namespace {

// Table indices as the file gives them out: classes and objects share one
// count from 1, each new class or object taking the next.
enum Index : uint16_t {
    breakerClass = 1, breakerHeader, formulaListClass, formulaList, keypadClass, keypad,
    arrayClass, irDataset, rangeClass, irRange, variableClass, offVariable,
    tsdDataset, listClass, tsdList, tsdSecondDataset, namedValues, tableClass, table,
    informationClass, information, documentClass, document,
};

void AddBreakerHeader(ByteBuilder& f)
{
    f.NewClass("CBreakerDeviceHeader", 2) // versionable, schema 2
        .Flag(0)                           // generic flag
        .Double(0.04)                      // time to break, s
        .Double(1600.0)                    // rated current, A
        .Double(690.0)                     // rated operational voltage, V
        .Int32(4)                          // maximum number of poles
        .Flag(1)                           // suitable for isolation
        .Flag(0)                           // first-row flag
        .Count(2)                          // capacity rows: voltage, Icu, Ics
        .Double(415.0).Double(65000.0).Double(65000.0)
        .Double(690.0).Double(50000.0).Double(40000.0);
}

void AddFormulas(ByteBuilder& f)
{
    f.NewClass("CFormulaList")
        .Count(2)
        .Str("K").Str("IR*80").Flag(0)   // once per curve
        .Str("T").Str("K/I").Flag(1);    // at every point
}

void AddKeypad(ByteBuilder& f)
{
    f.NewClass("CKeypad").Count(2);
    // An overload pick-up: a range of settings, or off.
    f.Str("Ir")            // caption
        .Str("IR")         // value name
        .Str("IR_POS")     // position name
        .Str("")           // fourth text
        .Str("IR*IN")      // tip formula
        .Str("%s A")       // tip format
        .Str("")           // selection formula
        .Int32(2)          // initial position
        .Int32(-2)         // decimals
        .Flag(1)           // current flag
        .Flag(0)           // graph flag
        .Flag(0)           // tall row
        .Int32(0x100)      // mask: section L
        .Count(1);         // datasets
    f.NewClass("CObArray").Count(2);
    f.NewClass("CValueRange").Str("IR").Double(0.4).Double(1.0).Double(0.1);
    f.NewClass("CVariable").Str("OFF").Double(2500000.0);
    // A short-time delay whose values the selection formula switches.
    f.Str("tsd").Str("TSD").Str("TSD_POS").Str("x").Str("").Str("").Str("I2T_ON")
        .Int32(-1)         // initial position: the first
        .Int32(0)          // decimals
        .Flag(0).Flag(1).Flag(1)
        .Int32(0x200)      // mask: section S
        .Count(2);
    f.ClassRef(arrayClass).Count(2)
        .ObjectRef(offVariable) // the same record as in the row above
        .NewClass("CValueList").Str("TSD").Str("").Count(3).Double(0.1).Double(0.2).Double(0.3);
    f.ClassRef(arrayClass).Count(1).ObjectRef(irRange);
}

void AddNamedValues(ByteBuilder& f)
{
    f.ClassRef(arrayClass).Count(2).ObjectRef(offVariable);
    f.NewClass("CTable").Str("TBL").Str("note").Count(2)
        // each row: 8 bytes without meaning, kept as read, then x and y
        .Raw({0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18}).Double(1.0).Double(10.0)
        .Raw({0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28}).Double(2.0).Double(5.0);
}

void AddInformation(ByteBuilder& f)
{
    f.NewClass("CInformation").Count(1)
        .NewClass("CDocumentReference").Str("Data sheet").Str("A16.pdf");
}

} // namespace

ByteBuilder DeviceFileBytes()
{
    static_assert(document == 23, "one index per class and object of the fixture");
    ByteBuilder f;
    f.Str("Ardent")             // manufacturer
        .Int32(0)               // kind: ACB
        .Str("AX")              // family
        .Str("AX 1600")         // name
        .Str("Air breaker")     // description
        .Str("")                // comments
        .Str("AX-16")           // part number
        .Int32(5)               // usage: LV and HV
        .Str("Lab")             // created by
        .Int32(1)               // create status: by the manufacturer
        .Date(36526.0)          // created on 1 January 2000, valid
        .Str("")                // replaced by
        .Int32(3)               // version
        .Count(6);              // objects
    AddBreakerHeader(f);
    AddFormulas(f);
    AddKeypad(f);
    AddNamedValues(f);
    AddInformation(f);
    f.Null();
    return f;
}
