// The update list: its groups listed with the installed test, and each group's path through the
// rule that keeps updates inside the program folder.
#include "fuzz/harness.h"
#include "platform/vb/cp1251.h"
#include "platform/vb/strings.h"
#include "platform/win/controls/listbox.h"
#include "settings/updates.h"

void fuzz::One(const QByteArray& input)
{
    const QStringList fields = vb::Split(vb::DecodeCp1251(input), QStringLiteral("|"));
    for (const QString& field : fields)
        updates::SafeLocalPath(field);
    static win::ListBox list;
    list.Clear();
    updates::ListUpdates(fields, list);
}
