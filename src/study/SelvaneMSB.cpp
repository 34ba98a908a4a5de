/*
 * Registers the main switchboard record, stored in the shared named form.
 */
#include "study/SelvaneMSB.h"

IMPLEMENT_SERIAL(CSelvaneMSB, CSelvaneNamedRecord, VERSIONABLE_SCHEMA | CSelvaneNamedRecord::kSchema)
