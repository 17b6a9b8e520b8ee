// The map editor's window shows every caption, button and label whole in the fonts that stand
// for the Windows fonts, those of its edit frame included.
#include "mapedit/form1.h"
#include "tests/support/program_folder.h"
#include "tests/support/texts_fit.h"

#include <gtest/gtest.h>

TEST(EditorTexts, EveryCaptionButtonAndLabelFitsItsControl)
{
    testsupport::TempProgramFolder folder;
    mapedit::Form1 form;
    form.Show();
    testsupport::Report report;
    testsupport::CheckWidgets(report, form);
    for (const char* text : {"Открыть", "Сохранить", "Авто Опр."})
        EXPECT_TRUE(report.checked.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(report.misfits.empty()) << testsupport::Describe(report.misfits);
}
