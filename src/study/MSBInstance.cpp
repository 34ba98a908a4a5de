/*
 * Registers the switchboard class for serialization under its base class's schema.
 */
#include "study/MSBInstance.h"

IMPLEMENT_SERIAL(CMSBInstance, CNodeInstance, VERSIONABLE_SCHEMA | CNodeInstance::kSchema)
