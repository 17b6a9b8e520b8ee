#include "core/options.h"

#include "platform/vb/convert.h"
#include "platform/vb/error.h"
#include "platform/vb/regional.h"
#include "platform/vb/textfile.h"
#include "platform/win/msgbox.h"
#include "tests/support/delivered.h"
#include "tests/support/main_ini.h"
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace OPTIONS;
using testsupport::IniKey;

namespace {

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.IsValid());
        Reset();
        win::testing::Clear();
    }
    void TearDown() override
    {
        Reset();
        win::testing::Clear();
    }
    void WriteIni(const std::vector<IniKey>& changes = {})
    {
        ASSERT_TRUE(folder.WriteLines("main.ini",
                                      testsupport::MainIniLines(testsupport::CompleteMainIni(), changes)));
    }
    // Values no load gives, to see which variables a failed load left alone.
    void MarkAll()
    {
        OptCH.fill(77);
        OptScript = "old";
        OptBStr = true;
        OptSpeedBStr = "old";
        OptFontSize = 77;
        OptFontName = "old";
        OptWSColor = "old";
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& call : win::testing::MessageLog())
            texts << call.prompt;
        return texts;
    }
    testsupport::TempProgramFolder folder;
};

}  // namespace

TEST_F(OptionsTest, ACompleteFileFillsEverySetting)
{
    WriteIni();
    LoadOptions();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(OptSkinFile, folder.Path() + "\\Skins\\Blue.jss");
    EXPECT_EQ(OptCH, (std::array<vb::Integer, 9>{1, 0, 1, 1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(OptScript, QString("Scripts\\time.vscr"));
    EXPECT_TRUE(OptBStr);
    EXPECT_EQ(OptSpeedBStr, QString("150"));
    EXPECT_EQ(OptFontSize, 12);
    EXPECT_EQ(OptFontName, QString("Arial"));
    EXPECT_TRUE(OptFontBold);
    EXPECT_FALSE(OptFontItalic);
    EXPECT_FALSE(OptFontStrike);
    EXPECT_TRUE(OptFontUnder);
    EXPECT_EQ(OptWTColor, QString("255"));
    EXPECT_EQ(OptWBColor, QString("16777215"));
    EXPECT_EQ(OptWSColor, QString("0"));
    EXPECT_EQ(PluginCount, 0);  // no Plugins folder
    EXPECT_EQ(PluginUBound(), -1);
}

TEST_F(OptionsTest, BooleansTakeNumbersAndTrueFalse)
{
    struct Row { const char* text; bool value; };
    const Row rows[] = {{"1", true}, {"True", true}, {"true", true}, {"-1", true},
                        {"0", false}, {"False", false}};
    for (const Row& r : rows) {
        WriteIni({{"MAIN", "BStr", r.text}});
        LoadOptions();
        EXPECT_TRUE(Messages().isEmpty()) << r.text;
        EXPECT_EQ(OptBStr, r.value) << r.text;
    }
}

TEST_F(OptionsTest, AMalformedValueStopsTheLoaderAtItsKeyWithAMessage)
{
    struct Row {
        std::vector<IniKey> changes;
        QString message;
        std::function<void()> check;
    };
    const QString long120(120, QChar('9'));
    const Row rows[] = {
        {{{"MAIN", "BStr", ""}}, vb::StandardDescription(13), [] {
             EXPECT_EQ(OptScript, QString("Scripts\\time.vscr"));  // read before BStr
             EXPECT_TRUE(OptBStr);                                 // kept
             EXPECT_EQ(OptSpeedBStr, QString("old"));              // never reached
         }},
        {{{"MAIN", "BStr", "yes"}}, vb::StandardDescription(13), [] { EXPECT_EQ(OptSpeedBStr, QString("old")); }},
        {{{"UPROVLENIE", "CH3", "abc"}}, vb::StandardDescription(13), [] {
             EXPECT_EQ(OptCH[2], 1);
             EXPECT_EQ(OptCH[3], 77);
             EXPECT_EQ(OptScript, QString("old"));
         }},
        {{{"UPROVLENIE", "CH0", QString()}}, vb::StandardDescription(13), [] { EXPECT_EQ(OptCH[0], 77); }},
        {{{"WORLD", "Size", "40000"}}, vb::StandardDescription(6), [] {
             EXPECT_EQ(OptSpeedBStr, QString("150"));
             EXPECT_EQ(OptFontSize, 77);
             EXPECT_EQ(OptFontName, QString("old"));
         }},
        {{{"WORLD", "Size", long120}}, vb::StandardDescription(6), [] { EXPECT_EQ(OptFontSize, 77); }},
        {{{"WORLD", "Underline", "2x"}}, vb::StandardDescription(13), [] {
             EXPECT_TRUE(OptFontBold);
             EXPECT_EQ(OptWSColor, QString("old"));
         }},
    };
    for (const Row& r : rows) {
        win::testing::Clear();
        MarkAll();
        WriteIni(r.changes);
        LoadOptions();
        EXPECT_EQ(Messages(), QStringList{r.message}) << r.changes[0].key.toStdString();
        EXPECT_EQ(win::testing::MessageLog().value(0).buttons, win::vbOKOnly);
        r.check();
    }
}

// A main.ini that is gone or cannot be read is named once, and the run takes the delivered
// settings: every key as the delivered file holds it.
TEST_F(OptionsTest, WithoutAReadableMainIniTheDeliveredSettingsAreUsedAndNamedOnce)
{
    const QString delivered = testsupport::DeliveredPath("main.ini");
    const auto value = [&](const char* section, const char* key) {
        return UpToNul(GetINI(section, key, delivered));
    };
    for (bool folderInItsPlace : {false, true}) {
        SCOPED_TRACE(folderInItsPlace);
        Reset();
        win::testing::Clear();
        QDir(folder.FilePath("main.ini")).removeRecursively();
        QFile::remove(folder.FilePath("main.ini"));
        if (folderInItsPlace)
            ASSERT_TRUE(QDir().mkpath(folder.FilePath("main.ini")));
        MarkAll();
        LoadOptions();
        LoadOptions();  // the settings window loads them again: no second message
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages()[0].contains(QDir::toNativeSeparators(folder.FilePath("main.ini"))))
            << Messages()[0].toStdString();
        EXPECT_EQ(OptSkinFile, folder.Path() + "\\" + value("MAIN", "SKIN"));
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(OptCH[i], vb::CInt(value("UPROVLENIE", qPrintable(QString("CH%1").arg(i))))) << i;
        EXPECT_EQ(OptScript, value("MAIN", "Script"));
        EXPECT_EQ(OptBStr, vb::CBool(value("MAIN", "BStr")));
        EXPECT_EQ(OptSpeedBStr, value("MAIN", "SpeedBStr"));
        EXPECT_EQ(OptFontSize, vb::CInt(value("WORLD", "Size")));
        EXPECT_EQ(OptFontName, value("WORLD", "Name"));
        EXPECT_EQ(OptWSColor, value("WORLD", "W_S_COLOR"));
        EXPECT_EQ(SettingsFile(), QString(":/delivered/main.ini"));
    }
}

// The first save after that writes a whole main.ini: the delivered keys with the run's values,
// so that the next start reads every setting from it without a message.
TEST_F(OptionsTest, TheNextSaveWithoutMainIniWritesAWholeOne)
{
    for (bool saveButton : {true, false}) {
        SCOPED_TRACE(saveButton);
        Reset();
        win::testing::Clear();
        QFile::remove(folder.FilePath("main.ini"));
        LoadOptions();
        ASSERT_EQ(Messages().size(), 1);
        OptFontSize = 14;
        OptCH[0] = 1;  // no save writes it: it must come with the whole file
        if (saveButton)
            SaveOptions();
        else
            SaveSetting("MAIN", "BStr", "1");
        ASSERT_TRUE(QFileInfo(folder.FilePath("main.ini")).isFile());
        EXPECT_EQ(Messages().size(), 1);  // nothing failed

        Reset();
        win::testing::Clear();
        MarkAll();
        LoadOptions();
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
        EXPECT_EQ(SettingsFile(), folder.Path() + "\\main.ini");
        EXPECT_EQ(OptSkinFile, folder.Path() + "\\" + UpToNul(GetINI("MAIN", "SKIN", testsupport::DeliveredPath("main.ini"))));
        EXPECT_EQ(OptFontSize, 14);
        EXPECT_EQ(OptCH[0], 1);
        EXPECT_EQ(OptBStr, !saveButton);
        EXPECT_EQ(OptWSColor, UpToNul(GetINI("WORLD", "W_S_COLOR", testsupport::DeliveredPath("main.ini"))));
        EXPECT_EQ(UpToNul(GetINI("MAIN", "LNG", folder.Path() + "\\main.ini")),
                  UpToNul(GetINI("MAIN", "LNG", testsupport::DeliveredPath("main.ini"))));
    }
}

TEST_F(OptionsTest, TextValuesAreCutTo99CharactersAndMissingOnesAreEmpty)
{
    const QString long120 = QString("Ш").repeated(120);
    WriteIni({{"WORLD", "Name", long120}, {"WORLD", "W_T_COLOR", QString()}});
    LoadOptions();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(OptFontName, long120.left(99));
    EXPECT_EQ(OptWTColor, QString(""));
    EXPECT_EQ(OptWBColor, QString("16777215"));
}

TEST_F(OptionsTest, GetIniGivesAHundredCharactersPaddedWithNul)
{
    WriteIni();
    const QString ini = folder.Path() + "\\main.ini";
    const QString size = GetINI("world", "SIZE", ini);
    EXPECT_EQ(size.size(), 100);
    EXPECT_EQ(size, "12" + QString(98, QChar(0)));
    EXPECT_EQ(GetINI("WORLD", "None", ini), QString(100, QChar(0)));
    EXPECT_EQ(GetINI("WORLD", "Size", folder.Path() + "\\absent.ini"), QString(100, QChar(0)));
}

TEST_F(OptionsTest, SaveOptionsWritesTheFontAndIntervalAndReadsBack)
{
    WriteIni();
    LoadOptions();
    OptFontSize = 9;
    OptFontName = "Times New Roman";
    OptFontBold = false;
    OptFontItalic = true;
    OptFontStrike = true;
    OptFontUnder = false;
    OptSpeedBStr = "75";
    OptWTColor = "1";   // never written
    OptCH[0] = 0;       // never written
    SaveOptions();
    const QString text = folder.ReadText("main.ini");
    EXPECT_TRUE(text.contains("Size= 9\r\n"));
    EXPECT_TRUE(text.contains("Italic=True\r\n"));
    EXPECT_TRUE(text.contains("Bold=False\r\n"));
    EXPECT_TRUE(text.contains("SpeedBStr= 75\r\n"));
    EXPECT_TRUE(text.contains("W_T_COLOR=255\r\n"));
    EXPECT_TRUE(text.contains("CH0=1\r\n"));

    Reset();
    LoadOptions();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(OptFontSize, 9);
    EXPECT_EQ(OptFontName, QString("Times New Roman"));
    EXPECT_FALSE(OptFontBold);
    EXPECT_TRUE(OptFontItalic);
    EXPECT_TRUE(OptFontStrike);
    EXPECT_FALSE(OptFontUnder);
    EXPECT_EQ(vb::CInt(OptSpeedBStr), 75);
    EXPECT_EQ(OptCH[0], 1);
}

TEST_F(OptionsTest, SaveOptionsWithoutANumberForTheIntervalKeepsTheFilesOne)
{
    for (const char* speed : {"", "abc"}) {
        WriteIni();
        OptFontSize = 14;
        OptFontBold = true;
        OptSpeedBStr = speed;
        SaveOptions();
        const QString text = folder.ReadText("main.ini");
        EXPECT_TRUE(text.contains("Size= 14\r\n")) << speed;
        EXPECT_TRUE(text.contains("Bold=True\r\n")) << speed;
        EXPECT_TRUE(text.contains("SpeedBStr=150\r\n")) << speed;
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(OptionsTest, SaveOptionsTakesTheIntervalUnderTheRegionalSettings)
{
    vb::RegionalOverride russian(vb::Regional::Russian());
    WriteIni();
    OptSpeedBStr = "1,5";
    OptFontSize = -3;
    SaveOptions();
    const QString text = folder.ReadText("main.ini");
    EXPECT_TRUE(text.contains("SpeedBStr= 1.5\r\n"));
    EXPECT_TRUE(text.contains("Size=-3\r\n"));
}

TEST_F(OptionsTest, SaveOptionsThatCannotWriteSaysSoOnceNamingMainIniAndGoesOn)
{
    struct Row { const char* name; bool folderGone; };
    for (const Row& r : {Row{"main.ini is a folder", false}, Row{"the program folder is gone", true}}) {
        SCOPED_TRACE(r.name);
        win::testing::Clear();
        if (r.folderGone)
            vb::SetProgramFolder(folder.Path() + "/gone");
        else
            ASSERT_TRUE(QDir().mkpath(folder.Path() + "/main.ini"));
        OptFontSize = 10;
        OptSpeedBStr = "75";
        SaveOptions();  // returns: the program goes on
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages()[0].contains("main.ini")) << Messages()[0].toStdString();
        EXPECT_EQ(win::testing::MessageLog()[0].buttons, win::vbOKOnly | win::vbExclamation);
        vb::SetProgramFolder(folder.Path());
    }
    QDir(folder.Path() + "/main.ini").removeRecursively();

    // A write that works says nothing; PutINI gives each write's result.
    win::testing::Clear();
    WriteIni();
    SaveOptions();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(PutINI("MAIN", "X", "1", folder.Path() + "\\main.ini"));
    EXPECT_FALSE(PutINI("MAIN", "X", "1", folder.Path() + "\\нет\\main.ini"));
}

TEST_F(OptionsTest, SaveOptionsOnAFullDiskKeepsMainIniWholeAndSaysSoOnce)
{
    WriteIni();
    QFile file(folder.Path() + "/main.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    OptFontSize = 31;
    vb::testing::FailWritesAfter(10);
    SaveOptions();
    vb::testing::FailWritesAfter(-1);
    EXPECT_EQ(Messages().size(), 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(OptionsTest, LocalPoyasWritesTheStandardOffsetAsHoursAndMinutes)
{
    struct Row { vb::Long bias; const char* text; };
    const Row rows[] = {{-180, "03.00"}, {300, "-05.00"}, {-330, "05.30"}, {0, "0"},
                        {210, "-03.30"}, {-765, "12.45"}, {-60, "01.00"}, {720, "-12.00"}};
    for (const Row& r : rows) {
        OPTIONS::testing::SetStandardBias([&] { return r.bias; });
        EXPECT_EQ(LocalPoyas(), QString(r.text)) << r.bias;
    }
    OPTIONS::testing::SetStandardBias(nullptr);
    EXPECT_TRUE(QRegularExpression("^(0|-?\\d\\d\\.\\d\\d)$").match(LocalPoyas()).hasMatch());
}

TEST_F(OptionsTest, PutIniWritesEmptyValuesAsEmptyNotAsRemovals)
{
    WriteIni();
    OptFontName = QString();  // never set: VB's empty string
    SaveOptions();
    EXPECT_TRUE(folder.ReadText("main.ini").contains("Name=\r\n"));
}
