#pragma once
// DTPicker: the date and time picker. It holds a date and a time of day whatever it shows; the
// custom format uses the picker's codes (d dd ddd dddd M MM MMM MMMM yy yyyy h hh H HH m mm s ss
// t tt). Names of days and months are Russian, as the program's users see them. The value stays
// within 1 January 1601 and 31 December 9999, the picker's own range. Change comes when the user
// changes the value, not when code sets it.
#include "platform/vb/datetime.h"
#include "platform/win/controls/control.h"

#include <QDateTimeEdit>
#include <functional>

namespace win {

// Format values.
enum : int { dtpLongDate = 0, dtpShortDate = 1, dtpTime = 2, dtpCustom = 3 };

class DTPicker : public Control<QDateTimeEdit> {
    Q_OBJECT
public:
    std::function<void()> OnChange;

    explicit DTPicker(QWidget* parent = nullptr);

    vb::DateTime Value() const;
    void SetValue(vb::DateTime value);  // outside the range is error 380
    int Format() const { return format_; }
    void SetFormat(int format);  // dtpLongDate .. dtpCustom, else error 380
    const QString& CustomFormat() const { return customFormat_; }
    void SetCustomFormat(const QString& format);
    // Up and down buttons in place of the drop-down calendar.
    bool UpDown() const { return upDown_; }
    void SetUpDown(bool on);

private:
    void applyFormat();

    int format_ = dtpShortDate;
    QString customFormat_;
    bool upDown_ = false;
    bool settingValue_ = false;
};

}  // namespace win
