// What each Dravelink element record becomes in a study, apart from the
// protective devices, which the import builds itself.
#pragma once

#include "framework/ObArray.h"

#include <string_view>

// The study item the record stands for, or null for a record that gives none.
CObArray::Element MakeStudyItem(const CObject& record);
// A record that brings fault current: source, generator or transformer.
bool IsSupplyRecord(const CObject& record);
// A record only the other standard's Dravelink writes, or values only it uses.
bool IsOtherStandardRecord(const CObject& record);
// The number the text starts with, read as the C run-time's atof reads it in
// the "C" locale; 0 when it starts with none.
double LeadingNumber(std::string_view text);
