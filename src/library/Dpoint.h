// One (x, y) point: a table row, or a point of a computed curve.
#pragma once

#include "framework/Object.h"

class CDpoint : public CObject {
    DECLARE_SERIAL(CDpoint)
public:
    CDpoint() = default;
    CDpoint(double x, double y) : m_x(x), m_y(y) {}
    CDpoint(const CDpoint& other) = default;
    CDpoint& operator=(const CDpoint& other) = default;

    void Serialize(CArchive& ar) override;

    double m_x = 0.0;
    double m_y = 0.0;
};
