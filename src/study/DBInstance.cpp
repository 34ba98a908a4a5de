#include "study/DBInstance.h"

IMPLEMENT_SERIAL(CDBInstance, CNodeInstance, VERSIONABLE_SCHEMA | CNodeInstance::kSchema)
