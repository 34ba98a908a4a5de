// The root of both Dravelink interchange files: the single line Dravelink
// exports for a new study, and the discrimination file that carries device
// settings back. The project's texts and dates come first, then one element
// record per network element.
#pragma once

#include "framework/ObArray.h"
#include "framework/OleDateTime.h"

#include <cstdint>
#include <string>

class CFile;

class CCableMaster : public CObject {
    DECLARE_SERIAL(CCableMaster)
public:
    static constexpr int32_t kSchema = 2;
    // Dates up to this one (2 January 1990, 00:00) are refused: no exchange file is older.
    static constexpr double kEarliestDate = 32875.0;

    CCableMaster();

    void Serialize(CArchive& ar) override;
    // The file holds the container alone, from its first byte to its last.
    void Load(CFile& file);
    void Store(CFile& file);

    std::string m_strTitle;
    std::string m_strEngineer;
    std::string m_strJobId;
    std::string m_strModifiedBy;
    std::string m_strNotes;
    std::string m_strProjectReference;
    std::string m_strRevision;
    COleDateTime m_dtCreated;
    COleDateTime m_dtSaved;
    CObArray m_Elements; // in network order, furthest from the supply first
    int32_t m_nFocusId = -1; // identifier of the device record the exchange is about
};
