#pragma once
// Form1: the main window of an open map. It covers the screen's work area, carries the menu bar
// movie menu.swf and two buttons, and hosts the program's panels inside Picture1. Closing it
// unloads every window of the program, and so ends it.
#include "platform/flash/shockwave_flash.h"
#include "platform/skin/border.h"
#include "platform/skin/caption.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/form.h"

class Form1 : public win::Form {
    Q_OBJECT
public:
    Form1();

    skin::JSCaption JSCAPTION1{this};
    skin::JSBorder JSBORDER1{skin::BorderSide::Left, this};
    skin::JSBorder JSBORDER2{skin::BorderSide::Right, this};
    skin::JSBorder JSBORDER3{skin::BorderSide::Bottom, this};
    flash::ShockwaveFlash ShockwaveFlash1{this};
    win::CommandButton Command1{QStringLiteral("Комп. карту"), this};
    win::CommandButton Command2{QStringLiteral("WEB-CAM"), this};
    win::PictureBox Picture1{this};

    // The window has no texts of its own to translate.
    void Load_LNG();

    // "Комп. карту": the open map's regions, with their codes as edited, back to its Data.txt.
    void Command1_Click();
    void Command2_Click();
    // A word of the menu bar, compared exactly; the arguments are not used.
    void ShockwaveFlash1_FSCommand(const QString& command, const QString& args);
    // "Новый город": the new-city wizard for the map window's last right click; before any
    // right click a message asks for one.
    void NewGorod();
    // The first map could not be opened: the window and the panels it hosts go, the chooser
    // and the run's shared data stay.
    void Withdraw();

    // The part of Picture1 (its coordinates) that the control panel and the side panel leave free,
    // where the windows it hosts open.
    QRect FreeArea();
    // Opens a window just hosted in Picture1 at the top left of the free area, else where it
    // covers no other window hosted there but the program's own.
    void PlaceHosted(QWidget& window);
    // The windows hosted in Picture1 but the program's own panels and map, which fill it, and
    // but one (its coordinates).
    QList<QRect> HostedOthers(const QWidget* except = nullptr);
    // The web-camera viewer beside the map window, inside the free area; a viewer larger than
    // the free area is cut to it.
    void PlaceWebCam(win::Form& viewer);

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

private:
    void LayOut();
    // Makes the window a child of Picture1.
    void Host(win::Form& form);
    // The menu's windows are shown first and hosted afterwards.
    void ShowHosted(win::Form& form);
    // Shows the window as a top-level window that stays with this one, as every window shown
    // while this one is loaded does.
    void ShowOwned(win::Form& form);

    bool withdrawing_ = false;
};

// Lets the map chooser open its maps in the main window: a double click shows Form1 and, once
// the map's data is loaded, paints it. The program's start-up calls this once.
void ConnectMapChooser();
