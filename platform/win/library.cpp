#include "platform/win/library.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <cstdio>
#include <dlfcn.h>
#include <mutex>

namespace win {

namespace {

struct Loaded {
    void* handle = nullptr;
    bool tried = false;
};

QByteArray FolderOfPlatform()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&OwnLibraryEntry), &info) == 0 || !info.dli_fname)
        return QByteArray();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath().toLocal8Bit();
}

// The loader's own wording for a library missing at start.
void Report(const char* reason)
{
    const QByteArray program = QCoreApplication::instance()
                                       ? QCoreApplication::applicationFilePath().toLocal8Bit()
                                       : QByteArray("atlasdesk");
    std::fprintf(stderr, "%s: error while loading shared libraries: %s\n", program.constData(), reason);
}

}  // namespace

void* OwnLibraryEntry(const char* library, const char* entry)
{
    static std::mutex mutex;
    static QHash<QByteArray, Loaded> libraries;
    const std::lock_guard lock(mutex);
    Loaded& lib = libraries[QByteArray(library)];
    if (!lib.tried) {
        lib.tried = true;
        const QByteArray path = FolderOfPlatform() + '/' + library;
        lib.handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!lib.handle)
            Report(dlerror());
    }
    if (!lib.handle)
        return nullptr;
    void* address = dlsym(lib.handle, entry);
    if (!address)
        Report(dlerror());
    return address;
}

}  // namespace win
