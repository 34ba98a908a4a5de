#include "study/BusbarCFInstance.h"

IMPLEMENT_SERIAL(CBusbarCFInstance, CNodeInstance, VERSIONABLE_SCHEMA | CNodeInstance::kSchema)
