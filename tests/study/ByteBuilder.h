// Builds archive bytes by hand, field by field, so that fixtures state the
// format independently of the writer under test.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace study_test {

class ByteBuilder {
public:
    ByteBuilder& Raw(std::string_view text)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    ByteBuilder& Word(uint16_t value) { return Little(value, 2); }
    ByteBuilder& Int(int32_t value) { return Little(static_cast<uint32_t>(value), 4); }
    ByteBuilder& Double(double value)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, 8);
        return Little(bits, 8);
    }
    // A short string: one length byte, then the characters.
    ByteBuilder& Str(std::string_view text)
    {
        m_bytes.push_back(static_cast<unsigned char>(text.size()));
        return Raw(text);
    }
    // The tag of an object of a class met for the first time.
    ByteBuilder& NewClass(std::string_view name, uint16_t schema)
    {
        Word(0xFFFF).Word(schema).Word(static_cast<uint16_t>(name.size()));
        return Raw(name);
    }
    ByteBuilder& Date(double value, int32_t status = 0) { return Int(status).Double(value); }
    ByteBuilder& Append(const std::vector<unsigned char>& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }

    const std::vector<unsigned char>& Bytes() const { return m_bytes; }

private:
    ByteBuilder& Little(uint64_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            m_bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
        return *this;
    }

    std::vector<unsigned char> m_bytes;
};

} // namespace study_test
