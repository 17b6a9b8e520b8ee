#include "platform/win/controls/propertybag.h"

namespace win {

qsizetype PropertyBag::find(const QString& name) const
{
    for (qsizetype i = 0; i < values_.size(); ++i)
        if (values_[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& def) const
{
    const qsizetype i = find(name);
    return i < 0 ? def : values_[i].second;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& def)
{
    const qsizetype i = find(name);
    const bool isDefault = value.isValid() ? def.isValid() && value == def : !def.isValid();
    if (isDefault) {
        if (i >= 0)
            values_.remove(i);
        return;
    }
    if (i >= 0)
        values_[i].second = value;
    else
        values_.append({name, value});
}

std::optional<gdi::Picture> PropertyBag::ReadPicture(const QString& name) const
{
    const QVariant v = ReadProperty(name);
    if (!v.canConvert<gdi::Picture>())
        return std::nullopt;
    return v.value<gdi::Picture>();
}

void PropertyBag::WritePicture(const QString& name, const std::optional<gdi::Picture>& picture)
{
    WriteProperty(name, picture ? QVariant::fromValue(*picture) : QVariant());
}

QStringList PropertyBag::Names() const
{
    QStringList names;
    for (const auto& [name, value] : values_)
        names << name;
    return names;
}

}  // namespace win
