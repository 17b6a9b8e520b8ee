#include "mapedit/form1.h"

#include "mapedit/listview.h"
#include "mapedit/weather_cities.h"
#include "platform/vb/convert.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/vb/strings.h"
#include "platform/win/msgbox.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <optional>

namespace mapedit {

namespace {

const QString kTitle = QStringLiteral("Редактор Карт");
const QString kNone = QStringLiteral("<нет>");

// The decorative picture beside the buttons: a graticule with the editor's name.
QImage Banner()
{
    QImage image(208, 91, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 91);
    sky.setColorAt(0, QColor(30, 70, 140));
    sky.setColorAt(1, QColor(90, 150, 210));
    p.fillRect(image.rect(), sky);
    p.setPen(QColor(170, 200, 235));
    for (int x = 8; x < 208; x += 24)
        p.drawLine(x, 0, x, 91);
    for (int y = 10; y < 91; y += 18)
        p.drawLine(0, y, 208, y);
    QFont font(QStringLiteral("DejaVu Sans"), 15, QFont::Bold);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, kTitle);
    return image;
}

PlaceRow RowOf(const QTreeWidgetItem& item)
{
    return {item.checkState(0) == Qt::Checked, item.text(0), item.text(1), item.text(2),
            item.text(3), item.text(4), item.text(5)};
}

win::CommandButton* Button(const QString& caption, QWidget* parent, int left, int top, int width, int height,
                           std::function<void()> click)
{
    auto* button = new win::CommandButton(caption, parent);
    button->Move(left, top, width, height);
    button->OnClick = std::move(click);
    return button;
}

void ShowError(const QString& text) { win::MsgBox(text, win::vbCritical, kTitle); }

// A latitude or longitude box as a number of degrees; a number beyond the globe gets a message
// that names the box.
std::optional<double> Degrees(const QString& text, double limit, const QString& field)
{
    try {
        const double value = vb::CDbl(text);
        if (std::abs(value) <= limit)
            return value;
    } catch (const vb::Error&) {
    }
    ShowError(QStringLiteral("Поле «%1»: нужно число от -%2 до %2.").arg(field).arg(limit));
    return std::nullopt;
}

}  // namespace

Form1::Form1()
    : win::Form(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                | Qt::MSWindowsFixedSizeDialogHint)
{
}

void Form1::Form_Load()
{
    setWindowTitle(kTitle);
    // The client area holds every control, the progress bar along the bottom included.
    setFixedSize(win::PixelsX(10260), win::PixelsY(6405));
    buildControls();
    buildFrame();
    buildMenu();
    const double column = ListView1->Width() / 5.4;
    const QStringList names = {QStringLiteral("Название"), QStringLiteral("Широта"), QStringLiteral("Долгота"),
                               QStringLiteral("Час. Пояс"), QStringLiteral("Погода"), QStringLiteral("Размер")};
    ListView1->setHeaderLabels(names);
    for (int c = 0; c < 4; ++c)
        ListView1->setColumnWidth(c, win::PixelsX(column));
    ListView1->setColumnWidth(4, win::PixelsX(column - 500));
    ListView1->setColumnWidth(5, win::PixelsX(800));
}

void Form1::buildControls()
{
    Command5 = Button(QStringLiteral("Открыть"), this, 135, 180, 1050, 960, [this] { Command5_Click(); });
    Command1 = Button(QStringLiteral("Сохранить"), this, 1260, 180, 1110, 960, [this] { Command1_Click(); });
    Image1 = new win::Image(this);
    Image1->Move(7065, 45, 3120, 1365);
    Image1->SetPicture(gdi::Picture(Banner()));
    ListView1 = new ListView(this);
    ListView1->Move(90, 1440, 10095, 4605);
    ListView1->OnMouseDown = [this](vb::Integer b, vb::Integer s, vb::Single x, vb::Single y) {
        ListView1_MouseDown(b, s, x, y);
    };
    ListView1->OnMouseUp = [this](vb::Integer b, vb::Integer s, vb::Single x, vb::Single y) {
        ListView1_MouseUp(b, s, x, y);
    };
    ListView1->OnItemClick = [this](QTreeWidgetItem* item) { ListView1_ItemClick(item); };
    ProgressBar1 = new win::Control<QProgressBar>(this);
    ProgressBar1->Move(90, 6075, 4380, 285);
    ProgressBar1->setRange(0, kZoneCount - 1);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->SetVisible(false);
}

void Form1::buildFrame()
{
    Frame1 = new win::Frame(QStringLiteral("Изменение/Добовление"), this);
    Frame1->Move(1485, 2385, 8115, 1545);
    Check1 = new win::CheckBox(Frame1);
    Check1->Move(135, 585, 285, 315);
    const auto label = [this](win::Label*& l, const char* caption, int left, int top) {
        l = new win::Label(Frame1);
        l->SetBackStyle(0);
        l->SetAutoSize(true);
        l->SetCaption(QString::fromUtf8(caption));
        l->Move(left, top);
    };
    const auto text = [this](win::TextBox*& t, int left, int width, int height) {
        t = new win::TextBox(Frame1);
        t->Move(left, 585, width, height);
    };
    label(Label1, "Название:", 495, 315);
    text(Text1, 495, 1680, 315);
    label(Label2, "Широта:", 2205, 360);
    text(Text2, 2205, 1050, 315);
    label(Label3, "Долгота:", 3285, 360);
    text(Text3, 3285, 1050, 315);
    label(Label4, "Час. Пояс:", 4410, 360);
    text(Text4, 4410, 960, 315);
    Command3 = Button(QStringLiteral("Авто Опр."), Frame1, 4410, 945, 960, 285, [this] { Command3_Click(); });
    label(Label5, "Погода:", 5445, 360);
    Combo1 = new win::ComboBox(Frame1);
    Combo1->Move(5400, 585, 1725, 315);
    Combo1->AddItem(kNone);
    for (const QString& city : WeatherCities())
        Combo1->AddItem(city);
    Combo1->SetText(kNone);
    label(Label6, "Разм.:", 7155, 315);
    text(Text5, 7155, 600, 330);
    Text5->SetText(QStringLiteral("0"));
    Command4 = Button(QStringLiteral("Ок"), Frame1, 7470, 1170, 510, 285, [this] { Command4_Click(); });
    Command2 = Button(QStringLiteral("x"), Frame1, 7785, 180, 240, 285, [this] { Command2_Click(); });
    Frame1->SetVisible(false);
    Frame1->raise();
}

void Form1::buildMenu()
{
    keyRedak = new QMenu(QStringLiteral("Redak"), this);
    keyIZMEN = keyRedak->addAction(QStringLiteral("Изменить"));
    keytr = keyRedak->addSeparator();
    keyDel = keyRedak->addAction(QStringLiteral("Удалить"));
    connect(keyIZMEN, &QAction::triggered, this, win::Guard([this] { keyIZMEN_Click(); }));
    connect(keyDel, &QAction::triggered, this, win::Guard([this] { keyDel_Click(); }));
}

void Form1::showEvent(QShowEvent* event)
{
    win::Form::showEvent(event);
    // The editor has one form, so it is activated once: when it first shows. Message boxes and
    // the open dialog are no forms, and switching from another program is no activation.
    if (activated_)
        return;
    activated_ = true;
    QTimer::singleShot(0, this, win::Guard([this] { Form_Activate(); }));
}

void Form1::Form_Activate()
{
    ProgressBar1->SetVisible(true);
    const bool built = MasZona.Build(vb::ProgramFolder() + QStringLiteral("\\1.txt"), [this](int k) {
        ProgressBar1->setValue(k);
        ProgressBar1->Refresh();
        repaint();
    });
    ProgressBar1->SetVisible(false);
    if (!built)
        ShowError(QStringLiteral("Файл 1.txt не найден или повреждён.\nЧасовые пояса не будут определяться."));
}

QList<PlaceRow> Form1::Rows() const
{
    QList<PlaceRow> rows;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        rows.append(RowOf(*ListView1->topLevelItem(i)));
    return rows;
}

void Form1::SetRows(const QList<PlaceRow>& rows)
{
    ListView1->clear();
    for (const PlaceRow& row : rows)
        AddRow(row);
}

void Form1::AddRow(const PlaceRow& row)
{
    auto* item = new QTreeWidgetItem(ListView1, {row.name, row.lat, row.lon, row.zone, row.weather, row.size});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, row.shown ? Qt::Checked : Qt::Unchecked);
}

bool Form1::Save()
{
    const QString name = CommonDialog1.FileName();
    if (name.isEmpty())
        return true;
    try {
        WritePlaceList(name, Rows());
    } catch (const vb::Error& e) {
        ShowError(e.Number() == 5 ? e.Description() : QStringLiteral("Не удалось записать файл\n") + name);
        return false;
    }
    return true;
}

bool Form1::AskToSave()
{
    const int answer = win::MsgBox(QStringLiteral("Сохранить изменения ?"), win::vbYesNoCancel | win::vbQuestion,
                                   QStringLiteral("Сохранение..."));
    if (answer == win::vbCancel)
        return false;
    // A save that failed stops the command, so that nothing unsaved is dropped.
    return answer != win::vbYes || Save();
}

void Form1::Command5_Click()
{
    const QList<PlaceRow> before = Rows();
    const QString beforeName = CommonDialog1.FileName();
    if (FileOpened) {
        if (!AskToSave())
            return;
        ListView1->clear();
    }
    CommonDialog1.ShowOpen();
    const QString name = CommonDialog1.FileName();
    if (vb::Trim(name).isEmpty())
        return;
    QList<PlaceRow> rows;
    try {
        rows = ReadPlaceList(name);
    } catch (const vb::Error& e) {
        // Back to the file and rows of before, so that a save cannot write them over another.
        const QString line = e.Line() > 0 ? QStringLiteral(", строка %1").arg(e.Line()) : QString();
        ShowError(QStringLiteral("Не удалось прочитать файл\n") + name + line);
        CommonDialog1.SetFileName(beforeName);
        SetRows(before);
        return;
    }
    FileOpened = true;
    for (const PlaceRow& row : rows)
        AddRow(row);
}

void Form1::Command1_Click() { Save(); }

void Form1::Form_QueryUnload(int& cancel, int unloadMode)
{
    Q_UNUSED(unloadMode);
    if (FileOpened && !AskToSave())
        cancel = 1;
}

void Form1::ListView1_MouseDown(vb::Integer Button, vb::Integer Shift, vb::Single X, vb::Single Y)
{
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    if (Button == 1)
        MenuArmed = false;
}

void Form1::ListView1_MouseUp(vb::Integer Button, vb::Integer Shift, vb::Single X, vb::Single Y)
{
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    MenuArmed = true;
}

void Form1::ListView1_ItemClick(QTreeWidgetItem* Item)
{
    Q_UNUSED(Item);
    if (!MenuArmed)
        return;
    if (win::testing::TestMode()) {
        ++menuPopups_;
        return;
    }
    keyRedak->exec(QCursor::pos());
}

void Form1::keyDel_Click()
{
    delete ListView1->SelectedItem();
}

void Form1::keyIZMEN_Click()
{
    QTreeWidgetItem* item = ListView1->SelectedItem();
    if (!item)
        return;
    ListView1->SetEnabled(false);
    Check1->SetValue(item->checkState(0) == Qt::Checked ? win::vbChecked : win::vbUnchecked);
    Text1->SetText(item->text(0));
    Text2->SetText(item->text(1));
    Text3->SetText(item->text(2));
    Text4->SetText(item->text(3));
    Text5->SetText(item->text(5));
    const QString weather = item->text(4);
    if (vb::Trim(weather).isEmpty()) {
        Combo1->SetText(vb::Trim(Combo1->List(0)));
    } else {
        // A field that names no entry stays as it is, and "Ок" then keeps it.
        double p = -1;
        try {
            if (vb::IsNumeric(weather))
                p = vb::RoundHalfEven(vb::CDbl(weather) + 1);
        } catch (const vb::Error&) {
            ShowError(QStringLiteral("Поле «Погода» не читается как номер города погоды: ") + weather);
        }
        Combo1->SetText(p >= 0 && p < Combo1->ListCount() ? Combo1->List(static_cast<int>(p)) : weather);
    }
    Frame1->SetVisible(true);
}

void Form1::Command4_Click()
{
    if (!FieldsCanBeSaved())
        return;
    if (QTreeWidgetItem* item = ListView1->SelectedItem()) {
        item->setCheckState(0, Check1->Value() == win::vbChecked ? Qt::Checked : Qt::Unchecked);
        item->setText(0, Text1->Text());
        item->setText(1, Text2->Text());
        item->setText(2, Text3->Text());
        item->setText(3, Text4->Text());
        item->setText(5, Text5->Text());
        const int p = Combo1->ListIndex();
        if (p >= 1)
            item->setText(4, QString::number(p - 1));
        else if (p == 0 || Combo1->Text() == kNone)
            item->setText(4, QString());
    }
    Command2_Click();
}

bool Form1::FieldsCanBeSaved()
{
    const std::pair<win::Label*, win::TextBox*> fields[] = {
        {Label1, Text1}, {Label2, Text2}, {Label3, Text3}, {Label4, Text4}, {Label6, Text5}};
    for (const auto& [label, box] : fields) {
        const QString fault = PlaceFieldFault(box->Text());
        if (!fault.isEmpty()) {
            ShowError(QStringLiteral("В поле \"%1\" нельзя использовать %2.")
                          .arg(label->Caption(), fault));
            box->setFocus();
            return false;
        }
    }
    return true;
}

void Form1::Command2_Click()
{
    ListView1->SetEnabled(true);
    Frame1->SetVisible(false);
}

void Form1::Command3_Click()
{
    if (!vb::IsNumeric(Text2->Text()) || !vb::IsNumeric(Text3->Text()))
        return;
    const std::optional<double> lat = Degrees(Text2->Text(), 90, QStringLiteral("Широта"));
    const std::optional<double> lon = lat ? Degrees(Text3->Text(), 180, QStringLiteral("Долгота")) : std::nullopt;
    if (!lon)
        return;
    if (const auto zone = MasZona.Find(*lat, *lon))
        Text4->SetText(ShownZoneText(*zone));
}

}  // namespace mapedit
