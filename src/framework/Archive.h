// Reads or writes the framework's stored-file encoding over a CFile:
// little-endian primitives, length-prefixed strings, counts, raw blocks and the
// object protocol with class and object tags sharing one index from 1.
//
// Reading is strict: a malformed stream raises CArchiveException, and no count
// or length is believed beyond the bytes that are left.
#pragma once

#include "framework/ArchiveException.h"
#include "framework/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CFile;

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using BOOL = int32_t;

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // The file must outlive the archive. Nothing is read or written before the
    // first operation, so the caller may use the file directly until then.
    CArchive(CFile* file, Mode mode);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    CFile* GetFile() const { return m_file; }
    // Writes out what is buffered (storing); the file stays open.
    void Flush();
    // Flushes and detaches from the file.
    void Close();
    // Loading: discards the buffer and moves the file back to its first byte.
    void RewindFile();

    CArchive& operator<<(uint8_t value);
    CArchive& operator<<(char value) { return *this << static_cast<uint8_t>(value); }
    CArchive& operator<<(uint16_t value);
    CArchive& operator<<(int16_t value) { return *this << static_cast<uint16_t>(value); }
    CArchive& operator<<(uint32_t value);
    CArchive& operator<<(int32_t value) { return *this << static_cast<uint32_t>(value); }
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const std::string& value);
    CArchive& operator<<(const char* value) { return *this << std::string(value); }
    CArchive& operator<<(bool) = delete; // flags are stored as int32: say so with a cast

    CArchive& operator>>(uint8_t& value);
    CArchive& operator>>(char& value);
    CArchive& operator>>(uint16_t& value);
    CArchive& operator>>(int16_t& value);
    CArchive& operator>>(uint32_t& value);
    CArchive& operator>>(int32_t& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(std::string& value);

    // A flag held in a byte travels as an int32 0 or 1; any nonzero value reads as 1.
    void SerializeFlag(BYTE& flag);

    void WriteCount(uint32_t count);
    uint32_t ReadCount();
    // Reads a count and refuses it unless count × elementSize bytes are left.
    uint32_t ReadCount(size_t elementSize);

    void Write(const void* buffer, size_t count);
    // Returns fewer bytes than asked only at the end of the data.
    size_t Read(void* buffer, size_t count);
    // Reads exactly count bytes or raises endOfFile.
    void ReadExact(void* buffer, size_t count);
    // Bytes between the read position and the end of the data.
    uint64_t GetBytesLeft() const;
    // Raises endOfFile unless count bytes are left.
    void RequireBytes(uint64_t count) const;
    // Raises badIndex when bytes are left: a reader takes its whole input, so
    // anything after the last field means the data is not what it claims.
    void RequireEnd() const;

    // Object protocol. A null pointer is written as the null tag; an object
    // already written in this archive becomes a reference to its index.
    void WriteObject(const CObject* object);
    // Reads one tagged object. With a requested class, an object of another
    // kind raises badClass. A reference returns the object read earlier.
    std::shared_ptr<CObject> ReadObject(const CRuntimeClass* requested = nullptr);
    template <class T>
    std::shared_ptr<T> ReadObjectOf()
    {
        return std::static_pointer_cast<T>(ReadObject(RUNTIME_CLASS_OF(T)));
    }

    // The schema of the object being read; reset to "unknown" by the call.
    uint32_t GetObjectSchema();
    void SetObjectSchema(uint32_t schema) { m_objectSchema = schema; }

    // The name carried by the exceptions this archive raises.
    const std::string& GetFileName() const { return m_fileName; }
    [[noreturn]] void ThrowArchiveException(int cause) const;

    static constexpr uint32_t kUnknownSchema = 0xFFFFFFFFu;
    // Objects read inside the Serialize of objects this deep are refused (badIndex).
    static constexpr size_t kMaxNesting = 64;

private:
    struct LoadEntry {
        const CRuntimeClass* cls = nullptr;   // set for class entries
        uint32_t storedSchema = 0;            // of a class entry
        std::shared_ptr<CObject> object;      // set for object entries
        bool complete = false;                // an object whose Serialize has returned
    };

    void FillBuffer(size_t wanted);
    void FlushBuffer();
    void PutBytes(const void* data, size_t count);
    void TakeBytes(void* data, size_t count);
    uint32_t ReadStringLength();
    std::string ReadWideString();
    bool PeekWideStringMarker();
    const CRuntimeClass* ReadNewClass(uint32_t& storedSchema);
    std::shared_ptr<CObject> ReferencedObject(uint32_t index, const CRuntimeClass* requested);
    const CRuntimeClass* ReferencedClass(uint32_t index, uint32_t& storedSchema) const;
    std::shared_ptr<CObject> LoadNewObject(const CRuntimeClass* cls, uint32_t schema);
    void WriteClass(const CRuntimeClass* cls);
    void WriteIndex(uint32_t index, bool isClass);
    uint32_t NextIndex();
    void CheckReadable() const;
    void CheckWritable() const;

    CFile* m_file;
    Mode m_mode;
    std::string m_fileName;
    std::vector<unsigned char> m_buffer;
    size_t m_bufferPos = 0;
    uint32_t m_objectSchema = kUnknownSchema;
    size_t m_nesting = 0;
    std::vector<LoadEntry> m_loadTable;                           // index 0 is null
    std::unordered_map<const void*, uint32_t> m_storeTable;       // classes and objects by address
    uint32_t m_storeCount = 0;
};
