#pragma once
// The program as a user runs it with every delivered plug-in: a program folder holding the
// delivered data and the staged libraries, registered, and the world map opened through the
// chooser's double click. Every window is unloaded afterwards.
#include "plugin_folder.h"

#include "core/options.h"
#include "platform/com/object.h"
#include "platform/win/form.h"
#include "shell/form1.h"
#include "shell/form10.h"
#include "shell/form6.h"
#include "tests/support/current_dir.h"
#include "tests/support/delivered.h"
#include "tests/support/program_state.h"

#include <QApplication>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

class ProgramWithPlugIns : public ::testing::Test {
public:
    void SetUp() override { Open(); }
    // Opens the program; a main.ini key given is written first ("MAIN", "SKIN", "Skins\\olive.jss").
    void Open(const QString& section = QString(), const QString& key = QString(), const QString& value = QString())
    {
        if (!copied) {
            copied = true;
            testsupport::CopyDeliveredTree(folder.Path());
            for (const QString& lib : ProgramFolderFixture::StagedLibraries())
                ASSERT_TRUE(com::RunServerEntry(folder.AddStaged(lib), true, 60000));
        }
        if (!key.isEmpty())
            OPTIONS::PutINI(section, key, value, folder.FilePath(QStringLiteral("main.ini")));
        state.emplace(folder.Path(), [this](int code) { ended.push_back(code); });
        if (workArea)
            win::testing::SetWorkArea(*workArea);
        here.emplace(folder.Path());
        ConnectMapChooser();
        Form6& chooser = win::DefaultInstance<Form6>();
        chooser.Show();
        chooser.UserControl41_DblClick(QString(), 0, QStringLiteral("КартаМира"), 1, 0);
        ASSERT_TRUE(win::IsLoaded<Form1>());
    }
    void TearDown() override { Close(); }
    void Close()
    {
        win::Unload<Form1>();
        win::Unload<Form6>();
        for (QWidget* w : QApplication::allWidgets())
            if (auto* form = qobject_cast<win::Form*>(w))
                form->Unload();
        win::testing::FlushUnloaded();
        here.reset();
        state.reset();
    }

    Form1& Main() { return win::DefaultInstance<Form1>(); }
    // The screen rectangle of a window hosted in the main window's picture.
    static QRect OnScreen(QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }
    // Picks the plug-in in the side panel's list and presses a button of its page.
    void PressFor(const QString& name, bool start)
    {
        Form10& panel = win::DefaultInstance<Form10>();
        for (int i = 0; i < panel.lstPlugins.ListCount(); ++i)
            if (panel.lstPlugins.List(i) == name)
                panel.lstPlugins.SetListIndex(i);
        ASSERT_EQ(panel.lstPlugins.Text(), name);
        start ? panel.Command1_Click() : panel.Command3_Click();
    }
    // The visible window of a form class, the program's and the plug-ins' alike.
    static QWidget* OfClass(const char* name)
    {
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<win::Form*>(w) && w->isVisible() && qstrcmp(w->metaObject()->className(), name) == 0)
                return w;
        return nullptr;
    }

    ProgramFolderFixture folder;
    bool copied = false;
    std::optional<QRect> workArea;  // the program state's 1024 x 738 unless set
    std::vector<int> ended;
    std::optional<testsupport::ProgramState> state;
    std::optional<testsupport::CurrentDirectory> here;
};


