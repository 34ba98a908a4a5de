// The named value objects a device's formulas read: variables, value lists,
// value ranges and tables.
#pragma once

#include <string>

class CObject;

// The object's name when it is a value object, otherwise null.
const std::string* GetValueObjectName(const CObject* object);
