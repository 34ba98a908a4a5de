/*
 * Registers the distribution board record, stored in the shared named form.
 */
#include "study/SelvaneDistPanel.h"

IMPLEMENT_SERIAL(CSelvaneDistPanel, CSelvaneNamedRecord, VERSIONABLE_SCHEMA | CSelvaneNamedRecord::kSchema)
