// The side panel's weather page: the table of the weather base, its date line and the download
// of the weather provider's script.
#include "core/modul1_places.h"
#include "core/modul1.h"
#include "core/program_pictures.h"
#include "platform/net/hosts.h"
#include "platform/net/wininet.h"
#include "platform/vb/cp1251.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/vb/strings.h"
#include "platform/vb/textfile.h"
#include "platform/win/msgbox.h"
#include "platform/win/twips.h"
#include "shell/form10.h"
#include "shell/weather_script.h"

#include <QHeaderView>

namespace {

constexpr vb::Single kTableHeight = 1800;  // leaves the date line two lines below the table

}  // namespace

void Form10::CreateWeatherPage()
{
    ListView1.Move(30, 405, 2715, kTableHeight);
    ListView1.SetTag(QStringLiteral("2"));
    // The date line goes below the table, which would cover it at its own place; it takes two
    // lines, since the panel is narrower than the line.
    Label6.Move(30, 405 + kTableHeight + 15, 2715, 390);
    Label6.SetBackStyle(0);
    Label6.SetTag(QStringLiteral("2"));
    Command2.Move(660, 2625, 2055, 375);
    Command2.SetTag(QStringLiteral("2"));

    const QString night = QStringLiteral("weather_night.bmp"), day = QStringLiteral("weather_day.bmp");
    ImageList1.Add(Модуль1::LoadProgramPicture(night));
    ImageList1.Add(Модуль1::LoadProgramPicture(day));
    ImageList2.Add(Модуль1::LoadProgramPicture(night));
    ImageList2.Add(Модуль1::LoadProgramPicture(day));
    ImageList2.Add(Модуль1::LoadProgramPicture(QStringLiteral("thermometer.bmp")));
    ImageList2.Add(Модуль1::LoadProgramPicture(QStringLiteral("weather_cloud.bmp")));
    ListView1.SetColumnHeaderIcons(&ImageList1);
    ListView1.SetSmallIcons(&ImageList2);

    // Only the information page shows when the panel opens.
    for (QWidget* w : std::initializer_list<QWidget*>{&ListView1, &Label6, &Command2})
        w->setVisible(false);

    Command2.OnClick = [this] { Command2_Click(); };
    ListView1.OnColumnClick = [this](vb::Integer column) { ListView1_ColumnClick(column); };
}

QString Form10::OpenURL(QString sUrl)
{
    QString text;
    const net::HINTERNET hOpen =
        net::InternetOpenA(net::AgentName(), net::INTERNET_OPEN_TYPE_PRECONFIG, QString(), QString(), 0);
    net::HINTERNET hFile = 0;
    if (hOpen)
        hFile = net::InternetOpenUrlA(hOpen, sUrl, QString(), 0, net::INTERNET_FLAG_RELOAD, 0);
    char buffer[2048];
    for (;;) {
        vb::Long read = 0;
        net::InternetReadFile(hFile, buffer, sizeof buffer, read);
        if (read <= 0)
            break;
        text += vb::DecodeCp1251(QByteArray(buffer, read));
    }
    if (hFile)
        net::InternetCloseHandle(hFile);
    if (hOpen)
        net::InternetCloseHandle(hOpen);
    return text;
}

void Form10::ВыводСпискаТемп()
{
    using Модуль1::MasTemper;
    ListView1.ClearColumns();
    ListView1.ClearItems();
    const vb::Single w = ListView1.Width();
    ListView1.AddColumn(QStringLiteral("Город"), w / 2.4f);
    ListView1.AddColumn(QString(), w / 6, 1);
    ListView1.AddColumn(QString(), w / 6, 2);
    ListView1.AddColumn(QString(), w / 8, 1);
    for (const Модуль1::TemperRec& t : MasTemper) {
        const int row = ListView1.AddItem(vb::Trim(t.TemGor));
        ListView1.SetSubItem(row, 1, QString::number(t.TemT1));
        ListView1.SetSubItem(row, 2, QString::number(t.TemT2));
        ListView1.SetSubItem(row, 3, QString());
        ListView1.SetSubItemIcon(row, 3, 4);
        ListView1.SetSubItemToolTip(row, 3, QStringLiteral("Облачно...."));
    }
    Label6.SetCaption(Модуль1::TemperDate);
    FitTableToWholeRows();
}

void Form10::FitTableToWholeRows()
{
    if (ListView1.topLevelItemCount() == 0)
        return;
    const int row = ListView1.sizeHintForRow(0);
    const int frame = ListView1.header()->sizeHint().height() + 2 * ListView1.frameWidth();
    const int room = win::PixelsY(kTableHeight) - frame;
    if (row <= 0 || room < row)
        return;
    ListView1.resize(ListView1.width(), frame + room / row * row);
    Label6.move(Label6.x(), ListView1.y() + ListView1.height() + 1);
}

void Form10::Command2_Click()
{
    try {
        const QString script = OpenURL(net::HttpUrl(net::WeatherHost(), QStringLiteral("/js/rbc_weather.js")));
        const QStringList lines = weather::TemperLines(weather::CutLists(script), weather::DateLine());
        vb::OutputFile out(vb::ProgramFolder() + QStringLiteral("\\temper.vtem"));
        for (const QString& line : lines)
            out.Print(line);
        out.Close();
        Модуль1::LoadTemper();
        ВыводСпискаТемп();
    } catch (const vb::Error& e) {
        win::MsgBox(e.Description() + QStringLiteral("\r\n") + kNotConnected,
                    win::vbOKOnly);
    }
}

void Form10::ListView1_ColumnClick(int columnHeaderIndex)
{
    ListView1.SetSortKey(columnHeaderIndex - 1);
    ListView1.SetSortOrder(0);
    ListView1.SetSorted(true);
}
