/*
 * Registers the panel board record, stored in the shared named form.
 */
#include "study/SelvanePanelBoard.h"

IMPLEMENT_SERIAL(CSelvanePanelBoard, CSelvaneNamedRecord, VERSIONABLE_SCHEMA | CSelvaneNamedRecord::kSchema)
