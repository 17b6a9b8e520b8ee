#include "shell/form1.h"

#include "core/form11.h"
#include "core/form2.h"
#include "core/form3.h"
#include "core/map_changes.h"
#include "core/modul1.h"
#include "core/options.h"
#include "core/program_movies.h"
#include "core/window_look.h"
#include "platform/gdi/canvas.h"
#include "platform/media/htmlhelp.h"
#include "platform/vb/paths.h"
#include "platform/win/application.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "platform/win/twips.h"
#include "settings/form8.h"
#include "settings/form9.h"
#include "shell/form10.h"
#include "shell/form12.h"
#include "shell/form4.h"
#include "shell/form5.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "shell/openmap.h"

#include <algorithm>

// Not in the taskbar at design: the load gives the window its button.
Form1::Form1() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    setWindowTitle(QStringLiteral("Tavoro Studio"));
    setFont(gdi::MakeFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    look::SetBackColor(*this, QColor(205, 205, 205));
    resize(win::PixelsX(12000), win::PixelsY(9000));

    JSCAPTION1.SetShowOnTop(true);
    JSCAPTION1.SetFontBold(true);
    ShockwaveFlash1.setGeometry(win::RectFromTwips(300, 420, 10500, 600));
    Command1.setFont(gdi::MakeFont(QStringLiteral("MS Sans Serif"), 8.25));
    Command1.Move(10860, 465, 930, 510);
    Command2.Move(11880, 480, 765, 585);

    Picture1.SetBorderStyle(0);
    Picture1.SetScaleMode(gdi::vbPixels);
    Picture1.SetAutoRedraw(true);
    Picture1.SetBackColor(gdi::RGB(205, 205, 205));
    Picture1.Move(135, 1050, 11760, 7830);

    Command1.OnClick = [this] { Command1_Click(); };
    Command2.OnClick = [this] { Command2_Click(); };
    connect(&ShockwaveFlash1, &flash::ShockwaveFlash::FSCommand, this,
            [this](const QString& command, const QString& args) {
                win::RunGuarded([&] { ShockwaveFlash1_FSCommand(command, args); });
            });
}

void Form1::Form_Load()
{
    win::SetMainWindow(
        this,
        [this] {
            const QRect free = FreeArea();
            return QRect(Picture1.mapToGlobal(free.topLeft()), free.size());
        },
        [this] {
            QList<QRect> hosted;
            for (const QRect& r : HostedOthers())
                hosted << QRect(Picture1.mapToGlobal(r.topLeft()), r.size());
            return hosted;
        });
    Модуль1::SetProgramMovie(ShockwaveFlash1, QStringLiteral("menu.swf"));
    Load_LNG();
    GiveTaskbarButton();
    // Shown once this window is mapped, so that a window manager already knows the window the
    // ticker stays above.
    if (OPTIONS::OptBStr)
        win::DefaultInstance<Form9>().Show();

    LayOut();

    // Taking a handle loads the window: the control panel first, so that its toggles are in
    // place when the map window's load starts the repaints.
    Host(win::DefaultInstance<Form2>());
    Host(win::DefaultInstance<Form3>());
    Host(win::DefaultInstance<Form4>());
    Host(win::DefaultInstance<Form10>());
    win::DefaultInstance<Form2>().Show();
    win::DefaultInstance<Form3>().Show();
    win::DefaultInstance<Form4>().Show();
    win::DefaultInstance<Form10>().Show();
}

void Form1::LayOut()
{
    const QRect area = win::WorkArea();
    const int left = area.x();
    const int top = area.y();
    const int right = area.x() + area.width();
    const int bottom = area.y() + area.height();
    Move(win::TwipsX(left), win::TwipsY(top), win::TwipsX(right - left), win::TwipsY(bottom - top));
    Picture1.SetWidth(win::TwipsX(right - left - 16));

    look::SetSkinPath({&JSCAPTION1, &JSBORDER1, &JSBORDER2, &JSBORDER3}, OPTIONS::OptSkinFile);
    skin::Arrange(this);

    const int pictureTop = win::PixelsY(Picture1.Top());
    Picture1.SetHeight(win::TwipsY(height() - JSBORDER3.height() - pictureTop));
    Picture1.SetLeft(win::TwipsX(JSBORDER1.width()));
}

void Form1::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The user's close: places or codes not yet written are not dropped without a question.
    if (unloadMode == win::vbFormControlMenu && !Модуль1::AskToSaveMapChanges())
        cancel = 1;
}

void Form1::Form_Unload(int&)
{
    win::Unload<Form2>();
    win::Unload<Form3>();
    win::Unload<Form4>();
    win::Unload<Form5>();
    // A map that could not be opened takes the main window away and leaves the chooser; its
    // regions are the chooser's to drop.
    if (!withdrawing_)
        win::Unload<Form6>();
    win::Unload<Form7>();
    win::Unload<Form8>();
    win::Unload<Form9>();
    win::Unload<Form10>();
    win::Unload<Form11>();
    win::Unload<Form12>();
    if (!withdrawing_)
        Модуль1::FreeRegions();
}

void Form1::Load_LNG() {}

void Form1::Host(win::Form& form) { win::SetParent(form.hWnd(), Picture1.hWnd()); }

void Form1::ShowHosted(win::Form& form)
{
    form.Show();
    Host(form);
}

void Form1::ShowOwned(win::Form& form) { form.Show(); }

QRect Form1::FreeArea()
{
    constexpr int kGap = 5;
    QRect free = Picture1.rect();
    const auto shown = [this](win::Form& form) {
        return form.isVisible() && form.parentWidget() == &Picture1 ? form.geometry() : QRect();
    };
    if (win::IsLoaded<Form2>())
        if (const QRect panel = shown(win::DefaultInstance<Form2>()); panel.isValid())
            free.setLeft(std::min(panel.right() + 1 + kGap, free.right()));
    if (win::IsLoaded<Form10>())
        if (const QRect side = shown(win::DefaultInstance<Form10>()); side.isValid() && side.left() > free.left())
            free.setRight(side.left() - 1 - kGap);
    return free;
}

QList<QRect> Form1::HostedOthers(const QWidget* except)
{
    QList<QRect> others;
    const QList<QWidget*> own = {win::IsLoaded<Form2>() ? &win::DefaultInstance<Form2>() : nullptr,
                                 win::IsLoaded<Form3>() ? &win::DefaultInstance<Form3>() : nullptr,
                                 win::IsLoaded<Form4>() ? &win::DefaultInstance<Form4>() : nullptr,
                                 win::IsLoaded<Form10>() ? &win::DefaultInstance<Form10>() : nullptr};
    for (QObject* child : Picture1.children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w != except && w->isVisible() && !own.contains(w))
            others << w->geometry();
    return others;
}

void Form1::PlaceHosted(QWidget& window)
{
    // Clear of the other windows it hosts but the program's own panels and map, which fill it.
    const QList<QRect> others = HostedOthers(&window);
    const QRect free = FreeArea();
    const QRect topLeft(free.topLeft(), window.size());
    const bool clear = std::none_of(others.begin(), others.end(), [&](const QRect& o) { return o.intersects(topLeft); });
    window.move(clear ? free.topLeft() : win::FreePlace(free, window.size(), others));
}

void Form1::Command1_Click() { Модуль1::SaveMapRegions(); }

void Form1::Command2_Click()
{
    Form12& viewer = win::DefaultInstance<Form12>();
    viewer.Hide();
    Host(viewer);
    PlaceWebCam(viewer);
    viewer.Show();
}

void Form1::PlaceWebCam(win::Form& viewer)
{
    // Hosted windows may have been moved or closed: place it by those that are shown.
    const auto shown = [this](auto& form) {
        return form.isVisible() && form.parentWidget() == &Picture1 ? form.geometry() : QRect();
    };
    const QRect map = win::IsLoaded<Form3>() ? shown(win::DefaultInstance<Form3>()) : QRect();
    const QRect panel = win::IsLoaded<Form2>() ? shown(win::DefaultInstance<Form2>()) : QRect();
    const QRect side = win::IsLoaded<Form10>() ? shown(win::DefaultInstance<Form10>()) : QRect();
    const QRect free = FreeArea();
    const int room = Picture1.height() - std::max(free.top(), map.isValid() ? map.top() : free.top());
    if (viewer.width() > free.width() || viewer.height() > room) {
        viewer.resize(std::min(viewer.width(), free.width()), std::min(viewer.height(), room));
        skin::Arrange(&viewer);
    }
    viewer.move(WebCamPlace(Picture1.rect(), map, panel, viewer.size(), side));
}

void Form1::ShockwaveFlash1_FSCommand(const QString& command, const QString&)
{
    if (command == QLatin1String("keyopen")) {
        win::DefaultInstance<Form6>().Show();
    } else if (command == QLatin1String("keynastr")) {
        ShowOwned(win::DefaultInstance<Form8>());
    } else if (command == QLatin1String("keykart")) {
        ShowHosted(win::DefaultInstance<Form3>());
        Модуль1::ReDrawKarta();
    } else if (command == QLatin1String("keyproperties")) {
        ShowHosted(win::DefaultInstance<Form2>());
    } else if (command == QLatin1String("keyclok")) {
        ShowHosted(win::DefaultInstance<Form4>());
    } else if (command == QLatin1String("keypoisk")) {
        ShowHosted(win::DefaultInstance<Form5>());
    } else if (command == QLatin1String("keyhelp")) {
        media::HtmlHelpA(hWnd(), vb::ProgramFolder() + QStringLiteral("\\HELP.chm"), media::HH_DISPLAY_TOPIC, 0);
    } else if (command == QLatin1String("keyinfoplug")) {
        ShowHosted(win::DefaultInstance<Form10>());
    } else if (command == QLatin1String("keyoprog")) {
        ShowOwned(win::DefaultInstance<Form7>());
    } else if (command == QLatin1String("keysave")) {
        Модуль1::SavePlaces();
    } else if (command == QLatin1String("keynewgor")) {
        NewGorod();
    }
}

void Form1::NewGorod()
{
    if (!win::IsLoaded<Form3>() || win::DefaultInstance<Form3>().MESTO.isEmpty()) {
        win::MsgBox(QStringLiteral("Щёлкните правой кнопкой мыши по карте в том месте, где лежит новый город, "
                                   "и нажмите \"Новый город\" ещё раз."),
                    win::vbOKOnly | win::vbInformation, QStringLiteral("Новый город"));
        return;
    }
    // A wizard still open from an earlier click starts again for the last one.
    win::Unload<Form11>();
    ShowOwned(win::DefaultInstance<Form11>());
}

void Form1::Withdraw()
{
    // The chooser stays for the next try: this unload is no end of the program.
    withdrawing_ = true;
    win::SetMainWindow(nullptr);
    Unload();
}

void ConnectMapChooser()
{
    OpenMapWindow = [](MapWindowStep step) {
        switch (step) {
        case MapWindowStep::Show:
            win::DefaultInstance<Form1>().Show();
            // A panel loaded for an earlier map names the one opened now.
            if (win::IsLoaded<Form10>())
                win::DefaultInstance<Form10>().ShowMapTitle();
            break;
        case MapWindowStep::Repaint:
            Модуль1::ReDrawKarta();
            break;
        case MapWindowStep::Withdraw:
            if (win::IsLoaded<Form1>())
                win::DefaultInstance<Form1>().Withdraw();
            break;
        }
    };
}
