// With every delivered skin, every text of every window fits its control: the program's windows
// and the windows of the delivered plug-ins, as a user opens them on the world map.
#include "program_with_plugins.h"

#include "core/form11.h"
#include "core/form2.h"
#include "core/form3.h"
#include "settings/form8.h"
#include "shell/form12.h"
#include "shell/form4.h"
#include "shell/form5.h"
#include "shell/form7.h"
#include "tests/support/texts_fit.h"

#include <QDir>

namespace {

using testsupport::CheckWidgets;
using testsupport::Describe;
using testsupport::Report;

class TextsFitWithEverySkin : public ProgramWithPlugIns {
public:
    // Left empty so that the base fixture's own setup does not run: the test opens the program
    // itself, once for each skin.
    void SetUp() override {}
};

// The windows of a plug-in that a press of "Запустить" hosts; the plug-in's other windows are
// found by their class.
QList<win::Form*> Started(ProgramWithPlugIns& t, const QString& name)
{
    // A copy taken before the press, because the press changes the picture's children; what is new
    // and visible afterwards belongs to this plug-in.
    QList<QObject*> before = t.Main().Picture1.children();
    t.PressFor(name, true);
    QList<win::Form*> started;
    for (QObject* o : t.Main().Picture1.children())
        if (auto* f = qobject_cast<win::Form*>(o); f && f->isVisible() && !before.contains(o))
            started << f;
    return started;
}

win::Form* Shown(const char* className)
{
    // Compares the exact class name with its namespace, which tells Moon::Form1 from
    // Animals::Form1. Gives the first visible match, or null, which the caller has to check.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<win::Form*>(w); f && f->isVisible() && qstrcmp(f->metaObject()->className(), className) == 0)
            return f;
    return nullptr;
}

TEST_F(TextsFitWithEverySkin, EveryCaptionButtonAndLabelFitsWithEachSkin)
{
    const QStringList skins = QDir(testsupport::DeliveredPath(QStringLiteral("Skins")))
                                  .entryList({QStringLiteral("*.jss")}, QDir::Files, QDir::Name);
    // Keeps the test from passing on an empty or missing folder, where the loop would not run.
    ASSERT_GE(skins.size(), 4);
    for (const QString& skin : skins) {
        SCOPED_TRACE(skin.toStdString());
        Open(QStringLiteral("MAIN"), QStringLiteral("SKIN"), QStringLiteral("Skins\\") + skin);
        // Makes sure that the setting took effect; otherwise the texts would be measured with some
        // other skin.
        ASSERT_TRUE(OPTIONS::OptSkinFile.endsWith(skin));
        Report report;
        std::vector<win::Form*> forms = {&Main(), &win::DefaultInstance<Form2>(), &win::DefaultInstance<Form3>(),
                                         &win::DefaultInstance<Form4>(), &win::DefaultInstance<Form10>()};
        Main().ShockwaveFlash1_FSCommand(QStringLiteral("keypoisk"), QString());
        Main().ShockwaveFlash1_FSCommand(QStringLiteral("keynastr"), QString());
        Main().Command2_Click();
        forms.insert(forms.end(), {&win::DefaultInstance<Form5>(), &win::DefaultInstance<Form8>(),
                                   &win::DefaultInstance<Form12>()});
        for (const char* name : {"Sorva(Moon)", "Звёзды 3DVX", "Звёздный календарь", "Звезды 3D"})
            for (win::Form* f : Started(*this, QString::fromUtf8(name)))
                forms.push_back(f);
        // With false the plug-in shows a window outside the main window's picture, so Started
        // would miss it and it is looked up by class.
        PressFor(QStringLiteral("Sorva(Moon)"), false);
        forms.push_back(Shown("Moon::Form1"));
        for (int i = 0; i < OPTIONS::PluginCount; ++i)
            if (OPTIONS::MasPlugin[size_t(i)].PlName == QStringLiteral("Animals"))
                com::Call(OPTIONS::MasPluginObj[size_t(i)], QStringLiteral("Options"));
        forms.push_back(Shown("Animals::Form1"));
        // Has to come before the loop below, which dereferences the pointers.
        ASSERT_EQ(std::count(forms.begin(), forms.end(), nullptr), 0);
        // 5 forms at first, 3 opened by commands, 4 hosted by plug-ins and 2 found by class make
        // 14.
        EXPECT_EQ(forms.size(), 14u);
        for (win::Form* f : forms)
            CheckWidgets(report, *f);
        // Samples from several windows must be among the texts checked, so that a walk which
        // skipped them cannot pass for one without misfits.
        for (const char* text : {"Упровление", "Фазы Луны...", "Tavoro Studio: 3D Планетарий", "Геологическая служба США.",
                                 "Animals - TavoroStudio", "Поиск >>", "WEB-камеры"})
            EXPECT_TRUE(std::any_of(report.checked.begin(), report.checked.end(),
                                    [&](const QString& t) { return t.contains(QString::fromUtf8(text)); }))
                << text;
        EXPECT_TRUE(report.misfits.empty()) << Describe(report.misfits);
        // Ends this skin's run before the next one opens the program again.
        Close();
    }
}

}  // namespace
