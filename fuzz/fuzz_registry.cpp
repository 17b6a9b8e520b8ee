// The registry store's file.
#include "fuzz/harness.h"
#include "platform/registry/store.h"

void fuzz::One(const QByteArray& input)
{
    const QString path = Write(QStringLiteral("registry.json"), input);
    registry::testing::SetStoreFile(path);
    registry::GetValue(QStringLiteral("Moon.Data\\CLSID"));
    registry::KeyExists(QStringLiteral(".velm"));
    registry::SetValue(QStringLiteral(".velm"), QString(), QStringLiteral("velm_auto_file"));
    registry::DeleteKey(QStringLiteral("Moon.Data"));
}
