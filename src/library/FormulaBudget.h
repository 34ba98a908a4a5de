// A device's curve formulas are evaluated at every point of every curve it
// draws, on every paint. Each text is bounded on its own (FormulaText), but a
// record may hold any number of them, so what all of a record's formulas cost
// together is bounded as well: a record beyond what any device needs marks a
// damaged file.
#pragma once

#include "framework/Archive.h"

#include <cstddef>
#include <string_view>

class CObArray;

// One ordinary operation costs about one character of its text; a Bessel
// function (JN, YN) costs as long as this many at its highest order.
constexpr size_t kBesselCallCost = 512;

// What all the formulas of one device record may cost: well over ten times
// the dearest device of the demo library.
constexpr size_t kMaxDeviceFormulaCost = 16384;

// An estimate of one evaluation of the text, made from the text alone.
size_t FormulaCost(std::string_view text);

// The cost of the formulas in the record's formula lists, a list counted as
// often as the record holds it, since each time it is evaluated again.
size_t DeviceFormulaCost(const CObArray& objects);

// Throws CArchiveException(badIndex) for records over kMaxDeviceFormulaCost.
void CheckDeviceFormulaBudget(CArchive& ar, const CObArray& objects);
