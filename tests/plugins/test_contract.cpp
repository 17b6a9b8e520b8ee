// The plug-in contract, one row per library staged in the program folder's Plugins: each is
// created by its ProgID once registered, answers Load and TipPl as its kind says, has the
// members of its kind, takes Plugin's eleven arguments and gives a window the host re-parents.
// A library staged later joins the rows by being there; a test window plug-in on the same
// contract stands in a row of its own, so that the window kind's rows run from the start.
#include "plugin_folder.h"

#include "core/options.h"
#include "platform/com/object.h"
#include "platform/com/plugin.h"
#include "platform/registry/store.h"
#include "platform/skin/caption.h"
#include "platform/vb/error.h"
#include "platform/win/form.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "tests/support/main_ini.h"
#include "tests/support/qtprint.h"
#include "tests/support/vb_error.h"

#include <QApplication>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

namespace {

struct Expected {
    QString load;
    int tip;
    QString caption;  // of a window plug-in's main window: its own, else its display name
};

// What each delivered library answers.
const std::map<QString, Expected>& Table()
{
    static const std::map<QString, Expected> table = {
        {"Moon", {"Sorva(Moon)", 1, "Фазы Луны..."}},
        {"planetarium", {"Звёзды 3DVX", 1, "Tavoro Studio: 3D Планетарий"}},
        {"starchart", {"Звёздный календарь", 1, "Звёздный календарь"}},
        {"starspace", {"Звезды 3D", 1, "Звезды 3D"}},
        {"Animals", {"Animals", 0, ""}},
        {"TestWindow", {"Пробное окно", 1, "Пробное окно"}},
    };
    return table;
}

struct MemberShape {
    QString name;
    int arguments;
};

// The members of each kind, in the order of the interface's slots.
const std::vector<MemberShape> kWindowMembers = {{"FilSkk", 0}, {"FilSkk", 1}, {"Plugin", 11}, {"Load", 0},
                                                 {"TipPl", 0},  {"AddWIND", 0}, {"Options", 0}};
const std::vector<MemberShape> kInternalMembers = {{"Load", 0},    {"Plugin", 11}, {"TipPl", 0},
                                                   {"Options", 0}, {"AddWIND", 0}, {"KillWind", 0}};

QString Stem(const QString& file) { return QFileInfo(file).completeBaseName(); }

// The rows: every staged library, then the test window plug-in.
QStringList Rows()
{
    QStringList rows;
    for (const QString& file : ProgramFolderFixture::StagedLibraries())
        rows << ProgramFolderFixture::StagedPluginsFolder() + "/" + file;
    rows << QStringLiteral(ATLAS_TEST_PLUGIN_DIR "/TestWindow.dll");
    return rows;
}

QVariantList PluginArguments(const QString& skin, float width = 654.f, float height = 485.f)
{
    return {0, "Карта Мира", "-180", "90", "180", "-90", "/karta.jpg", "/Города.txt", width, height, skin};
}

class ContractTest : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        OPTIONS::Reset();
        win::testing::Clear();
        ASSERT_TRUE(Table().count(Stem(GetParam()))) << "a library the contract does not know";
        expected = Table().at(Stem(GetParam()));
        library = folder.AddLibrary(GetParam());
        folder.AddStagedDataFiles();  // the star plug-ins read theirs when their window loads
        ASSERT_TRUE(com::RunServerEntry(library, true, 60000));
        object = com::CreateObject(Stem(GetParam()) + ".Data");
        ASSERT_NE(object, nullptr);
    }
    void TearDown() override
    {
        // The plug-in's windows close as the user closes them, so that no row leaves one behind.
        if (object && expected.tip == 1) {
            if (QWidget* w = win::WidgetOf(com::CLng(com::Call(object, "AddWIND"))))
                w->close();
        } else if (object) {
            com::Call(object, "KillWind");
        }
        win::testing::FlushUnloaded();
        win::testing::Clear();
        OPTIONS::Reset();
    }
    bool IsWindowPlugin() const { return expected.tip == 1; }
    QWidget* Window() { return win::WidgetOf(com::CLng(com::Call(object, "AddWIND"))); }

    ProgramFolderFixture folder;
    Expected expected;
    QString library;
    com::ObjectPtr object;
};

}  // namespace

TEST_P(ContractTest, IsCreatedByItsProgIdOnceRegisteredAndAnswersLoadAndTipPl)
{
    const QString progId = Stem(GetParam()) + ".Data";
    EXPECT_EQ(registry::GetValue("CLSID\\" + com::server::ClassIdOf(progId) + "\\InprocServer32"), library);
    const com::Variant name = com::Call(object, "Load");
    EXPECT_EQ(name.typeId(), QMetaType::QString);
    EXPECT_EQ(name.toString(), expected.load);
    const com::Variant tip = com::Call(object, "TipPl");
    EXPECT_EQ(tip.typeId(), QMetaType::Short);  // a 16-bit integer
    EXPECT_EQ(tip.toInt(), expected.tip);

    ASSERT_TRUE(com::RunServerEntry(library, false, 60000));
    EXPECT_FALSE(registry::KeyExists(progId));
    EXPECT_EQ(testsupport::VbErrorOf([&] { com::CreateObject(progId); }), 429);
}

TEST_P(ContractTest, HasTheMembersOfItsKindAndNoOthers)
{
    const auto& own = IsWindowPlugin() ? kWindowMembers : kInternalMembers;
    const auto& other = IsWindowPlugin() ? kInternalMembers : kWindowMembers;
    // A member that is there refuses a wrong argument count (450) without running; an absent one
    // is unknown (438).
    auto errorWithArguments = [&](const QString& name, int count) {
        return testsupport::VbErrorOf([&] { com::Call(object, name, QVariantList(count, 0)); });
    };
    for (const MemberShape& m : own)
        EXPECT_EQ(errorWithArguments(m.name.toUpper(), m.arguments + 3), 450) << m.name.toStdString();
    for (const MemberShape& m : other)
        if (std::none_of(own.begin(), own.end(), [&](const MemberShape& o) { return o.name == m.name; }))
            EXPECT_EQ(errorWithArguments(m.name, m.arguments), 438) << m.name.toStdString();
}

TEST_P(ContractTest, PluginTakesElevenArgumentsAndRefusesTenOrAnOversizedPicture)
{
    const QString skin = QStringLiteral(ATLAS_SOURCE_DIR "/data/Skins/blue.jss");
    QVariantList ten = PluginArguments(skin);
    ten.removeLast();
    EXPECT_EQ(testsupport::VbErrorOf([&] { com::Call(object, "Plugin", ten); }), 450);
    EXPECT_EQ(testsupport::VbErrorOf([&] { com::Call(object, "Plugin", PluginArguments(skin, 40000.f)); }), 6);
    EXPECT_EQ(testsupport::VbErrorOf([&] { com::Call(object, "Plugin", PluginArguments(skin, 10.f, -32769.f)); }), 6);
    // The oversized call failed before the plug-in ran: no window was shown.
    if (IsWindowPlugin())
        EXPECT_FALSE(Window()->isVisible());

    EXPECT_TRUE(com::IsEmpty(com::Call(object, "Plugin", PluginArguments(skin, 32767.4f, 0.5f))));
    if (IsWindowPlugin()) {
        QWidget* window = Window();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), expected.caption);
        auto* caption = window->findChild<skin::JSCaption*>();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->Path(), skin);
    }
}

TEST_P(ContractTest, AddWindGivesAWindowTheHostCanReparent)
{
    QWidget host;
    host.resize(900, 700);
    host.show();
    const com::Variant added = com::Call(object, "AddWIND");
    EXPECT_EQ(added.typeId(), QMetaType::Int);  // a 32-bit integer
    const vb::Long handle = com::CLng(added);
    QWidget* window = win::WidgetOf(handle);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());  // loaded, not shown
    win::SetParent(handle, win::HandleOf(&host));
    EXPECT_EQ(window->parentWidget(), &host);
    EXPECT_EQ(com::CLng(com::Call(object, "AddWIND")), handle);  // one window per library
    // Back to the top level before the host goes.
    win::SetParent(handle, 0);
}

INSTANTIATE_TEST_SUITE_P(Staged, ContractTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return Stem(info.param).toStdString();
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ContractTest);

// The first start from a program folder whose registry store is empty registers every delivered
// library through the creation's 429 path and lists them all without a message; a later start
// finds them registered.
TEST(FirstStart, RegistersAndListsEveryStagedLibraryWithoutAMessage)
{
    const QStringList staged = ProgramFolderFixture::StagedLibraries();
    ASSERT_FALSE(staged.isEmpty());
    OPTIONS::Reset();
    win::testing::Clear();
    ProgramFolderFixture folder;
    for (const QString& file : staged)
        folder.AddStaged(file);
    ASSERT_TRUE(folder.WriteLines("main.ini", testsupport::MainIniLines(testsupport::CompleteMainIni())));
    for (const QString& file : staged)
        EXPECT_FALSE(registry::KeyExists(Stem(file) + ".Data"));

    OPTIONS::LoadOptions();
    EXPECT_TRUE(win::testing::MessageLog().empty());
    ASSERT_EQ(OPTIONS::PluginCount, staged.size());
    for (int k = 0; k < OPTIONS::PluginCount; ++k) {
        const QString stem = Stem(staged[k]);
        EXPECT_EQ(OPTIONS::MasPlugin[k].PlName, Table().at(stem).load);
        EXPECT_EQ(OPTIONS::MasPlugin[k].PlTip, Table().at(stem).tip);
        EXPECT_TRUE(registry::KeyExists(stem + ".Data"));
    }
    EXPECT_EQ(OPTIONS::OptFontSize, 12);  // and the settings were read after them

    OPTIONS::Reset();
    for (const QString& file : staged)
        EXPECT_NE(com::CreateObject(Stem(file) + ".Data"), nullptr);
    win::testing::Clear();
}
