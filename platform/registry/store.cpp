#include "platform/registry/store.h"
#include "platform/vb/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <mutex>

namespace registry {
namespace {

std::mutex& lock()
{
    static std::mutex m;
    return m;
}

QString& testFile()
{
    static QString f;
    return f;
}

// "a\\b\" -> "a\b": one separator between names, none at the ends.
QString normalized(const QString& key)
{
    const QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('\\'));
}

// The keys as the file holds them: path -> { value name -> text }.
struct Keys {
    QJsonObject all;
    bool ours = true;  // false: a file we cannot read, which is left as it is

    QString find(const QString& key) const
    {
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it.key().compare(key, Qt::CaseInsensitive) == 0)
                return it.key();
        return QString();
    }
};

Keys load()
{
    Keys keys;
    QFile file(StoreFile());
    if (!file.exists())
        return keys;
    if (!file.open(QIODevice::ReadOnly)) {
        keys.ours = false;
        return keys;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        keys.ours = false;
        return keys;
    }
    keys.all = doc.object().value(QLatin1String("HKEY_CLASSES_ROOT")).toObject();
    return keys;
}

bool save(const Keys& keys)
{
    if (!keys.ours)
        return false;
    const QString path = StoreFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QJsonObject root;
    root.insert(QLatin1String("HKEY_CLASSES_ROOT"), keys.all);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // What the reader takes back must be the keys as they stand.
    QJsonParseError error{};
    if (QJsonDocument::fromJson(bytes, &error).object() != root || error.error != QJsonParseError::NoError)
        return false;
    return vb::ReplaceFile(path, bytes) == vb::Replaced::Done;
}

// Adds the key and its missing parents; the key's name as stored.
QString create(Keys& keys, const QString& key)
{
    QString path;
    QString stored;
    for (const QString& part : key.split(QLatin1Char('\\'))) {
        path = path.isEmpty() ? part : path + QLatin1Char('\\') + part;
        stored = keys.find(path);
        if (stored.isEmpty()) {
            stored = path;
            keys.all.insert(stored, QJsonObject());
        }
    }
    return stored;
}

}  // namespace

QString StoreFile()
{
    if (!testFile().isEmpty())
        return testFile();
    const QString fromEnvironment = qEnvironmentVariable("ATLAS_REGISTRY_FILE");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    if (qEnvironmentVariable("ATLAS_TEST") == QLatin1String("1"))
        return QDir::temp().filePath(
            QStringLiteral("atlasdesk-test-registry-%1.json").arg(QCoreApplication::applicationPid()));
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/atlasdesk/registry.json");
}

bool CreateKey(const QString& key)
{
    const QString k = normalized(key);
    if (k.isEmpty())
        return false;
    std::lock_guard guard(lock());
    Keys keys = load();
    if (!keys.find(k).isEmpty())
        return true;
    create(keys, k);
    return save(keys);
}

bool KeyExists(const QString& key)
{
    const QString k = normalized(key);
    std::lock_guard guard(lock());
    return !k.isEmpty() && !load().find(k).isEmpty();
}

bool DeleteKey(const QString& key)
{
    const QString k = normalized(key);
    std::lock_guard guard(lock());
    Keys keys = load();
    if (k.isEmpty() || keys.find(k).isEmpty())
        return false;
    const QString below = k + QLatin1Char('\\');
    for (const QString& name : keys.all.keys())
        if (name.compare(k, Qt::CaseInsensitive) == 0 || name.startsWith(below, Qt::CaseInsensitive))
            keys.all.remove(name);
    return save(keys);
}

bool SetValue(const QString& key, const QString& name, const QString& value)
{
    const QString k = normalized(key);
    if (k.isEmpty())
        return false;
    std::lock_guard guard(lock());
    Keys keys = load();
    const QString stored = create(keys, k);
    QJsonObject values = keys.all.value(stored).toObject();
    for (const QString& existing : values.keys())
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            values.remove(existing);
    values.insert(name, value);
    keys.all.insert(stored, values);
    return save(keys);
}

std::optional<QString> GetValue(const QString& key, const QString& name)
{
    const QString k = normalized(key);
    std::lock_guard guard(lock());
    const Keys keys = load();
    const QString stored = keys.find(k);
    if (k.isEmpty() || stored.isEmpty())
        return std::nullopt;
    const QJsonObject values = keys.all.value(stored).toObject();
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    return std::nullopt;
}

QString SetAsideIfUnreadable()
{
    std::lock_guard guard(lock());
    if (load().ours)
        return QString();
    const QString file = StoreFile();
    QString target = file + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(target) && n < 1000; ++n)
        target = file + QStringLiteral(".damaged-%1").arg(n);
    return QFile::rename(file, target) ? target : QString();
}

namespace testing {
void SetStoreFile(const QString& file)
{
    std::lock_guard guard(lock());
    testFile() = file;
}
}  // namespace testing

}  // namespace registry
