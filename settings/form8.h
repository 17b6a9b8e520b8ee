#pragma once
// The settings window: pages chosen from a tree (skins, internal plug-ins, the ticker, the map
// font, the language, file types, shortcuts, updates). The main window shows it modeless, owned
// by itself. Everything happens in its events; the work lives in OPTIONS and in the ticker.
#include "platform/skin/border.h"
#include "platform/skin/caption.h"
#include "platform/vb/types.h"
#include "platform/win/controls/controls.h"
#include "platform/win/filedialog.h"
#include "platform/win/form.h"

#include <QSet>
#include <QStringList>
#include <array>

// The description file of a skin of the Skins folder (its name and ".txt") when it holds at most
// 32767 bytes; "" for none, a longer one or a failed read.
QString SkinDescription(const QString& skinFile);

class Form8 : public win::Form {
    Q_OBJECT
public:
    Form8();

    skin::JSCaption JSCAPTION1{this};
    skin::JSBorder JSBORDER3{skin::BorderSide::Left, this};
    skin::JSBorder JSBORDER1{skin::BorderSide::Right, this};
    skin::JSBorder JSBORDER2{skin::BorderSide::Bottom, this};

    win::TreeView TreeView1{this};
    win::CommandButton CommandClose{QStringLiteral("&Закрыть"), this};
    win::CommandButton CommandSave{QStringLiteral("С&охранить"), this};

    // The nine pages, in the order of their tree nodes.
    win::Frame FrameVelmira{QStringLiteral("Установки Велмиры:"), this};
    win::Frame FrameGrafika{QStringLiteral("Графика:"), this};
    win::Frame FrameTime{QStringLiteral("Мировое Время:"), this};
    win::Frame FrameInternet{QStringLiteral("Интернет:"), this};
    win::Frame FrameFiles{QStringLiteral("Типы Файлов:"), this};
    win::Frame FrameSkins{QStringLiteral("Шкуры:"), this};
    win::Frame FrameUpdate{QStringLiteral("Обновление:"), this};
    win::Frame FrameTicker{QStringLiteral("Бегущая Строка:"), this};
    win::Frame FramePlugins{QStringLiteral("Модули (Plugins) Внутрение:"), this};
    // An internal plug-in's page window lives here while its node is chosen.
    win::PictureBox PicProp{this};

    // "Шкуры:"
    win::ListBox List1{&FrameSkins};
    win::TextBox Text1{&FrameSkins};
    win::CommandButton Command1{QStringLiteral("&Выбрать"), &FrameSkins};

    // "Модули (Plugins) Внутрение:"
    win::ListBox List2{&FramePlugins};
    win::CommandButton Command3{QStringLiteral("Настройка"), &FramePlugins};

    // "Бегущая Строка:"
    win::PictureBox Picture2{&FrameTicker};
    win::PictureBox PicON{&FrameTicker};
    win::PictureBox PicOFF{&FrameTicker};
    win::CheckBox Check1{QStringLiteral("Отображать Бег. Строку"), &FrameTicker};
    win::Slider Slider2{&FrameTicker};
    win::Frame FrameScript{QStringLiteral("Скрипт язык:"), &FrameTicker};
    win::ComboBox Combo3{&FrameScript};
    win::CommandButton Command11{QStringLiteral("Просмотр"), &FrameScript};
    win::CommandButton Command14{QStringLiteral("Save"), &FrameScript};
    win::ListBox List3{&FrameScript};
    win::TextBox Text3{&FrameScript};

    // "Графика:"
    win::TextBox Text2{&FrameGrafika};
    win::CommandButton Command7{QStringLiteral("..."), &FrameGrafika};
    win::CommandButton Command17{QStringLiteral("T"), &FrameGrafika};
    win::CommandButton Command18{QStringLiteral("B"), &FrameGrafika};
    win::CommandButton Command19{QStringLiteral("S"), &FrameGrafika};
    win::CheckBox CheckFrameStyle{QStringLiteral("Станд./Усов. рамка названий"), &FrameGrafika};
    win::CheckBox CheckQuality{QStringLiteral("100% качество"), &FrameGrafika};
    win::CheckBox CheckDrag{QStringLiteral("Перетаскивание мышкой"), &FrameGrafika};
    win::CheckBox CheckAutoSave{QStringLiteral("Авто - сохранение"), &FrameGrafika};

    // "Установки Велмиры:"
    win::Frame FrameLanguage{QStringLiteral("Язык интерфейса:"), &FrameVelmira};
    win::ComboBox Combo1{&FrameLanguage};
    win::CommandButton Command5{QStringLiteral("Ярлык на рабочий стол"), &FrameVelmira};
    win::CommandButton Command4{QStringLiteral("добавить в Меню \"Пуск\""), &FrameVelmira};
    win::CommandButton Command6{QStringLiteral("в панель быстрого запуска"), &FrameVelmira};

    // "Интернет:"
    win::Label LabelServer{&FrameInternet};
    win::ComboBox ComboServer{&FrameInternet};
    win::CheckBox CheckForecast{QStringLiteral("Выводить прогноз"), &FrameInternet};
    win::CommandButton CommandCheckServer{QStringLiteral("Проверить..."), &FrameInternet};

    // "Мировое Время:"
    win::Label LabelZone{&FrameTime};
    win::ComboBox Combo4{&FrameTime};
    win::CheckBox Check3{QStringLiteral("Часовой Пояс системы"), &FrameTime};
    win::CommandButton CommandZoneOnMap{QStringLiteral("Найти пояс по карте"), &FrameTime};
    win::CommandButton CommandZoneFromList{QStringLiteral("Выбрать из списока городов"), &FrameTime};

    // "Типы Файлов:"
    win::Frame FrameIcon{QStringLiteral("Зночок Карты:"), &FrameFiles};
    win::Slider Slider1{&FrameIcon};
    win::PictureBox Picture1{&FrameIcon};
    win::ListBox List4{&FrameFiles};
    win::CommandButton Command10{QStringLiteral("Зарегистрировать"), &FrameFiles};
    // The pictures of the file types, for Picture1.
    win::ImageList ImageList1;
    win::ImageList ImageList2;
    win::ImageList ImageList3;

    // "Обновление:"
    win::Label LabelUpdate{&FrameUpdate};
    win::ListBox List5{&FrameUpdate};
    win::CommandButton Command15{QStringLiteral("Проверить обновления"), &FrameUpdate};
    win::CommandButton Command16{QStringLiteral("Загрузить и установить"), &FrameUpdate};

    // The save box of "Save".
    win::CommonDialog CommonDialog1;

    void TreeView1_NodeClick(vb::Integer Index);
    void List1_Click();
    void Command1_Click();
    void List2_ItemCheck(vb::Integer Index);
    void Command3_Click();
    void Check1_Click();
    void Slider2_Scroll();
    void Combo3_Click();
    void List3_DblClick();
    void Command11_Click();
    void Command14_Click();
    void Command7_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Combo1_Click();
    void CommandSave_Click();
    void CommandClose_Click();

    // The actions that reach outside the program (form8_outside.cpp).
    void Command10_Click();
    void Slider1_Scroll();
    void Command5_Click();
    void Command4_Click();
    void Command6_Click();
    void Command15_Click();
    void Command16_Click();
    void Check3_Click();

    // The internal plug-in whose page PicProp shows, an index of MasPlugin; -1 for none.
    vb::Integer ShownPlugin() const { return PlProp; }
    // The page frame shown now, nullptr when none (an internal plug-in's page, or no page).
    const win::Frame* ShownPage() const;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void placeControls();
    void placeTickerPage();
    void placeGraphicsPage();
    void placeOutsidePages();
    void connectHandlers();
    void buildTree();
    void fillPlugins();
    void fillScripts();
    void fillKeywordHints();
    // The text of a script file of the program folder; "" when it cannot be read.
    static QString scriptText(const QString& script);
    static gdi::Picture tickerSwitchPicture(bool on);
    void showTickerSwitch(bool on);
    void showFontText();
    void handBackPluginPage();
    void openPluginPage(const QString& name);
    void applySkinEverywhere();
    // LoadOptions, keeping the map font, colours and ticker speed chosen here and not yet saved.
    static void reloadOptions();
    // Shows the ticker running at the speed set, with the chosen script unless it runs already.
    static void showTicker();
    // The ticker is on the screen (loaded and shown).
    static bool tickerShown();
    void ChooseWorldColor(QString& color);

    // The pages in the order of their tree nodes.
    const std::array<win::Frame*, 9> pages_{&FrameVelmira, &FrameGrafika, &FrameTime,   &FrameInternet, &FrameFiles,
                                            &FrameSkins,   &FrameUpdate,  &FrameTicker, &FramePlugins};
    vb::Integer PlProp = -1;
    // The internal plug-ins whose page "Настройка" showed outside PicProp.
    QSet<vb::Integer> standingPages_;
    // The fields of the last update list fetched.
    QStringList MasUpdate;
};
