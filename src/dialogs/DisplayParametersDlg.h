// "Display Parameters": which of the study's optional markers and curves the
// graph shows. Each member mirrors one of the study's display flags.
#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;

class CDisplayParametersDlg : public QDialog {
public:
    static constexpr int kTemplateId = 374;
    static constexpr int kSourcePsccId = 1208;
    static constexpr int kPsccIefId = 1214;
    static constexpr int kRatedPrimaryId = 1230;
    static constexpr int kInrushId = 1231;
    static constexpr int kMaxLV3phFaultId = 1232;
    static constexpr int kDamagePointId = 1233;
    static constexpr int kMaxLV1phEarthFaultId = 1234;
    static constexpr int kMotorStartingId = 1296;
    static constexpr int kLoadCurrentId = 1297;

    explicit CDisplayParametersDlg(QWidget* parent = nullptr);

    // Shows the members and runs the dialog.
    int DoModal();
    void OnInitDialog();
    void OnOK();

    int m_bShowInrush = 0;
    int m_bShowDamagePoint = 0;
    int m_bShowMaxLV3phFault = 0;
    int m_bShowMaxLV1phEarthFault = 0;
    int m_bShowRatedPrimary = 0;
    int m_bShowPsccIef = 0;
    int m_bShowSourcePscc = 0;
    int m_bShowMotorStarting = 0;
    int m_bShowLoadCurrent = 0;

private:
    struct Flag {
        int id;
        int* member;
    };

    std::vector<Flag> m_flags;
};
