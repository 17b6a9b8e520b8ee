// Every writer that replaces a file, failing half-way as on a full disk: the old file stays whole,
// no temporary file is left beside it, and the failure is reported as each writer reports it.
#include "platform/gdi/picture.h"
#include "platform/ini/profile.h"
#include "platform/registry/store.h"
#include "platform/vb/cp1251.h"
#include "platform/vb/textfile.h"
#include "tests/support/files.h"
#include "tests/support/vb_error.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct HalfWay : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        vb::testing::FailWritesAfter(-1);
        registry::testing::SetStoreFile(QString());
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(HalfWay, EveryWriterKeepsTheOldFileAndReportsTheFailure)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    struct Row {
        const char* name;
        const char* file;
        std::function<int(const QString& path)> write;  // the error number, or 1 for "false"
        int expected;
        QByteArray old = "[MAIN]\r\nSKIN=old.jss\r\n";
    };
    const Row rows[] = {
        {"text file", "a.txt", [](const QString& p) { return testsupport::VbErrorOf([&] { vb::WriteAllText(p, "новое содержимое"); }); }, 61},
        {"output file", "b.txt", [](const QString& p) {
             return testsupport::VbErrorOf([&] {
                 vb::OutputFile out(p);
                 out.Print("новая строка");
                 out.Close();
             });
         }, 61},
        {"INI file", "main.ini", [](const QString& p) {
             return ini::WritePrivateProfileString("MAIN", "SKIN", "blue.jss", p) ? 0 : 1;
         }, 1},
        {"picture", "tempNobl.bmp", [&](const QString& p) { return testsupport::VbErrorOf([&] { gdi::SavePicture(picture, p); }); }, 75},
        {"registry store", "registry.json", [](const QString& p) {
             registry::testing::SetStoreFile(p);
             return registry::SetValue(".velm", QString(), "velm_auto_file") ? 0 : 1;
         }, 1, R"({"HKEY_CLASSES_ROOT": {"Moon.Data": {}}})"},
    };
    for (const Row& r : rows) {
        const QByteArray& old = r.old;
        const QString path = dir.filePath(r.file);
        testsupport::WriteFile(path, old);
        vb::testing::FailWritesAfter(5);
        EXPECT_EQ(r.write(path), r.expected) << r.name;
        vb::testing::FailWritesAfter(-1);
        EXPECT_EQ(Contents(path), old) << r.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), qsizetype(&r - rows + 1)) << r.name << ": a file was left beside";
    }
}

TEST_F(HalfWay, TheSameWritersSucceedOnceTheDiskHasRoom)
{
    const QString path = dir.filePath("a.txt");
    testsupport::WriteFile(path, "старое");
    vb::WriteAllText(path, "новое");
    EXPECT_EQ(Contents(path), vb::EncodeCp1251("новое"));
}
