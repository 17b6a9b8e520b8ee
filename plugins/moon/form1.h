#pragma once
// The about window: the product's name with its shadow and the author credit on a pale yellow
// card. A click anywhere on it closes it.
#include "platform/win/controls/label.h"
#include "platform/win/controls/shape.h"
#include "platform/win/form.h"

namespace Moon {

class Form1 : public win::Form {
    Q_OBJECT
public:
    Form1();

    win::Shape Shape1{this};
    win::Label Label2{this};
    win::Label Label1{this};
    win::Label Label3{this};

    void Form_Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Shows the about window modeless, as "?" and the class's Options do.
void ShowAbout();

}  // namespace Moon
