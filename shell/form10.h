#pragma once
// The side panel at the right of the main window's host area. Its tab strip shows the
// information page, the weather page with the cloud controls, and the list of window plug-ins,
// which the panel starts inside the main window and whose options it opens.
#include "platform/flash/shockwave_flash.h"
#include "platform/skin/border.h"
#include "platform/skin/caption.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/frame.h"
#include "platform/win/controls/imagelist.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/listbox.h"
#include "platform/win/controls/listview.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/controls/treeview.h"
#include "platform/win/form.h"
#include "shell/usercontrol1.h"

class Form10 : public win::Form {
    Q_OBJECT
public:
    Form10();

    skin::JSCaption JSCAPTION1{this};
    skin::JSBorder JSBORDER1{skin::BorderSide::Left, this};
    skin::JSBorder JSBORDER3{skin::BorderSide::Right, this};
    skin::JSBorder JSBORDER2{skin::BorderSide::Bottom, this};
    UserControl1 UserControl11{this};

    // Tab 1: the information page; the map window's clicks show and hide its place window.
    win::PictureBox PictureFon{&UserControl11};
    flash::ShockwaveFlash ShockwaveFlash1{&PictureFon};

    // Tab 2: the weather (shell/form10_weather.cpp): the table, its date and the download.
    win::ImageList ImageList1;  // the column headers' pictures
    win::ImageList ImageList2;  // the table's small icons
    win::ListView ListView1{&UserControl11};
    win::Label Label6{&UserControl11};
    win::CommandButton Command2{QStringLiteral("Загрузить Обновление"), &UserControl11};

    // HTTP GET of sUrl: the body as text, "" when the URL cannot be opened. Raises nothing. It
    // needs nothing of the panel, so the settings window's update check uses it unloaded.
    static QString OpenURL(QString sUrl);
    // The line that the download failures show after the error's description.
    static inline const QString kNotConnected = QStringLiteral("........ВЫ НЕ ПОДКЛЮЧЕНЫ К ИНТЕРНЕТУ!......");
    // Fills the table and the date label from MasTemper and TemperDate.
    void ВыводСпискаТемп();

    void Command2_Click();
    void ListView1_ColumnClick(int columnHeaderIndex);

    // Tab 2, below the weather: the clouds. The archive tree and the list of cloud pictures
    // share the frame's upper part, the tree above the list.
    win::Frame Frame1{QStringLiteral("Облачность:"), &UserControl11};
    win::ImageList ImageList3;
    win::TreeView TreeView1{&Frame1};
    win::ListBox List1{&Frame1};
    win::CommandButton Command6{&Frame1};
    win::CommandButton Command7{&Frame1};
    win::CommandButton Command4{&Frame1};
    win::CommandButton Command5{&Frame1};

    // Tab 3: the window plug-ins.
    win::ListBox lstPlugins{&UserControl11};
    win::CommandButton Command3{QStringLiteral("Настройка"), &UserControl11};
    win::CommandButton Command1{QStringLiteral("Запустить"), &UserControl11};

    // Fills the cloud archive tree.
    void LoadListOBL();
    // The information page names the open map (its header's title) under its picture.
    void ShowMapTitle();

    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void List1_Click();

protected:
    void Form_Load() override;

private:
    void CreateWeatherPage();
    // The table ends on its last whole row, just above the date line.
    void FitTableToWholeRows();
    void CreateCloudPage();
    void CreatePluginPage();
};
