#include "shell/form10.h"

#include "core/form3.h"
#include "core/modul1.h"
#include "core/options.h"
#include "core/program_movies.h"
#include "core/window_look.h"
#include "platform/vb/paths.h"
#include "platform/vb/strings.h"
#include "platform/win/twips.h"
#include "shell/form1.h"

Form10::Form10() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    setWindowTitle(QStringLiteral("Инфо - Погода - Plugins"));
    look::SetBackColor(*this, QColor(205, 205, 205));
    resize(win::PixelsX(3030), win::PixelsY(6135));
    SetTop(75);
    JSCAPTION1.SetStyle(skin::CaptionStyle::Fixed);
    JSCAPTION1.SetShowIcon(false);

    UserControl11.Move(120, 420, 2790, 5610);
    PictureFon.SetBorderStyle(0);
    PictureFon.SetBackColor(gdi::RGB(205, 205, 205));
    PictureFon.Move(30, 420, 2720, 5135);
    PictureFon.SetTag(QStringLiteral("1"));
    ShockwaveFlash1.setGeometry(win::RectFromTwips(0, 0, 2670, 5085));
    CreateWeatherPage();
    CreateCloudPage();
    CreatePluginPage();
}

void Form10::CreatePluginPage()
{
    lstPlugins.Move(60, 660, 2655, 1425);
    Command3.Move(60, 2160, 1095, 375);
    Command1.Move(1440, 2160, 1275, 375);
    lstPlugins.SetTag(QStringLiteral("3"));
    Command3.SetTag(QStringLiteral("3"));
    Command1.SetTag(QStringLiteral("3"));
    // Only the information page shows when the panel opens, as the strip's first tab.
    lstPlugins.SetVisible(false);
    Command3.SetVisible(false);
    Command1.SetVisible(false);

    Command1.OnClick = [this] { Command1_Click(); };
    Command3.OnClick = [this] { Command3_Click(); };
}

void Form10::ShowMapTitle() { ShockwaveFlash1.SetVariable(QStringLiteral("karta"), Модуль1::KartaHead.KName); }

void Form10::Form_Load()
{
    Модуль1::SetProgramMovie(ShockwaveFlash1, QStringLiteral("1__2.swf"));
    ShowMapTitle();
    Form3::InfoMovie = [] { return &win::DefaultInstance<Form10>().ShockwaveFlash1; };

    List1.Clear();
    for (const char* item : {" 12:00(UTC) 13.12.03 ", " 6:00(UTC) 13.12.03 ", " 12:00(UTC) 12.12.03 ",
                             " 12:00(UTC) 26.02.04 "})
        List1.AddItem(QString::fromUtf8(item));
    for (int i = 0; i < OPTIONS::PluginCount; ++i)
        if (vb::At(OPTIONS::MasPlugin, i).PlTip == 1)
            lstPlugins.AddItem(vb::At(OPTIONS::MasPlugin, i).PlName);

    look::SetSkinPath({&JSCAPTION1, &JSBORDER1, &JSBORDER2, &JSBORDER3}, OPTIONS::OptSkinFile);
    SetLeft(win::DefaultInstance<Form1>().Width() - Width() - 280);
    ВыводСпискаТемп();
    LoadListOBL();
}
