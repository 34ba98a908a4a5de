// Builds the bytes of a stored record by hand, field by field, so that a test
// states the stored form independently of the code that writes it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

class ByteBuilder {
public:
    using Bytes = std::vector<unsigned char>;

    ByteBuilder& Byte(uint8_t value) { return Little(value, 1); }
    ByteBuilder& Word(uint16_t value) { return Little(value, 2); }
    ByteBuilder& Int32(int32_t value) { return Little(static_cast<uint32_t>(value), 4); }
    ByteBuilder& Uint32(uint32_t value) { return Little(value, 4); }
    ByteBuilder& Double(double value) { return Little(std::bit_cast<uint64_t>(value), 8); }
    ByteBuilder& Flag(int32_t word) { return Int32(word); }
    // A string in the shortest length form that holds it.
    ByteBuilder& Str(std::string_view text)
    {
        if (text.size() < 0xFF) {
            Byte(static_cast<uint8_t>(text.size()));
        } else if (text.size() < 0xFFFE) {
            Byte(0xFF).Word(static_cast<uint16_t>(text.size()));
        } else {
            Byte(0xFF).Word(0xFFFF).Uint32(static_cast<uint32_t>(text.size()));
        }
        return Chars(text);
    }
    ByteBuilder& Count(uint16_t count) { return Word(count); }
    // An OLE date: the status word, then the day count.
    ByteBuilder& Date(double days, int32_t status = 0) { return Int32(status).Double(days); }
    // The tag of a class met for the first time, then its schema and name.
    ByteBuilder& NewClass(std::string_view name, uint16_t schema = 0)
    {
        Word(0xFFFF).Word(schema).Word(static_cast<uint16_t>(name.size()));
        return Chars(name);
    }
    // A new object of the class at this table index.
    ByteBuilder& ClassRef(uint16_t index) { return Word(static_cast<uint16_t>(0x8000 | index)); }
    // The object already read at this table index.
    ByteBuilder& ObjectRef(uint16_t index) { return Word(index); }
    ByteBuilder& Null() { return Word(0); }
    ByteBuilder& Raw(std::initializer_list<uint8_t> bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes);
        return *this;
    }
    // Characters with no length before them.
    ByteBuilder& Chars(std::string_view text)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    ByteBuilder& Append(const Bytes& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }

    const Bytes& Get() const { return m_bytes; }
    operator const Bytes&() const { return m_bytes; }

private:
    ByteBuilder& Little(uint64_t value, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            m_bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
        return *this;
    }

    Bytes m_bytes;
};
