// Reads one JSON description of the device library (a family or a group of
// devices of one manufacturer) into the library's own records.
//
// A file holds "manufacturer" (also the folder of its families, pictures and
// documents), optional "defaults" for the fields of every device, "shared"
// objects that devices take in with {"use": name}, and the lists "devices",
// "families" and "images". Objects name their record class ("class":
// "CVariable") and give its fields; see devicelib/README.md.
#pragma once

#include "DescriptionField.h"
#include "LibraryContent.h"

#include <memory>
#include <string>

class CObArray;
class CObject;
class CKeypadEntry;

class CDescriptionReader {
public:
    explicit CDescriptionReader(CLibraryContent& content) : m_content(content) {}

    // displayName is what errors call the file.
    void ReadFile(const std::string& path, const std::string& displayName);
    void ReadText(const std::string& text, const std::string& displayName);

private:
    void ReadTop(const CDescriptionField& top);
    void ReadDevice(const CDescriptionField& device);
    void ReadFamily(const CDescriptionField& family);
    void ReadImage(const CDescriptionField& image);

    std::shared_ptr<CObject> ReadObject(const CDescriptionField& object);
    std::shared_ptr<CObject> ReadNamedValue(const CDescriptionField& object, const std::string& cls);
    std::shared_ptr<CObject> ReadBreakerHeader(const CDescriptionField& object);
    std::shared_ptr<CObject> ReadFormulaList(const CDescriptionField& object);
    std::shared_ptr<CObject> ReadKeypad(const CDescriptionField& object);
    std::shared_ptr<CObject> ReadInformation(const CDescriptionField& object);
    std::shared_ptr<CObArray> ReadCollection(const CDescriptionField& objects);
    CKeypadEntry ReadKeypadEntry(const CDescriptionField& entry);

    CLibraryContent& m_content;
    DescriptionContext m_context;
    const nlohmann::json* m_shared = nullptr;   // the file's "shared" objects
    const nlohmann::json* m_defaults = nullptr; // the file's "defaults" for devices
    std::string m_manufacturer;
    int m_useDepth = 0; // guards against shared objects that use each other
};
