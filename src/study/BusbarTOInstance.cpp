#include "study/BusbarTOInstance.h"

IMPLEMENT_SERIAL(CBusbarTOInstance, CNodeInstance, VERSIONABLE_SCHEMA | CNodeInstance::kSchema)
