#include "platform/com/abi.h"
#include "platform/com/object.h"

#include "platform/registry/store.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <atomic>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <system_error>
#include <thread>

namespace com {
namespace {

// An object of a plug-in library, called through the library's table.
class LibraryObject : public Object {
public:
    explicit LibraryObject(abi::Dispatch* dispatch) : dispatch_(dispatch) {}
    ~LibraryObject() override { dispatch_->table->release(dispatch_); }

    Variant Invoke(const QString& name, QVariantList& args) override
    {
        Variant result;
        QString description;
        const int number = dispatch_->table->invoke(dispatch_, &name, &args, &result, &description);
        if (number != 0)
            vb::Raise(number, description);
        return result;
    }

private:
    abi::Dispatch* dispatch_;
};

// Libraries that gave objects stay loaded for the rest of the run.
void* loadKept(const QString& path)
{
    static QHash<QString, void*> loaded;
    const QString key = QFileInfo(path).absoluteFilePath();
    if (void* handle = loaded.value(key))
        return handle;
    void* handle = dlopen(QFile::encodeName(key).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle)
        loaded.insert(key, handle);
    return handle;
}

// The store is shared by every program folder of the user: only a library of this program's own
// Plugins folder (links resolved) may be loaded through it.
bool InOwnPlugins(const QString& path)
{
    const QFileInfo library(path);
    const QString plugins = QFileInfo(vb::ProgramFolder() + QStringLiteral("/Plugins")).canonicalFilePath();
    return library.isFile() && !plugins.isEmpty()
           && QFileInfo(library.canonicalFilePath()).path() == plugins;
}

}  // namespace

Variant Call(const ObjectPtr& object, const QString& name, QVariantList args)
{
    if (!object)
        vb::Raise(91);
    return object->Invoke(name, args);
}

void AutomationObject::Member(const QString& name, int argumentCount, Body body)
{
    members_.push_back({name, argumentCount, std::move(body)});
}

Variant AutomationObject::Invoke(const QString& name, QVariantList& args)
{
    bool named = false;
    for (const Entry& m : members_) {
        if (m.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        named = true;
        if (m.argumentCount == args.size())
            return m.body(args);
    }
    vb::Raise(named ? 450 : 438);
}

namespace {

// The class id a ProgID names and the library registered for that class; both empty when the
// ProgID is not registered.
struct Registration {
    QString clsid;
    QString library;
};

Registration RegistrationOf(const QString& progId)
{
    const auto clsid = registry::GetValue(progId + QStringLiteral("\\CLSID"));
    if (progId.isEmpty() || !clsid || clsid->isEmpty())
        return {};
    return {*clsid, registry::GetValue(QStringLiteral("CLSID\\") + *clsid + QStringLiteral("\\InprocServer32"))
                        .value_or(QString())};
}

}  // namespace

QString RegisteredLibrary(const QString& progId) { return RegistrationOf(progId).library; }

ObjectPtr CreateObject(const QString& progId)
{
    const Registration registration = RegistrationOf(progId);
    if (registration.clsid.isEmpty() || registration.library.isEmpty() || !InOwnPlugins(registration.library))
        vb::Raise(429);
    void* library = loadKept(registration.library);
    auto getClassObject =
        library ? reinterpret_cast<abi::GetClassObjectFn>(dlsym(library, "DllGetClassObject")) : nullptr;
    if (!getClassObject)
        vb::Raise(429);
    void* object = nullptr;
    const QByteArray id = registration.clsid.toLatin1();
    if (getClassObject(id.constData(), "IDispatch", &object) != S_OK || !object)
        vb::Raise(429);
    auto* dispatch = static_cast<abi::Dispatch*>(object);
    if (!dispatch->table || dispatch->table->version != abi::kVersion) {
        if (dispatch->table)
            dispatch->table->release(dispatch);
        vb::Raise(429);
    }
    return std::make_shared<LibraryObject>(dispatch);
}

bool RunServerEntry(const QString& libraryPath, bool registerServer, int timeoutMs)
{
    void* library = dlopen(QFile::encodeName(vb::MapPath(libraryPath)).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    auto entry = reinterpret_cast<abi::RegisterServerFn>(
        dlsym(library, registerServer ? "DllRegisterServer" : "DllUnregisterServer"));
    if (!entry) {
        dlclose(library);
        return false;
    }
    struct Done {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
    };
    auto done = std::make_shared<Done>();
    // The thread releases the library itself once the entry returned, so a wait that gives up
    // never unloads code that still runs.
    try {
        std::thread([entry, library, done] {
            try {
                entry();
            } catch (...) {
                // an entry of a foreign library that throws: registration simply failed
            }
            dlclose(library);
            std::lock_guard guard(done->m);
            done->done = true;
            done->cv.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        dlclose(library);
        return false;
    }
    std::unique_lock wait(done->m);
    done->cv.wait_for(wait, std::chrono::milliseconds(timeoutMs), [&] { return done->done; });
    return true;
}

}  // namespace com
