// The message-box seam: one call for every layer, a recorder for tests.
#include "framework/MessageBox.h"
#include "testsupport/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, RecorderKeepsEachMessageAndGivesTheChosenAnswers)
{
    // The answers are handed out in order, one for each box.
    MessageBoxRecorder recorder({IDNO, IDCANCEL});
    EXPECT_EQ(AfxMessageBox("Save changes?", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox("Really?", MB_OKCANCEL, 17), IDCANCEL);
    // Once the answers are used up, each box takes its default.
    EXPECT_EQ(AfxMessageBox("Overwrite?", MB_YESNO), IDYES);
    EXPECT_EQ(AfxMessageBox("Done."), IDOK);
    EXPECT_EQ(recorder.Texts(), std::vector<std::string>({"Save changes?", "Really?", "Overwrite?", "Done."}));
    ASSERT_EQ(recorder.Messages().size(), 4u);
    // The type is recorded whole, with the icon bits beside the button bits.
    EXPECT_EQ(recorder.Messages()[0].type, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(recorder.Messages()[1].helpId, 17u);
}

TEST(MessageBox, InnerRecorderGivesBackTheOuterOne)
{
    MessageBoxRecorder outer;
    {
        // The inner recorder takes over on construction and hands back to the outer one at the
        // closing brace, so "inner" must not appear in the outer list.
        MessageBoxRecorder inner({IDNO});
        EXPECT_EQ(AfxMessageBox("inner", MB_YESNO), IDNO);
    }
    AfxMessageBox("outer");
    EXPECT_EQ(outer.Texts(), std::vector<std::string>({"outer"}));
}

TEST(MessageBox, HandlerSeesEveryRequestAndTheDefaultComesBack)
{
    std::string seen;
    // The handler refers to the local string seen, so the previous one, kept here, must be put
    // back before the test ends.
    MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxRequest& request) {
        seen = request.text;
        return IDCANCEL;
    });
    EXPECT_EQ(AfxMessageBox("x", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(seen, "x");
    SetMessageBoxHandler(std::move(previous));

    // With the earlier handler back, a box prints its text and a newline to stderr and returns its
    // default answer.
    testing::internal::CaptureStderr();
    EXPECT_EQ(AfxMessageBox("Unexpected file format.", MB_YESNO | MB_ICONWARNING), IDYES);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unexpected file format.\n");
}

TEST(MessageBox, DefaultAnswers)
{
    // Only the button bits decide. MB_ICONINFORMATION alone means a plain OK box.
    const std::pair<unsigned, int> cases[] = {
        {MB_OK, IDOK}, {MB_OKCANCEL, IDOK}, {MB_YESNO, IDYES}, {MB_YESNOCANCEL | MB_ICONSTOP, IDYES},
        {MB_ICONINFORMATION, IDOK},
    };
    for (const auto& [type, answer] : cases)
        EXPECT_EQ(DefaultMessageBoxAnswer(type), answer) << type;
}

} // namespace
