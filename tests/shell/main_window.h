#pragma once
// The main window's panels under test: the delivered program folder (read only), a work area of
// 1024 x 738, the blue skin, the world map's header without regions or places; every window
// unloaded afterwards.
#include "core/form11.h"
#include "core/form2.h"
#include "core/form3.h"
#include "core/modul1.h"
#include "core/options.h"
#include "platform/vb/paths.h"
#include "platform/win/application.h"
#include "platform/win/form.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "platform/win/twips.h"
#include "settings/form8.h"
#include "settings/form9.h"
#include "shell/form1.h"
#include "shell/form10.h"
#include "shell/form12.h"
#include "shell/form4.h"
#include "shell/form5.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "tests/support/current_dir.h"
#include "tests/support/delivered.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace testsupport {

inline void UnloadAllWindows()
{
    win::Unload<Form1>();
    win::Unload<Form2>();
    win::Unload<Form3>();
    win::Unload<Form4>();
    win::Unload<Form5>();
    win::Unload<Form6>();
    win::Unload<Form7>();
    win::Unload<Form8>();
    win::Unload<Form9>();
    win::Unload<Form10>();
    win::Unload<Form11>();
    win::Unload<Form12>();
    win::testing::FlushUnloaded();
}

// A place of the open map's list, shown, with the fields the clock and the search read.
inline Модуль1::GorodRec Place(const QString& name, vb::Single lat, vb::Single lon, vb::Integer zone)
{
    Модуль1::GorodRec g;
    g.GorShow = true;
    g.GorName = name;
    g.GorLat = lat;
    g.GorLon = lon;
    g.GorPoyas = zone;
    return g;
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        vb::SetProgramFolder(DeliveredPath());
        win::testing::Clear();
        win::testing::SetEndHook([this](int code) { ended.push_back(code); });
        win::testing::SetWorkArea(QRect(0, 0, 1024, 738));
        win::testing::SetScreenPixels(QSize(1024, 768));
        OPTIONS::Reset();
        OPTIONS::OptSkinFile = DeliveredPath() + QStringLiteral("\\Skins\\blue.jss");
        OPTIONS::OptBStr = false;
        Модуль1::ResetData();
        Модуль1::ResetRedraw();
        Модуль1::AfterListGorLoaded = nullptr;
        Модуль1::KartaHead = {QStringLiteral("Карта Мира"), "-180", "90", "180", "-90", work.filePath("karta.jpg"),
                              work.filePath("Города.txt")};
    }
    void TearDown() override
    {
        EXPECT_TRUE(ended.empty()) << "the program ended";
        // Closing the main window ends the program, but shows no error on the way.
        UnloadAllWindows();
        for (const win::testing::BoxCall& box : win::testing::MessageLog())
            ADD_FAILURE() << "a message box: " << box.prompt.toStdString();
        Модуль1::FreeRegions();
        Модуль1::ResetData();
        Модуль1::AfterListGorLoaded = nullptr;
        win::testing::SetEndHook(nullptr);
        win::testing::SetWorkArea(std::nullopt);
        win::testing::SetScreenPixels(std::nullopt);
        win::testing::Clear();
        vb::SetProgramFolder(QString());
    }

    QTemporaryDir work;
    // Repaints write the map snapshot into the current directory.
    CurrentDirectory inWork{work.path()};
    std::vector<int> ended;
};

}  // namespace testsupport
