#pragma once
// The star chart's window: the chart Picture1 on its frame Picture2, the button "Время ++"
// that turns the sky by one more degree, and the observer's latitude and longitude, shown only.
#include "plugins/skinned_window.h"
#include "plugins/starchart/chart.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/controls/textbox.h"

namespace starchart {

// The plug-in's display name, which its window's caption bar shows too.
inline const QString kName = QStringLiteral("Звёздный календарь");

class Form1 : public plugins::SkinnedWindow {
    Q_OBJECT
public:
    Form1();

    win::PictureBox Picture2{this};
    win::PictureBox Picture1{&Picture2};
    win::CommandButton Command1{QStringLiteral("Время ++"), this};
    win::Label Label1{this};
    win::TextBox Text1{this};
    win::Label Label2{this};
    win::TextBox Text2{this};

    std::vector<ChartStar> ChartStars;
    gdi::HRGN ChartMask = 0;
    float ChartTurn = 0;

    void Command1_Click();

protected:
    // Makes the mask and reads data3.txt beside the library; a failed read unloads the window.
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};

}  // namespace starchart
