// One row of the keypad settings form: the caption of one adjustable
// setting, the value chosen for it and arrows that step through the values
// the dataset in force permits. A value may also be typed; it must name a
// permitted one. The row tells its listener (the form) of every choice and
// never stores a setting itself.
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

class CKeypadArrows;
class CKeypadCaption;
class CKeypadEntry;
class CKeypadRowListener;
class QLineEdit;

class CKeypadCtrlGroup : public QWidget {
public:
    // Child ids, also the children's object names.
    static constexpr int kCaptionId = 2000;
    static constexpr int kValueId = 2001;
    static constexpr int kArrowsId = 2002;
    // Style bits of a row.
    static constexpr uint32_t kHorizontalArrows = 0x40;
    static constexpr uint32_t kDisabled = 0x08000000; // created disabled: never enables itself
    static constexpr int kDatasetMissingCode = 10129;

    CKeypadCtrlGroup(const std::string& caption, uint32_t style, const QRect& rect, QWidget* parent, int id,
                     CKeypadRowListener* listener);
    ~CKeypadCtrlGroup() override;

    int GetId() const { return m_nId; }
    // Modes above 4 are refused and change nothing.
    bool SetDecimals(int mode);
    // Attaches the entry's datasets (the entry outlives the row) and chooses
    // one; with no entry or no datasets the row has no values.
    bool SetDatasets(const CKeypadEntry* entry, int index);
    bool SelectDataset(int index);
    bool SelectValue(int index, bool notice);
    // Enables the row; a row created disabled refuses.
    void EnableWindow(bool enable);
    bool MayEnable() const { return m_bMayEnable; }
    void SetMayEnable(bool mayEnable) { m_bMayEnable = mayEnable; }

    int GetValueCount() const { return m_nValueCount; }
    int GetValueIndex() const { return m_nValueIndex; }
    double GetValue() const { return m_dValue; }
    int GetDatasetIndex() const { return m_nDatasetIndex; }
    std::string GetValueText() const;
    std::string FormatValue(double value) const;
    // The position the typed text names; -1 for none.
    int FindTypedValue() const;
    // Moves the focus into the value.
    void FocusValue();

    // Whether the keyboard focus is in a keypad row.
    static bool ContainsFocus();

    QLineEdit* GetValueControl() const { return m_value; }
    CKeypadArrows* GetArrows() const { return m_arrows; }
    CKeypadCaption* GetCaption() const { return m_caption; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CountValues();
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
    void ConfirmTypedValue();
    void LeaveValue();
    void RefuseTypedValue();
    void StepBy(int delta);
    void ShowTip(const QPoint& globalPos);

    CKeypadCaption* m_caption;
    QLineEdit* m_value;
    CKeypadArrows* m_arrows;
    int m_nId;
    CKeypadRowListener* m_listener;
    int m_nValueCount = -1;
    int m_nValueIndex = -1;
    int m_nDecimals = -1;
    double m_dValue = 0.0;
    int m_nDatasetIndex = -1;
    const CKeypadEntry* m_entry = nullptr;
    bool m_bMayEnable;
};
