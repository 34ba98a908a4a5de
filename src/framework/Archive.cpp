/*
 * Moves primitives, strings, counts and object graphs between memory and a CFile through one byte
 * buffer. Storing appends to the buffer and empties it into the file; loading consumes it from
 * m_bufferPos and refills it from the file. The typed operators end in PutBytes or TakeBytes,
 * which check the archive's mode first. The object protocol sits on top: classes and objects draw
 * numbers from one running index, and loading must hand these out in the same order as storing
 * did, or later references would resolve to the wrong entry.
 */
#include "framework/Archive.h"

#include "framework/File.h"
#include "framework/TextEncoding.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the stored form is the little-endian memory image");

namespace {

constexpr size_t kBufferSize = 4096;
constexpr uint16_t kNullTag = 0x0000;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassFlag16 = 0x8000;
constexpr uint32_t kClassFlag32 = 0x80000000u;
// Small indexes stop at 0x7FFE because a word of 0x7FFF announces a 32-bit index. With the class
// bit added the largest small one becomes 0xFFFE, which still differs from the new-class tag
// 0xFFFF.
constexpr uint16_t kBigIndexTag = 0x7FFF;
constexpr uint32_t kMaxSmallIndex = 0x7FFE;
constexpr uint32_t kTableLimit = 0x3FFFFFFE;
constexpr size_t kMaxClassNameLength = 63;
constexpr uint8_t kLongStringMarker = 0xFF;
constexpr uint16_t kWideStringMarker = 0xFFFE;
constexpr uint16_t kDwordLengthMarker = 0xFFFF;
constexpr uint16_t kDwordCountMarker = 0xFFFF;

} // namespace

CArchive::CArchive(CFile* file, Mode mode)
    : m_file(file), m_mode(mode), m_fileName(file ? file->GetFilePath() : std::string())
{
    m_loadTable.emplace_back(); // index 0: the null pointer
}

CArchive::~CArchive()
{
    // An exception leaving a destructor would end the program, so a failing last write is
    // swallowed here. A caller that must know whether the data arrived has to call Close itself.
    try {
        Close();
    } catch (...) {
        // A failure here was already reported by an explicit Close, or the
        // archive is being abandoned after an earlier failure.
    }
}

void CArchive::Flush()
{
    if (IsStoring())
        FlushBuffer();
}

void CArchive::Close()
{
    // A second Close does nothing, which lets the destructor follow an explicit one.
    if (!m_file)
        return;
    // Must come before the detach: FlushBuffer writes nothing once m_file is null.
    Flush();
    m_file = nullptr;
}

void CArchive::RewindFile()
{
    CheckReadable();
    // The buffered bytes belong to the old file position, so they go together with the cursor. The
    // object tables and the index count are kept.
    m_buffer.clear();
    m_bufferPos = 0;
    m_file->SeekToBegin();
}

void CArchive::ThrowArchiveException(int cause) const
{
    throw CArchiveException(cause, m_fileName);
}

void CArchive::CheckReadable() const
{
    // The cause names what the archive is, not what was tried: reading from a storing archive
    // raises writeOnly.
    if (!IsLoading())
        ThrowArchiveException(CArchiveException::writeOnly);
    if (!m_file)
        ThrowArchiveException(CArchiveException::genericException);
}

void CArchive::CheckWritable() const
{
    if (!IsStoring())
        ThrowArchiveException(CArchiveException::readOnly);
    if (!m_file)
        ThrowArchiveException(CArchiveException::genericException);
}

void CArchive::FlushBuffer()
{
    if (!m_buffer.empty() && m_file)
        m_file->Write(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
}

void CArchive::PutBytes(const void* data, size_t count)
{
    CheckWritable();
    const auto* bytes = static_cast<const unsigned char*>(data);
    // A block of 4096 bytes or more skips the buffer. What is pending goes out first, so the bytes
    // keep their order in the file.
    if (count >= kBufferSize) {
        FlushBuffer();
        m_file->Write(bytes, count);
        return;
    }
    // With 4090 bytes held and 10 coming, 4100 would pass the limit: the 4090 are written and the
    // buffer restarts with the 10.
    if (m_buffer.size() + count > kBufferSize)
        FlushBuffer();
    m_buffer.insert(m_buffer.end(), bytes, bytes + count);
}

void CArchive::FillBuffer(size_t wanted)
{
    // Tries to have at least wanted unread bytes in the buffer. Near the end of the file fewer may
    // be there and nothing is raised, so callers compare the held size themselves.
    size_t held = m_buffer.size() - m_bufferPos;
    if (held >= wanted)
        return;
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_bufferPos));
    m_bufferPos = 0;
    // Reads ahead by at least a full buffer: with 1 byte held and 4 wanted it asks for 4096, not
    // 3. A larger request grows the buffer to fit.
    size_t toRead = std::max(kBufferSize, wanted - held);
    m_buffer.resize(held + toRead);
    size_t got = m_file->Read(m_buffer.data() + held, toRead);
    // Cut back to what arrived, because the buffer's size marks the end of valid data.
    m_buffer.resize(held + got);
}

size_t CArchive::Read(void* buffer, size_t count)
{
    CheckReadable();
    auto* out = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < count) {
        if (m_bufferPos == m_buffer.size()) {
            // Refills only when the buffer is used up and for at most 4096 bytes a round, so a
            // large read does not grow the buffer. Still empty after a refill means the end of the
            // data.
            FillBuffer(std::min(count - done, kBufferSize));
            if (m_bufferPos == m_buffer.size())
                break;
        }
        size_t n = std::min(count - done, m_buffer.size() - m_bufferPos);
        std::memcpy(out + done, m_buffer.data() + m_bufferPos, n);
        m_bufferPos += n;
        done += n;
    }
    return done;
}

void CArchive::TakeBytes(void* data, size_t count)
{
    CheckReadable();
    if (count == 0)
        return; // an empty string or array may have no storage to copy into
    // All or nothing: the whole request is gathered first, and a short stream raises endOfFile
    // with m_bufferPos unmoved. The buffer grows to count, so lengths taken from the stream are
    // passed to RequireBytes beforehand.
    FillBuffer(count);
    if (m_buffer.size() - m_bufferPos < count)
        ThrowArchiveException(CArchiveException::endOfFile);
    std::memcpy(data, m_buffer.data() + m_bufferPos, count);
    m_bufferPos += count;
}

void CArchive::ReadExact(void* buffer, size_t count)
{
    // Refuses a short stream before anything is copied. The comparison below still catches a file
    // that delivers less than its length promised.
    RequireBytes(count);
    if (Read(buffer, count) != count)
        ThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::Write(const void* buffer, size_t count)
{
    PutBytes(buffer, count);
}

uint64_t CArchive::GetBytesLeft() const
{
    CheckReadable();
    // The file position already lies past the buffered bytes, so the unread ones are added back.
    // In a 6000-byte file, after one fill of 4096 and 100 bytes consumed, 3996 + 1904 = 5900 are
    // left.
    uint64_t held = m_buffer.size() - m_bufferPos;
    uint64_t length = m_file->GetLength();
    uint64_t position = m_file->GetPosition();
    return held + (length > position ? length - position : 0);
}

bool CArchive::PeekWideStringMarker()
{
    // Looks for the bytes FF FE FF without consuming them. Fewer than three bytes left is no error
    // here, since a short string may end the data.
    FillBuffer(3);
    if (m_buffer.size() - m_bufferPos < 3)
        return false;
    uint16_t second = 0;
    std::memcpy(&second, &m_buffer[m_bufferPos + 1], 2);
    return m_buffer[m_bufferPos] == kLongStringMarker && second == kWideStringMarker;
}

void CArchive::RequireEnd() const
{
    if (GetBytesLeft() != 0)
        ThrowArchiveException(CArchiveException::badIndex);
}

void CArchive::RequireBytes(uint64_t count) const
{
    // The buffer is tried first, so the file is asked for its length only when the held bytes do
    // not suffice.
    if (count > m_buffer.size() - m_bufferPos && count > GetBytesLeft())
        ThrowArchiveException(CArchiveException::endOfFile);
}

// Primitives: the stored form is the little-endian memory image.
CArchive& CArchive::operator<<(uint8_t value) { PutBytes(&value, 1); return *this; }
CArchive& CArchive::operator<<(uint16_t value) { PutBytes(&value, 2); return *this; }
CArchive& CArchive::operator<<(uint32_t value) { PutBytes(&value, 4); return *this; }
CArchive& CArchive::operator<<(float value) { PutBytes(&value, 4); return *this; }
CArchive& CArchive::operator<<(double value) { PutBytes(&value, 8); return *this; }
CArchive& CArchive::operator>>(uint8_t& value) { TakeBytes(&value, 1); return *this; }
CArchive& CArchive::operator>>(char& value) { TakeBytes(&value, 1); return *this; }
CArchive& CArchive::operator>>(uint16_t& value) { TakeBytes(&value, 2); return *this; }
CArchive& CArchive::operator>>(int16_t& value) { TakeBytes(&value, 2); return *this; }
CArchive& CArchive::operator>>(uint32_t& value) { TakeBytes(&value, 4); return *this; }
CArchive& CArchive::operator>>(int32_t& value) { TakeBytes(&value, 4); return *this; }
CArchive& CArchive::operator>>(float& value) { TakeBytes(&value, 4); return *this; }
CArchive& CArchive::operator>>(double& value) { TakeBytes(&value, 8); return *this; }

void CArchive::SerializeFlag(BYTE& flag)
{
    if (IsStoring()) {
        *this << static_cast<int32_t>(flag ? 1 : 0);
    } else {
        int32_t stored = 0;
        *this >> stored;
        flag = stored != 0 ? 1 : 0;
    }
}

CArchive& CArchive::operator<<(const std::string& value)
{
    // The prefix grows with the length: 254 is the byte FE, 255 becomes FF FF 00, and 65533
    // becomes FF FD FF. From 65534 on the 32-bit form is used, because the word FFFE would read as
    // the wide string marker.
    size_t length = value.size();
    if (length < kLongStringMarker) {
        *this << static_cast<uint8_t>(length);
    } else if (length < kWideStringMarker) {
        *this << kLongStringMarker << static_cast<uint16_t>(length);
    } else {
        *this << kLongStringMarker << kDwordLengthMarker << static_cast<uint32_t>(length);
    }
    PutBytes(value.data(), length);
    return *this;
}

uint32_t CArchive::ReadStringLength()
{
    uint8_t shortLength = 0;
    *this >> shortLength;
    if (shortLength < kLongStringMarker)
        return shortLength;
    // A word of 0xFFFE gets no special treatment here; callers look for the wide string marker
    // before calling.
    uint16_t wordLength = 0;
    *this >> wordLength;
    if (wordLength == kDwordLengthMarker) {
        uint32_t dwordLength = 0;
        *this >> dwordLength;
        return dwordLength;
    }
    return wordLength;
}

CArchive& CArchive::operator>>(std::string& value)
{
    CheckReadable();
    if (PeekWideStringMarker()) {
        // The peek has made sure that these three bytes are in the buffer.
        m_bufferPos += 3;
        value = ReadWideString();
        return *this;
    }
    uint32_t length = ReadStringLength();
    RequireBytes(length);
    // Filled apart from the caller's string, which therefore keeps its old value when the read
    // fails.
    std::string text(length, '\0');
    TakeBytes(text.data(), length);
    value = std::move(text);
    return *this;
}

std::string CArchive::ReadWideString()
{
    if (PeekWideStringMarker())
        ThrowArchiveException(CArchiveException::badIndex); // the marker may not repeat
    uint32_t units = ReadStringLength();
    // The length counts 16-bit units. Widening before doubling matters: 0x80000000 units would
    // wrap to 0 bytes in 32 bits and pass the check.
    RequireBytes(uint64_t(units) * 2);
    std::vector<uint16_t> text(units);
    TakeBytes(text.data(), size_t(units) * 2);
    return Utf16ToWindows1252(text);
}

void CArchive::WriteCount(uint32_t count)
{
    // 65534 still fits the word form; 65535 equals the marker, so it is written as the marker
    // followed by 32 bits.
    if (count < kDwordCountMarker) {
        *this << static_cast<uint16_t>(count);
    } else {
        *this << kDwordCountMarker << count;
    }
}

uint32_t CArchive::ReadCount()
{
    uint16_t wordCount = 0;
    *this >> wordCount;
    if (wordCount != kDwordCountMarker)
        return wordCount;
    uint32_t dwordCount = 0;
    *this >> dwordCount;
    return dwordCount;
}

uint32_t CArchive::ReadCount(size_t elementSize)
{
    uint32_t count = ReadCount();
    // Multiplied in 64 bits, so that a count of 0x40000000 with 4-byte elements cannot wrap to 0.
    RequireBytes(uint64_t(count) * elementSize);
    return count;
}

uint32_t CArchive::GetObjectSchema()
{
    // Gives the schema once: a second call in the same Serialize gets kUnknownSchema, so the
    // caller has to keep the value.
    uint32_t schema = m_objectSchema;
    m_objectSchema = kUnknownSchema;
    return schema;
}

uint32_t CArchive::NextIndex()
{
    // Serves both directions. While loading, every call is paired with one entry pushed to
    // m_loadTable, so the count equals the last table index. The limit keeps indexes clear of the
    // top bit, which WriteIndex uses as the class flag.
    if (m_storeCount + 1 >= kTableLimit)
        ThrowArchiveException(CArchiveException::badIndex);
    return ++m_storeCount;
}

void CArchive::WriteIndex(uint32_t index, bool isClass)
{
    // Index 5 is written as 0x0005 for an object and 0x8005 for a class. Index 0x7FFF needs the
    // long form: the word 0x7FFF, then 32 bits, with the top bit set for a class.
    if (index <= kMaxSmallIndex) {
        *this << static_cast<uint16_t>(index | (isClass ? kClassFlag16 : 0));
    } else {
        *this << kBigIndexTag << (index | (isClass ? kClassFlag32 : 0));
    }
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    // A class is spelled out once and referred to afterwards. The first object of a class takes
    // index 2 after its class took 1; the next one of that class is written as 0x8001 and takes 3.
    auto known = m_storeTable.find(cls);
    if (known != m_storeTable.end()) {
        WriteIndex(known->second, true);
        return;
    }
    const std::string& name = cls->GetName();
    *this << kNewClassTag << cls->GetStoredSchema() << static_cast<uint16_t>(name.size());
    PutBytes(name.data(), name.size());
    m_storeTable.emplace(cls, NextIndex());
}

void CArchive::WriteObject(const CObject* object)
{
    CheckWritable();
    if (!object) {
        *this << kNullTag;
        return;
    }
    // Identity is the address, so an object must stay alive while the archive is storing: another
    // one built at the same address would be written as a reference to the first.
    auto known = m_storeTable.find(object);
    if (known != m_storeTable.end()) {
        WriteIndex(known->second, false);
        return;
    }
    const CRuntimeClass* cls = object->GetRuntimeClass();
    // Checked before the class tag is written, so a refused object leaves no partial record.
    if (!cls->IsSerialisable())
        ThrowArchiveException(CArchiveException::badClass);
    WriteClass(cls);
    // Numbered before Serialize runs, so an object comes ahead of those it contains, as in
    // LoadNewObject.
    m_storeTable.emplace(object, NextIndex());
    // The object protocol writes through the object; storing leaves it unchanged.
    const_cast<CObject*>(object)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadNewClass(uint32_t& storedSchema)
{
    uint16_t schema = 0;
    uint16_t nameLength = 0;
    *this >> schema >> nameLength;
    // A length over the limit or beyond the remaining bytes raises badClass before the name is
    // allocated.
    if (nameLength > kMaxClassNameLength || nameLength > GetBytesLeft())
        ThrowArchiveException(CArchiveException::badClass);
    std::string name(nameLength, '\0');
    TakeBytes(name.data(), nameLength);
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    if (!cls)
        ThrowArchiveException(CArchiveException::badClass);
    // A versionable class accepts another schema and can learn the stored one from
    // GetObjectSchema; other classes need an exact match.
    if (schema != cls->GetStoredSchema() && !cls->IsVersionable())
        ThrowArchiveException(CArchiveException::badSchema);
    NextIndex();
    LoadEntry entry;
    entry.cls = cls;
    entry.storedSchema = schema;
    m_loadTable.push_back(std::move(entry));
    storedSchema = schema;
    return cls;
}

std::shared_ptr<CObject> CArchive::ReadObject(const CRuntimeClass* requested)
{
    CheckReadable();
    uint16_t word = 0;
    *this >> word;
    const CRuntimeClass* cls = nullptr;
    uint32_t schema = 0;
    // Tested first, because 0xFFFF also has the class bit set. Otherwise small tags are widened to
    // the 32-bit form: 0x8005 becomes 0x80000005, a new object of class 5, while 0x0005 refers to
    // object 5.
    if (word == kNewClassTag) {
        cls = ReadNewClass(schema);
    } else {
        uint32_t tag = word;
        if (word == kBigIndexTag)
            *this >> tag;
        else if (word & kClassFlag16)
            tag = kClassFlag32 | (word & ~kClassFlag16);
        if (!(tag & kClassFlag32))
            return ReferencedObject(tag, requested);
        cls = ReferencedClass(tag & ~kClassFlag32, schema);
    }
    // Checked before the object is created. ReadObjectOf casts without a test of its own and
    // relies on this check and the one in ReferencedObject.
    if (requested && !cls->IsDerivedFrom(requested))
        ThrowArchiveException(CArchiveException::badClass);
    return LoadNewObject(cls, schema);
}

std::shared_ptr<CObject> CArchive::ReferencedObject(uint32_t index, const CRuntimeClass* requested)
{
    // The null tag is accepted whatever class was requested.
    if (index == 0)
        return nullptr;
    // Only an object read to its end may be referred to: this keeps the object
    // graph free of cycles.
    if (index >= m_loadTable.size() || !m_loadTable[index].object || !m_loadTable[index].complete)
        ThrowArchiveException(CArchiveException::badIndex);
    const std::shared_ptr<CObject>& object = m_loadTable[index].object;
    if (requested && !object->IsKindOf(requested))
        ThrowArchiveException(CArchiveException::badClass);
    return object;
}

const CRuntimeClass* CArchive::ReferencedClass(uint32_t index, uint32_t& storedSchema) const
{
    // An index that belongs to an object has no class pointer and is refused as well.
    if (index == 0 || index >= m_loadTable.size() || !m_loadTable[index].cls)
        ThrowArchiveException(CArchiveException::badIndex);
    storedSchema = m_loadTable[index].storedSchema;
    return m_loadTable[index].cls;
}

std::shared_ptr<CObject> CArchive::LoadNewObject(const CRuntimeClass* cls, uint32_t schema)
{
    // Objects nest only a few levels in these files; a deeper stream is damaged,
    // and following it would exhaust the call stack.
    if (m_nesting >= kMaxNesting)
        ThrowArchiveException(CArchiveException::badIndex);
    std::shared_ptr<CObject> object = cls->CreateObject();
    NextIndex();
    // An index is kept, not a reference, because nested objects push to the table while this one
    // loads and may move its storage.
    size_t index = m_loadTable.size();
    LoadEntry entry;
    entry.object = object;
    m_loadTable.push_back(std::move(entry));

    // The object's Serialize sees its own schema; the enclosing object's comes
    // back however it ends.
    struct ObjectScope {
        CArchive& ar;
        uint32_t outerSchema;
        ~ObjectScope()
        {
            ar.m_objectSchema = outerSchema;
            --ar.m_nesting;
        }
    } scope{*this, m_objectSchema};
    // Set only after scope has saved the outer value, or the enclosing object would get this
    // schema back.
    m_objectSchema = schema;
    ++m_nesting;
    object->Serialize(*this);
    // Not reached when Serialize throws, so an object read in part stays barred from references.
    m_loadTable[index].complete = true;
    return object;
}
