#include "dialogs/DialogTitle.h"

#include <QDialog>
#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace {

// The icon and the close, maximise and minimise buttons, each about as wide
// as the bar is high, with the gaps between them.
constexpr int kBarControls = 4;
constexpr int kBarHeightPerLine = 2;

} // namespace

int CDialogTitle::NeededWidth(const QDialog& dialog)
{
    QFont font = dialog.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(dialog.windowTitle()) + kBarControls * kBarHeightPerLine * metrics.height();
}

void CDialogTitle::Fit(QDialog& dialog)
{
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), NeededWidth(dialog)));
}
