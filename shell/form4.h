#pragma once
// The world clock: a small framed panel that the main window hosts. Every 100 ms it takes the
// computer's clock as zone +3 and shows the time and date of the chosen place on a dial with
// three hands, as text, and on a calendar leaf.
#include "core/modul1_time.h"
#include "platform/skin/border.h"
#include "platform/skin/caption.h"
#include "platform/vb/types.h"
#include "platform/win/controls/combobox.h"
#include "platform/win/controls/image.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/controls/shape.h"
#include "platform/win/controls/timer.h"
#include "platform/win/form.h"

class Form4 : public win::Form {
    Q_OBJECT
public:
    Form4();

    skin::JSCaption JSCAPTION1{this};
    skin::JSBorder JSBORDER1{skin::BorderSide::Left, this};
    skin::JSBorder JSBORDER3{skin::BorderSide::Right, this};
    skin::JSBorder JSBORDER2{skin::BorderSide::Bottom, this};
    // In the order they lie, the first at the back: the outline and the leaf behind the labels.
    win::Shape Shape1{this};
    win::Label Label1{this};
    win::PictureBox Picture1{this};
    win::Label Label3{this};
    win::Image Image1{this};
    win::Label Label4{this};
    win::Label Label6{this};
    win::Label Label2{this};
    win::Label Label5{this};
    win::ComboBox Combo1{this};
    win::Timer Timer1{this};

    // Refills the place list from MasGor and goes back to "Лондон" and zone 0.
    void ResetListG_CH();
    // The hands for the given minute, hour and second, in the dial's own scale.
    void Мин(vb::Integer& Minut);
    void Час(vb::Integer CSA);
    void Cekund(vb::Integer Sec);

    void Combo1_Click();
    void Timer1_Timer();

    // The hour and minute hands' angles of the last tick, in degrees clockwise from 12.
    vb::Integer HourAngleShown() const { return HourAngle; }
    vb::Integer MinAngleShown() const { return MinAngle; }

protected:
    void Form_Load() override;

private:
    // One hand from the dial's centre, at angle degrees clockwise from 12.
    void DrawHand(vb::Integer angle, vb::Single length, int width, qint32 color);

    vb::Single ClockZone = 0;
    Модуль1::ZoneTimeRec ClockTime;
    Модуль1::DateRec ClockDate;
    vb::Integer HourAngle = 0;
    vb::Integer MinAngle = 0;
};
