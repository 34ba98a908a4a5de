/*
 * Registers the load record, stored in the shared named form.
 */
#include "study/SelvaneLoad.h"

IMPLEMENT_SERIAL(CSelvaneLoad, CSelvaneNamedRecord, VERSIONABLE_SCHEMA | CSelvaneNamedRecord::kSchema)
