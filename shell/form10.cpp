#include "shell/form10.h"

#include "core/form3.h"
#include "core/options.h"
#include "core/window_look.h"
#include "platform/vb/paths.h"
#include "platform/win/twips.h"
#include "shell/form1.h"

Form10::Form10() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    setWindowTitle(QStringLiteral("Инфо - Погода - Plugins"));
    look::SetBackColor(*this, QColor(205, 205, 205));
    resize(3030 / 15, 6135 / 15);
    SetTop(75);
    JSCAPTION1.SetStyle(skin::CaptionStyle::Fixed);
    JSCAPTION1.SetShowIcon(false);
    // The tab strip lies at 120, 420 twips and the movie's picture at 30, 420 inside it.
    PictureFon.setGeometry(win::RectFromTwips(120 + 30, 420 + 420, 2720, 5135));
    ShockwaveFlash1.setGeometry(win::RectFromTwips(0, 0, 2670, 5085));
    CreateWeatherPage();
}

void Form10::Form_Load()
{
    ShockwaveFlash1.SetMovie(vb::ProgramFolder() + QStringLiteral("\\1__2.swf"));
    Form3::InfoMovie = [] { return &win::DefaultInstance<Form10>().ShockwaveFlash1; };
    look::SetSkinPath({&JSCAPTION1, &JSBORDER1, &JSBORDER2, &JSBORDER3}, OPTIONS::OptSkinFile);
    SetLeft(win::DefaultInstance<Form1>().Width() - Width() - 280);
    ВыводСпискаТемп();
}
