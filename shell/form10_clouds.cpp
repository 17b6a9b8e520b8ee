// The side panel's cloud controls: a cloud picture shown over the map or hidden, the clean-map
// snapshot for the cloud component, the 20-step cross-fade and the fixed cloud archive tree.
#include "core/form3.h"
#include "core/modul1.h"
#include "core/modul1_karta.h"
#include "core/program_pictures.h"
#include "core/redraw.h"
#include "platform/shell/cloudfader.h"
#include "platform/win/application.h"
#include "platform/win/form.h"
#include "shell/form10.h"

namespace {

// The cross-fade through pictures 1 to 20, 26 repaints each, giving the event loop its turn after
// every repaint. It keeps to module data, since the panel may be closed between two frames; the
// fade ends there, so that no frame reloads the windows the closing unloaded.
void PlayClouds()
{
    using namespace Модуль1;
    OblAnim = true;
    // The frames are the clouds as they lie over the open map.
    const gdi::Canvas& map = win::DefaultInstance<Form3>().Picture1.Canvas();
    auto over = [&map](size_t i) { return CloudsOverMap(MasOblPic[i], map.PixelWidth(), map.PixelHeight()); };
    const gdi::Picture first = over(0);
    UseOblFader().StartFade(first, first);
    for (size_t i = 1; i <= 20 && win::IsLoaded<Form10>(); ++i) {
        UseOblFader().AddKadr(over(i));
        for (vb::Integer alpha = 0; alpha <= 255 && win::IsLoaded<Form10>(); alpha += 10) {
            OblAlpha = alpha;
            ReDrawKarta();
            win::DoEvents();
        }
    }
    OblAnim = false;
}

}  // namespace

void Form10::CreateCloudPage()
{
    Frame1.SetBackColor(gdi::RGB(205, 205, 205));
    Frame1.Move(105, 3120, 2565, 2325);
    Frame1.SetTag(QStringLiteral("2"));
    Frame1.SetVisible(false);
    // The tree and the list share one rectangle of 2355 x 1455: the tree takes its upper half,
    // the list its lower one.
    TreeView1.Move(105, 300, 2355, 720);
    List1.Move(105, 1035, 2355, 720);

    struct Button {
        win::CommandButton& button;
        vb::Single left;
        const char* picture;
        const char* tip;
    };
    const Button buttons[] = {{Command6, 105, "clouds_update.ico", "Загрузть обновление облачности"},
                              {Command7, 735, "clouds_play.ico", "Воспроизвести облачность"},
                              {Command4, 1380, "clouds_show.ico", "Показать облачность"},
                              {Command5, 1995, "clouds_hide.ico", "Скрыть облачность"}};
    for (const Button& b : buttons) {
        b.button.Move(b.left, 1800, 450, 405);
        b.button.SetPicture(Модуль1::LoadProgramPicture(QString::fromLatin1(b.picture)));
        b.button.SetToolTipText(QString::fromUtf8(b.tip));
    }
    ImageList3.Add(Модуль1::LoadProgramPicture(QStringLiteral("tree_year.ico")));
    ImageList3.Add(Модуль1::LoadProgramPicture(QStringLiteral("tree_day.ico")));

    Command4.OnClick = [this] { Command4_Click(); };
    Command5.OnClick = [this] { Command5_Click(); };
    Command6.OnClick = [this] { Command6_Click(); };
    Command7.OnClick = [this] { Command7_Click(); };
    List1.OnClick = [this] { List1_Click(); };
}

void Form10::LoadListOBL()
{
    TreeView1.SetImageList(&ImageList3);
    TreeView1.AddNode(QStringLiteral("2002"), 0, 1, 1);
    TreeView1.AddNode(QStringLiteral("2003"), 0, 1, 1);
    const int year = TreeView1.AddNode(QStringLiteral("2004"), 0, 1, 1);
    TreeView1.EnsureVisible(year);
    int month[4] = {};
    for (int m = 0; m < 4; ++m)
        month[m] = TreeView1.AddNode(QStringLiteral("0%1").arg(5 + m), year, 1, 1);
    TreeView1.AddNode(QStringLiteral("01"), month[0], 2, 2);
    TreeView1.AddNode(QStringLiteral("02"), month[0], 2, 2);
    TreeView1.AddNode(QStringLiteral("02"), month[1], 2, 2);
}

void Form10::Command4_Click()
{
    Модуль1::OblIndex = vb::Integer(List1.ListIndex());
    Модуль1::OblShow = true;
    Модуль1::ReDrawKarta();
}

void Form10::List1_Click() { Command4_Click(); }

void Form10::Command5_Click()
{
    Модуль1::OblShow = false;
    Модуль1::ReDrawKarta();
}

void Form10::Command6_Click()
{
    Модуль1::SaveNobl = true;
    Модуль1::ReDrawKarta();
    shell::CloudFader update;
    update.ObnovitObl();
}

// A second start while a fade runs is refused: the inner fade would end the outer one's frames.
void Form10::Command7_Click()
{
    if (Модуль1::OblAnim)
        return;
    PlayClouds();
}
