// The caption of a keypad setting row: the setting's symbol with raised,
// lowered and Greek characters, right-aligned on the face of a button.
#pragma once

#include "views/CaptionMarkup.h"

#include <QWidget>

#include <string>
#include <vector>

class CKeypadCaption : public QWidget {
public:
    CKeypadCaption(const std::string& caption, QWidget* parent);

    const std::vector<CaptionRun>& GetRuns() const { return m_runs; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont FontOf(const CaptionRun& run) const;
    static QString TextOf(const CaptionRun& run);

    std::vector<CaptionRun> m_runs;
};
