#include "library/ValueRange.h"

#include "framework/Archive.h"

#include <cmath>

IMPLEMENT_SERIAL(CValueRange, CObject, 0)

void CValueRange::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strName << m_dStart << m_dEnd << m_dStep;
    else
        ar >> m_strName >> m_dStart >> m_dEnd >> m_dStep;
}

size_t CValueRange::GetValueCount() const
{
    // A quotient within a millionth below a whole number counts as that number,
    // so that 0 to 0.9 in steps of 0.3 still reaches 0.9.
    constexpr double kTolerance = 0.000001;
    // More values than any keypad could offer means the record is damaged.
    constexpr double kMaxSteps = 1.0e6;
    double q = (m_dEnd - m_dStart) / m_dStep;
    if (!std::isfinite(q) || q < 0.0 || q > kMaxSteps)
        return 1;
    double ceiling = std::ceil(q);
    double n = (ceiling - q <= kTolerance) ? ceiling : std::trunc(q);
    return static_cast<size_t>(n) + 1;
}

double CValueRange::GetValue(size_t k) const
{
    // The first value is the start itself, even when the step is not finite.
    return k == 0 ? m_dStart : m_dStart + static_cast<double>(k) * m_dStep;
}
