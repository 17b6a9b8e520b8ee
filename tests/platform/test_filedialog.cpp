#include "platform/win/filedialog.h"
#include "platform/win/msgbox.h"

#include <gtest/gtest.h>

namespace {

class FileDialogTest : public ::testing::Test {
protected:
    FileDialogTest() { win::testing::ClearFileDialogs(); }
    ~FileDialogTest() override { win::testing::ClearFileDialogs(); }
};

}  // namespace

TEST_F(FileDialogTest, AnswersFromTheQueueAndCancelsWhenItIsEmpty)
{
    ASSERT_TRUE(win::testing::TestMode());
    win::testing::QueueFileName("/tmp/a.txt");
    EXPECT_EQ(win::GetOpenFileName("T", "Text|*.txt", "/tmp"), "/tmp/a.txt");
    EXPECT_EQ(win::GetOpenFileName(QString(), QString(), QString()), "");
    const auto& log = win::testing::FileDialogLog();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].title, "T");
    EXPECT_EQ(log[0].filter, "Text|*.txt");
    EXPECT_EQ(log[0].start, "/tmp");
    EXPECT_EQ(log[1].answer, "");
}

TEST_F(FileDialogTest, TheControlKeepsTheChosenNameAndForgetsItOnCancel)
{
    win::CommonDialog dialog;
    win::testing::QueueFileName("/tmp/a.txt");
    dialog.ShowOpen();
    EXPECT_EQ(dialog.FileName(), "/tmp/a.txt");
    dialog.ShowOpen();
    EXPECT_EQ(dialog.FileName(), "");
    // The next dialog starts at the file chosen before.
    EXPECT_EQ(win::testing::FileDialogLog()[1].start, "/tmp/a.txt");
}
