// "Generator Information": a generator supplying the study. Its Pscc has no
// range of its own.
#pragma once

#include "dialogs/SupplyInfoDlg.h"

class CGeneratorInfoDlg : public CSupplyInfoDlg {
public:
    static constexpr int kTemplateId = 2020;

    explicit CGeneratorInfoDlg(QWidget* parent = nullptr);

    void OnInitDialog() override;
    bool UpdateData() override;
};
