// The rename dialogs of the devices, supply, transformer and motor: one reference of
// at most 32 characters, neither blank nor another item's. The caller takes
// the new reference after OK when it differs from the old one.
#pragma once

#include "dialogs/ItemFields.h"

#include <QDialog>

#include <string>

class QLineEdit;

class CRenameDlg : public QDialog {
public:
    struct Kind {
        int templateId;
        const char* title;
        const char* label;
        int editId;
        const char* blankMessage;
    };
    static constexpr Kind kDevice{2015, "Rename Device", "Device Reference", 1039, "Device Reference cannot be blank"};
    static constexpr Kind kSource{2018, "Rename Source", "Source Reference", 1039, "Source Reference cannot be blank"};
    static constexpr Kind kGenerator{2021, "Rename Generator", "Generator Reference", 1229,
                                     "Generator Reference cannot be blank"};
    static constexpr Kind kTransformer{2019, "Rename Transformer", "Transformer Reference", 1039,
                                       "Transformer Reference cannot be blank"};
    static constexpr Kind kMotor{2027, "Rename Motor", "Motor Reference", 1039, "Motor Reference cannot be blank"};

    explicit CRenameDlg(const Kind& kind, QWidget* parent = nullptr);

    int DoModal();
    void OnOK();

    std::string m_strReference;
    // Set by the caller: OK refuses a reference another item has.
    CItemFields::ReferenceInUse m_referenceInUse;
    QLineEdit* m_editReference;

private:
    const char* m_blankMessage;
};
