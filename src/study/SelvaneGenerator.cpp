/*
 * Registers the generator record, stored in the shared supply form.
 */
#include "study/SelvaneGenerator.h"

IMPLEMENT_SERIAL(CSelvaneGenerator, CSelvaneSupplyRecord, VERSIONABLE_SCHEMA | CSelvaneSupplyRecord::kSchema)
