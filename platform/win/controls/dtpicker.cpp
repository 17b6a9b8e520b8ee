#include "platform/win/controls/dtpicker.h"

#include "platform/vb/error.h"

#include <QCalendarWidget>

namespace win {
namespace {

const QDateTime kMin(QDate(1601, 1, 1), QTime(0, 0));
const QDateTime kMax(QDate(9999, 12, 31), QTime(23, 59, 59));

QLocale pickerLocale() { return QLocale(QLocale::Russian, QLocale::Russia); }

// The picker's codes are Qt's but for the am/pm marks.
QString qtPattern(const QString& picker)
{
    QString out;
    for (qsizetype i = 0; i < picker.size(); ++i) {
        if (picker[i] == u't') {
            const bool two = i + 1 < picker.size() && picker[i + 1] == u't';
            out += two ? QStringLiteral("AP") : QStringLiteral("A");
            i += two ? 1 : 0;
        } else {
            out += picker[i];
        }
    }
    return out;
}

}  // namespace

DTPicker::DTPicker(QWidget* parent) : Control<QDateTimeEdit>(parent)
{
    setLocale(pickerLocale());
    setDateTimeRange(kMin, kMax);
    setTimeSpec(Qt::LocalTime);
    setCalendarPopup(true);
    calendarWidget()->setLocale(pickerLocale());
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    applyFormat();
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!settingValue_)
            RaiseEvent(OnChange);
    });
}

vb::DateTime DTPicker::Value() const { return vb::FromQDateTime(dateTime()); }

void DTPicker::SetValue(vb::DateTime value)
{
    const QDateTime at = vb::ToQDateTime(value);
    if (!at.isValid() || at < kMin || at > kMax)
        vb::Raise(380);
    settingValue_ = true;
    setDateTime(at);
    settingValue_ = false;
}

void DTPicker::SetFormat(int format)
{
    if (format < dtpLongDate || format > dtpCustom)
        vb::Raise(380);
    format_ = format;
    applyFormat();
}

void DTPicker::SetCustomFormat(const QString& format)
{
    customFormat_ = format;
    applyFormat();
}

void DTPicker::SetUpDown(bool on)
{
    upDown_ = on;
    setCalendarPopup(!on);
}

void DTPicker::applyFormat()
{
    QString pattern;
    switch (format_) {
    case dtpLongDate:
        pattern = QStringLiteral("d MMMM yyyy 'г.'");
        break;
    case dtpShortDate:
        pattern = QStringLiteral("dd.MM.yyyy");
        break;
    case dtpTime:
        pattern = QStringLiteral("H:mm:ss");
        break;
    default:
        pattern = qtPattern(customFormat_);
    }
    // An empty custom format shows the short date, as the picker does.
    setDisplayFormat(pattern.isEmpty() ? QStringLiteral("dd.MM.yyyy") : pattern);
}

}  // namespace win
