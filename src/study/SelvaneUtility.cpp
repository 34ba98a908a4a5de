/*
 * Registers the utility record, stored in the shared supply form.
 */
#include "study/SelvaneUtility.h"

IMPLEMENT_SERIAL(CSelvaneUtility, CSelvaneSupplyRecord, VERSIONABLE_SCHEMA | CSelvaneSupplyRecord::kSchema)
