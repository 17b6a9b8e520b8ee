// The scroll bar's starting values: those of a newly placed control, and the saved properties a
// window keeps for its control.
#include "settings/usercontrol2.h"

#include "platform/com/variant.h"

namespace {

constexpr vb::Long kSavedMax = 2147483647;
constexpr qint32 kSavedBackColor = 0xE0E0E0;

}  // namespace

void UserControl2::InitProperties()
{
    SmallChange_ = 1;
    LargeChange_ = 10;
    Value_ = 0;
    Min_ = 0;
    Max_ = 32767;
    ButtonsVisible_ = true;
    Orientation_ = 0;
    ThumbAlignment_ = 0;
    AutoSize_ = false;
    FirstResize = true;
    picBG.SetBackColor(0xC0C0C0);
}

// Values are taken as saved, without the setters' checks; only a range that is no range falls
// back to the defaults of both ends.
void UserControl2::ReadProperties(const win::PropertyBag& PropBag)
{
    const auto Long = [&PropBag](const char* name, vb::Long def) {
        return com::CLng(PropBag.ReadProperty(QLatin1String(name), def));
    };
    const auto Bool = [&PropBag](const char* name, bool def) {
        return bool(com::CBool(PropBag.ReadProperty(QLatin1String(name), def)));
    };
    Max_ = Long("Max", kSavedMax);
    Min_ = Long("Min", 0);
    if (Min_ >= Max_) {
        Min_ = 0;
        Max_ = kSavedMax;
    }
    ButtonsVisible_ = Bool("ButtonsVisible", true);
    Orientation_ = Long("Orientation", 1);
    ThumbAlignment_ = Long("ThumbAlignment", 0);
    SetPictureBackground(PropBag.ReadPicture(QStringLiteral("PictureBackground")));
    SetPictureUp(PropBag.ReadPicture(QStringLiteral("PictureUp")));
    SetPictureDown(PropBag.ReadPicture(QStringLiteral("PictureDown")));
    SetPictureRight(PropBag.ReadPicture(QStringLiteral("PictureRight")));
    SetPictureLeft(PropBag.ReadPicture(QStringLiteral("PictureLeft")));
    SetPictureThumb(PropBag.ReadPicture(QStringLiteral("PictureThumb")));
    Value_ = Long("Value", 0);
    picBG.SetBackColor(Long("BackColor", kSavedBackColor));
    LargeChange_ = Long("LargeChange", 10);
    SmallChange_ = Long("SmallChange", 1);
    AutoSize_ = Bool("AutoSize", false);
    SetEnabled(Bool("Enabled", true));
}

void UserControl2::WriteProperties(win::PropertyBag& PropBag) const
{
    const auto Picture = [&PropBag](const char* name, const gdi::Picture& picture) {
        PropBag.WritePicture(QLatin1String(name), picture.IsEmpty() ? PictureArg() : PictureArg(picture));
    };
    PropBag.WriteProperty(QStringLiteral("ButtonsVisible"), ButtonsVisible_, true);
    PropBag.WriteProperty(QStringLiteral("Orientation"), Orientation_, 1);
    PropBag.WriteProperty(QStringLiteral("ThumbAlignment"), ThumbAlignment_, 0);
    Picture("PictureBackground", PictureBackground());
    Picture("PictureUp", PictureUp());
    Picture("PictureDown", PictureDown());
    Picture("PictureRight", PictureRight());
    Picture("PictureLeft", PictureLeft());
    Picture("PictureThumb", PictureThumb());
    PropBag.WriteProperty(QStringLiteral("Min"), Min_, 0);
    PropBag.WriteProperty(QStringLiteral("Max"), Max_, kSavedMax);
    PropBag.WriteProperty(QStringLiteral("Value"), Value_, 0);
    PropBag.WriteProperty(QStringLiteral("BackColor"), BackColor(), kSavedBackColor);
    PropBag.WriteProperty(QStringLiteral("LargeChange"), LargeChange_, 10);
    PropBag.WriteProperty(QStringLiteral("SmallChange"), SmallChange_, 1);
    PropBag.WriteProperty(QStringLiteral("AutoSize"), AutoSize_, false);
    PropBag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
}
