#include "plugins/moon/moons.h"

#include "plugins/moon/form1.h"
#include "plugins/moon/moonphase.h"

#include "core/window_look.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/types.h"

#include <QImage>

namespace Moon {
namespace {

// The picture is built into the library, as a form's picture is.
gdi::Picture FullMoon() { return gdi::Picture(QImage(QStringLiteral(":/Moon/moon.png"))); }

// The search lets events run, and the user may close the window meanwhile: the phase is drawn
// only on a window still loaded (never on a new one loaded for it), and nothing here touches the
// window the click began in once the search has run.
void ShowPhase()
{
    vb::Single angle = MoonPhase::PhaseAngle(MoonPhase::MoonDate);
    if (win::IsLoaded<Moons>())
        MoonPhase::DrawPhase(angle, win::DefaultInstance<Moons>().ThePhase);
}

}  // namespace

Moons::Moons()
{
    setWindowTitle(QStringLiteral("Фазы Луны..."));
    resize(win::PixelsX(3390), win::PixelsY(4830));
    look::SetBackColor(*this, QColor(205, 205, 205));

    ThePhase.setObjectName(QStringLiteral("ThePhase"));
    ThePhase.SetAutoRedraw(true);
    ThePhase.SetAutoSize(true);
    ThePhase.Move(180, 450, 3060, 3060);
    ThePhase.SetPicture(FullMoon());

    Command2.Move(3015, 495, 165, 195);
    // So small a button holds its "?" whole only in the smallest of the fonts.
    Command2.setFont(gdi::MakeFont(QStringLiteral("Small Fonts"), 5.25));
    Command2.OnClick = [this] { Command2_Click(); };

    Shape1.SetKind(4);
    Shape1.SetBorderColor(gdi::RGB(255, 255, 255));
    Shape1.Move(165, 3555, 3060, 1110);

    Label2.setObjectName(QStringLiteral("Label2"));
    Label2.SetBackStyle(0);
    Label2.Move(255, 3645, 2835, 195);
    Label2.SetCaption(QStringLiteral("Фаза Луны на:"));

    DTPicker2.setObjectName(QStringLiteral("DTPicker2"));
    DTPicker2.Move(240, 3945, 1050, 285);
    DTPicker2.SetFormat(win::dtpCustom);
    DTPicker2.SetCustomFormat(QStringLiteral("HH:mm:ss"));
    DTPicker2.SetUpDown(true);

    DTPicker1.setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1.Move(240, 4275, 2280, 285);
    DTPicker1.SetFormat(win::dtpCustom);
    DTPicker1.SetCustomFormat(QStringLiteral("dd.MM.yyyy dddd"));
    DTPicker1.SetValue(vb::DateSerial(2003, 11, 22));

    Command1.Move(2565, 4275, 285, 285);
    Command1.OnClick = [this] { Command1_Click(); };
    Command3.Move(2895, 4275, 285, 285);
    Command3.OnClick = [this] { Command3_Click(); };
}

void Moons::Form_Load()
{
    DTPicker2.SetValue(vb::Time());
    ShowNow();
}

// The phase of now, in Universal Time, under the zone's label.
void Moons::ShowNow()
{
    MoonPhase::MoonDate = MoonPhase::LocalToUT(vb::Now());
    Label2.SetCaption(QStringLiteral("Фаза Луны ") + MoonPhase::ZoneLabel());
    ShowPhase();
}

// The picked date and time are taken as they are, without a zone.
void Moons::Command1_Click()
{
    const vb::DateTime day = DTPicker1.Value(), time = DTPicker2.Value();
    MoonPhase::MoonDate = vb::DateSerial(vb::Year(day), vb::Month(day), vb::Day(day)) +
                          vb::TimeSerial(vb::Hour(time), vb::Minute(time), vb::Second(time));
    ShowPhase();
}

void Moons::Command2_Click() { ShowAbout(); }

void Moons::Command3_Click() { ShowNow(); }

}  // namespace Moon
