#include "platform/win/handles.h"

#include "platform/win/application.h"
#include "platform/win/twips.h"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <map>
#include <memory>

namespace win {
namespace {

struct Table {
    qint32 next = 0x00010010;
    QHash<const QObject*, qint32> handles;
    QHash<qint32, QPointer<QWidget>> widgets;
    std::optional<QRect> workArea;
    std::optional<QSize> screen;
};

Table& table()
{
    static Table t;
    return t;
}

struct TimerKey {
    qint32 hWnd;
    qint32 id;
    bool operator<(const TimerKey& o) const { return hWnd != o.hWnd ? hWnd < o.hWnd : id < o.id; }
};

std::map<TimerKey, QPointer<QTimer>>& timers()
{
    static std::map<TimerKey, QPointer<QTimer>> t;
    return t;
}

void forget(const QObject* widget)
{
    Table& t = table();
    auto it = t.handles.find(widget);
    if (it == t.handles.end())
        return;
    const qint32 hWnd = it.value();
    t.handles.erase(it);
    t.widgets.remove(hWnd);
    auto& all = timers();
    for (auto timer = all.lower_bound({hWnd, INT32_MIN}); timer != all.end() && timer->first.hWnd == hWnd;) {
        // The window's own deletion takes its timers with it.
        if (timer->second)
            timer->second->stop();
        timer = all.erase(timer);
    }
}

// The flags a window had before it was made a child, so that it can be a window again.
constexpr char kWindowFlags[] = "atlas_windowFlags";

}  // namespace

qint32 HandleOf(QWidget* widget)
{
    if (!widget)
        return 0;
    Table& t = table();
    auto it = t.handles.constFind(widget);
    if (it != t.handles.constEnd())
        return it.value();
    const qint32 hWnd = t.next;
    t.next += 4;
    t.handles.insert(widget, hWnd);
    t.widgets.insert(hWnd, widget);
    QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { forget(gone); });
    return hWnd;
}

QWidget* WidgetOf(qint32 hWnd)
{
    if (hWnd == 0)
        return nullptr;
    return table().widgets.value(hWnd).data();
}

void ReleaseHandle(QWidget* widget) { forget(widget); }

qint32 SetParent(qint32 child, qint32 parent)
{
    QWidget* c = WidgetOf(child);
    QWidget* p = WidgetOf(parent);
    if (!c || (parent != 0 && !p) || c == p || (p && c->isAncestorOf(p)))
        return 0;
    const qint32 previous = c->isWindow() ? 0 : HandleOf(c->parentWidget());
    // A top-level window stays as it is: making it one again would rebuild its native window and
    // lose the flags it has now.
    if (!p && c->isWindow())
        return 0;
    const QPoint place = c->pos();
    const bool shown = !c->isHidden();
    if (p) {
        if (c->isWindow())
            c->setProperty(kWindowFlags, QVariant::fromValue(static_cast<int>(c->windowFlags())));
        c->setParent(p, Qt::Widget);
    } else {
        const QVariant flags = c->property(kWindowFlags);
        c->setParent(nullptr, flags.isValid() ? Qt::WindowFlags(flags.toInt())
                                              : Qt::WindowFlags(Qt::Window));
    }
    c->move(place);
    if (shown)
        c->show();
    return previous;
}

QRect WorkArea()
{
    if (table().workArea)
        return *table().workArea;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize ScreenPixels()
{
    if (table().screen)
        return *table().screen;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

float ScreenWidth() { return TwipsX(ScreenPixels().width()); }
float ScreenHeight() { return TwipsY(ScreenPixels().height()); }

qint32 FindWindow(const QString&, const QString&) { return 0; }
qint32 FindWindowEx(qint32, qint32, const QString&, const QString&) { return 0; }

qint32 SetTimer(qint32 hWnd, qint32 id, qint32 intervalMs, std::function<void()> callback)
{
    QWidget* owner = WidgetOf(hWnd);
    if ((hWnd != 0 && !owner) || intervalMs < 0 || !callback)
        return 0;
    auto& all = timers();
    if (hWnd == 0) {
        id = 1;
        while (all.count({0, id}))
            ++id;
    }
    QPointer<QTimer>& slot = all[{hWnd, id}];
    if (!slot)
        slot = new QTimer(owner);
    slot->disconnect();
    // A callback's error is shown here, not inside Qt's timer delivery, and stops the timer, so
    // that it is shown once and not at every interval.
    QObject::connect(slot.data(), &QTimer::timeout, slot.data(),
                     [timer = QPointer<QTimer>(slot), callback = std::move(callback)] {
                         if (!RunGuarded(callback) && timer)
                             timer->stop();
                     });
    slot->start(intervalMs);
    return hWnd != 0 ? 1 : id;
}

bool KillTimer(qint32 hWnd, qint32 id)
{
    auto& all = timers();
    auto it = all.find({hWnd, id});
    if (it == all.end())
        return false;
    if (QTimer* timer = it->second.data()) {
        timer->stop();
        timer->deleteLater();  // the callback being run may be this timer's own
    }
    all.erase(it);
    return true;
}

namespace testing {
void SetWorkArea(std::optional<QRect> pixels) { table().workArea = pixels; }
void SetScreenPixels(std::optional<QSize> pixels) { table().screen = pixels; }
}  // namespace testing

}  // namespace win
