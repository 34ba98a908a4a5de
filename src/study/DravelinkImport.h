// Builds a new study from the single line that Dravelink hands over on the
// command line: every element record becomes a network item, and every
// protective device is either taken whole from the file or rebuilt from the
// device library. Devices the library lacks become placeholders the user
// replaces later, and the study starts locked.
#pragma once

#include "study/UnreadableDeviceList.h"

#include <memory>
#include <optional>
#include <string>
#include <cstdint>

class CCableMaster;
class CDeviceInstance;
class CFamilyEntry;
class CMainDoc;
class CObject;
class CSelvanePD;

class CDravelinkImport {
public:
    CDravelinkImport(CMainDoc& document, std::string libraryFolder);

    // A new study: the import of importFile when one is pending (the flag is
    // cleared first, so it runs once), otherwise an ordinary new study.
    // False when no study is to be shown.
    static bool NewStudy(CMainDoc& document, bool& importPending, const std::string& importFile,
                         const std::string& libraryFolder);

    // Fills the document from the file; false, once told, when the file is
    // refused.
    bool Run(const std::string& path);
    // The same for a container already read. Its element records are used up.
    bool ImportContainer(CCableMaster& container);

private:
    enum class Outcome { kDone, kOtherStandard, kInvalid, kNoPlaceholder };

    bool ReadContainer(const std::string& path, CCableMaster& container) const;
    void TakeProjectDetails(const CCableMaster& container);
    bool ImportElements(CCableMaster& container);
    Outcome ImportElement(const CObject& record);
    Outcome ImportDevice(const CSelvanePD& record);
    Outcome TakeEmbeddedDevice(const CSelvanePD& record, const std::shared_ptr<CObject>& object);
    Outcome RebuildDevice(const CSelvanePD& record);
    std::optional<CFamilyEntry> FindLibraryEntry(const CSelvanePD& record) const;
    bool AddFromLibrary(const CFamilyEntry& entry, const std::string& familyName, const CSelvanePD& record);
    void TakeRecordValues(const std::shared_ptr<CDeviceInstance>& device, const CSelvanePD& record);
    void Abort(CCableMaster& container);
    void SelectFocusDevice();

    CMainDoc& m_document;
    std::string m_strLibraryFolder;
    CUnreadableDeviceList m_unreadable;
    int32_t m_nFocusId = -1;
    bool m_bSupplyFound = false;
    std::shared_ptr<CDeviceInstance> m_focusDevice;
};
