// Sets an environment variable for the life of the object, then puts back
// what was there before, or nothing.
#pragma once

#include <QByteArray>
#include <string>

class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    QByteArray m_previous;
    bool m_had;
};
