/*
 * Builds the error dialog without running it, then reads back its text, its red spans and the
 * sound it asked for.
 */
#include "app/ErrorDlg.h"

#include "testsupport/RichEditReadBack.h"
#include "testsupport/SoundRecorder.h"
#include "testsupport/SoundScheme.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorDlg, ShowsTheNumberedMessageAndTheDetailInRed)
{
    WriteSoundScheme("SelvaneError", "", true);
    // Must exist before the dialog, which asks for its sound while being built.
    CSoundRecorder sounds;
    CErrorDlg dialog(nullptr, "Air Breakers", 10202, 1, 0, 20105, "/lib/Orvane/Missing.Dev");
    const std::string lines =
        "Air Breakers\nError: F010202/0 (Document):\nThe file could not be located\n"
        "Failure occurred whilst reading Control Unit data\n";
    EXPECT_EQ(PlainTextOf(dialog.RichEdit()), lines + "/lib/Orvane/Missing.Dev");
    // Red starts where the black lines end and covers the 23 characters of the path.
    EXPECT_EQ(RedSpansOf(dialog.RichEdit()), (std::vector<PlainSpan>{{static_cast<int>(lines.size()), 23}}));
    EXPECT_TRUE(IsVerdana(dialog.RichEdit(), 0));
    EXPECT_EQ(sounds.Requests(),
              (std::vector<CSoundRecorder::Request>{{CSoundRecorder::Kind::Alias, "SystemExclamation"}}));
}

TEST(ErrorDlg, AnEmptyDetailLeavesOnlyBlackLines)
{
    CErrorDlg dialog(nullptr, "Fuses", 10217, 1, 0, 20104, "");
    // Unlike 10202 above, this number brings no line with an error code.
    EXPECT_EQ(PlainTextOf(dialog.RichEdit()), "Fuses\nCapacity Table is Bad\nFailure occurred whilst reading Device data\n");
    EXPECT_TRUE(RedSpansOf(dialog.RichEdit()).empty());
}

} // namespace
