/*
 * Drives the map editor's window through its event handlers and checks the list, the edit frame,
 * the messages shown and the files written. A test queues the answers to file dialogs and message
 * boxes first, then calls the handler that asks for them, and reads the logs afterwards. The
 * queues and logs are global, so the fixture clears them before and after each test. The fixture
 * also writes the zone file before it activates the form, since activation builds the zone table
 * from it.
 */
#include "mapedit/form1.h"
#include "mapedit/listview.h"
#include "platform/vb/regional.h"
#include "platform/win/msgbox.h"
#include "tests/mapedit/zone_fixture.h"
#include "tests/support/mouse.h"
#include "tests/support/program_folder.h"

#include <QHeaderView>
#include <gtest/gtest.h>

using mapedit::Form1;
using mapedit::PlaceRow;

namespace {

// The fields are a * or - for shown or not, the name, latitude, longitude, time zone, weather row
// and size. The weather row may be empty, as for the second place. The file has decimal points;
// the list shows commas under the Russian profile.
const QStringList kPlaces = {"*/Москва/55.75/37.62/3/40/2", "-/Тула/54.2/37.6/3//2", "*/Лондон/51.5/-0.12/0/117/3"};

class EditorWindow : public ::testing::Test {
protected:
    EditorWindow()
    {
        win::testing::Clear();
        win::testing::ClearFileDialogs();
        EXPECT_TRUE(folder.WriteLines("1.txt", mapedit::testing::ZoneFileLines(mapedit::testing::SampleZones())));
        EXPECT_TRUE(folder.WriteLines("a.txt", kPlaces));
        EXPECT_TRUE(folder.WriteLines("b.txt", {"*/Париж/48.85/2.35/1/118/3"}));
        form.Load();
        form.Form_Activate();
    }
    ~EditorWindow() override
    {
        win::testing::Clear();
        win::testing::ClearFileDialogs();
    }

    // Presses the open button with the dialog's answer already queued; an empty name stands for a
    // cancelled dialog. Once a file has been opened the form first asks about saving, so the
    // caller must queue that answer before the call.
    void Open(const QString& name)
    {
        win::testing::QueueFileName(name.isEmpty() ? QString() : folder.FilePath(name));
        form.Command5_Click();
    }
    QStringList Names() const
    {
        QStringList names;
        for (const PlaceRow& row : form.Rows())
            names << row.name;
        return names;
    }
    // Sets the current row, which the edit and delete commands work on.
    void Select(int row) { form.ListView1->setCurrentItem(form.ListView1->topLevelItem(row)); }

    // The order of these members matters: the profile is in force before the form is built, and
    // the form, declared last, is destroyed first, while its folder and the profile still exist.
    vb::RegionalOverride regional{vb::Regional::Russian()};
    testsupport::TempProgramFolder folder;
    Form1 form;
};

}  // namespace

TEST_F(EditorWindow, StartsWithSixColumnsAnEmptyListAndTheFrameHidden)
{
    EXPECT_EQ(form.windowTitle(), "Редактор Карт");
    ASSERT_EQ(form.ListView1->columnCount(), 6);
    QStringList headers;
    for (int c = 0; c < 6; ++c)
        headers << form.ListView1->headerItem()->text(c);
    EXPECT_EQ(headers, QStringList({"Название", "Широта", "Долгота", "Час. Пояс", "Погода", "Размер"}));
    // A pixel is 15 twips: 10095 / 5.4 / 15 is 124.6, so 125; with 500 twips less it is 91.3, so
    // 91; 800 / 15 is 53.3, so 53.
    EXPECT_EQ(form.ListView1->columnWidth(0), 125);  // 10095 / 5.4 twips
    EXPECT_EQ(form.ListView1->columnWidth(4), 91);   // less 500 twips
    EXPECT_EQ(form.ListView1->columnWidth(5), 53);   // 800 twips
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 0);
    EXPECT_FALSE(form.Frame1->Visible());
    EXPECT_FALSE(form.ProgressBar1->Visible());
    EXPECT_FALSE(form.FileOpened);
    EXPECT_FALSE(form.MenuArmed);
    EXPECT_EQ(form.Combo1->Text(), "<нет>");
    EXPECT_EQ(form.Text5->Text(), "0");
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
}

TEST_F(EditorWindow, TheWeatherComboHoldsNoneAndTheWeatherBaseInRowOrder)
{
    // One entry for no weather plus 133 rows of the weather base. Entry n therefore stands for
    // weather row n - 1: Москва is entry 41 and has 40 in the place file.
    ASSERT_EQ(form.Combo1->ListCount(), 134);
    EXPECT_EQ(form.Combo1->List(0), "<нет>");
    EXPECT_EQ(form.Combo1->List(1), "С-Петербург");
    EXPECT_EQ(form.Combo1->List(41), "Москва");
    EXPECT_EQ(form.Combo1->List(118), "Лондон");
    EXPECT_EQ(form.Combo1->List(133), "Тунис");
}

TEST_F(EditorWindow, OpeningFillsTheListWithoutAskingTheFirstTime)
{
    Open("a.txt");
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    ASSERT_EQ(win::testing::FileDialogLog().size(), 1);
    EXPECT_EQ(win::testing::FileDialogLog()[0].filter, "");
    EXPECT_TRUE(form.FileOpened);
    EXPECT_EQ(Names(), QStringList({"Москва", "Тула", "Лондон"}));
    // The file's 55.75 is shown as 55,75, the form in which the user also types it.
    EXPECT_EQ(form.Rows()[0], (PlaceRow{true, "Москва", "55,75", "37,62", "3", "40", "2"}));
    EXPECT_FALSE(form.Rows()[1].shown);
}

TEST_F(EditorWindow, OnceAFileWasOpenedOpeningAsksAndCancelLeavesTheList)
{
    Open("a.txt");
    // Queued after the first Open, which asks nothing, so that it answers the question of the
    // second.
    win::testing::QueueAnswer(win::vbCancel);
    Open("b.txt");
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    const auto& box = win::testing::MessageLog()[0];
    EXPECT_EQ(box.prompt, "Сохранить изменения ?");
    EXPECT_EQ(box.title, "Сохранение...");
    EXPECT_EQ(box.buttons, win::vbYesNoCancel | win::vbQuestion);
    EXPECT_EQ(win::testing::FileDialogLog().size(), 1);  // no dialog after Cancel
    EXPECT_EQ(Names().size(), 3);
}

TEST_F(EditorWindow, CancellingTheDialogAfterYesOrNoLeavesAnEmptyList)
{
    for (int answer : {win::vbYes, win::vbNo}) {
        // On the second pass a file has already been opened, so opening a.txt asks first; No keeps
        // that question from saving anything.
        if (form.FileOpened)
            win::testing::QueueAnswer(win::vbNo);
        Open("a.txt");
        Select(1);
        // Deletes Тула, so the file on disk tells whether the list was saved.
        form.keyDel_Click();
        win::testing::QueueAnswer(answer);
        Open("");
        EXPECT_EQ(form.ListView1->topLevelItemCount(), 0);
        // Yes saved the list without Тула; after No the file is as it was.
        EXPECT_EQ(folder.ReadText("a.txt").contains("Тула"), answer == win::vbNo);
        // Puts the three places back, both for the save below and for the next pass.
        ASSERT_TRUE(folder.WriteLines("a.txt", kPlaces));
        // The dialog was cancelled: no file is chosen, and saving writes nothing.
        form.Command1_Click();
        EXPECT_EQ(folder.ReadText("a.txt"), kPlaces.join("\r\n") + "\r\n");
    }
}

TEST_F(EditorWindow, SavingWritesTheRowsBackAndBeforeAnyOpenWritesNothing)
{
    form.Command1_Click();
    // The three are the fixture's own files, 1.txt, a.txt and b.txt: the save made no new one.
    EXPECT_TRUE(QDir(folder.Path()).entryList({"*.txt"}).size() == 3);
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    Open("a.txt");
    form.Command1_Click();
    // The commas of the list are turned back into points, so an unedited file keeps its text
    // exactly.
    EXPECT_EQ(folder.ReadText("a.txt"), kPlaces.join("\r\n") + "\r\n");
}

TEST_F(EditorWindow, AFileThatCannotBeReadChangesNothing)
{
    Open("a.txt");
    win::testing::QueueAnswer(win::vbNo);
    Open("missing.txt");
    // The first message is the question about saving, the second the failure.
    ASSERT_EQ(win::testing::MessageLog().size(), 2);
    EXPECT_EQ(win::testing::MessageLog()[1].prompt, "Не удалось прочитать файл\n" + folder.FilePath("missing.txt"));
    EXPECT_EQ(Names(), QStringList({"Москва", "Тула", "Лондон"}));
    // The dialog's file name goes back to a.txt, so a later save writes there and does not create
    // the missing file.
    EXPECT_EQ(form.CommonDialog1.FileName(), folder.FilePath("a.txt"));
    EXPECT_TRUE(form.FileOpened);
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath("missing.txt")));
}

// A line the editor cannot read names its line too; the rows of before stay.
TEST_F(EditorWindow, AFileWithALineThatCannotBeReadNamesThatLine)
{
    // 1e400 is larger than a Double can hold. The good first line shows that rows read before the
    // bad one do not reach the list either.
    ASSERT_TRUE(folder.WriteLines("c.txt", {"*/Москва/55.75/37.62/3/40/2", "*/Нигде/1e400/0/0//1"}));
    Open("a.txt");
    win::testing::QueueAnswer(win::vbNo);
    Open("c.txt");
    ASSERT_EQ(win::testing::MessageLog().size(), 2);
    EXPECT_EQ(win::testing::MessageLog()[1].prompt, "Не удалось прочитать файл\n" + folder.FilePath("c.txt") + ", строка 2");
    EXPECT_EQ(Names(), QStringList({"Москва", "Тула", "Лондон"}));
}

TEST_F(EditorWindow, AFailedSaveInThePromptStopsTheCommand)
{
    Open("a.txt");
    // Points the save at a folder that does not exist, so that answering Yes makes it fail.
    form.CommonDialog1.SetFileName(folder.FilePath("gone/a.txt"));
    win::testing::QueueAnswer(win::vbYes);
    Open("b.txt");
    ASSERT_EQ(win::testing::MessageLog().size(), 2);
    EXPECT_EQ(win::testing::MessageLog()[1].prompt, "Не удалось записать файл\n" + folder.FilePath("gone/a.txt"));
    EXPECT_EQ(Names().size(), 3);
    // The one dialog is that of the first Open: after the failed save the second never asked for a
    // file, and the unsaved list is still there.
    EXPECT_EQ(win::testing::FileDialogLog().size(), 1);
}

TEST_F(EditorWindow, ClosingAsksOnlyOnceAFileWasOpened)
{
    int cancel = 0;
    // The handler reports through its first argument: 1 keeps the window open, 0 lets it close.
    form.Form_QueryUnload(cancel, win::vbFormControlMenu);
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());

    Open("a.txt");
    Select(0);
    form.keyDel_Click();
    const struct {
        int answer;
        int cancel;
        bool saved;
    } cases[] = {{win::vbCancel, 1, false}, {win::vbNo, 0, false}, {win::vbYes, 0, true}};
    for (const auto& c : cases) {
        win::testing::QueueAnswer(c.answer);
        cancel = 0;
        form.Form_QueryUnload(cancel, win::vbFormControlMenu);
        EXPECT_EQ(cancel, c.cancel);
        EXPECT_EQ(!folder.ReadText("a.txt").contains("Москва"), c.saved);
    }
    EXPECT_EQ(win::testing::MessageLog().size(), 3);
}

TEST_F(EditorWindow, TheMenuPopsUpOnlyWhileArmed)
{
    Open("a.txt");
    QTreeWidgetItem* item = form.ListView1->topLevelItem(0);
    form.ListView1_ItemClick(item);  // not armed at start
    EXPECT_EQ(form.MenuPopups(), 0);
    // Button 1 is the left one and 2 the right. A left release arms the menu and a left press
    // disarms it, so a left click shows nothing itself but leaves the menu ready for a right
    // click.
    form.ListView1_MouseUp(1, 0, 0, 0);
    form.ListView1_MouseDown(2, 0, 0, 0);  // a right press keeps it armed
    form.ListView1_ItemClick(item);
    EXPECT_EQ(form.MenuPopups(), 1);
    form.ListView1_MouseDown(1, 0, 0, 0);
    form.ListView1_ItemClick(item);
    EXPECT_EQ(form.MenuPopups(), 1);
    EXPECT_EQ(form.keyIZMEN->text(), "Изменить");
    EXPECT_TRUE(form.keytr->isSeparator());
    EXPECT_EQ(form.keyDel->text(), "Удалить");
}

TEST_F(EditorWindow, EditingFillsTheFrameAndShowsTheWeatherCity)
{
    Open("a.txt");
    Select(1);
    form.keyIZMEN_Click();
    EXPECT_TRUE(form.Frame1->Visible());
    // The list is disabled while the frame is open, so the row being edited cannot be changed for
    // another; closing the frame enables it again.
    EXPECT_FALSE(form.ListView1->Enabled());
    EXPECT_EQ(form.Check1->Value(), win::vbUnchecked);
    EXPECT_EQ(form.Text1->Text(), "Тула");
    EXPECT_EQ(form.Text2->Text(), "54,2");
    EXPECT_EQ(form.Text4->Text(), "3");
    EXPECT_EQ(form.Text5->Text(), "2");
    EXPECT_EQ(form.Combo1->Text(), "<нет>");
    form.Command2_Click();
    EXPECT_FALSE(form.Frame1->Visible());
    EXPECT_TRUE(form.ListView1->Enabled());

    Select(0);
    form.keyIZMEN_Click();
    EXPECT_EQ(form.Check1->Value(), win::vbChecked);
    EXPECT_EQ(form.Combo1->Text(), "Москва");
}

TEST_F(EditorWindow, OkStoresTheWeatherRowOfTheChosenEntry)
{
    Open("a.txt");
    const struct {
        int pick;           // an entry, or -1 to type the text
        const char* typed;
        const char* stored;
    } cases[] = {{41, "", "40"}, {0, "", ""}, {-1, "Нигде", "117"}, {-1, "<нет>", ""}, {133, "", "132"}};
    for (const auto& c : cases) {
        Select(2);
        // Set anew on every pass, so a case that should keep the field has a known value to keep.
        form.ListView1->topLevelItem(2)->setText(4, "117");
        form.keyIZMEN_Click();
        if (c.pick >= 0)
            form.Combo1->SetListIndex(c.pick);
        else
            form.Combo1->SetText(c.typed);
        form.Command4_Click();
        EXPECT_EQ(form.Rows()[2].weather, c.stored) << c.pick << " " << c.typed;
    }
}

TEST_F(EditorWindow, OkRefusesAFieldTheFileCannotKeepAndNamesIt)
{
    Open("a.txt");
    const QString before = folder.ReadText("a.txt");
    const struct {
        // A pointer to a member of the form, so one loop can type into a different box for each
        // case.
        win::TextBox* Form1::*box;
        const char* typed;
        const char* field;
        const char* named;
    } cases[] = {
        {&Form1::Text1, "Arkh/North", "Название:", "\"/\""},
        {&Form1::Text2, "54/2", "Широта:", "\"/\""},
        {&Form1::Text4, "+3/", "Час. Пояс:", "\"/\""},
        {&Form1::Text5, "2/1", "Разм.:", "\"/\""},
        {&Form1::Text1, "Тула\nСевер", "Название:", "перевод строки"},
        {&Form1::Text1, "Café", "Название:", "\"é\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        win::testing::Clear();
        Select(1);
        form.keyIZMEN_Click();
        (form.*c.box)->SetText(QString::fromUtf8(c.typed));
        form.Command4_Click();
        ASSERT_EQ(win::testing::MessageLog().size(), 1);
        const QString text = win::testing::MessageLog()[0].prompt;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.field)) && text.contains(QString::fromUtf8(c.named)))
            << text.toStdString();
        // After a refusal the frame stays open for a correction and the row is untouched.
        // Command2_Click then closes the frame for the next case.
        EXPECT_TRUE(form.Frame1->Visible());
        EXPECT_EQ(form.Rows()[1].name, "Тула");
        form.Command2_Click();
    }
    form.Command1_Click();
    EXPECT_EQ(folder.ReadText("a.txt"), before);
}

TEST_F(EditorWindow, ASaveOfARowThatWouldNotReadBackNamesThePlaceAndKeepsTheFile)
{
    Open("a.txt");
    const QString before = folder.ReadText("a.txt");
    // Written straight into the list, past the check of the Ok button, so the save has to find the
    // slash itself.
    form.ListView1->topLevelItem(0)->setText(0, "Arkh/North");
    win::testing::Clear();
    form.Command1_Click();
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_TRUE(win::testing::MessageLog()[0].prompt.contains("Arkh/North"));
    EXPECT_EQ(folder.ReadText("a.txt"), before);
}

TEST_F(EditorWindow, OkWritesTheFrameIntoTheRowAsTyped)
{
    Open("a.txt");
    Select(1);
    form.keyIZMEN_Click();
    form.Check1->SetValue(win::vbChecked);
    form.Text1->SetText("Тула, город");
    form.Text2->SetText("54,19");
    form.Text5->SetText("3");
    form.Command4_Click();
    EXPECT_EQ(form.Rows()[1], (PlaceRow{true, "Тула, город", "54,19", "37,6", "3", "", "3"}));
    EXPECT_FALSE(form.Frame1->Visible());
    form.Command1_Click();
    // The row keeps the text as typed, but the save turns every comma into a point, in the name as
    // well: Тула, город becomes Тула. город.
    EXPECT_TRUE(folder.ReadText("a.txt").contains("*/Тула. город/54.19/37.6/3//3\r\n"));
}

TEST_F(EditorWindow, AutoZoneFillsTheTimeZoneFromTheFirstZoneHoldingThePoint)
{
    const struct {
        const char* lat;
        const char* lon;
        const char* zone;
    } cases[] = {{"0", "0", "+3"}, {"0", "10", "+7"}, {"0", "-20", "0"}, {"0", "-40", "-5"},
                 {"60", "0", "старый"}, {"abc", "0", "старый"}, {"0,5", "10,2", "+7"}};
    for (const auto& c : cases) {
        // A text that no zone yields, so a box left alone can be told from one that was filled.
        form.Text4->SetText("старый");
        form.Text2->SetText(c.lat);
        form.Text3->SetText(c.lon);
        form.Command3_Click();
        EXPECT_EQ(form.Text4->Text(), c.zone) << c.lat << " " << c.lon;
    }
}

// "Авто Опр." with a box off the globe names that box and changes nothing; the editor stays.
TEST_F(EditorWindow, AutoZoneWithADegreeBeyondTheGlobeNamesItsBoxAndChangesNothing)
{
    const struct {
        const char* lat;
        const char* lon;
        const char* field;
    } cases[] = {{"1e10", "0", "Широта"}, {"91", "0", "Широта"}, {"0", "-180,5", "Долгота"},
                 {"1e400", "0", "Широта"}, {"0", "1e10", "Долгота"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lat) + " " + c.lon);
        win::testing::Clear();
        form.Text4->SetText("старый");
        form.Text2->SetText(c.lat);
        form.Text3->SetText(c.lon);
        form.Command3_Click();
        EXPECT_EQ(form.Text4->Text(), "старый");
        ASSERT_EQ(win::testing::MessageLog().size(), 1);
        EXPECT_TRUE(win::testing::MessageLog()[0].prompt.contains(QStringLiteral("«%1»").arg(c.field)))
            << win::testing::MessageLog()[0].prompt.toStdString();
    }
    EXPECT_TRUE(form.IsLoaded());
}

// "Изменить" on a row whose weather field is beyond any number names the field and opens the
// frame all the same: the field shows as it stands, and "Ок" keeps it.
TEST_F(EditorWindow, ChangeOnAWeatherFieldBeyondAnyNumberNamesItAndKeepsIt)
{
    Open("a.txt");
    Select(2);
    form.ListView1->topLevelItem(2)->setText(4, "1e400");
    form.keyIZMEN_Click();
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_TRUE(win::testing::MessageLog()[0].prompt.contains(QStringLiteral("«Погода»")));
    EXPECT_TRUE(form.Frame1->Visible());
    EXPECT_EQ(form.Combo1->Text(), "1e400");
    form.Text1->SetText("Лондон-на-Темзе");
    // The text matches no entry of the combo, so Ok treats it like any unknown text and leaves the
    // row's field as it was, while the new name is stored.
    form.Command4_Click();
    EXPECT_EQ(form.Rows()[2].name, "Лондон-на-Темзе");
    EXPECT_EQ(form.Rows()[2].weather, "1e400");
    EXPECT_TRUE(form.IsLoaded());
}

TEST_F(EditorWindow, AMissingZoneFileShowsOneMessageAndAutoZoneChangesNothing)
{
    ASSERT_TRUE(QFile::remove(folder.FilePath("1.txt")));
    // Calling the handler again rebuilds the zone table, this time without its file.
    form.Form_Activate();
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_TRUE(win::testing::MessageLog()[0].prompt.startsWith("Файл 1.txt"));
    EXPECT_FALSE(form.ProgressBar1->Visible());
    form.Text2->SetText("0");
    form.Text3->SetText("0");
    form.Text4->SetText("5");
    form.Command3_Click();
    // With the table built, the point (0, 0) would give +3; the 5 stays because there are no zones
    // to search.
    EXPECT_EQ(form.Text4->Text(), "5");
}

TEST_F(EditorWindow, ALeftClickSelectsAndArmsTheMenuForTheNextRightClick)
{
    Open("a.txt");
    // The rows receive their mouse events on the viewport and not on the list widget itself, and
    // visualItemRect uses the viewport's coordinates.
    QWidget* rows = form.ListView1->viewport();
    const QPoint second = form.ListView1->visualItemRect(form.ListView1->topLevelItem(1)).center();
    // The press disarms the menu and the release arms it, so no menu appears yet.
    testsupport::MouseClick(rows, second);
    EXPECT_EQ(form.MenuPopups(), 0);
    EXPECT_TRUE(form.MenuArmed);
    EXPECT_EQ(form.ListView1->SelectedItem(), form.ListView1->topLevelItem(1));
    const QPoint third = form.ListView1->visualItemRect(form.ListView1->topLevelItem(2)).center();
    // The right press alone selects the third row and opens the menu, before any release. The
    // delete that follows therefore removes Лондон, not the row chosen with the left button.
    testsupport::MousePress(rows, third, Qt::RightButton);
    EXPECT_EQ(form.MenuPopups(), 1);
    EXPECT_EQ(form.ListView1->SelectedItem(), form.ListView1->topLevelItem(2));
    testsupport::MouseRelease(rows, third, Qt::RightButton);
    form.keyDel_Click();
    EXPECT_EQ(Names(), QStringList({"Москва", "Тула"}));
}

// Uses the program's default instance and a real Show in place of the fixture's direct handler
// calls, so that it covers the moment at which the window itself starts the build.
TEST(EditorStart, TheZoneTableIsBuiltOnceWhenTheWindowFirstShows)
{
    win::testing::Clear();
    testsupport::TempProgramFolder folder;
    ASSERT_TRUE(folder.WriteLines("1.txt", mapedit::testing::ZoneFileLines(mapedit::testing::SampleZones())));
    auto& form = win::DefaultInstance<Form1>();
    form.Show();
    // Lets the events caused by the show run before the table is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.MasZona.Empty());
    EXPECT_FALSE(form.ProgressBar1->Visible());
    // Shown again, the window builds nothing: a missing file now would show its message.
    ASSERT_TRUE(QFile::remove(folder.FilePath("1.txt")));
    form.Hide();
    form.Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    EXPECT_FALSE(form.MasZona.Empty());
    // The default instance outlives this test, so it is unloaded here and does not carry its zone
    // table into others.
    EXPECT_TRUE(win::Unload<Form1>());
    win::testing::FlushUnloaded();
}
