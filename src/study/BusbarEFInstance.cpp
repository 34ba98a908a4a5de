#include "study/BusbarEFInstance.h"

IMPLEMENT_SERIAL(CBusbarEFInstance, CNodeInstance, VERSIONABLE_SCHEMA | CNodeInstance::kSchema)
