/*
 * Runs one setting row: a caption, an edit for the value and an arrow pair, which together choose
 * one position in a dataset of the entry. A dataset's records are read as one continuous list of
 * values, so a position counts across variables, value lists and ranges. Typed text is turned into
 * a position by FindTypedValue, arrow steps move the current position, and both end in
 * SelectValue, which updates the text, the arrows and the stored value and can tell the listener.
 * SetDatasets has to supply an entry before SelectDataset can succeed.
 */
#include "views/KeypadCtrlGroup.h"

#include "framework/StringUtil.h"
#include "framework/TextFormat.h"
#include "library/KeypadEntry.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"
#include "library/Variable.h"
#include "platform/AppEventSound.h"
#include "views/KeypadArrows.h"
#include "views/KeypadCaption.h"
#include "views/KeypadRowListener.h"
#include "views/QtText.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

// Lays the children out as the form's 144-pixel rows expect.
constexpr int kValueFromRight = 97;
// The widths fit together: the value starts 97 from the right and ends at 37, where the arrows
// start. In a row 144 wide the caption takes 0 to 46, the value 47 to 107 and the arrows 107 to
// 127.
constexpr int kValueWidth = 60;
constexpr int kArrowsFromRight = 37;
constexpr int kArrowsWidth = 20;
// Typed values are matched to a range's positions with this slack.
constexpr double kRangeMatchTolerance = 1e-6;
// Keeps truncation from losing a position to rounding: 0.3 / 0.1 comes out just below 3 and would
// be cut to 2.
constexpr double kRangePositionNudge = 1e-9;

std::optional<double> ParseTypedNumber(const std::string& text)
{
    double x = 0.0;
    if (text.empty() || !ParseDecimal(TrimLeft(text), x))
        return std::nullopt;
    return x;
}

// The offset within the record that the typed text names, if any.
std::optional<size_t> MatchInRecord(const CObject* record, const std::string& text, std::optional<double> x)
{
    if (const auto* variable = DynamicDowncast<CVariable>(record)) {
        const std::optional<double> name = ParseTypedNumber(variable->m_strName);
        // A variable can be found by its value only if its name is itself a number. Otherwise the
        // name must be typed, in upper or lower case, so a number that happens to equal the hidden
        // value does not select it.
        if ((x && name && variable->m_dValue == *x) || EqualsNoCase(text, variable->m_strName))
            return 0;
        return std::nullopt;
    }
    if (!x)
        return std::nullopt;
    if (const auto* list = DynamicDowncast<CValueList>(record)) {
        // List values must match exactly; the tolerance applies to ranges alone.
        auto found = std::find(list->m_values.begin(), list->m_values.end(), *x);
        if (found == list->m_values.end())
            return std::nullopt;
        return static_cast<size_t>(found - list->m_values.begin());
    }
    if (const auto* range = DynamicDowncast<CValueRange>(record)) {
        if (*x < range->m_dStart || *x > range->m_dEnd)
            return std::nullopt;
        double k = std::trunc((*x - range->m_dStart) / range->m_dStep + kRangePositionNudge);
        // A range without a usable step offers its start alone.
        if (!std::isfinite(k))
            k = 0.0;
        if (!(k >= 0.0 && k < static_cast<double>(range->GetValueCount())))
            return std::nullopt;
        // The division only proposes a position. A number between two positions is refused: with
        // start 1 and step 0.5, 1.7 leads to position 1, whose value 1.5 is too far off.
        if (std::fabs(*x - range->GetValue(static_cast<size_t>(k))) < kRangeMatchTolerance)
            return static_cast<size_t>(k);
    }
    return std::nullopt;
}

} // namespace

CKeypadCtrlGroup::CKeypadCtrlGroup(const std::string& caption, uint32_t style, const QRect& rect, QWidget* parent,
                                   int id, CKeypadRowListener* listener)
    : QWidget(parent), m_nId(id), m_listener(listener), m_bMayEnable((style & kDisabled) == 0)
{
    setObjectName(QString::number(id));
    m_caption = new CKeypadCaption(caption, this);
    m_caption->setObjectName(QString::number(kCaptionId));
    m_value = new QLineEdit(this);
    m_value->setObjectName(QString::number(kValueId));
    QFont valueFont("DejaVu Sans");
    valueFont.setPointSize(9);
    m_value->setFont(valueFont);
    QPalette palette = m_value->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Button));
    m_value->setPalette(palette);
    m_arrows = new CKeypadArrows((style & kHorizontalArrows) != 0, this);
    m_arrows->setObjectName(QString::number(kArrowsId));
    m_arrows->SetStepHandler([this](int delta) { StepBy(delta); });
    m_caption->installEventFilter(this);
    m_value->installEventFilter(this);
    // The children must exist by now, because resizeEvent places them.
    setGeometry(rect);
    EnableWindow(m_bMayEnable);
    show();
}

CKeypadCtrlGroup::~CKeypadCtrlGroup()
{
    // The children outlive this part of the row; a focus change while they
    // go must not reach it.
    m_caption->removeEventFilter(this);
    m_value->removeEventFilter(this);
}

// The text on show keeps its old format until a value is next selected.
bool CKeypadCtrlGroup::SetDecimals(int mode)
{
    if (mode > CKeypadEntry::kMaxDecimals)
        return false;
    m_nDecimals = mode;
    return true;
}

// Takes the entry by pointer without owning it, so it must stay alive while the row uses it. A
// null entry, or one without datasets, is accepted and leaves the row with no values, marked by a
// count and index of -1.
bool CKeypadCtrlGroup::SetDatasets(const CKeypadEntry* entry, int index)
{
    m_entry = entry;
    // Forgetting the old index makes SelectDataset load the new entry's dataset even when its
    // number is the same as before.
    m_nDatasetIndex = -1;
    if (!entry || entry->GetDatasetCount() == 0) {
        m_nValueCount = m_nValueIndex = -1;
        return true;
    }
    if (!SelectDataset(index)) {
        m_nValueCount = m_nValueIndex = -1;
        return false;
    }
    SelectValue(0, true);
    return true;
}

// Changes the dataset without telling the listener of the new value. A negative index fails
// silently, one past the end is reported as an error, and both leave the current dataset in place.
// A dataset with no values still counts as success but clears and disables the row.
bool CKeypadCtrlGroup::SelectDataset(int index)
{
    if (index < 0 || !m_entry)
        return false;
    const int datasets = static_cast<int>(std::min<size_t>(m_entry->GetDatasetCount(), INT_MAX));
    if (index >= datasets) {
        m_listener->OnKeypadError(m_nId, kDatasetMissingCode, index, datasets);
        return false;
    }
    if (index == m_nDatasetIndex)
        return true;
    int position = m_nValueIndex;
    m_nDatasetIndex = index;
    CountValues();
    if (m_nValueCount <= 0) {
        m_value->clear();
        setEnabled(false);
        return true;
    }
    m_arrows->SetRange(0, m_nValueCount - 1);
    // The text still in the edit is looked up in the new dataset first, so a value offered by both
    // survives at a different position. Otherwise the old position is kept as far as it fits:
    // position 5 becomes 2 among three values.
    if (const int typed = FindTypedValue(); typed >= 0)
        position = typed;
    SelectValue(std::clamp(position, 0, m_nValueCount - 1), false);
    EnableWindow(true);
    return true;
}

// Returns the listener's answer when notice is set, and true otherwise. By the time the listener
// is asked, the row already shows and holds the new value, so a false answer does not undo the
// selection.
bool CKeypadCtrlGroup::SelectValue(int index, bool notice)
{
    if (index < 0 || m_nValueCount <= 0)
        return true;
    index = std::min(index, m_nValueCount - 1);
    const int previous = m_nValueIndex;
    m_nValueIndex = index;
    std::shared_ptr<CObArray> records = m_entry->GetDataset(static_cast<size_t>(m_nDatasetIndex));
    auto offset = static_cast<size_t>(index);
    for (const CObArray::Element& record : *records) {
        const size_t count = CKeypadEntry::CountRecordValues(record.get());
        // Walks the records until the position falls inside one: after a list of three values,
        // position 4 becomes offset 1 in the next record.
        if (offset >= count) {
            offset -= count;
            continue;
        }
        if (const auto* variable = DynamicDowncast<CVariable>(record.get())) {
            m_dValue = variable->m_dValue;
            m_value->setText(ToQString(variable->m_strName));
        } else {
            if (const auto* list = DynamicDowncast<CValueList>(record.get()))
                m_dValue = list->m_values[offset];
            else
                m_dValue = DynamicDowncast<CValueRange>(record.get())->GetValue(offset);
            m_value->setText(ToQString(FormatValue(m_dValue)));
        }
        break;
    }
    m_arrows->SetPosition(index);
    if (!notice)
        return true;
    return m_listener->OnKeypadValueChanged(m_nId, index, previous, m_dValue);
}

void CKeypadCtrlGroup::CountValues()
{
    std::shared_ptr<CObArray> records = m_entry ? m_entry->GetDataset(static_cast<size_t>(m_nDatasetIndex)) : nullptr;
    if (!records || records->GetSize() == 0) {
        m_nValueCount = m_nValueIndex = -1;
        return;
    }
    const size_t count = m_entry->CountPermittedValues(static_cast<size_t>(m_nDatasetIndex));
    // Capped before the cast so that a huge count cannot turn negative and be taken for an empty
    // dataset.
    m_nValueCount = static_cast<int>(std::min<size_t>(count, INT_MAX));
}

std::string CKeypadCtrlGroup::FormatValue(double value) const
{
    return CKeypadEntry::FormatDecimals(value, m_nDecimals);
}

std::string CKeypadCtrlGroup::GetValueText() const
{
    return FromQString(m_value->text());
}

// Gives the position of the first value that matches the text in the edit, or -1, and changes
// nothing. If two records offer the same value, the earlier one wins.
int CKeypadCtrlGroup::FindTypedValue() const
{
    if (!m_entry || m_nDatasetIndex < 0)
        return -1;
    std::shared_ptr<CObArray> records = m_entry->GetDataset(static_cast<size_t>(m_nDatasetIndex));
    if (!records || records->GetSize() == 0)
        return -1;
    const std::string text = GetValueText();
    const std::optional<double> x = ParseTypedNumber(text);
    size_t position = 0;
    for (const CObArray::Element& record : *records) {
        if (const std::optional<size_t> offset = MatchInRecord(record.get(), text, x))
            return static_cast<int>(std::min<size_t>(position + *offset, INT_MAX));
        position += CKeypadEntry::CountRecordValues(record.get());
    }
    return -1;
}

// A row created with the disabled style ignores requests to enable it; disabling works for every
// row.
void CKeypadCtrlGroup::EnableWindow(bool enable)
{
    if (enable && !m_bMayEnable)
        return;
    setEnabled(enable);
}

void CKeypadCtrlGroup::FocusValue()
{
    m_value->setFocus(Qt::OtherFocusReason);
}

bool CKeypadCtrlGroup::ContainsFocus()
{
    // Climbs from the focused widget through its parents, so the answer is true when any keypad
    // row has the focus, not one particular row.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (dynamic_cast<CKeypadCtrlGroup*>(w))
            return true;
    }
    return false;
}

void CKeypadCtrlGroup::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    m_caption->setGeometry(0, 0, w - kValueFromRight - 1, h);
    m_value->setGeometry(w - kValueFromRight, 0, kValueWidth, h);
    m_arrows->setGeometry(w - kArrowsFromRight, 0, kArrowsWidth, h);
}

void CKeypadCtrlGroup::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        m_caption->update();
    QWidget::changeEvent(event);
}

// Sees the events of the caption and the edit before they do. Returning true keeps a handled key
// from the edit; focus events return false so that the edit still does its own work on them.
bool CKeypadCtrlGroup::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        return HandleKey(key->key(), key->modifiers());
    }
    case QEvent::FocusIn:
        m_listener->OnKeypadFocus(m_nId);
        // Moving the focus on to the edit brings a second FocusIn through this filter, so the
        // listener hears of the row twice after a click on the caption.
        if (watched == m_caption)
            FocusValue();
        return false;
    case QEvent::FocusOut:
        // The edit's own context menu takes the focus only for a moment, and
        // a row being disabled has its focus taken, not left by the user.
        if (watched == m_value && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
            m_value->isEnabled())
            LeaveValue();
        return false;
    case QEvent::ToolTip:
        ShowTip(static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

bool CKeypadCtrlGroup::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Escape:
        m_value->undo();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ConfirmTypedValue();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The form moves the focus among its rows.
        m_listener->OnKeypadTab(m_nId, key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier));
        return true;
    default:
        return false;
    }
}

// Enter tells the listener even when the position has not changed, unlike LeaveValue, which acts
// only on a new one.
void CKeypadCtrlGroup::ConfirmTypedValue()
{
    if (const int position = FindTypedValue(); position >= 0) {
        SelectValue(position, true);
        return;
    }
    RefuseTypedValue();
}

void CKeypadCtrlGroup::LeaveValue()
{
    const int position = FindTypedValue();
    if (position < 0) {
        // With a count of -1 there is no value to go back to, so the text is left and only
        // selected.
        if (m_nValueCount >= 0)
            RefuseTypedValue();
        else
            m_value->selectAll();
    } else if (position != m_nValueIndex) {
        SelectValue(position, true);
    }
}

void CKeypadCtrlGroup::RefuseTypedValue()
{
    PlayAppEventSound("SelvaneError", "SystemExclamation");
    // Puts the last accepted value back and notifies the listener with equal old and new
    // positions. The text is selected afterwards, because setting it would drop the selection.
    SelectValue(m_nValueIndex, true);
    m_value->selectAll();
}

void CKeypadCtrlGroup::StepBy(int delta)
{
    // Steps from the last accepted position, not from unconfirmed text, and stops at the ends: 3 +
    // 20 among ten values gives 9. The nested min and max also cope with a row without values,
    // where the upper bound lies below 0 and std::clamp would be undefined.
    const int position = std::min(std::max(m_nValueIndex + delta, 0), m_nValueCount - 1);
    // At either end the listener is not told again, and if it answers false the focus stays where
    // it is.
    if (position == m_nValueIndex || !SelectValue(position, true))
        return;
    FocusValue();
}

void CKeypadCtrlGroup::ShowTip(const QPoint& globalPos)
{
    const std::string tip = isEnabled() ? m_listener->GetKeypadTipText(m_nId) : std::string();
    if (tip.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, PlainToolTip(ToQString(tip)), this);
}
