// The settings window's pages: skins, internal plug-ins, the ticker, the map font, the language.
#include "core/form2.h"
#include "core/form3.h"
#include "core/options.h"
#include "core/plugin_errors.h"
#include "core/redraw.h"
#include "core/window_look.h"
#include "settings/form8.h"
#include "settings/form9.h"
#include "shell/form1.h"
#include "shell/form10.h"
#include "shell/form4.h"
#include "shell/form5.h"
#include "shell/form6.h"
#include "platform/vb/cp1251.h"
#include "platform/vb/convert.h"
#include "platform/vb/paths.h"
#include "platform/vb/strings.h"
#include "platform/vb/textfile.h"
#include "platform/win/fontcolor.h"
#include "platform/win/msgbox.h"

#include <QPainter>

namespace {

constexpr vb::Long kMaxDescription = 32767;
const QString kNoSkin = QStringLiteral("<Без Шкуры>");

com::ObjectPtr pluginObject(vb::Integer i)
{
    return vb::At(OPTIONS::MasPluginObj, vb::At(OPTIONS::MasPlugin, i).PlIndex);
}

// The settings that this window changes in memory only, until "Сохранить" writes them.
struct Unsaved {
    vb::Integer size = OPTIONS::OptFontSize;
    QString name = OPTIONS::OptFontName;
    vb::Boolean bold = OPTIONS::OptFontBold, italic = OPTIONS::OptFontItalic;
    vb::Boolean strike = OPTIONS::OptFontStrike, under = OPTIONS::OptFontUnder;
    QString t = OPTIONS::OptWTColor, b = OPTIONS::OptWBColor, s = OPTIONS::OptWSColor;
    QString speed = OPTIONS::OptSpeedBStr;

    void Restore() const
    {
        OPTIONS::OptFontSize = size;
        OPTIONS::OptFontName = name;
        OPTIONS::OptFontBold = bold;
        OPTIONS::OptFontItalic = italic;
        OPTIONS::OptFontStrike = strike;
        OPTIONS::OptFontUnder = under;
        OPTIONS::OptWTColor = t;
        OPTIONS::OptWBColor = b;
        OPTIONS::OptWSColor = s;
        OPTIONS::OptSpeedBStr = speed;
    }
};

skin::SkinControl* part(skin::SkinControl& c) { return &c; }
skin::SkinControl* part(skin::SkinControl* c) { return c; }

// The caption bar first, then the borders 1, 2 and 3; a window not loaded is loaded, hidden.
template <class F>
void applySkin(const QString& path)
{
    F& f = win::DefaultInstance<F>();
    for (skin::SkinControl* c : {part(f.JSCAPTION1), part(f.JSBORDER1), part(f.JSBORDER2), part(f.JSBORDER3)})
        c->SetPath(path);
}

}  // namespace

QString SkinDescription(const QString& skinFile)
{
    const QString path = vb::ProgramFolder() + QStringLiteral("\\Skins\\") + skinFile + QStringLiteral(".txt");
    try {
        if (vb::FileLen(path) > kMaxDescription)
            return QString();
        return vb::ReadAllText(path);
    } catch (const vb::Error&) {
        return QString();
    }
}

void Form8::List1_Click()
{
    const QString item = List1.Text();
    if (List1.ListIndex() < 0 || item == kNoSkin)
        return;
    look::SetSkinPath({&JSCAPTION1, &JSBORDER1, &JSBORDER2, &JSBORDER3},
                      vb::ProgramFolder() + QStringLiteral("\\Skins\\") + item);
    Text1.SetText(QString());
    Text1.SetText(SkinDescription(item));
}

void Form8::Command1_Click()
{
    const QString item = List1.Text();
    if (List1.ListIndex() < 0 || item == kNoSkin)
        return;
    OPTIONS::SaveSetting(QStringLiteral("MAIN"), QStringLiteral("SKIN"), QStringLiteral("Skins\\") + item);
    // The map chooser, when it has to be loaded for its skin, reads main.ini again too.
    const Unsaved kept;
    OPTIONS::LoadOptions();
    applySkinEverywhere();
    kept.Restore();
}

void Form8::reloadOptions()
{
    // The re-read would otherwise put main.ini's values back, and "Сохранить" would write them.
    const Unsaved kept;
    OPTIONS::LoadOptions();
    kept.Restore();
}

void Form8::applySkinEverywhere()
{
    const QString path = OPTIONS::OptSkinFile;
    applySkin<Form1>(path);
    applySkin<Form2>(path);
    applySkin<Form3>(path);
    applySkin<Form4>(path);
    applySkin<Form5>(path);
    applySkin<Form6>(path);
    applySkin<Form8>(path);
    applySkin<Form10>(path);
}

void Form8::handBackPluginPage()
{
    if (PlProp == -1)
        return;
    try {
        com::Call(pluginObject(PlProp), QStringLiteral("KillWind"));
    } catch (const vb::Error&) {
        // The page goes all the same: the next page must not wait on a plug-in's failure.
    }
    PicProp.SetVisible(false);
    PlProp = -1;
}

void Form8::Form_Unload(int&)
{
    // A page that "Настройка" showed on its own has no close button: it goes with this window,
    // as the page PicProp holds does.
    for (const vb::Integer i : standingPages_) {
        if (i == PlProp)
            continue;
        try {
            com::Call(pluginObject(i), QStringLiteral("KillWind"));
        } catch (const vb::Error&) {
            // The window closes all the same.
        }
    }
    standingPages_.clear();
}

void Form8::openPluginPage(const QString& name)
{
    try {
        for (vb::Integer i = 0; i < OPTIONS::PluginCount; ++i) {
            const OPTIONS::PluginRec& p = vb::At(OPTIONS::MasPlugin, i);
            if (p.PlTip != 0 || p.PlName != name)
                continue;
            PicProp.SetVisible(true);
            const com::ObjectPtr object = pluginObject(i);
            const vb::Long page = com::CLng(com::Call(object, QStringLiteral("AddWIND")));
            win::SetParent(page, PicProp.hWnd());
            PlProp = i;
            com::Call(object, QStringLiteral("Options"));
        }
    } catch (const vb::Error&) {
        // A plug-in that fails here shows no page; PicProp stays as far as it got.
    }
}

void Form8::List2_ItemCheck(vb::Integer Index)
{
    const QString name = List2.List(Index);
    const bool on = List2.Selected(Index);
    for (vb::Integer i = 0; i < OPTIONS::PluginCount; ++i) {
        OPTIONS::PluginRec& p = vb::At(OPTIONS::MasPlugin, i);
        if (p.PlName != name)
            continue;
        p.PlVkl = on ? 1 : 0;
        OPTIONS::SaveSetting(QStringLiteral("Plugins"), p.PlName, on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    if (win::IsLoaded<Form3>())
        win::DefaultInstance<Form3>().Picture1.Refresh();
}

void Form8::Command3_Click()
{
    if (List2.ListIndex() < 0)
        return;
    const QString name = List2.Text();
    try {
        for (vb::Integer i = 0; i < OPTIONS::PluginCount; ++i)
            if (vb::At(OPTIONS::MasPlugin, i).PlName == name) {
                if (vb::At(OPTIONS::MasPlugin, i).PlTip == 0)
                    standingPages_.insert(i);
                com::Call(vb::At(OPTIONS::MasPluginObj, i), QStringLiteral("Options"));
            }
    } catch (const vb::Error& e) {
        OPTIONS::ShowPluginError(e, OPTIONS::PluginCall::Options);
    }
}

gdi::Picture Form8::tickerSwitchPicture(bool on)
{
    // A lamp in a strip, lit green when the ticker runs.
    QImage image(167, 34, QImage::Format_RGB32);
    image.fill(QColor(205, 205, 205));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(128, 128, 128));
    p.setBrush(QColor(96, 144, 208));
    p.drawRoundedRect(QRectF(1.5, 5.5, 164, 23), 6, 6);
    p.setBrush(on ? QColor(40, 200, 60) : QColor(150, 150, 150));
    p.drawEllipse(QRectF(on ? 138 : 8, 9.5, 15, 15));
    p.setPen(QPen(on ? QColor(255, 255, 255) : QColor(170, 170, 170), 2));
    for (int x = 34; x < 130; x += 12)
        p.drawLine(QPointF(x, 17), QPointF(x + 6, 17));
    return gdi::Picture(image);
}

void Form8::showTickerSwitch(bool on)
{
    Check1.SetValue(on ? win::vbChecked : win::vbUnchecked);
    Picture2.SetPicture(on ? PicON.Picture() : PicOFF.Picture());
}

bool Form8::tickerShown() { return win::IsLoaded<Form9>() && win::DefaultInstance<Form9>().Visible(); }

void Form8::showTicker()
{
    // A ticker loaded hidden by a preview, its step timer perhaps off after a script was picked,
    // makes way for one that loads with the chosen script and speed.
    if (win::IsLoaded<Form9>() && !win::DefaultInstance<Form9>().Visible())
        win::Unload<Form9>();
    win::DefaultInstance<Form9>().Show();
}

void Form8::Check1_Click()
{
    const bool on = Check1.Value() == win::vbChecked;
    Picture2.SetPicture(on ? PicON.Picture() : PicOFF.Picture());
    OPTIONS::SaveSetting(QStringLiteral("MAIN"), QStringLiteral("BStr"), on ? QStringLiteral("1") : QStringLiteral("0"));
    if (on)
        showTicker();
    else
        win::Unload<Form9>();
}

void Form8::Slider2_Scroll()
{
    const vb::Long v = Slider2.Value();
    // Only a ticker that runs is told; a later one starts from OptSpeedBStr.
    if (win::IsLoaded<Form9>())
        win::DefaultInstance<Form9>().Timer1.SetInterval(v);
    OPTIONS::OptSpeedBStr = QString::number(v);
}

void Form8::fillKeywordHints()
{
    List3.Clear();
    for (const char* hint : {"Print <текст>", "Time <часовой пояс>", "Time2 <ч.п. def>,<ч.п.>", "Temper <номер объекта>",
                             "TimeNow", "DateNow"}) {
        List3.AddItem(QString::fromUtf8(hint));
        // The list is narrower than its longer hints: the pointer shows them whole.
        List3.item(List3.ListCount() - 1)->setToolTip(QString::fromUtf8(hint));
    }
}

void Form8::Combo3_Click()
{
    OPTIONS::SaveSetting(QStringLiteral("MAIN"), QStringLiteral("Script"), Combo3.Text());
    if (win::IsLoaded<Form9>())
        win::DefaultInstance<Form9>().Timer1.SetEnabled(false);
    List3.Clear();
    reloadOptions();
    fillKeywordHints();
    // A ticker on the screen goes on with the picked script at the speed set.
    if (win::IsLoaded<Form9>() && win::DefaultInstance<Form9>().Visible()) {
        Form9& ticker = win::DefaultInstance<Form9>();
        ticker.ActivLoadScript(OPTIONS::OptScript);
        ticker.Timer1.SetInterval(TickerInterval(OPTIONS::OptSpeedBStr));
        ticker.Timer1.SetEnabled(true);
    }
}

void Form8::List3_DblClick()
{
    const QString hint = List3.Text();
    const QString text = Text3.Text();
    Text3.SetText(vb::Trim(text).isEmpty() ? text + hint : text + QStringLiteral("\r\n") + hint);
}

void Form8::Command11_Click()
{
    if (!Text3.Text().isEmpty())
        win::DefaultInstance<Form9>().ActivLoadScriptMASIV(Text3.Text());
}

void Form8::Command14_Click()
{
    Command11_Click();
    // The file keeps the script in Windows-1251: a character it lacks would read back as "?".
    if (const QString c = vb::FirstNotInCp1251(Text3.Text()); !c.isEmpty()) {
        win::MsgBox(QStringLiteral("В скрипте нельзя использовать знак \"") + c
                        + QStringLiteral("\": файл скрипта хранит только знаки кодировки Windows-1251."),
                    win::vbOKOnly | win::vbExclamation);
        return;
    }
    CommonDialog1.SetFilter(QStringLiteral("Скрипт(*.vscr)|*.vscr"));
    CommonDialog1.SetFileName(QString());
    CommonDialog1.ShowSave();
    const QString name = CommonDialog1.FileName();
    if (vb::Trim(name).isEmpty())
        return;
    try {
        vb::OutputFile file(name);
        file.Print(Text3.Text());
        file.Close();
    } catch (const vb::Error&) {
        win::MsgBox(QStringLiteral("Не удалось сохранить скрипт в файл ") + name, win::vbOKOnly | win::vbExclamation);
        return;
    }
    fillScripts();
    Combo3.SetText(name);
}

void Form8::Command7_Click()
{
    try {
        const win::FontChoice preset{OPTIONS::OptFontName,  double(OPTIONS::OptFontSize), OPTIONS::OptFontBold,
                                     OPTIONS::OptFontItalic, OPTIONS::OptFontStrike,      OPTIONS::OptFontUnder};
        const std::optional<win::FontChoice> chosen = win::ChooseFont(preset);
        if (!chosen)
            return;
        OPTIONS::OptFontSize = vb::CInt(chosen->size);
        OPTIONS::OptFontName = chosen->name;
        OPTIONS::OptFontBold = chosen->bold;
        OPTIONS::OptFontItalic = chosen->italic;
        OPTIONS::OptFontStrike = chosen->strike;
        OPTIONS::OptFontUnder = chosen->underline;
        showFontText();
    } catch (const vb::Error&) {
        // As the font box's own failures: nothing to tell.
        return;
    }
    // The map shows the choice at once; main.ini has it after "Сохранить".
    if (win::IsLoaded<Form3>()) {
        win::DefaultInstance<Form3>().ApplyMapFont();
        Модуль1::ReDrawKarta();
    }
}

void Form8::showFontText()
{
    Text2.SetText(QString::number(OPTIONS::OptFontSize)
                  + (OPTIONS::OptFontBold ? QStringLiteral(", жирный") : QStringLiteral(", обычный")));
}

void Form8::ChooseWorldColor(QString& color)
{
    qint32 preset = 0;
    try {
        preset = vb::CLng(color);
    } catch (const vb::Error&) {
    }
    if (const std::optional<qint32> chosen = win::ChooseColor(preset))
        color = QString::number(*chosen);
}

void Form8::Command17_Click() { ChooseWorldColor(OPTIONS::OptWTColor); }
void Form8::Command18_Click() { ChooseWorldColor(OPTIONS::OptWBColor); }
void Form8::Command19_Click() { ChooseWorldColor(OPTIONS::OptWSColor); }

void Form8::Combo1_Click()
{
    OPTIONS::SaveSetting(QStringLiteral("MAIN"), QStringLiteral("LNG"), Combo1.Text());
    reloadOptions();
    if (win::IsLoaded<Form1>())
        win::DefaultInstance<Form1>().Load_LNG();
    if (win::IsLoaded<Form2>())
        win::DefaultInstance<Form2>().Load_LNG();
}
