#include "update/UpdateService.h"

#include "platform/ProductSettings.h"
#include "platform/SettingsStore.h"
#include "update/CheckForUpdatesDlg.h"
#include "update/UpdateCheck.h"
#include "update/UpdateProgressDlg.h"

#include <QLocale>

CUpdateService::CUpdateService(CUpdateProgram program, QWidget* owner) : m_program(std::move(program)), m_owner(owner)
{
    m_program.dateOrder = UserDateOrder();
    const CUpdateProgram forDialog = m_program;
    m_program.showItem = [parent = m_owner, forDialog](const UpdateItem& item) {
        CUpdateProgressDlg dialog(parent, forDialog);
        dialog.m_pItem = &item;
        return dialog.DoModal();
    };
}

std::string CUpdateService::ConfiguredServer()
{
    return ReadProductRegistryString(CSettingsStore::FromEnvironment(), "UpdateNotification", "Server", {});
}

DateOrder CUpdateService::UserDateOrder()
{
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(QLatin1Char('d'));
    const qsizetype month = format.indexOf(QLatin1Char('M'));
    const qsizetype year = format.indexOf(QLatin1Char('y'));
    if (year >= 0 && year < day && year < month)
        return DateOrder::YearMonthDay;
    if (month >= 0 && month < day)
        return DateOrder::MonthDayYear;
    return DateOrder::DayMonthYear;
}

int CUpdateService::CheckForUpdates(bool manual)
{
    return CUpdateCheck(m_program).CheckForUpdates(kProductCode, manual);
}

bool CUpdateService::RunDownloadedUpdate()
{
    return CUpdateCheck(m_program).RunDownloadedUpdate();
}

int CUpdateService::RunCheckForUpdatesCommand()
{
    CCheckForUpdatesDlg dialog(m_owner);
    if (dialog.DoModal() != CCheckForUpdatesDlg::kCheckNow)
        return CUpdateCheck::kNotChecked;
    return CheckForUpdates(true);
}
