/*
 * Registers the motor control centre record, stored in the named form.
 */
#include "study/SelvaneMCC.h"

IMPLEMENT_SERIAL(CSelvaneMCC, CSelvaneNamedRecord, VERSIONABLE_SCHEMA | CSelvaneNamedRecord::kSchema)
