#pragma once
// The ticker: a small borderless window that plays a ticker script, one line after the other,
// each dropping from above the window to below it on a swinging path with a pause half way.
// Where the desktop has a taskbar clock it lives inside it; elsewhere it stands as a small
// topmost window at the bottom right of the work area.
#include "platform/gdi/canvas.h"
#include "platform/vb/types.h"
#include "platform/win/controls/image.h"
#include "platform/win/controls/timer.h"
#include "platform/win/form.h"

#include <QStringList>

class Form9 : public win::Form {
    Q_OBJECT
public:
    Form9();

    // The step timer (the settings window sets its interval and switches it off) and the pause
    // timer.
    win::Timer Timer1{this};
    win::Timer Timer2{this};
    // The spot that lets the waiting line go on.
    win::Image Image1{this};

    // Plays the script file program folder & "\" & ffil from its first line.
    void ActivLoadScript(const QString& ffil);
    // Plays the script text TTTMas from its first line.
    void ActivLoadScriptMASIV(const QString& TTTMas);
    // The text that one script line shows now.
    static QString ScrVip(const QString& strtemp);

    void Timer1_Timer();
    void Timer2_Timer();
    void Image1_Click();
    void Form_DblClick();
    void Form_MouseDown(vb::Integer Button, vb::Integer Shift, vb::Single X, vb::Single Y);

    // The window's persistent picture, as the steps draw it.
    const gdi::Canvas& Canvas() const { return canvas_; }
    // The play state, for the settings window's preview and for tests.
    const QStringList& Script() const { return MasScript; }
    vb::Integer LineIndex() const { return NomStr; }
    vb::Integer Step() const { return PosY; }
    bool PauseOver() const { return PauzaEnd; }
    vb::Integer PauseTicks() const { return PauzaTik; }

protected:
    void Form_Load() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Embed();
    void Refresh();
    void fitCanvas();

    gdi::Canvas canvas_;
    QStringList MasScript{QString()};
    vb::Integer NomStr = 0;
    vb::Integer PosY = -10;
    bool PauzaEnd = false;
    vb::Integer PauzaTik = 0;
};

// The step interval that a [MAIN] SpeedBStr text gives: the number rounded to whole
// milliseconds, halves to the even one; 0 (the ticker stands) for a text that is no number or a
// number out of a timer's range.
vb::Long TickerInterval(const QString& speed);
