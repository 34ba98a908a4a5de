/*
 * Turns presses of two auto-repeating buttons into signed step requests for the row's handler. The
 * press time is taken once per hold, and each click measures from it to choose the step size, so
 * the pressed, released and clicked handlers depend on the order in which Qt sends these signals.
 */
#include "views/KeypadArrows.h"

#include <QToolButton>

#include <array>
#include <chrono>
#include <utility>

CKeypadArrows::CKeypadArrows(bool horizontal, QWidget* parent)
    : QWidget(parent), m_bHorizontal(horizontal), m_clock([] {
          using namespace std::chrono;
          return static_cast<qint64>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
      })
{
    m_increase = MakeButton(horizontal ? Qt::RightArrow : Qt::UpArrow, +1);
    m_decrease = MakeButton(horizontal ? Qt::LeftArrow : Qt::DownArrow, -1);
}

QToolButton* CKeypadArrows::MakeButton(Qt::ArrowType arrow, int direction)
{
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // Pressing an arrow leaves the keyboard focus where it is.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::released, this, [this, button] { m_bRepeating = button->isDown(); });
    connect(button, &QToolButton::pressed, this, [this] {
        if (!m_bRepeating)
            m_pressedAt = m_clock();
        m_bRepeating = false;
    });
    connect(button, &QToolButton::clicked, this, [this, direction] { Click(direction); });
    return button;
}

int CKeypadArrows::AccelerationStep(qint64 heldMs)
{
    // Sorted from the longest hold down, since the first entry reached wins: 4500 ms passes 4000
    // and gives 20.
    static constexpr std::array<std::pair<qint64, int>, 5> kSteps{
        {{10000, 500}, {6000, 100}, {4000, 20}, {2000, 5}, {0, 1}}};
    for (const auto& [after, step] : kSteps) {
        if (heldMs >= after)
            return step;
    }
    return 1;
}

void CKeypadArrows::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
}

void CKeypadArrows::Click(int direction)
{
    // Measured before the hold is cleared below, so the click on release still gets the
    // accelerated step. A Click made without a press steps by 1.
    const int step = m_pressedAt >= 0 ? AccelerationStep(m_clock() - m_pressedAt) : 1;
    // The click on release ends the hold.
    if (!m_increase->isDown() && !m_decrease->isDown())
        m_pressedAt = -1;
    if (m_onStep)
        m_onStep(direction * step);
}

void CKeypadArrows::resizeEvent(QResizeEvent*)
{
    if (m_bHorizontal) {
        const int half = width() / 2;
        m_decrease->setGeometry(0, 0, half, height());
        m_increase->setGeometry(half, 0, width() - half, height());
    } else {
        const int half = height() / 2;
        m_increase->setGeometry(0, 0, width(), half);
        m_decrease->setGeometry(0, half, width(), height() - half);
    }
}
