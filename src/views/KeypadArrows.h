// The arrow pair of a keypad setting row. It never moves by itself: a click
// asks for a step, and the row sets the position it settles on. Held down,
// the steps grow the longer the arrow is held.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

class QToolButton;

class CKeypadArrows : public QWidget {
public:
    CKeypadArrows(bool horizontal, QWidget* parent);

    // The step of a click after the arrow has been held this long.
    static int AccelerationStep(qint64 heldMs);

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
    QElapsedTimer m_held;
    std::function<void(int)> m_onStep;
    int m_lower = 0;
    int m_upper = 0;
    int m_position = 0;
};
