#pragma once
// The weather provider's script as the download tests serve it: JavaScript arrays of ticker
// texts, of which the fourth, fifth and sixth hold the first temperatures, the second
// temperatures and the city names, followed by the script's table. The fixture lists have 140
// items, more than the weather base keeps; tools/weatherserver serves them by hand.
#include "platform/vb/cp1251.h"

#include <QString>
#include <QStringList>

namespace testsupport {

struct WeatherFixture {
    QStringList names, first, second;
};

inline WeatherFixture FixtureWeather()
{
    WeatherFixture w;
    w.names = QStringList{
        "  Ростов Великий ", "Архангельск", "Астрахань", "Барнаул", "Белгород",
        "Благовещенск", "Брянск", "Владивосток", "Владикавказ", "Владимир",
        "Волгоград", "Вологда", "Воронеж", "Екатеринбург", "Иваново",
        "Иркутск", "Казань", "Калининград", "Калуга", "Кемерово",
        "Киров", "Краснодар", "Красноярск", "Курск", "Липецк",
        "Магадан", "Махачкала", "Мурманск", "Нижний Новгород", "Новосибирск",
        "Омск", "Оренбург", "Пенза", "Пермь", "Петрозаводск",
        "Псков", "Ростов-на-Дону", "Рязань", "Самара", "Саратов",
        "Москва", "Смоленск", "Сочи", "Ставрополь", "Сургут",
        "Сыктывкар", "Тамбов", "Тверь", "Томск", "Тула",
        "Тюмень", "Ульяновск", "Уфа", "Хабаровск", "Чебоксары",
        "Челябинск", "Чита", "Южно-Сахалинск", "Якутск", "Ярославль",
        "Норильск", "Петропавловск-Камчатский", "Анадырь", "Салехард", "Алма-Ата",
        "Ашхабад", "Баку", "Бишкек", "Вильнюс", "Душанбе",
        "Ереван", "Киев", "Кишинев", "Минск", "Рига",
        "Таллин", "Ташкент", "Тбилиси", "Астана", "Одесса",
        "Харьков", "Львов", "Гомель", "Самарканд", "Абу-Даби",
        "Амстердам", "Анкара", "Афины", "Багдад", "Бангкок",
        "Белград", "Берлин", "Берн", "Братислава", "Брюссель",
        "Будапешт", "Бухарест", "Варшава", "Вашингтон", "Вена",
        "Гавана", "Гамбург", "Дамаск", "Дели", "Дубай",
        "Дублин", "Женева", "Иерусалим", "Йоханнесбург", "Каир",
        "Канберра", "Копенгаген", "Куала-Лумпур", "Ларнака", "Лас-Пальмас",
        "Лима", "Лиссабон", "Лондон", "Лос-Анджелес", "Мадрид",
        "Мюнхен", "Нью-Йорк", "Осло", "Париж", "Пекин",
        "Прага", "Рим", "Сеул", "София", "Стамбул",
        "Стокгольм", "Токио", "Тунис", "Лагос", "Найроби",
        "Сидней", "Торонто", "Мехико", "Рейкьявик", "Хельсинки",
    };
    // Items 0 to 4 of each list take the forms the base must normalise.
    w.first = QStringList{"+7", "-12", "", "4.5", "5°"};
    w.second = QStringList{"-3", " 1 2", "\t-1", "8°C", "-0"};
    const int lows[] = {
        -29, -10, -17, -7, -13, -9, -15, -11, -18, -13, -26, -15, -4, -11, -22,
        -17, -4, -22, -10, -12, -24, -2, -14, -13, -22, -22, -17, -14, -18, -13, -9, -7, -12, -15, -13,
        -10, -11, 3, -6, -26, -19, -12, -12, -23, -11, -20, -15, -17, -27, -15, -18, -31, -17, -42, -13,
        -32, -11, -27, -28, -10, -1, 1, -9, -7, -2, -8, -7, -5, -8, -6, -6, -3, -2, -20, -3,
        -9, -6, -9, -2, 14, 1, -4, 7, 4, 22, -3, -3, -4, -3, 1, -4, -6, -6, -3, -3,
        18, -2, 1, 8, 15, 3, -2, 6, 15, 9, 13, -1, 23, 7, 15, 19, 8, 2, 9, 1,
        -5, -3, -7, 2, -9, -4, 3, -7, -5, 3, -5, 2, 7, 27, 17, 19, -9, 6, -3, -8,
    };
    for (int t : lows) {
        w.first << QString::number(t);
        w.second << QString::number(t + 7);
    }
    return w;
}

// The script text with the lists as its fourth, fifth and sixth arrays.
inline QString WeatherScriptText(const WeatherFixture& w)
{
    const auto array = [](const QStringList& items) {
        return QStringLiteral("'") + items.join(QStringLiteral("','")) + QStringLiteral("');\r\n");
    };
    return QStringLiteral("function print_ind(uticker) {tickers=new Array('USD','EUR');\r\n"
                          "tickers1=new Array('27.20','32.10');\r\n"
                          "tickers2=new Array('+0.05','-0.10');\r\n"
                          "tickers3=new Array(\r\n")
           + array(w.first) + QStringLiteral("tickers4=new Array(\r\n") + array(w.second)
           + QStringLiteral("tickers5=new Array(\r\n//города\r\n") + array(w.names)
           + QStringLiteral("tickers_data=new Array('27.12.2026');\r\n"
                            "document.write('<TABLE border=0 cellspacing=0>');\r\n"
                            "for (i = 0; i < tickers5.length; i++) document.write('<TR><TD>' + tickers5[i]);\r\n"
                            "document.write('</TABLE>');\r\n}\r\n");
}

// As the provider sends it: Windows-1251.
inline QByteArray WeatherScript(const WeatherFixture& w) { return vb::EncodeCp1251(WeatherScriptText(w)); }

}  // namespace testsupport
