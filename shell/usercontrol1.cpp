#include "shell/usercontrol1.h"

#include "core/program_pictures.h"
#include "platform/vb/convert.h"
#include "platform/vb/strings.h"

#include <algorithm>

namespace {

constexpr gdi::COLORREF kLine = gdi::RGB(93, 106, 125);
constexpr gdi::COLORREF kBody = gdi::RGB(205, 205, 205);
constexpr gdi::COLORREF kBehind = gdi::RGB(183, 183, 183);

void MakeTab(win::Shape& shape, vb::Single left, vb::Single width, gdi::COLORREF fill)
{
    shape.SetKind(4);
    shape.SetBackStyle(1);
    shape.SetBackColor(fill);
    shape.SetBorderColor(kLine);
    shape.Move(left, 60, width, 375);
}

void MakeCaption(win::Label& label, const QString& text, vb::Single left, vb::Single top)
{
    label.SetBackStyle(0);
    label.SetForeColor(kLine);
    label.SetAutoSize(true);
    label.SetCaption(text);
    label.Move(left, top);
}

// A tab's placed control is shown by the tab whose number its Tag holds; a Tag that is no number
// belongs to no tab.
bool ShownBy(const QWidget* w, int k)
{
    const QString tag = w->property("Tag").toString();
    return vb::IsNumeric(tag) && vb::CDbl(tag) == k;
}

}  // namespace

UserControl1::UserControl1(QWidget* parent) : win::UserControl(parent)
{
    SetFillsBackground(true);
    InitColors(kBody, 0);

    Shape3.SetBorderColor(kLine);
    Shape3.Move(0, 0, 2790, 315);
    MakeTab(Shape1, 60, 780, kBody);
    MakeTab(Shape4, 825, 960, kBehind);
    MakeTab(Shape5, 1770, 960, kBehind);
    Shape2.SetBorderStyle(0);
    Shape2.SetBackStyle(1);
    Shape2.SetBackColor(kBody);
    Shape2.Move(0, 315, 2790, 150);

    MakeCaption(Label6, QStringLiteral("Инфо"), 360, 90);
    MakeCaption(Label7, QStringLiteral("Погода"), 1125, 90);
    MakeCaption(Label1, QStringLiteral("Plugins"), 2100, 120);
    Image1.SetPicture(Модуль1::LoadProgramPicture(QStringLiteral("tab_info.ico")));
    Image1.Move(90, 90, 240, 240);
    Image2.SetStretch(true);
    Image2.SetPicture(Модуль1::LoadProgramPicture(QStringLiteral("tab_weather.ico")));
    Image2.Move(885, 90, 210, 210);
    Image3.SetStretch(true);
    Image3.SetPicture(Модуль1::LoadProgramPicture(QStringLiteral("tab_plugins.ico")));
    Image3.Move(1830, 90, 210, 210);

    tabs_[0] = {&Shape1, &Label6, &Image1};
    tabs_[1] = {&Shape4, &Label7, &Image2};
    tabs_[2] = {&Shape5, &Label1, &Image3};
    order_ = {&Shape2, &Label6, &Image1, &Shape1, &Label1, &Image3, &Image2, &Label7, &Shape3, &Shape4, &Shape5};
    const char* names[] = {"Shape2", "Label6", "Image1", "Shape1", "Label1", "Image3",
                           "Image2", "Label7", "Shape3", "Shape4", "Shape5"};
    for (size_t i = 0; i < order_.size(); ++i)
        order_[i]->setObjectName(QString::fromLatin1(names[i]));
    Restack();

    Label6.OnClick = [this] { Label6_Click(); };
    Image1.OnClick = [this] { Image1_Click(); };
    Label7.OnClick = [this] { Label7_Click(); };
    Image2.OnClick = [this] { Image2_Click(); };
    Label1.OnClick = [this] { Label1_Click(); };
    Image3.OnClick = [this] { Image3_Click(); };

    resize(Shape3.width(), height());
}

void UserControl1::UserControl_Resize()
{
    if (width() != Shape3.width())
        SetWidth(Shape3.Width());
}

void UserControl1::SelectTab(int k)
{
    for (int i = 0; i < 3; ++i)
        tabs_[i].shape->SetBackColor(i + 1 == k ? kBody : kBehind);
    const Tab& tab = tabs_[k - 1];
    for (QWidget* element : {static_cast<QWidget*>(&Shape3), static_cast<QWidget*>(tab.shape),
                             static_cast<QWidget*>(tab.label), static_cast<QWidget*>(tab.picture),
                             static_cast<QWidget*>(&Shape2)})
        BringToFront(element);
    Restack();
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && !IsHeader(w))
            w->setVisible(ShownBy(w, k));
    }
}

void UserControl1::BringToFront(QWidget* element)
{
    order_.erase(std::find(order_.begin(), order_.end(), element));
    order_.insert(order_.begin(), element);
}

void UserControl1::Restack()
{
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        (*it)->raise();
    std::vector<QWidget*> placed;
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && !IsHeader(w))
            placed.push_back(w);
    }
    for (QWidget* w : placed)
        w->raise();
}

bool UserControl1::IsHeader(const QWidget* w) const
{
    return std::find(order_.begin(), order_.end(), w) != order_.end();
}

QStringList UserControl1::Stacking() const
{
    QStringList names;
    for (const QWidget* w : order_)
        names << w->objectName();
    return names;
}
