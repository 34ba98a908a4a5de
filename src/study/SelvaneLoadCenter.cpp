/*
 * Registers the load centre record, stored in the shared named form.
 */
#include "study/SelvaneLoadCenter.h"

IMPLEMENT_SERIAL(CSelvaneLoadCenter, CSelvaneNamedRecord, VERSIONABLE_SCHEMA | CSelvaneNamedRecord::kSchema)
