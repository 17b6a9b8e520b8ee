#pragma once
// The side panel at the right of the main window's host area: information, weather and clouds,
// plug-ins.
#include "platform/flash/shockwave_flash.h"
#include "platform/skin/border.h"
#include "platform/skin/caption.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/imagelist.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/listview.h"
#include "platform/win/form.h"

class Form10 : public win::Form {
    Q_OBJECT
public:
    Form10();

    skin::JSCaption JSCAPTION1{this};
    skin::JSBorder JSBORDER1{skin::BorderSide::Left, this};
    skin::JSBorder JSBORDER3{skin::BorderSide::Right, this};
    skin::JSBorder JSBORDER2{skin::BorderSide::Bottom, this};
    // The information page; the map window's clicks show and hide its place window.
    QWidget PictureFon{this};
    flash::ShockwaveFlash ShockwaveFlash1{&PictureFon};

    // The weather page (shell/form10_weather.cpp): the table, its date and the download.
    win::ImageList ImageList1;  // the column headers' pictures
    win::ImageList ImageList2;  // the table's small icons
    win::ListView ListView1{this};
    win::Label Label6{this};
    win::CommandButton Command2{QStringLiteral("Загрузить Обновление"), this};

    // HTTP GET of sUrl: the body as text, "" when the URL cannot be opened. Raises nothing.
    QString OpenURL(QString sUrl);
    // Fills the table and the date label from MasTemper and TemperDate.
    void ВыводСпискаТемп();

    void Command2_Click();
    void ListView1_ColumnClick(int columnHeaderIndex);

protected:
    void Form_Load() override;

private:
    void CreateWeatherPage();
};
