/*
 * Tries the four value classes in turn and returns a pointer to the name inside the object, valid
 * only while that object lives. A null object fails every cast and gives null.
 */
#include "study/ValueObject.h"

#include "library/Table.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"
#include "library/Variable.h"

const std::string* GetValueObjectName(const CObject* object)
{
    if (auto* variable = dynamic_cast<const CVariable*>(object))
        return &variable->m_strName;
    if (auto* list = dynamic_cast<const CValueList*>(object))
        return &list->m_strName;
    if (auto* range = dynamic_cast<const CValueRange*>(object))
        return &range->m_strName;
    if (auto* table = dynamic_cast<const CTable*>(object))
        return &table->m_strName;
    return nullptr;
}
