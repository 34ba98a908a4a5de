#include "testsupport/DialogDriving.h"

#include "dialogs/GeneratorInfoDlg.h"
#include "dialogs/MotorInfoDlg.h"
#include "dialogs/TransformerDlg.h"

#include "study/MotorInstance.h"
#include "testsupport/MessageBoxRecorder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

std::unique_ptr<CGeneratorInfoDlg> Generator()
{
    auto dlg = std::make_unique<CGeneratorInfoDlg>();
    dlg->m_strReference = "G1";
    dlg->m_dVoltage = 400.0;
    dlg->m_dPscc = 20000.0;
    dlg->OnInitDialog();
    return dlg;
}

std::unique_ptr<CTransformerDlg> Transformer()
{
    auto dlg = std::make_unique<CTransformerDlg>();
    dlg->m_strReference = "TX1";
    dlg->OnInitDialog();
    return dlg;
}

std::unique_ptr<CMotorInfoDlg> Motor()
{
    CMotorInstance motor;
    auto dlg = std::make_unique<CMotorInfoDlg>();
    dlg->m_strReference = "M1";
    dlg->m_dRating = motor.m_dRating;
    dlg->m_dPowerFactor = motor.m_dPowerFactor;
    dlg->m_dEfficiency = motor.m_dEfficiency;
    dlg->m_nPhases = 3;
    dlg->m_nStartingMethod = CMotorInstance::kDirectOnLine;
    dlg->m_nVoltage = 400;
    dlg->OnInitDialog();
    return dlg;
}

template <class Dialog>
std::function<void(int, const char*, const std::string&)> Refusing(std::unique_ptr<Dialog> (*make)())
{
    return [make](int id, const char* text, const std::string& message) {
        std::unique_ptr<Dialog> dlg = make();
        ExpectRefused(*dlg, id, text, message);
    };
}

// Fields that take any number still refuse what no double holds, and a
// value stored or worked out from one that overflows, with the message
// that fits rather than a range no one could type.
TEST(UnboundedFields, RefuseWhatCannotBeHeld)
{
    const std::string notANumber = "Please enter a number.";
    const std::string smaller = "Please enter a smaller number.";
    struct Case {
        std::function<void(int, const char*, const std::string&)> refuses;
        int id;
        const char* text;
        std::string message;
    } cases[] = {
        {Refusing(&Generator), CGeneratorInfoDlg::kPsccId, "1e400", notANumber},
        {Refusing(&Generator), CGeneratorInfoDlg::kPsccId, "-1e400", notANumber},
        {Refusing(&Generator), CGeneratorInfoDlg::kPsccId, "1e306", "Please enter a number between 0.01 and 1000000."},
        {Refusing(&Transformer), CTransformerDlg::kRatedPrimaryId, "1e400", notANumber},
        {Refusing(&Transformer), CTransformerDlg::kThroughFaultId, "-1e999", notANumber},
        {Refusing(&Transformer), CTransformerDlg::kEarthFaultId, "1e400", notANumber},
        {Refusing(&Motor), CMotorInfoDlg::kRatingId, "1e400", notANumber},
        {Refusing(&Motor), CMotorInfoDlg::kRatingId, "1e306", smaller}, // beyond a double in watts
        {Refusing(&Motor), CMotorInfoDlg::kPowerFactorId, "1e400", notANumber},
        {Refusing(&Motor), CMotorInfoDlg::kEfficiencyId, "-1e400", notANumber},
        // A field with only a lowest value names that, never the largest double.
        {Refusing(&Transformer), CTransformerDlg::kThroughFaultId, "-5", "Please enter a number of at least 0.01."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.refuses(c.id, c.text, c.message);
    }
}

TEST(UnboundedFields, AnOverflowingRatedCurrentIsNeverShown)
{
    MessageBoxRecorder messages;
    std::unique_ptr<CMotorInfoDlg> dlg = Motor();
    ShowActive(*dlg);
    const QString shown = Edit(*dlg, CMotorInfoDlg::kRatedCurrentId)->text();
    // The largest rating a double holds in watts, at the lowest power factor
    // and efficiency a motor may have.
    Edit(*dlg, CMotorInfoDlg::kRatingId)->setText("1e305");
    Edit(*dlg, CMotorInfoDlg::kEfficiencyId)->setText("0.001");
    Edit(*dlg, CMotorInfoDlg::kPowerFactorId)->setText("0.001");
    Edit(*dlg, CMotorInfoDlg::kPowerFactorId)->setFocus();
    Edit(*dlg, CMotorInfoDlg::kEfficiencyId)->setFocus(); // leaving a value recomputes In
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"In (A) is too large to work out from these values."});
    EXPECT_EQ(Edit(*dlg, CMotorInfoDlg::kRatedCurrentId)->text(), shown);
    dlg->OnOK();
    EXPECT_NE(dlg->result(), QDialog::Accepted);
}

// The original platform greys the inside of an edit that cannot be typed in.
TEST(UnboundedFields, TheRatedCurrentLooksReadOnly)
{
    std::unique_ptr<CMotorInfoDlg> dlg = Motor();
    ShowActive(*dlg);
    auto inside = [](QLineEdit* edit) { return edit->grab().toImage().pixelColor(4, edit->height() / 2); };
    EXPECT_EQ(inside(Edit(*dlg, CMotorInfoDlg::kRatedCurrentId)), dlg->palette().color(QPalette::Window));
    EXPECT_NE(inside(Edit(*dlg, CMotorInfoDlg::kRatingId)), dlg->palette().color(QPalette::Window));
}

} // namespace
