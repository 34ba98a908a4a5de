// Builds the bytes of a stored record by hand, field by field, so that a test
// states the stored form independently of the code that writes it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

class ByteFixture {
public:
    using Bytes = std::vector<unsigned char>;

    ByteFixture& Byte(uint8_t value) { return Put(&value, 1); }
    ByteFixture& Word(uint16_t value) { return Put(&value, 2); }
    ByteFixture& Int32(int32_t value) { return Put(&value, 4); }
    ByteFixture& Uint32(uint32_t value) { return Put(&value, 4); }
    ByteFixture& Double(double value) { return Put(&value, 8); }
    ByteFixture& Flag(int32_t word) { return Int32(word); }
    // A string in the shortest length form that holds it.
    ByteFixture& Str(std::string_view text)
    {
        if (text.size() < 0xFF) {
            Byte(static_cast<uint8_t>(text.size()));
        } else if (text.size() < 0xFFFE) {
            Byte(0xFF).Word(static_cast<uint16_t>(text.size()));
        } else {
            Byte(0xFF).Word(0xFFFF).Uint32(static_cast<uint32_t>(text.size()));
        }
        return Put(text.data(), text.size());
    }
    ByteFixture& Count(uint16_t count) { return Word(count); }
    // An OLE date: the status word, then the day count.
    ByteFixture& Date(double days, int32_t status = 0) { return Int32(status).Double(days); }
    // The tag of a class met for the first time, then its schema and name.
    ByteFixture& NewClass(std::string_view name, uint16_t schema = 0)
    {
        Word(0xFFFF).Word(schema).Word(static_cast<uint16_t>(name.size()));
        return Put(name.data(), name.size());
    }
    // A new object of the class at this table index.
    ByteFixture& ClassRef(uint16_t index) { return Word(static_cast<uint16_t>(0x8000 | index)); }
    // The object already read at this table index.
    ByteFixture& ObjectRef(uint16_t index) { return Word(index); }
    ByteFixture& Null() { return Word(0); }
    ByteFixture& Raw(std::initializer_list<uint8_t> bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes);
        return *this;
    }

    const Bytes& Get() const { return m_bytes; }
    operator const Bytes&() const { return m_bytes; }

private:
    ByteFixture& Put(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
        return *this;
    }

    Bytes m_bytes;
};
