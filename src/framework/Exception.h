// Base of the framework's exceptions: thrown by value, caught by reference.
#pragma once

#include <exception>
#include <string>

class CException : public std::exception {
public:
    // The text a message box shows for this failure.
    virtual std::string GetErrorMessage() const = 0;
    const char* what() const noexcept override;

private:
    mutable std::string m_what;
};
