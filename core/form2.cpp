#include "core/form2.h"

#include "core/form3.h"
#include "core/modul1.h"
#include "core/options.h"
#include "core/program_movies.h"
#include "core/window_look.h"
#include "platform/gdi/canvas.h"
#include "platform/vb/paths.h"
#include "platform/vb/strings.h"
#include "platform/win/application.h"
#include "platform/win/twips.h"

namespace {

constexpr int kOnFrame = 10;

// Zoom-out stops here: at zero and below the map collapses or mirrors, and the coordinate
// read-out divides by the zoom. The steps are kept in single precision, so nine steps down
// from 1 land a few units of the last place off 0.1; the tolerance lets that count as the floor.
constexpr vb::Double kZoomFloor = 0.1;
constexpr vb::Double kZoomTolerance = 1e-4;

// Each step is worked out in double precision and kept in single, so that steps in and out
// return to 1 exactly. A step that would go below the floor leaves the zoom as it is.
void StepZoom(vb::Double step)
{
    const vb::Single next = static_cast<vb::Single>(static_cast<vb::Double>(Модуль1::Zoom) + step);
    if (step < 0 && next < kZoomFloor - kZoomTolerance)
        return;
    Модуль1::Zoom = next;
}

}  // namespace

Form2::Form2() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    setWindowTitle(QStringLiteral("Упровление"));
    setFont(gdi::MakeFont(QStringLiteral("Comic Sans MS"), 8.25));
    look::SetBackColor(*this, QColor(205, 205, 205));
    Move(90, 30, 1500, 5145);

    JSCAPTION1.SetStyle(skin::CaptionStyle::Fixed);
    JSCAPTION1.SetShowIcon(false);
    ShockwaveFlash1.setGeometry(win::RectFromTwips(165, 450, 1155, 4500));
    connect(&ShockwaveFlash1, &flash::ShockwaveFlash::FSCommand, this,
            [this](const QString& command, const QString& args) {
                win::RunGuarded([&] { ShockwaveFlash1_FSCommand(command, args); });
            });
}

void Form2::Form_Load()
{
    Модуль1::SetProgramMovie(ShockwaveFlash1, QStringLiteral("mnsm.swf"));
    look::SetSkinPath({&JSCAPTION1, &JSBORDER1, &JSBORDER2, &JSBORDER3}, OPTIONS::OptSkinFile);
    Load_LNG();
    for (int i = 0; i <= 8; ++i) {
        const vb::Integer on = OPTIONS::OptCH[static_cast<size_t>(i)];
        ShockwaveFlash1.SetVariable(QStringLiteral("/:m_kn%1").arg(i), QString::number(on));
        if (on == 1)
            ShockwaveFlash1.TGotoFrame(QStringLiteral("/kn%1").arg(i), kOnFrame);
    }
    // The Sun and the labels start switched on, whatever main.ini says.
    for (int i : {7, 9}) {
        ShockwaveFlash1.SetVariable(QStringLiteral("/:m_kn%1").arg(i), QStringLiteral("1"));
        ShockwaveFlash1.TGotoFrame(QStringLiteral("/kn%1").arg(i), kOnFrame);
    }
}

void Form2::Load_LNG() {}

void Form2::ShockwaveFlash1_FSCommand(const QString& command, const QString&)
{
    const QString word = vb::LCase(command);
    if (word == QLatin1String("m_line")) {
        Form3& map = win::DefaultInstance<Form3>();
        if (Модуль1::ToggleOn(ShockwaveFlash1.GetVariable(QStringLiteral("/:m_kn10"))))
            map.Label4.SetCaption(QString());
        map.Lineika = 0;
    } else if (word == QLatin1String("m1_zplus")) {
        StepZoom(0.1);
        win::DefaultInstance<Form3>().УстонПрокрутки();
    } else if (word == QLatin1String("m1_zmin")) {
        StepZoom(-0.1);
        win::DefaultInstance<Form3>().УстонПрокрутки();
    } else if (word == QLatin1String("m1_znon")) {
        Модуль1::Zoom = 1;
        win::DefaultInstance<Form3>().УстонПрокрутки();
    }
    Модуль1::ReDrawKarta();
}
