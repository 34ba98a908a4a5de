#include "app/ErrorReporters.h"

#include "app/ErrorDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/OffscreenApplication.h"
#include "dialogs/RichEditReadBack.h"
#include "framework/MessageBox.h"
#include "study/ErrorReport.h"

#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

class ErrorReportersTest : public ::testing::Test {
protected:
    ErrorReportersTest()
    {
        InstallErrorReporters();
        m_previousRunner = SetDialogRunner([this](QDialog& dialog) {
            if (auto* error = dynamic_cast<CErrorDlg*>(&dialog))
                shown.push_back(PlainTextOf(error->RichEdit()));
            if (auto* box = dynamic_cast<QMessageBox*>(&dialog))
                shown.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
            return answer;
        });
    }
    ~ErrorReportersTest() override
    {
        SetDialogRunner(std::move(m_previousRunner));
        SetMessageBoxHandler({});
        SetErrorReportHandler({});
    }

    std::vector<std::string> shown;
    int answer = QMessageBox::Ok;

private:
    DialogRunner m_previousRunner;
};

TEST_F(ErrorReportersTest, ReportsAndMessagesReachTheirDialogs)
{
    ShowErrorReport({"Fuses", 10215, 1, 0, 20104, ""});
    answer = QMessageBox::No;
    EXPECT_EQ(AfxMessageBox("Save changes to\xA0study?", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(shown, (std::vector<std::string>{"Fuses\nCannot Find Device Header\nFailure occurred whilst reading Device data\n",
                                               "SELVANE: Save changes to\xC2\xA0study?"}));
}

} // namespace
