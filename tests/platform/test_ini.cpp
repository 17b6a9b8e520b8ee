#include "platform/ini/profile.h"
#include "platform/vb/cp1251.h"
#include "tests/support/qtprint.h"
#include "tests/support/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Ini : public ::testing::Test {
protected:
    QString File() const { return dir_.filePath("main.ini"); }
    void Put(const QByteArray& bytes) const { testsupport::WriteFile(File(), bytes); }
    QByteArray Bytes() const
    {
        QFile f(File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString Get(const QString& section, const QString& key, int size = 100,
                const QString& def = QString()) const
    {
        return ini::GetPrivateProfileString(section, key, def, size, File());
    }
    bool Write(const QString& section, const QString& key, const QString& value) const
    {
        return ini::WritePrivateProfileString(section, key, value, File());
    }
    QTemporaryDir dir_;
};

const QByteArray kSample =
    "; settings\r\n"
    "[MAIN]\r\n"
    "SKIN=Skins\\blue.jss\r\n"
    "  BStr =  1  \r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    "\r\n"
    "[WORLD]\r\n"
    "Size= 12\r\n"
    "Name=Arial=Cyr\r\n"
    "[main]\r\n"
    "SKIN=second\r\n";

}  // namespace

TEST_F(Ini, ReadsValuesWithoutRegardToCase)
{
    Put(kSample);
    struct Row { const char* section; const char* key; const char* want; };
    const Row rows[] = {
        {"MAIN", "SKIN", "Skins\\blue.jss"}, {"main", "skin", "Skins\\blue.jss"},
        {"Main", "bstr", "1"}, {"MAIN", "Quoted", "  spaced  "}, {"MAIN", "Single", "x"},
        {"MAIN", "Half", "\"open"}, {"MAIN", "Empty", ""}, {"MAIN", "NoEquals", ""},
        {"WORLD", "Size", "12"}, {"WORLD", "Name", "Arial=Cyr"}, {"WORLD", "SKIN", ""},
        {"MAIN", "Size", ""}, {"Nothing", "SKIN", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Get(r.section, r.key), QString::fromLatin1(r.want)) << r.section << "/" << r.key;
}

TEST_F(Ini, DefaultForMissingFileSectionOrKeyAndCutToSize)
{
    EXPECT_EQ(Get("MAIN", "SKIN", 100, "def"), QStringLiteral("def"));  // no file yet
    Put(kSample);
    EXPECT_EQ(Get("NONE", "SKIN", 100, "def  "), QStringLiteral("def"));
    EXPECT_EQ(Get("MAIN", "NONE", 3, "default"), QStringLiteral("de"));
    EXPECT_EQ(Get("MAIN", "SKIN", 6), QStringLiteral("Skins"));
    EXPECT_EQ(Get("MAIN", "SKIN", 1), QString());
    EXPECT_EQ(Get("MAIN", "SKIN", 0), QString());
}

TEST_F(Ini, LongValueReadsAsSizeMinusOneCharacters)
{
    const QString value(120, QLatin1Char('v'));
    ASSERT_TRUE(Write("MAIN", "Script", value));
    EXPECT_EQ(Get("MAIN", "Script", 100), value.left(99));
    EXPECT_EQ(Get("MAIN", "Script", 200), value);
}

TEST_F(Ini, WriteCreatesFileSectionAndKey)
{
    ASSERT_TRUE(Write("WORLD", "Size", " 12"));
    EXPECT_EQ(Bytes(), QByteArray("[WORLD]\r\nSize= 12\r\n"));
    ASSERT_TRUE(Write("WORLD", "Bold", "True"));
    ASSERT_TRUE(Write("MAIN", "SpeedBStr", " 50"));
    EXPECT_EQ(Bytes(), QByteArray("[WORLD]\r\nSize= 12\r\nBold=True\r\n[MAIN]\r\nSpeedBStr= 50\r\n"));
    EXPECT_EQ(Get("world", "size"), QStringLiteral("12"));
}

TEST_F(Ini, RewriteKeepsTheRestOfTheFileIntact)
{
    Put(kSample);
    ASSERT_TRUE(Write("main", "bstr", "0"));
    QByteArray want = kSample;
    want.replace("  BStr =  1  \r\n", "BStr=0\r\n");
    EXPECT_EQ(Bytes(), want);

    // A new key goes after the section's last entry, before its blank line.
    ASSERT_TRUE(Write("MAIN", "LNG", "rus.lng"));
    want.replace("NoEquals\r\n\r\n", "NoEquals\r\nLNG=rus.lng\r\n\r\n");
    EXPECT_EQ(Bytes(), want);

    // The last line without its line end gets one before a new section follows.
    Put("[A]\nx=1\nlast=2");
    ASSERT_TRUE(Write("B", "k", "v"));
    EXPECT_EQ(Bytes(), QByteArray("[A]\nx=1\nlast=2\r\n[B]\r\nk=v\r\n"));
    ASSERT_TRUE(Write("A", "x", "3"));
    EXPECT_EQ(Bytes(), QByteArray("[A]\nx=3\nlast=2\r\n[B]\r\nk=v\r\n"));
}

TEST_F(Ini, NullValueDeletesKeyAndNullKeyDeletesSection)
{
    Put("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    ASSERT_TRUE(Write("A", "x", QString()));
    EXPECT_EQ(Bytes(), QByteArray("[A]\r\ny=2\r\n[B]\r\nz=3\r\n"));
    ASSERT_TRUE(Write("a", QString(), QString()));
    EXPECT_EQ(Bytes(), QByteArray("[B]\r\nz=3\r\n"));
    // An empty (not null) value is a value.
    ASSERT_TRUE(Write("B", "z", ""));
    EXPECT_EQ(Bytes(), QByteArray("[B]\r\nz=\r\n"));
}

TEST_F(Ini, CyrillicRoundTripsInCp1251)
{
    ASSERT_TRUE(Write(QStringLiteral("Plugins"), QStringLiteral("Фаза Луны"), QStringLiteral("1")));
    ASSERT_TRUE(Write(QStringLiteral("WORLD"), QStringLiteral("Name"), QStringLiteral("Шрифт")));
    EXPECT_EQ(Get(QStringLiteral("plugins"), QStringLiteral("фаза луны")), QStringLiteral("1"));
    EXPECT_EQ(Get(QStringLiteral("WORLD"), QStringLiteral("Name")), QStringLiteral("Шрифт"));
    EXPECT_TRUE(Bytes().contains(vb::EncodeCp1251(QStringLiteral("Фаза Луны=1\r\n"))));
}

TEST_F(Ini, FailedWriteReportsFalseAndLeavesNothing)
{
    const QString file = dir_.filePath("missing/main.ini");
    EXPECT_FALSE(ini::WritePrivateProfileString("A", "k", "v", file));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(Ini, AValueThatWouldNotReadBackIsRefusedAndTheFileKept)
{
    ASSERT_TRUE(QFile(File()).open(QIODevice::WriteOnly));
    ASSERT_TRUE(Write("MAIN", "SKIN", "Skins\\blue.jss"));
    const QByteArray before = Bytes();
    const struct {
        const char* name;
        QString section, key, value;
    } cases[] = {
        {"line break in the value", "MAIN", "SKIN", "x\r\n[Plugins]\r\nEvil=1"},
        {"lone line feed in the value", "MAIN", "Script", "a\nb"},
        {"line break in the key", "MAIN", "A\nB", "1"},
        {"equals sign in the key", "Plugins", "a=b", "1"},
        {"bracket in the section", "Plu]gins", "Moon", "1"},
        {"line break in the section", "Plu\ngins", "Moon", "1"},
        {"a letter the code page lacks", "MAIN", "Script", "Café.vscr"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Write(c.section, c.key, c.value)) << c.name;
        EXPECT_EQ(Bytes(), before) << c.name;
    }
    EXPECT_EQ(Get("MAIN", "SKIN"), QStringLiteral("Skins\\blue.jss"));
    EXPECT_TRUE(Write("Plugins", "Sorva(Moon)", " 1 "));  // blanks around a value are the reader's to drop
}

TEST_F(Ini, AFileChangedBetweenReadsIsReadAgain)
{
    Put("[A]\r\nk=1\r\nDup=first\r\n[a]\r\nk=2\r\ndup=second\r\n");
    EXPECT_EQ(Get("a", "K"), "1");
    EXPECT_EQ(Get("A", "DUP"), "first");
    // Same size, written in place: the change time tells it apart.
    Put("[A]\r\nk=3\r\nDup=first\r\n[a]\r\nk=2\r\ndup=second\r\n");
    EXPECT_EQ(Get("A", "k"), "3");
    ASSERT_TRUE(Write("A", "k", "4"));
    EXPECT_EQ(Get("A", "k"), "4");
    ASSERT_TRUE(QFile::remove(File()));
    EXPECT_EQ(Get("A", "k", 100, "gone"), "gone");
}

TEST_F(Ini, ThousandsOfKeysReadOneByOneStayFast)
{
    QByteArray bytes = "[0]\r\n";
    for (int i = 0; i < 20000; ++i)
        bytes += "x" + QByteArray::number(i) + "=" + QByteArray::number(i * 7) + "\r\n";
    Put(bytes);
    // Reading the file for every key would take minutes here.
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(Get("0", "x" + QString::number(i)), QString::number(i * 7));
}

TEST_F(Ini, ARunOfReadsTakesTheFileAsItWasAtItsFirstReadAndTheNextReadSeesAChange)
{
    const QString other = dir_.filePath("other.ini");
    testsupport::WriteFile(other, "[B]\r\nk=b\r\n");
    Put("[A]\r\nk=1\r\n");
    {
        const ini::ReadRun run;
        EXPECT_EQ(Get("A", "k"), "1");
        Put("[A]\r\nk=2\r\n");  // another program's change, same size
        EXPECT_EQ(Get("A", "k"), "1");
        // Another file read in the run, then this one again: each is its own.
        EXPECT_EQ(ini::GetPrivateProfileString("B", "k", "", 100, other), "b");
        EXPECT_EQ(Get("A", "k"), "2");
        // This program's own write is seen at once.
        ASSERT_TRUE(Write("A", "k", "3"));
        EXPECT_EQ(Get("A", "k"), "3");
        Put("[A]\r\nk=4\r\n");
        {
            const ini::ReadRun nested;
            EXPECT_EQ(Get("A", "k"), "3");
        }
        EXPECT_EQ(Get("A", "k"), "3");
    }
    EXPECT_EQ(Get("A", "k"), "4");
    // A new run looks at the file again.
    Put("[A]\r\nk=5\r\n");
    const ini::ReadRun next;
    EXPECT_EQ(Get("A", "k"), "5");
    ASSERT_TRUE(QFile::remove(File()));
    EXPECT_EQ(Get("A", "k"), "5");
}

TEST_F(Ini, AFileRemovedBeforeARunReadsAsMissingThroughoutIt)
{
    const ini::ReadRun run;
    EXPECT_EQ(Get("A", "k", 100, "none"), "none");
    Put("[A]\r\nk=1\r\n");
    // Nothing was parsed for the missing file: it is looked at again.
    EXPECT_EQ(Get("A", "k", 100, "none"), "1");
}
