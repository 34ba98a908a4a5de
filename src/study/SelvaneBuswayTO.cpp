/*
 * Registers the TO busway record, stored in the shared named form.
 */
#include "study/SelvaneBuswayTO.h"

IMPLEMENT_SERIAL(CSelvaneBuswayTO, CSelvaneNamedRecord, VERSIONABLE_SCHEMA | CSelvaneNamedRecord::kSchema)
