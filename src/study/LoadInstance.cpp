/*
 * Registers the load class for serialization under its base class's schema.
 */
#include "study/LoadInstance.h"

IMPLEMENT_SERIAL(CLoadInstance, CNodeInstance, VERSIONABLE_SCHEMA | CNodeInstance::kSchema)
