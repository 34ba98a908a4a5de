/*
 * Turns one Dravelink element record into the matching study item. MakeStudyItem tests the
 * record's run-time class and hands it to a small builder, which creates a fresh item and copies
 * the fields the two have in common. The two predicates sort the same records by class and by
 * connection code, without building anything. MakeStudyItem does not consult them, so a caller
 * that must turn away the other standard's records has to ask IsOtherStandardRecord itself. The
 * text helpers serve LeadingNumber, which draws a cable's numeric size out of its written one.
 */
#include "study/DravelinkItems.h"

#include "framework/Numeric.h"
#include "framework/StringUtil.h"
#include "framework/TextFormat.h"
#include "study/BusbarCFInstance.h"
#include "study/BusbarEFInstance.h"
#include "study/BusbarInstance.h"
#include "study/BusbarTOInstance.h"
#include "study/CableInstance.h"
#include "study/ConnectionCode.h"
#include "study/DBInstance.h"
#include "study/GeneratorInstance.h"
#include "study/LoadInstance.h"
#include "study/MSBInstance.h"
#include "study/MotorInstance.h"
#include "study/SelvaneBusway.h"
#include "study/SelvaneBuswayCF.h"
#include "study/SelvaneBuswayEF.h"
#include "study/SelvaneBuswayTO.h"
#include "study/SelvaneCable.h"
#include "study/SelvaneDistPanel.h"
#include "study/SelvaneGenerator.h"
#include "study/SelvaneLoad.h"
#include "study/SelvaneLoadCenter.h"
#include "study/SelvaneMCC.h"
#include "study/SelvaneMSB.h"
#include "study/SelvaneMotor.h"
#include "study/SelvanePanelBoard.h"
#include "study/SelvaneSource.h"
#include "study/SelvaneTransformer.h"
#include "study/SelvaneUtility.h"
#include "study/SourceInstance.h"
#include "study/TransformerInstance.h"

namespace {

// The highest transformer connection code this standard knows (star-delta).
constexpr int32_t kLastTransformerCode = 2;

// Null when the record is of another class, so the result serves both as a test and as the typed
// pointer. It points into the caller's record and must not outlive it.
template <class Record>
const Record* As(const CObject& record)
{
    return DynamicDowncast<Record>(&record);
}

// Carries over the name alone; every other field keeps the default of the new item.
template <class Item>
CObArray::Element NamedItem(const CSelvaneNamedRecord& record)
{
    auto item = std::make_shared<Item>();
    item->m_strReference = record.m_strName;
    return item;
}

CObArray::Element NamedItemFor(const CSelvaneNamedRecord& record)
{
    if (As<CSelvaneBuswayCF>(record))
        return NamedItem<CBusbarCFInstance>(record);
    if (As<CSelvaneBuswayEF>(record))
        return NamedItem<CBusbarEFInstance>(record);
    if (As<CSelvaneBuswayTO>(record))
        return NamedItem<CBusbarTOInstance>(record);
    if (As<CSelvaneLoad>(record))
        return NamedItem<CLoadInstance>(record);
    if (As<CSelvaneDistPanel>(record))
        return NamedItem<CDBInstance>(record);
    if (As<CSelvaneMSB>(record))
        return NamedItem<CMSBInstance>(record);
    // A named record of some other class ends here as null, which tells the caller that there is
    // no item to add.
    return nullptr;
}

CObArray::Element BusbarFor(const CSelvaneBusway& record)
{
    auto busbar = std::make_shared<CBusbarInstance>();
    busbar->m_strReference = record.m_strName;
    busbar->m_strText1 = record.m_strText1;
    busbar->m_strText2 = record.m_strText2;
    busbar->m_strText3 = record.m_strText3;
    // The record holds the rating as a double and the item as a whole number. A plain cast of a
    // value beyond the int32_t range would be undefined, hence the saturating conversion.
    busbar->m_nRating = SaturatingToInt32(record.m_dRating);
    busbar->m_nPhases = record.m_nPhases;
    return busbar;
}

CObArray::Element MotorFor(const CSelvaneMotor& record)
{
    auto motor = std::make_shared<CMotorInstance>();
    motor->m_strReference = record.m_strName;
    motor->m_dRating = record.m_dRating;
    motor->m_dPowerFactor = record.m_dPowerFactor;
    motor->m_dEfficiency = record.m_dEfficiency;
    motor->m_nPhases = record.m_nPhases;
    motor->m_nStartingMethod = record.m_nStartingMethod;
    return motor;
}

CObArray::Element CableFor(const CSelvaneCable& record)
{
    auto cable = std::make_shared<CCableInstance>();
    cable->m_strReference = record.m_strName;
    cable->m_strSize = record.m_strSize;
    // The written size stays as text beside its number: "2.5 mm2" gives 2.5 here, and a text that
    // starts with no number gives 0.
    cable->m_dSize = LeadingNumber(record.m_strSize);
    cable->m_dLength = record.m_dLength;
    cable->m_nParallel = record.m_nParallel;
    cable->m_nPhases = record.m_nPhases;
    cable->m_strConductor = record.m_strConductor;
    cable->m_dDesignCurrent = record.m_dDesignCurrent;
    cable->m_strArrangement = record.m_strArrangement;
    return cable;
}

CObArray::Element SourceFor(const CSelvaneSource& record)
{
    auto source = std::make_shared<CSourceInstance>();
    source->m_strReference = record.m_strName;
    source->m_dVoltage = record.m_dVoltage;
    // The names differ on the two sides: the record's rating becomes the fault level, and its
    // current becomes the prospective short-circuit current.
    source->m_dFaultLevel = record.m_dRating;
    source->m_dPscc = record.m_dCurrent;
    return source;
}

CObArray::Element GeneratorFor(const CSelvaneGenerator& record)
{
    auto generator = std::make_shared<CGeneratorInstance>();
    generator->m_strReference = record.m_strName;
    generator->m_dVoltage = record.m_dVoltage;
    generator->m_dPscc = record.m_dCurrent;
    generator->m_nConnection = record.m_nConnection;
    return generator;
}

// The primary voltage stays as it is until the chain walk brings the supply's.
CObArray::Element TransformerFor(const CSelvaneTransformer& record)
{
    auto transformer = std::make_shared<CTransformerInstance>();
    transformer->m_strReference = record.m_strName;
    transformer->m_dSecondaryVoltage = record.m_dSecondaryVoltage;
    transformer->m_dRating = record.m_dRating;
    transformer->m_dImpedance = record.m_dImpedance;
    transformer->m_nWinding = record.m_nConnection;
    // Has to follow the assignments above, so that it sees the record's values and not the
    // defaults of a new transformer.
    transformer->CalcFaultCurrents();
    return transformer;
}

// Compares with '0' to '9' directly, so the result does not depend on the locale. Returns at
// itself when no digit stands there, which is how the callers notice an empty run.
size_t SkipDigits(std::string_view text, size_t at)
{
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at;
}

size_t SkipSign(std::string_view text, size_t at)
{
    return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

// The end of the decimal number that starts at start; start itself when none does.
size_t EndOfNumber(std::string_view text, size_t start)
{
    // For "-2.5e3x" the digits start at 1, the whole part ends at 2, the fraction at 4 and the
    // exponent at 6, so "-2.5e3" is the number.
    size_t digitsStart = SkipSign(text, start);
    size_t end = SkipDigits(text, digitsStart);
    bool hasDigits = end > digitsStart;
    if (end < text.size() && text[end] == '.') {
        size_t fractionEnd = SkipDigits(text, end + 1);
        // One digit on either side of the point is enough: "5." and ".5" are numbers, while "."
        // and "-" are not.
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits)
        return start;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponentStart = SkipSign(text, end + 1);
        size_t exponentEnd = SkipDigits(text, exponentStart);
        // An "e" without digits after it belongs to the text that follows, so "4em" ends after the
        // 4.
        if (exponentEnd > exponentStart)
            end = exponentEnd;
    }
    return end;
}

} // namespace

// Named records are tested first, and that branch returns whatever NamedItemFor gives: a named
// record it does not know yields null and never reaches the tests below.
CObArray::Element MakeStudyItem(const CObject& record)
{
    if (auto* named = As<CSelvaneNamedRecord>(record))
        return NamedItemFor(*named);
    if (auto* busway = As<CSelvaneBusway>(record))
        return BusbarFor(*busway);
    if (auto* motor = As<CSelvaneMotor>(record))
        return MotorFor(*motor);
    if (auto* cable = As<CSelvaneCable>(record))
        return CableFor(*cable);
    if (auto* source = As<CSelvaneSource>(record))
        return SourceFor(*source);
    if (auto* generator = As<CSelvaneGenerator>(record))
        return GeneratorFor(*generator);
    if (auto* transformer = As<CSelvaneTransformer>(record))
        return TransformerFor(*transformer);
    return nullptr;
}

bool IsSupplyRecord(const CObject& record)
{
    return As<CSelvaneSource>(record) || As<CSelvaneGenerator>(record) || As<CSelvaneTransformer>(record);
}

bool IsOtherStandardRecord(const CObject& record)
{
    if (As<CSelvaneUtility>(record) || As<CSelvaneMCC>(record) || As<CSelvanePanelBoard>(record) ||
        As<CSelvaneLoadCenter>(record))
        return true;
    // The class alone does not settle it for generators and transformers, which both standards
    // share; their connection code decides. Any nonzero code marks a generator, and a kind above 2
    // marks a transformer.
    if (auto* generator = As<CSelvaneGenerator>(record))
        return generator->m_nConnection != 0;
    if (auto* transformer = As<CSelvaneTransformer>(record))
        return GetConnectionKind(transformer->m_nConnection) > kLastTransformerCode;
    return false;
}

double LeadingNumber(std::string_view text)
{
    size_t start = 0;
    while (start < text.size() && IsSpaceByte(text[start]))
        ++start;
    double value = 0.0;
    size_t end = EndOfNumber(text, start);
    // ParseDecimal gets just the piece that was measured: for " 35 mm2" start is 1 and end is 3,
    // so it sees "35". A piece it refuses counts as 0, like a text without a number.
    if (end == start || !ParseDecimal(text.substr(start, end - start), value))
        return 0.0;
    return value;
}
