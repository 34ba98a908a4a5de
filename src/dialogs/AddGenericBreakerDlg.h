// "Add Generic Breaker to Relay": the breaker a relay trips, described by the
// user where the library has none. After OK the members hold the ratings and
// the capacity rows in rising voltage order; a second row of voltage 0 is
// not used.
#pragma once

#include "library/Device.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLineEdit;

class CAddGenericBreakerDlg : public QDialog {
public:
    static constexpr int kTemplateId = 406;
    static constexpr int kDescriptionId = 1299;
    static constexpr int kManufacturerId = 1300;
    static constexpr int kTimeToBreakId = 1301;
    static constexpr int kRatedCurrentId = 1302;
    static constexpr int kRatedVoltageId = 1303;
    static constexpr int kPolesId = 1304;
    static constexpr int kIsolationId = 1305;
    static constexpr int kVoltage1Id = 1306;
    static constexpr int kIcu1Id = 1307;
    static constexpr int kIcs1Id = 1308;
    static constexpr int kVoltage2Id = 1309;
    static constexpr int kIcu2Id = 1310;
    static constexpr int kIcs2Id = 1311;
    static constexpr int kManufacturerLimit = 32;

    explicit CAddGenericBreakerDlg(QWidget* parent = nullptr);

    // Shows the members and runs the dialog.
    int DoModal();
    void OnInitDialog();
    // Reads every field back in the template's order; false once a refused
    // value was reported.
    bool UpdateData();
    void OnOK();
    // What the caller builds the breaker's library records from after OK.
    CDevice::GenericBreaker GetGenericBreaker() const;

    QLineEdit* m_editManufacturer;
    QLineEdit* m_editDescription;
    std::string m_strManufacturer;
    std::string m_strDescription;
    int m_bSuitableForIsolation = 1;
    int m_nPoles = 3;
    int m_nVoltage1 = 1000; // V
    int m_nIcu1 = 10000;    // A
    int m_nIcs1 = 10000;    // A
    int m_nIcs2 = 0;
    int m_nIcu2 = 0;
    int m_nVoltage2 = 0;
    int m_nRatedCurrent = 1000; // A
    int m_nRatedVoltage = 1000; // V
    int m_nTimeToBreak = 50;    // ms

private:
    struct IntegerField {
        int id;
        int* member;
        int minimum;
        int maximum;
    };

    QLineEdit* AddField(QGridLayout& grid, int row, int column, const char* heading, int id);
    QLineEdit* Edit(int id) const;
    // A second row that will be used needs breaking capacities like the first.
    bool CheckSecondRow();
    void OrderCapacityRows();

    QCheckBox* m_checkIsolation;
    std::vector<IntegerField> m_fields;
};
