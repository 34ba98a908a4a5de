/*
 * Checks the schema recorded for a stored item against the newest one its caller can read.
 */
#include "study/ItemSchema.h"

#include "framework/Archive.h"

uint32_t GetLoadingSchema(CArchive& ar, uint32_t currentSchema)
{
    uint32_t schema = ar.GetObjectSchema();
    if (schema == CArchive::kUnknownSchema)
        return currentSchema;
    if (schema > currentSchema)
        ar.ThrowArchiveException(CArchiveException::badSchema);
    return schema;
}
