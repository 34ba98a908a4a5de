/*
 * Registers the EF busway record, stored in the shared named form.
 */
#include "study/SelvaneBuswayEF.h"

IMPLEMENT_SERIAL(CSelvaneBuswayEF, CSelvaneNamedRecord, VERSIONABLE_SCHEMA | CSelvaneNamedRecord::kSchema)
