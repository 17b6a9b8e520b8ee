#include "platform/registry/store.h"
#include "tests/support/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace registry;

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("conf/registry.json");  // the folder is made on the first write
        registry::testing::SetStoreFile(file);
    }
    void TearDown() override { registry::testing::SetStoreFile(QString()); }
    QTemporaryDir dir;
    QString file;
};

TEST_F(RegistryTest, KeysHoldDefaultAndNamedValuesMatchedWithoutCase)
{
    EXPECT_FALSE(GetValue("Moon.Data\\CLSID").has_value());
    ASSERT_TRUE(SetValue("Moon.Data\\CLSID", "", "{AB}"));
    ASSERT_TRUE(SetValue(".velm", "Content Type", "text/plain"));
    EXPECT_EQ(GetValue("moon.data\\clsid"), QString("{AB}"));
    EXPECT_EQ(GetValue("\\Moon.Data\\\\CLSID\\"), QString("{AB}"));
    EXPECT_EQ(GetValue(".VELM", "content type"), QString("text/plain"));
    EXPECT_FALSE(GetValue(".velm").has_value());  // the default value was never set
    EXPECT_TRUE(KeyExists("Moon.Data"));           // parents are created
    ASSERT_TRUE(SetValue("MOON.DATA\\clsid", "", "{CD}"));
    EXPECT_EQ(GetValue("Moon.Data\\CLSID"), QString("{CD}"));
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(RegistryTest, DeleteKeyTakesItsSubtreeOnly)
{
    SetValue("CLSID\\{1}\\InprocServer32", "", "/a/Moon.dll");
    SetValue("CLSID\\{1}\\ProgID", "", "Moon.Data");
    SetValue("CLSID\\{12}", "", "other");
    SetValue("Moon.Data", "", "Moon.Data");
    SetValue("Moon.DataX", "", "kept");
    EXPECT_TRUE(DeleteKey("clsid\\{1}"));
    EXPECT_FALSE(KeyExists("CLSID\\{1}\\InprocServer32"));
    EXPECT_FALSE(KeyExists("CLSID\\{1}"));
    EXPECT_EQ(GetValue("CLSID\\{12}"), QString("other"));
    EXPECT_TRUE(DeleteKey("Moon.Data"));
    EXPECT_EQ(GetValue("Moon.DataX"), QString("kept"));
    EXPECT_FALSE(DeleteKey("Moon.Data"));
    EXPECT_TRUE(CreateKey("a\\b"));
    EXPECT_TRUE(KeyExists("A"));
    EXPECT_FALSE(CreateKey(""));
}

TEST_F(RegistryTest, AFileThatIsNotOursIsNeverOverwritten)
{
    QDir().mkpath(dir.filePath("conf"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a store {");
    f.close();
    EXPECT_FALSE(SetValue("x", "", "y"));
    EXPECT_FALSE(GetValue("x").has_value());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("not a store {"));
}

TEST_F(RegistryTest, TheEnvironmentNamesTheFileWhenNoTestDid)
{
    registry::testing::SetStoreFile(QString());
    const QString other = dir.filePath("env.json");
    qputenv("ATLAS_REGISTRY_FILE", other.toLocal8Bit());
    EXPECT_EQ(StoreFile(), other);
    SetValue("k", "", "v");
    EXPECT_TRUE(QFile::exists(other));
    qunsetenv("ATLAS_REGISTRY_FILE");
    // Under a test run the user's own store is never the one.
    const QByteArray before = qgetenv("ATLAS_TEST");
    qputenv("ATLAS_TEST", "1");
    EXPECT_TRUE(StoreFile().contains("atlasdesk-test-registry"));
    qputenv("ATLAS_TEST", before);
}

TEST_F(RegistryTest, WritesFromSeveralThreadsAllLand)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 10; ++i)
                SetValue(QString("T%1\\K%2").arg(t).arg(i), "", QString::number(i));
        });
    for (auto& th : threads)
        th.join();
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(GetValue(QString("t%1\\k%2").arg(t).arg(i)), QString::number(i));
}

TEST(RegistryRepair, AnUnreadableStoreIsSetAsideBesideItselfAndASoundOneIsLeft)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("registry.json");
    registry::testing::SetStoreFile(store);
    EXPECT_EQ(registry::SetAsideIfUnreadable(), "");  // no store yet
    ASSERT_TRUE(registry::SetValue(".velm", QString(), "Velmira V3.0"));
    EXPECT_EQ(registry::SetAsideIfUnreadable(), "");
    EXPECT_EQ(registry::GetValue(".velm"), "Velmira V3.0");

    const QByteArray damaged[] = {"", "{\"HKEY_CLASSES_ROOT\": ", "[1, 2]"};
    QStringList kept;
    for (const QByteArray& bytes : damaged) {
        testsupport::WriteFile(store, bytes);
        EXPECT_FALSE(registry::SetValue(".vtem", QString(), "x")) << "a store it cannot read is left alone";
        kept << registry::SetAsideIfUnreadable();
        EXPECT_FALSE(QFile::exists(store));
        QFile f(kept.back());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
        EXPECT_TRUE(registry::SetValue(".vtem", QString(), "Velmira Temperatura"));
        EXPECT_EQ(registry::GetValue(".vtem"), "Velmira Temperatura");
    }
    EXPECT_EQ(kept, (QStringList{store + ".damaged", store + ".damaged-2", store + ".damaged-3"}));
    registry::testing::SetStoreFile(QString());
}
