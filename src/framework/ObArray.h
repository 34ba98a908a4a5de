// The framework's array of objects. Stored as a count and then each element
// through the object protocol; as an element of another collection it travels
// as an object of its own ("CObArray", schema 0). Elements read from a file
// may be shared with other collections, as the file's references say.
#pragma once

#include "framework/Object.h"

#include <memory>
#include <vector>

class CObArray : public CObject {
    DECLARE_SERIAL(CObArray)
public:
    using Element = std::shared_ptr<CObject>;

    void Serialize(CArchive& ar) override;

    size_t GetSize() const { return m_elements.size(); }
    bool IsEmpty() const { return m_elements.empty(); }
    const Element& GetAt(size_t index) const { return m_elements.at(index); }
    void SetAt(size_t index, Element element) { m_elements.at(index) = std::move(element); }
    void Add(Element element) { m_elements.push_back(std::move(element)); }
    // index may be the size: the element is then appended.
    void InsertAt(size_t index, Element element)
    {
        m_elements.insert(m_elements.begin() + static_cast<std::ptrdiff_t>(index), std::move(element));
    }
    void RemoveAt(size_t index) { m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(index)); }
    void RemoveAll() { m_elements.clear(); }

    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    std::vector<Element> m_elements;
};
