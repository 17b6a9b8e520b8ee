#include "core/form11.h"

#include "core/form3.h"
#include "core/map_changes.h"
#include "core/modul1.h"
#include "core/program_movies.h"
#include "core/window_look.h"
#include "platform/gdi/region.h"
#include "platform/vb/convert.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/vb/strings.h"
#include "platform/win/application.h"
#include "platform/win/handles.h"
#include "platform/win/twips.h"
#include "platform/win/window.h"

#include <cmath>

namespace {

constexpr int kVisibility = 7;
// Outside every zone of the world: a zone field too large for any number.
constexpr vb::Integer kNoZone = 32767;

QString SignText(bool negative) { return negative ? QStringLiteral("1") : QStringLiteral("2"); }

}  // namespace

Form11::Form11() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    setWindowTitle(QStringLiteral("Новый город"));
    // The two pixels outside the movie, inside the rounded shape, take the movie's edge colour.
    look::SetBackColor(*this, QColor(0x5b, 0x74, 0x93));
    resize(win::PixelsX(5280), win::PixelsY(3780));
    ShockwaveFlash1.setGeometry(win::RectFromTwips(0, 0, 5250, 3750));
    connect(&ShockwaveFlash1, &flash::ShockwaveFlash::FSCommand, this,
            [this](const QString& command, const QString& args) {
                win::RunGuarded([&] { ShockwaveFlash1_FSCommand(command, args); });
            });
}

void Form11::Form_Load()
{
    Модуль1::SetProgramMovie(ShockwaveFlash1, QStringLiteral("MasterNewObj.swf"));
    // The place text is a region's code as the user may have edited it: shown as it stands.
    const QString place = win::DefaultInstance<Form3>().MESTO.toHtmlEscaped();
    ShockwaveFlash1.SetVariable(QStringLiteral("men_t1"), QStringLiteral("<b>") + place + QStringLiteral("</b>"));
    ShockwaveFlash1.TGotoFrame(QStringLiteral("/"), 1);

    win::SetWindowRgn(hWnd(), gdi::CreateRoundRectRgn(1, 1, 351, 251, 39, 39), true);

    // Centred across, its bottom edge on the screen's middle line.
    SetLeft(win::ScreenWidth() / 2 - Width() / 2);
    SetTop(win::ScreenHeight() / 2 - Height());
}

void Form11::ShockwaveFlash1_FSCommand(const QString& command, const QString&)
{
    const QString word = vb::LCase(command);
    if (word == QLatin1String("menu_kn2")) {
        ShockwaveFlash1.TGotoFrame(QStringLiteral("/"), 2);
        FillCoordinates();
    } else if (word == QLatin1String("dalee_1")) {
        // The coordinates' own step: a point off the globe is refused before the name is asked.
        if (TakeCoordinates())
            ShockwaveFlash1.TGotoFrame(QStringLiteral("/"), 3);
    } else if (word == QLatin1String("dalee_2")) {
        CheckName();
    } else if (word == QLatin1String("dalee_3") || word == QLatin1String("auto_opredel_chasp")) {
        FindZone();
    } else if (word == QLatin1String("dalee_4")) {
        AddPlace();
    } else if (word == QLatin1String("masternewobj.move")) {
        StartDrag();
    } else if (word == QLatin1String("otmena")) {
        Unload();
    }
}

void Form11::FillCoordinates()
{
    Form3& map = win::DefaultInstance<Form3>();
    const Form3::MapPoint point = map.ScreenToMap(map.Xзапись, map.Yзапись);
    SetSign(QStringLiteral("/:s1_r_dol"), QStringLiteral("/m_dol"), point.lon < 0);
    SetSign(QStringLiteral("/:s1_r_sh"), QStringLiteral("/m_shi"), point.lat < 0);
    const auto fill = [this](vb::Single value, const QString& deg, const QString& min, const QString& sec) {
        const Модуль1::GradRec g = Модуль1::DecToGrad(std::abs(value));
        ShockwaveFlash1.SetVariable(deg, vb::Str(int(g.GDeg)));
        ShockwaveFlash1.SetVariable(min, vb::Str(int(g.GMin)));
        ShockwaveFlash1.SetVariable(sec, vb::Str(g.GSec));
    };
    fill(point.lon, QStringLiteral("d_g"), QStringLiteral("d_g1"), QStringLiteral("d_g2"));
    fill(point.lat, QStringLiteral("s_g"), QStringLiteral("s_g1"), QStringLiteral("s_g2"));
}

void Form11::CheckName()
{
    if (ShockwaveFlash1.GetVariable(QStringLiteral("/:name_goro")).isEmpty()) {
        ShowError(QStringLiteral("Вы не ввели имя города!!!"));
        return;
    }
    if (!NameCanBeSaved())
        return;
    ShockwaveFlash1.TGotoFrame(QStringLiteral("/"), 4);
}

bool Form11::NameCanBeSaved()
{
    const QString fault = Модуль1::ListGorFieldFault(ShockwaveFlash1.GetVariable(QStringLiteral("name_goro")));
    if (fault.isEmpty())
        return true;
    ShowError(QStringLiteral("В имени города нельзя использовать %1!").arg(fault));
    return false;
}

void Form11::FindZone()
{
    if (ShockwaveFlash1.GetVariable(QStringLiteral("/:chis_pipl")).isEmpty()) {
        ShowError(QStringLiteral("Вы не ввели размер города!!!"));
        return;
    }
    if (!TakeSize())
        return;
    const std::optional<Coordinates> c = TakeCoordinates();
    if (!c)
        return;
    ShockwaveFlash1.TGotoFrame(QStringLiteral("/"), 5);
    const vb::Integer zone = Модуль1::FindPoyas(c->lon, c->lat);
    ShockwaveFlash1.SetVariable(QStringLiteral("ch_hour"), vb::Str(std::abs(int(zone))));
    ShockwaveFlash1.SetVariable(QStringLiteral("ch_min"), QStringLiteral("00"));
    SetSign(QStringLiteral("/:s3_r_gr"), QStringLiteral("/S3_g"), zone < 0);
}

void Form11::AddPlace()
{
    if (!NameCanBeSaved())
        return;
    // Every field is taken before anything is appended: a field that cannot be taken keeps the
    // wizard open with its step's message.
    const std::optional<vb::Integer> size = TakeSize();
    if (!size)
        return;
    const std::optional<Coordinates> c = TakeCoordinates();
    if (!c)
        return;
    const std::optional<vb::Integer> zone = TakeZone();
    if (!zone)
        return;

    Модуль1::GorodRec place;
    place.GorShow = true;
    place.GorName = ShockwaveFlash1.GetVariable(QStringLiteral("name_goro"));
    place.GorLat = c->lat;
    place.GorLon = c->lon;
    place.GorPoyas = *zone;
    place.GorRazmer = *size;
    Модуль1::MasGor.push_back(place);
    Модуль1::UnsavedPlaces = true;

    if (Модуль1::AfterGorAdded)
        Модуль1::AfterGorAdded();
    Модуль1::ReDrawKarta();
    Unload();
}

std::optional<Form11::Coordinates> Form11::TakeCoordinates()
{
    try {
        const Coordinates c = FieldCoordinates();
        if (std::abs(c.lat) <= 90 && std::abs(c.lon) <= 180)
            return c;
    } catch (const vb::Error& e) {
        // A sign variable that is no number is not the user's typing: the top-level handler.
        if (e.Number() != 6)
            throw;
    }
    ShowError(QStringLiteral("Вы не ввели координаты города!!!"));
    return std::nullopt;
}

std::optional<vb::Integer> Form11::TakeSize()
{
    try {
        return vb::CInt(ShockwaveFlash1.GetVariable(QStringLiteral("/:chis_pipl")));
    } catch (const vb::Error&) {
        ShowError(QStringLiteral("Вы не ввели размер города!!!"));
        return std::nullopt;
    }
}

std::optional<vb::Integer> Form11::TakeZone()
{
    vb::Integer zone = 0;
    try {
        vb::Double hours = vb::Val(ShockwaveFlash1.GetVariable(QStringLiteral("ch_hour")) + QStringLiteral(".")
                                   + ShockwaveFlash1.GetVariable(QStringLiteral("ch_min")));
        if (Negative(QStringLiteral("/:s3_r_gr")))
            hours = -hours;
        zone = vb::CInt(hours);
    } catch (const vb::Error& e) {
        if (e.Number() != 6)
            throw;
        zone = kNoZone;
    }
    if (zone >= -12 && zone <= 14)
        return zone;
    ShowError(QStringLiteral("Вы не ввели часовой пояс города!!!"));
    return std::nullopt;
}

void Form11::StartDrag()
{
    win::ReleaseCapture();
    win::SendMessage(hWnd(), win::WM_NCLBUTTONDOWN, win::HTCAPTION, 0);
}

Form11::Coordinates Form11::FieldCoordinates() const
{
    const auto number = [this](const char* name) { return vb::Val(ShockwaveFlash1.GetVariable(QLatin1String(name))); };
    Coordinates c;
    c.lon = Модуль1::GradToDec(number("d_g"), number("d_g1"), number("d_g2"));
    c.lat = Модуль1::GradToDec(number("s_g"), number("s_g1"), number("s_g2"));
    if (Negative(QStringLiteral("/:s1_r_dol")))
        c.lon = -c.lon;
    if (Negative(QStringLiteral("/:s1_r_sh")))
        c.lat = -c.lat;
    return c;
}

bool Form11::Negative(const QString& signVariable) const
{
    return vb::CDbl(ShockwaveFlash1.GetVariable(signVariable)) == 1;
}

void Form11::SetSign(const QString& signVariable, const QString& clip, bool negative)
{
    ShockwaveFlash1.SetVariable(signVariable, SignText(negative));
    ShockwaveFlash1.TGotoFrame(clip, negative ? 1 : 2);
}

void Form11::ShowError(const QString& text)
{
    ShockwaveFlash1.SetVariable(QStringLiteral("/osh:osh_t"), text);
    ShockwaveFlash1.TSetProperty(QStringLiteral("/osh"), kVisibility, QStringLiteral("1"));
}
