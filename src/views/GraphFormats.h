// How the graph, the study list and the printed report write currents,
// times and setting values. None depends on the process locale.
#pragma once

#include <cstdint>
#include <string>

// Three significant decimals in A, kA or MA; the unit is chosen from the
// value before rounding.
std::string FormatCurrent(double amperes);
// Likewise in ms or s; from 1000 s on whole seconds.
std::string FormatTime(double seconds);
// A setting as the keypad shows it, by the entry's decimals mode; the
// formula engine's "not set" value reads "OFF".
std::string FormatSettingValue(int32_t decimals, double value);
std::string FormatSettingText(int32_t decimals, double value);
// Fixed decimals with trailing zeros, and then a bare point, removed.
std::string FormatTrimmed(int decimals, double value);
// A keypad caption without its markup: "&&" is "&", "&" and the character
// after it go, a final "&" stays.
std::string StripCaptionMarkup(const std::string& caption);
// A label format from library data holds one "%s" for the value. It is never
// handed to printf: the first "%s" takes the value, "%%" is "%", the rest is
// copied as it is.
std::string ApplyValueFormat(const std::string& format, const std::string& value);
