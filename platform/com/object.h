#pragma once
// Late-bound automation objects: members are called by name, matched without regard to case,
// with Variant arguments (a list the member may write back into, for by-reference ones). An
// unknown member raises 438, a wrong number of arguments 450. The program keeps its objects
// through shared references.
#include "platform/com/variant.h"

#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace com {

class Object {
public:
    virtual ~Object() = default;
    virtual Variant Invoke(const QString& name, QVariantList& args) = 0;
};

using ObjectPtr = std::shared_ptr<Object>;

// obj.Name(args...): 91 when there is no object.
Variant Call(const ObjectPtr& object, const QString& name, QVariantList args = {});

// An object whose members are listed by name and argument count. One name may stand twice with
// different counts (a property's get with none, its put with one).
class AutomationObject : public Object {
public:
    using Body = std::function<Variant(QVariantList& args)>;

    Variant Invoke(const QString& name, QVariantList& args) override;

protected:
    void Member(const QString& name, int argumentCount, Body body);

private:
    struct Entry {
        QString name;
        int argumentCount;
        Body body;
    };
    std::vector<Entry> members_;
};

// The library a ProgID is registered with (ProgID -> class id -> library), as registered; "" when
// the ProgID is not registered.
QString RegisteredLibrary(const QString& progId);

// Creates the object of a registered ProgID from its library, loaded and kept loaded, which gives
// the object. 429 when the ProgID is not registered, when its library lies outside the running
// program's Plugins folder (a registration made by another program folder, or one that names
// any other file, is never loaded), or when the library cannot be loaded or does not give the
// object.
ObjectPtr CreateObject(const QString& progId);

// Runs a library's DllRegisterServer (or DllUnregisterServer) on a thread of its own and waits
// for it at most timeoutMs. A library that cannot be loaded, or lacks the entry, starts no thread:
// false. The library is released only when its entry has returned, however long that takes.
bool RunServerEntry(const QString& libraryPath, bool registerServer, int timeoutMs);

}  // namespace com
