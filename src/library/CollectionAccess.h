// Typed access to the records of an object collection read from a file. A
// collection may hold nulls and records of any class, so every access checks
// the kind (the class or one derived from it) and answers null rather than
// trusting the file.
#pragma once

#include "framework/ObArray.h"

#include <memory>

// The element at index when it is a T, otherwise null.
template <class T>
std::shared_ptr<T> ElementOf(const CObArray& collection, size_t index)
{
    if (index >= collection.GetSize())
        return nullptr;
    return std::dynamic_pointer_cast<T>(collection.GetAt(index));
}

// The first element that is a T (or derived from it), otherwise null.
template <class T>
std::shared_ptr<T> FindFirstOf(const CObArray& collection)
{
    for (const CObArray::Element& element : collection) {
        if (std::shared_ptr<T> found = std::dynamic_pointer_cast<T>(element))
            return found;
    }
    return nullptr;
}
