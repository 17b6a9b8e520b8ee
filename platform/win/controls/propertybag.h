#pragma once
// PropertyBag: the saved properties of a control placed on a window, as its host keeps them.
// Names are matched without regard to letter case. A picture property holds a gdi::Picture; one
// that is absent or invalid stands for no picture object (Nothing).
#include "platform/gdi/picture.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

Q_DECLARE_METATYPE(gdi::Picture)

namespace win {

class PropertyBag {
public:
    // The value saved under name, or def when there is none.
    QVariant ReadProperty(const QString& name, const QVariant& def = {}) const;
    // Saves value under name, replacing an earlier one; a value equal to def is left out.
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& def = {});

    // A picture property: nullopt for no picture object.
    std::optional<gdi::Picture> ReadPicture(const QString& name) const;
    void WritePicture(const QString& name, const std::optional<gdi::Picture>& picture);

    // The saved names in the order they were first written.
    QStringList Names() const;

private:
    qsizetype find(const QString& name) const;
    QList<QPair<QString, QVariant>> values_;
};

}  // namespace win
