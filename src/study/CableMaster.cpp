#include "study/CableMaster.h"

#include "framework/Archive.h"

#include <initializer_list>

IMPLEMENT_SERIAL(CCableMaster, CObject, VERSIONABLE_SCHEMA | CCableMaster::kSchema)

namespace {

bool IsAcceptableDate(const COleDateTime& date)
{
    // Written so that a NaN date is refused too.
    return date.GetStatus() == COleDateTime::valid && date.m_dt > CCableMaster::kEarliestDate;
}

} // namespace

CCableMaster::CCableMaster() : m_dtCreated(COleDateTime::GetCurrentTime()), m_dtSaved(m_dtCreated) {}

void CCableMaster::Serialize(CArchive& ar)
{
    std::initializer_list<std::string*> texts = {&m_strProjectReference, &m_strRevision, &m_strJobId, &m_strEngineer,
                                                 &m_strModifiedBy,       &m_strNotes,    &m_strTitle};
    if (ar.IsStoring()) {
        ar << kSchema << m_dtCreated << m_dtSaved;
        for (std::string* text : texts)
            ar << *text;
        m_Elements.Serialize(ar);
        ar << m_nFocusId;
        return;
    }
    int32_t schema = 0;
    ar >> schema;
    // A newer container may have fields before the focus that this reader would misread.
    if (schema > kSchema)
        ar.ThrowArchiveException(CArchiveException::badSchema);
    ar >> m_dtCreated >> m_dtSaved;
    if (!IsAcceptableDate(m_dtCreated) || !IsAcceptableDate(m_dtSaved))
        ar.ThrowArchiveException(CArchiveException::badIndex);
    for (std::string* text : texts)
        ar >> *text;
    m_Elements.Serialize(ar);
    m_nFocusId = -1;
    if (schema >= 2)
        ar >> m_nFocusId;
}

void CCableMaster::Load(CFile& file)
{
    CArchive ar(&file, CArchive::load);
    Serialize(ar);
    ar.RequireEnd();
    ar.Close();
}

void CCableMaster::Store(CFile& file)
{
    CArchive ar(&file, CArchive::store);
    Serialize(ar);
    ar.Close();
}
