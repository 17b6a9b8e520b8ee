// The registry store's file; a value set reads back.
#include "fuzz/harness.h"
#include "platform/registry/store.h"

void fuzz::One(const QByteArray& input)
{
    const QString path = Write(QStringLiteral("registry.json"), input);
    registry::testing::SetStoreFile(path);
    registry::GetValue(QStringLiteral("Moon.Data\\CLSID"));
    registry::KeyExists(QStringLiteral(".velm"));
    const QString value = QString::fromUtf8(input.left(64));
    if (registry::SetValue(QStringLiteral(".velm"), QString(), value)
        && registry::GetValue(QStringLiteral(".velm")) != value)
        qFatal("a value set does not read back");
    registry::DeleteKey(QStringLiteral("Moon.Data"));
    registry::SetAsideIfUnreadable();
}
