/*
 * Saves the old value before overwriting it; m_had lets the destructor tell an empty variable from
 * an unset one.
 */
#include "testsupport/ScopedVariable.h"

#include <QtGlobal>

ScopedVariable::ScopedVariable(const char* name, const std::string& value)
    : m_name(name), m_previous(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
{
    qputenv(name, QByteArray::fromStdString(value));
}

ScopedVariable::~ScopedVariable()
{
    if (m_had)
        qputenv(m_name, m_previous);
    else
        qunsetenv(m_name);
}
