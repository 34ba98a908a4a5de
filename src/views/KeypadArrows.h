// The arrow pair of a keypad setting row. It never moves by itself: a click
// asks for a step, and the row sets the position it settles on. Held down,
// the steps grow the longer the arrow is held.
#pragma once

#include <QWidget>

#include <functional>

class QToolButton;

class CKeypadArrows : public QWidget {
public:
    CKeypadArrows(bool horizontal, QWidget* parent);

    // The step of a click after the arrow has been held this long.
    static int AccelerationStep(qint64 heldMs);
    // Milliseconds from any fixed start; tests drive the hold time with it.
    using Clock = std::function<qint64()>;
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    void SetStepHandler(std::function<void(int)> handler) { m_onStep = std::move(handler); }
    void SetRange(int lower, int upper);
    void SetPosition(int position) { m_position = position; }
    int GetPosition() const { return m_position; }
    int GetLower() const { return m_lower; }
    int GetUpper() const { return m_upper; }
    // Clicks one arrow: +1 is up or right.
    void Click(int direction);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* MakeButton(Qt::ArrowType arrow, int direction);

    bool m_bHorizontal;
    QToolButton* m_increase;
    QToolButton* m_decrease;
    Clock m_clock;
    qint64 m_pressedAt = -1; // -1: no arrow held
    // The button repeats a held click as released, clicked, pressed; that
    // pressed continues the hold rather than starting one.
    bool m_bRepeating = false;
    std::function<void(int)> m_onStep;
    int m_lower = 0;
    int m_upper = 0;
    int m_position = 0;
};
