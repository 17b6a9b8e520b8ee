#pragma once
// HKEY_CLASSES_ROOT: keys with a default value and named text values, kept in one file of ours
// in the user's configuration folder. Key paths are written with "\" ("CLSID\{...}\InprocServer32")
// and, like value names, matched without regard to case. Every change rewrites the file in one
// step (temporary file, then rename); the store may be used from any thread.
#include <QString>
#include <optional>

namespace registry {

// The store's file: the one a test set, else $ATLAS_REGISTRY_FILE, else
// <configuration folder>/atlasdesk/registry.json; under a test run (ATLAS_TEST=1) a file of the
// process in the temporary folder instead, so that no test touches the user's own.
QString StoreFile();

// Creates the key and any missing parents; true when it exists afterwards.
bool CreateKey(const QString& key);
bool KeyExists(const QString& key);
// Deletes the key with everything below it; false when it did not exist or the file could not be
// written.
bool DeleteKey(const QString& key);

// Sets a value of the key, creating the key; the name "" is the key's default value.
bool SetValue(const QString& key, const QString& name, const QString& value);
// A value of the key; nothing when the key or the value does not exist.
std::optional<QString> GetValue(const QString& key, const QString& name = QString());

// A store file that exists but cannot be read as a store (cut to nothing by a full disk,
// damaged, not ours) is renamed beside itself ("registry.json.damaged", then ".damaged-2", ...)
// so that a fresh store can begin; the name it now has, or "" when the store was readable or
// missing, or could not be renamed.
QString SetAsideIfUnreadable();

namespace testing {
// A file for the test's store (empty: back to the usual one).
void SetStoreFile(const QString& file);
}  // namespace testing

}  // namespace registry
