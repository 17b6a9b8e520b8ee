// Ticker scripts: every line through ScrVip, then the whole text played for a few steps.
#include "fuzz/harness.h"
#include "platform/vb/cp1251.h"
#include "settings/form9.h"

void fuzz::One(const QByteArray& input)
{
    const QString text = vb::DecodeCp1251(input);
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        Form9::ScrVip(line);
    static Form9 ticker;
    ticker.ActivLoadScriptMASIV(text);
    for (int i = 0; i < 40; ++i)
        ticker.Timer1_Timer();
}
