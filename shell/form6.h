#pragma once
// Form6: the map chooser and the program's start-up. Its first load shows the splash, builds the
// shared state of the run (settings and plug-ins, the list of map folders, the cloud pictures,
// the world data, the weather base, the time-zone polygons) and gives itself a taskbar button.
// A click on a thumbnail shows that map's title; a double click opens the map.
#include "core/modul1.h"
#include "platform/vb/types.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/form.h"
#include "platform/skin/border.h"
#include "platform/skin/caption.h"
#include "shell/usercontrol4.h"

class Form6 : public win::Form {
    Q_OBJECT
public:
    Form6();

    // The start-up has run once; it outlives the window, so a later load shows no splash.
    static inline vb::Boolean ПОВТОрОТК = false;

    // Back to the state before the first start-up, no map open (tests).
    static void Reset();

    skin::JSCaption* JSCAPTION1 = nullptr;
    skin::JSBorder* JSBORDER1 = nullptr;
    skin::JSBorder* JSBORDER2 = nullptr;
    skin::JSBorder* JSBORDER3 = nullptr;
    UserControl4* UserControl41 = nullptr;
    win::PictureBox* Picture1 = nullptr;
    win::CommandButton* Command2 = nullptr;
    win::Label* Label1 = nullptr;

    void UserControl41_Click(const QString& NameN, vb::Integer NomrV_Mas, const QString& HideData,
                             vb::Integer Button, vb::Integer Shift);
    void UserControl41_DblClick(const QString& NameN, vb::Integer NomrV_Mas, const QString& HideData,
                                vb::Integer Button, vb::Integer Shift);
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    void StartUp();
    void CheckScreen();
    void LoadMapList();
    void LoadWeatherBase();
    void OpenMap(const QString& HideData);
    // After a failed opening: the places of the map open before back in use and that map
    // painted again, or with none open before the main window withdrawn; the chooser shown.
    void BackToOpenMap(std::vector<Модуль1::GorodRec> places);

    // A map has been opened in the main window: its header and regions stay in effect while the
    // chooser is shown again, until another double click. The main window's closing ends the run.
    static inline bool mapOpen_ = false;
};
