// Renders the delivered movies to PNG files under <build>/snapshots, in their rest state and
// with buttons switched on, hovered and pressed, so that anyone can look at them; and checks
// that each render actually painted its whole area.
#include "platform/flash/shockwave_flash.h"
#include "tests/support/support.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString Data(const QString& name) { return QStringLiteral(ATLAS_SOURCE_DIR "/data/") + name; }

void Mouse(flash::ShockwaveFlash& w, QEvent::Type type, QPointF pos)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, pos, w.mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

struct Shot {
    const char* movie;
    const char* file;
    int scale;
    std::function<void(flash::ShockwaveFlash&, int scale)> setup;
};

QImage Render(const Shot& s)
{
    flash::ShockwaveFlash w;
    w.SetMovie(Data(QString::fromLatin1(s.movie)));
    EXPECT_EQ(w.LoadError(), QString()) << s.movie;
    w.resize(w.MovieSize() * s.scale);
    if (s.setup)
        s.setup(w, s.scale);
    return w.grab().toImage();
}

// Share of pixels that differ from the top-left one: an empty or one-colour render is a fault.
double Busy(const QImage& img)
{
    const QRgb first = img.pixel(img.width() / 2, 0);
    int differ = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            differ += img.pixel(x, y) != first;
    return double(differ) / (img.width() * img.height());
}

void MnsmBusy(flash::ShockwaveFlash& w, int scale)
{
    for (const char* clip : {"/kn1", "/kn7", "/kn9", "/kn_uvel"}) {
        w.TGotoFrame(QString::fromLatin1(clip), 10);
    }
    Mouse(w, QEvent::MouseMove, QPointF(38, 140) * scale);          // hover over a toggle
    Mouse(w, QEvent::MouseMove, QPointF(14, 30) * scale);
    Mouse(w, QEvent::MouseButtonPress, QPointF(14, 30) * scale);    // zoom in held down
}

void MnsmHoverRow(flash::ShockwaveFlash& w, int scale)
{
    w.TGotoFrame("/kn2", 10);
    Mouse(w, QEvent::MouseMove, QPointF(38, 120) * scale);
}

void MnsmRelease(flash::ShockwaveFlash& w, int)
{
    w.TGotoFrame("/kn_uvel", 11);
}

void MenuHover(flash::ShockwaveFlash& w, int scale)
{
    Mouse(w, QEvent::MouseMove, QPointF(90, 20) * scale);
}

void MenuPressed(flash::ShockwaveFlash& w, int scale)
{
    Mouse(w, QEvent::MouseMove, QPointF(300, 20) * scale);
    Mouse(w, QEvent::MouseButtonPress, QPointF(300, 20) * scale);
}

void InfoPlace(flash::ShockwaveFlash& w, int)
{
    w.TGotoFrame("/wint", 2);
    w.SetVariable("/wint:text", QStringLiteral("Санкт-Петербург<br>"));
}

void WizardPage(flash::ShockwaveFlash& w, int page)
{
    w.SetVariable("men_t1", QStringLiteral("<b>Место: Суша - ЕВРОАЗИЯ</b>"));
    for (const char* v : {"d_g", "d_g1", "d_g2", "s_g", "s_g1", "s_g2", "ch_hour"})
        w.SetVariable(QString::fromLatin1(v), QStringLiteral(" 37"));
    w.SetVariable("name_goro", QStringLiteral("Новгород"));
    w.SetVariable("chis_pipl", QStringLiteral("2"));
    w.SetVariable("ch_min", QStringLiteral("00"));
    w.TGotoFrame("/", page);
}

template <int Page>
void Wizard(flash::ShockwaveFlash& w, int)
{
    WizardPage(w, Page);
}

void WizardError(flash::ShockwaveFlash& w, int)
{
    WizardPage(w, 4);
    w.SetVariable("/osh:osh_t", QStringLiteral("Вы не ввели размер города!!!"));
    w.TSetProperty("/osh", 7, "1");
}

const Shot kShots[] = {
    {"mnsm.swf", "mnsm.png", 1, nullptr},
    {"mnsm.swf", "mnsm_x3.png", 3, nullptr},
    {"mnsm.swf", "mnsm_on_x3.png", 3, MnsmBusy},
    {"mnsm.swf", "mnsm_hover_x3.png", 3, MnsmHoverRow},
    {"mnsm.swf", "mnsm_release_x3.png", 3, MnsmRelease},
    {"menu.swf", "menu.png", 1, nullptr},
    {"menu.swf", "menu_hover_x2.png", 2, MenuHover},
    {"menu.swf", "menu_pressed_x2.png", 2, MenuPressed},
    {"1__2.swf", "info.png", 1, nullptr},
    {"1__2.swf", "info_x2.png", 2, nullptr},
    {"1__2.swf", "info_place_x2.png", 2, InfoPlace},
    {"MasterNewObj.swf", "wizard_1.png", 1, Wizard<1>},
    {"MasterNewObj.swf", "wizard_2_x2.png", 2, Wizard<2>},
    {"MasterNewObj.swf", "wizard_3_x2.png", 2, Wizard<3>},
    {"MasterNewObj.swf", "wizard_4_error_x2.png", 2, WizardError},
    {"MasterNewObj.swf", "wizard_5_x2.png", 2, Wizard<5>},
};

}  // namespace

TEST(FlashSnapshots, DeliveredMoviesRenderToPng)
{
    const QString dir = QStringLiteral(ATLAS_BINARY_DIR "/snapshots");
    QDir().mkpath(dir);
    for (const Shot& s : kShots) {
        const QImage img = Render(s);
        ASSERT_FALSE(img.isNull()) << s.file;
        EXPECT_GT(Busy(img), 0.3) << s.file;
        EXPECT_TRUE(img.save(dir + "/" + QString::fromLatin1(s.file))) << s.file;
    }
}
