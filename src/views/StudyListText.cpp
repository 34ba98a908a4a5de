/*
 * Turns a network item into the text lines of its study-list row. Describe finds the item's class
 * by trying casts in turn and passes the item to the matching formatter, which returns the lines
 * together with the offset that centres them in the row. The earth-fault flag changes the text of
 * devices and supplies.
 */
#include "views/StudyListText.h"

#include "framework/Numeric.h"
#include "framework/TextFormat.h"
#include "study/BusbarInstance.h"
#include "study/CableInstance.h"
#include "study/DeviceInstance.h"
#include "study/GeneratorInstance.h"
#include "study/NodeInstance.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "study/TransformerInstance.h"
#include "views/GraphFormats.h"

#include <array>

namespace {

// One 12-pixel line starting at 10 ends at 22; two lines starting at 5, ten pixels apart, end at
// 27. Three lines fill the row and start at 0.
constexpr int kCentredOneLine = 10;
constexpr int kTwoLines = 5;

std::string Kiloamperes(double amperes)
{
    return Format("%.01fkA", amperes * 0.001);
}

RowText DescribeDevice(const CDeviceInstance& d, bool earthFault)
{
    // Reference Q1, device name 100 and 400 volts read "Q1 - 100A@400V"; without a device name,
    // "Q1 - 400V".
    std::string first = d.m_strReference + " - ";
    if (!d.m_strDeviceName.empty())
        first += d.m_strDeviceName + "A@";
    first += Format("%.00f", d.m_dVoltage) + "V";
    std::string common = d.GetCommonDeviceName();
    std::string second = (common.empty() ? "" : common + " - ") + d.m_strFamily;
    // kNoCapacity is a marker, not a current, so it must be caught before the conversion to kA.
    std::string icu = d.m_dIcu == CDeviceInstance::kNoCapacity ? "Unknown" : Kiloamperes(d.m_dIcu);
    std::string third = earthFault ? "Ief is " + Kiloamperes(d.m_dIef) : "Pscc is " + Kiloamperes(d.m_dPscc);
    return RowText{{first, second, third + ", Icu is " + icu}, 0};
}

RowText DescribeCable(const CCableInstance& c)
{
    // Sizes above 8 print as whole numbers, the rest with one decimal: 2.5 stays "2.5", and
    // exactly 8 prints as "8.0".
    std::string size = c.m_dSize > 8.0 ? Format("%d", SaturatingToInt32(c.m_dSize)) : Format("%.01f", c.m_dSize);
    std::string first =
        c.m_strArrangement.size() < 5
            ? Format("%s - %d x %ssqmm, %s, %.01fm", c.m_strReference.c_str(), c.m_nParallel, size.c_str(),
                     c.m_strConductor.c_str(), c.m_dLength)
            : Format("%s - %s %ssqmm, %s, %.01fm", c.m_strReference.c_str(), c.m_strArrangement.c_str(),
                     size.c_str(), c.m_strConductor.c_str(), c.m_dLength);
    return RowText{{first, c.m_strCableText}, kTwoLines};
}

RowText DescribeMotor(const CMotorInstance& m)
{
    static constexpr std::array<const char*, 4> kMethods{"DOL", "Star-Delta", "Assisted Start", "Soft Start"};
    std::string line = m.m_strReference;
    // A negative method leaves just the reference. A method of 4 or more lies outside the table,
    // so the rating is printed with no method name.
    if (m.m_nStartingMethod >= 0) {
        const char* method = m.m_nStartingMethod < 4 ? kMethods[m.m_nStartingMethod] : "";
        line += " - " + FormatTrimmed(2, m.m_dRating * 0.001) + "kW, " + method;
    }
    return RowText{{line}, kCentredOneLine};
}

// Serves generators and sources alike; a type used here must have the reference, voltage, Pscc and
// description fields under these names.
template <class Supply>
RowText DescribeSupply(const Supply& s, bool earthFault)
{
    std::string pscc = earthFault ? "" : ", Pscc is " + Kiloamperes(s.m_dPscc);
    return RowText{{s.m_strReference + " - " + Format("%d", SaturatingToInt32(s.m_dVoltage)) + "V" + pscc,
                    s.m_strDescription},
                   kTwoLines};
}

} // namespace

RowText CStudyListText::Describe(const CObject& item, bool earthFault)
{
    // The first cast that succeeds decides, so a class derived from another in this chain must be
    // tested before its base.
    if (auto d = dynamic_cast<const CDeviceInstance*>(&item))
        return DescribeDevice(*d, earthFault);
    if (auto c = dynamic_cast<const CCableInstance*>(&item))
        return DescribeCable(*c);
    if (auto m = dynamic_cast<const CMotorInstance*>(&item))
        return DescribeMotor(*m);
    if (auto b = dynamic_cast<const CBusbarInstance*>(&item))
        return RowText{{b->m_strReference, Format("%s %s %s - %dA", b->m_strText1.c_str(), b->m_strText2.c_str(),
                                                  b->m_strText3.c_str(), b->m_nRating)},
                       kTwoLines};
    if (auto t = dynamic_cast<const CTransformerInstance*>(&item))
        return RowText{{Format("%s - %dV/%dV, %dkVA", t->m_strReference.c_str(),
                               SaturatingToInt32(t->m_dPrimaryVoltage), SaturatingToInt32(t->m_dSecondaryVoltage),
                               SaturatingToInt32(t->m_dRating * 0.001)),
                        t->m_strDescription},
                       kTwoLines};
    if (auto g = dynamic_cast<const CGeneratorInstance*>(&item))
        return DescribeSupply(*g, earthFault);
    if (auto s = dynamic_cast<const CSourceInstance*>(&item))
        return DescribeSupply(*s, earthFault);
    if (auto n = dynamic_cast<const CNodeInstance*>(&item))
        return RowText{{n->m_strReference}, kCentredOneLine};
    // An item of another class gets no lines, and its row stays without text.
    return RowText{};
}
