/*
 * Registers the CF busway record, stored in the shared named form.
 */
#include "study/SelvaneBuswayCF.h"

IMPLEMENT_SERIAL(CSelvaneBuswayCF, CSelvaneNamedRecord, VERSIONABLE_SCHEMA | CSelvaneNamedRecord::kSchema)
