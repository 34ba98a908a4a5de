// How the user reaches technical support: their web page, or a mail to
// them that names the ticket support gave the user.
#pragma once

#include "support/SupportServices.h"

#include <QDialog>

#include <string>

class CTransparentBitmapButton;

class CContactDlg : public QDialog {
public:
    static constexpr int kTemplateId = 172;
    static constexpr int kWebButtonId = 2958;
    static constexpr int kMailButtonId = 1015;
    static constexpr int kIntroductionId = 1254;
    static constexpr int kMailHintId = 1260;
    static constexpr int kWebHintId = 1263;
    static constexpr int kOkId = 1;
    // The mail address field's room, as the mail system took it.
    static constexpr size_t kAddressLimit = 250;

    CContactDlg(CSupportServices services, QWidget* owner = nullptr);

    int DoModal();
    void OnInitDialog();
    void OnWebSupport();
    void OnMail();

    CTransparentBitmapButton* m_btnWeb;
    CTransparentBitmapButton* m_btnMail;
    std::string m_strSupportMail;
    std::string m_strSupportPage;

private:
    CSupportServices m_services;
};
