// Hand-built ".fam" and ".Dev" files, shared by the record tests and used as
// the fuzz targets' seeds.
#pragma once

#include "testsupport/ByteBuilder.h"

// A family of two entries; the second names a control unit and a sensor.
ByteBuilder FamilyFileBytes();

// An air circuit breaker: breaker header, formulas, a two-row keypad whose
// datasets share records, a nested array of named values that shares one of
// them too, an information document, and a null element.
ByteBuilder DeviceFileBytes();
