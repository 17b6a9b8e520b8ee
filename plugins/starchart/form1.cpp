#include "plugins/starchart/form1.h"

#include "plugins/starfield/library.h"
#include "core/window_look.h"
#include "platform/gdi/objects.h"
#include "platform/win/controls/colors.h"

namespace starchart {
namespace {
constexpr gdi::COLORREF kSky = gdi::RGB(0, 32, 106);
}  // namespace

Form1::Form1()
{
    setWindowTitle(kName);
    resize(win::PixelsX(7845), win::PixelsY(9030));
    // The form and its labels share the button face, as a window without a back colour of its own.
    look::SetBackColor(*this, win::ToQColor(win::vbButtonFace));

    starfield::NameControls({{&Picture1, "Picture1"}, {&Command1, "Command1"}, {&Text1, "Text1"}, {&Text2, "Text2"}});
    Picture2.Move(180, 495, 7500, 7500);
    Picture2.SetBackColor(kSky);
    Picture1.SetBorderStyle(0);
    Picture1.Move(375, 330, 6750, 6750);
    Picture1.SetBackColor(kSky);
    Picture1.SetForeColor(gdi::RGB(255, 255, 255));
    Picture1.Canvas().SetFillColor(kSky);
    Picture1.Canvas().SetFillStyle(0);
    Picture1.Canvas().SetFont(gdi::MakeFont(QStringLiteral("Small Fonts"), 6));
    Picture1.SetAutoRedraw(true);

    Command1.Move(5760, 8100, 1905, 435);
    Command1.OnClick = [this] { Command1_Click(); };
    Label1.Move(180, 8040, 1335, 450);
    Label1.SetCaption(QStringLiteral("Г. Широта точки наблюдения"));
    Text1.Move(180, 8535, 1335, 300);
    Text1.SetText(QStringLiteral("47.2167"));
    Label2.Move(1800, 8040, 1335, 450);
    Label2.SetCaption(QStringLiteral("Г. Долгота точки наблюдения"));
    Text2.Move(1800, 8535, 1350, 300);
    Text2.SetText(QStringLiteral("0"));
}

void Form1::Form_Load()
{
    starfield::LoadOrUnload(*this, [this] {
        ChartMask = MakeChartMask();
        ChartStars = ReadCatalogue(starfield::LibraryFile(QStringLiteral("data3.txt")));
    });
}

void Form1::Form_Unload(int&)
{
    gdi::DeleteObject(ChartMask);
    ChartMask = 0;
}

void Form1::Command1_Click()
{
    DrawChart(Picture1.Canvas(), ChartStars, ChartMask, ChartTurn);
    Picture1.Refresh();
}

}  // namespace starchart
