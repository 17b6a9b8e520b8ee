#include "shell/form6.h"

#include "core/map_changes.h"
#include "core/modul1_karta.h"
#include "core/modul1_places.h"
#include "core/modul1_regions.h"
#include "core/options.h"
#include "core/program_pictures.h"
#include "core/window_look.h"
#include "platform/gdi/picture.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/vb/textfile.h"
#include "platform/win/application.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "platform/win/twips.h"
#include "shell/form7.h"
#include "shell/openmap.h"

#include <QCoreApplication>
#include <optional>

// A tool window has no taskbar button; the start-up gives it one.
Form6::Form6() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    setWindowTitle(QStringLiteral("Tavoro Studio"));
    look::SetBackColor(*this, QColor(0xCD, 0xCD, 0xCD));
    resize(486, 381);
    SetLeft(2205);
    SetTop(1710);

    Picture1 = new win::PictureBox(this);
    Picture1->SetBorderStyle(0);
    Picture1->SetAutoSize(true);
    Picture1->SetAutoRedraw(true);
    Picture1->SetScaleMode(gdi::vbPixels);
    Picture1->Move(0, 285, 7230, 5400);
    Picture1->SetPicture(Модуль1::LoadProgramPicture(QStringLiteral("chooser.jpg")));

    Command2 = new win::CommandButton(QStringLiteral("Выход"), Picture1);
    Command2->Move(4230, 4815, 1065, 390);
    Label1 = new win::Label(Picture1);
    Label1->Move(330, 300, 1965, 570);
    Label1->SetBackStyle(0);
    Label1->SetForeColor(gdi::RGB(0, 0, 0));

    // In front of the background picture.
    UserControl41 = new UserControl4(this);
    UserControl41->Move(3045, 540, 3990, 3870);

    JSCAPTION1 = new skin::JSCaption(this);
    JSCAPTION1->SetStyle(skin::CaptionStyle::Fixed);
    JSCAPTION1->SetShowIcon(false);
    JSCAPTION1->SetFontBold(true);
    JSBORDER1 = new skin::JSBorder(skin::BorderSide::Left, this);
    JSBORDER2 = new skin::JSBorder(skin::BorderSide::Right, this);
    JSBORDER3 = new skin::JSBorder(skin::BorderSide::Bottom, this);

    UserControl41->OnClick = [this](const QString& n, vb::Integer i, const QString& h, vb::Integer b, vb::Integer s) {
        UserControl41_Click(n, i, h, b, s);
    };
    UserControl41->OnDblClick = [this](const QString& n, vb::Integer i, const QString& h, vb::Integer b,
                                       vb::Integer s) { UserControl41_DblClick(n, i, h, b, s); };
    Command2->OnClick = [this] { Command2_Click(); };
}

void Form6::Form_Load()
{
    // What the start-up builds is the run's shared state: without it the program cannot go on.
    win::RunAsStartUp([this] { StartUp(); });
}

void Form6::StartUp()
{
    if (!ПОВТОрОТК) {
        // Up on the screen before the long start-up runs.
        Form7& splash = win::DefaultInstance<Form7>();
        splash.Show();
        splash.repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    CheckScreen();
    Модуль1::SelGor = -1;
    OPTIONS::LoadOptions();
    LoadMapList();
    look::SetSkinPath({JSCAPTION1, JSBORDER1, JSBORDER2, JSBORDER3}, OPTIONS::OptSkinFile);
    GiveTaskbarButton();
    Модуль1::LoadClouds();
    Модуль1::LoadWebCams();
    Модуль1::LoadGorMira();
    LoadWeatherBase();
    Модуль1::LoadPoyasa(vb::ProgramFolder() + QStringLiteral("\\datchp.txt"));
    if (!ПОВТОрОТК) {
        win::Unload<Form7>();
        ПОВТОрОТК = true;
    }
}

void Form6::LoadWeatherBase()
{
    // The weather base is a cache that the weather download writes anew: the program starts
    // without it, with an empty weather table.
    try {
        Модуль1::LoadTemper();
    } catch (const vb::Error& e) {
        Модуль1::MasTemper.clear();
        Модуль1::TemperDate.clear();
        win::MsgBox(QStringLiteral("База погоды не прочитана:\n\n") + vb::RunTimeErrorText(e)
                        + QStringLiteral("\n\nТаблица погоды пуста до следующей загрузки (кнопка «Загрузить Обновление»)."),
                    win::vbOKOnly | win::vbExclamation);
    }
}

void Form6::CheckScreen()
{
    const float width = win::ScreenWidth() / win::TwipsPerPixelX;
    const float height = win::ScreenHeight() / win::TwipsPerPixelY;
    if (width < 1024 && height < 768)
        win::MsgBox(QStringLiteral("Измените расширение экрана на 1024х768!"), win::vbOKOnly,
                    QStringLiteral("Расширение Экрана"));
}

void Form6::LoadMapList()
{
    const QString karta = Модуль1::KartaFolder();
    // An entry is taken as a map folder without a test: a file there fails on its info.txt.
    for (const QString& F : vb::DirEntries(karta)) {
        QString line1, line2;
        {
            vb::InputFile info(karta + F + QStringLiteral("\\info.txt"));
            line1 = info.LineInput();
            line2 = info.LineInput();
        }
        const gdi::Picture picture = gdi::LoadPicture(karta + F + QStringLiteral("\\smal.gif"));
        UserControl41->Add_Masiv_List(line1, line2, F, picture);
    }
}

void Form6::UserControl41_Click(const QString&, vb::Integer, const QString& HideData, vb::Integer, vb::Integer)
{
    // With a map open the header read here only names the map: the open one keeps its own.
    const Модуль1::KartaHeadRec head = Модуль1::ReadKartaHead(HideData);
    if (!mapOpen_)
        Модуль1::KartaHead = head;
    Label1->SetCaption(head.KName);
}

void Form6::UserControl41_DblClick(const QString&, vb::Integer, const QString& HideData, vb::Integer, vb::Integer)
{
    if (mapOpen_ && !Модуль1::AskToSaveMapChanges())
        return;
    OpenMap(HideData);
}

namespace {

// What an opening replaces, kept until the new map has been painted.
struct OpenMapState {
    Модуль1::KartaHeadRec head;
    std::vector<Модуль1::GorodRec> places;
    bool unsavedPlaces, unsavedRegions;
};

}  // namespace

// Every file of the map is read before anything is taken. When a later step fails (the first
// repaint), the map open before, or none, is put back as it was and the chooser shows again.
void Form6::OpenMap(const QString& HideData)
{
    const Модуль1::KartaHeadRec head = Модуль1::ReadKartaHead(HideData);
    Модуль1::MapRegions regions = Модуль1::ReadRegions(Модуль1::KartaFolder() + HideData + QStringLiteral("\\Data.txt"));
    std::vector<Модуль1::GorodRec> places;
    try {
        places = Модуль1::ReadListGor(head.KListGor);
    } catch (...) {
        Модуль1::DeleteRegions(regions);
        throw;
    }

    const OpenMapState before{Модуль1::KartaHead, Модуль1::MasGor, Модуль1::UnsavedPlaces, Модуль1::UnsavedRegions};
    std::optional<Модуль1::MapRegions> replaced;
    try {
        Модуль1::KartaHead = head;
        if (OpenMapWindow)
            OpenMapWindow(MapWindowStep::Show);
        Hide();
        replaced = Модуль1::UseRegions(std::move(regions));
        Модуль1::UnsavedRegions = false;
        Модуль1::UseListGor(std::move(places));
        Модуль1::UnsavedPlaces = false;
        if (OpenMapWindow)
            OpenMapWindow(MapWindowStep::Repaint);
    } catch (...) {
        if (replaced) {
            Модуль1::MapRegions failed = Модуль1::UseRegions(std::move(*replaced));
            Модуль1::DeleteRegions(failed);
        } else {
            Модуль1::DeleteRegions(regions);
        }
        Модуль1::KartaHead = before.head;
        Модуль1::UnsavedPlaces = before.unsavedPlaces;
        Модуль1::UnsavedRegions = before.unsavedRegions;
        BackToOpenMap(before.places);
        throw;
    }
    Модуль1::DeleteRegions(*replaced);
    mapOpen_ = true;
}

void Form6::BackToOpenMap(std::vector<Модуль1::GorodRec> places)
{
    if (!mapOpen_) {
        Модуль1::MasGor = std::move(places);
        if (OpenMapWindow)
            OpenMapWindow(MapWindowStep::Withdraw);
    } else {
        Модуль1::UseListGor(std::move(places));
        if (OpenMapWindow)
            OpenMapWindow(MapWindowStep::Repaint);
    }
    Show();
}

void Form6::Command2_Click()
{
    // The open map's regions live until the main window closes: the chooser only goes away.
    if (mapOpen_) {
        Hide();
        return;
    }
    Unload();
    Модуль1::FreeRegions();
}

void Form6::Reset()
{
    ПОВТОрОТК = false;
    mapOpen_ = false;
}
