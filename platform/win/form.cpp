#include "platform/win/form.h"

#include "platform/vb/error.h"
#include "platform/win/application.h"
#include "platform/win/handles.h"
#include "platform/win/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QPixmapCache>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace win {
namespace {

QHash<const QMetaObject*, QPointer<Form>>& defaults()
{
    static QHash<const QMetaObject*, QPointer<Form>> d;
    return d;
}

QSet<const Form*>& loaded()
{
    static QSet<const Form*> l;
    return l;
}

// Keeps the main window's own windows transient for it when its native window is made anew (a
// change of its window flags does that).
class MainWindowWatch : public QObject {
public:
    using QObject::QObject;
    // A window not yet made gets its owner from Qt when it is shown. Making it here (winId) would
    // mark it native for good, and a native window hosted later makes its siblings native too,
    // which then cover the hosted windows that are not.
    static void Own(QWidget* main, QWidget* window)
    {
        if (!window->windowHandle())
            return;
        if (main->windowHandle() && window->windowHandle()->transientParent() != main->windowHandle())
            window->windowHandle()->setTransientParent(main->windowHandle());
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::WinIdChange) {
            auto* main = static_cast<QWidget*>(o);
            for (QObject* child : main->children())
                if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow() && w->windowHandle())
                    Own(main, w);
        }
        return false;
    }
};

struct MainWindowRec {
    QPointer<Form> form;
    std::function<QRect()> freeArea;
    std::function<QList<QRect>()> keepClear;
    QPointer<MainWindowWatch> watch;
};

MainWindowRec& mainWindow()
{
    static MainWindowRec m;
    return m;
}

// The main window's own windows on the screen, but one.
QList<QRect> OwnedShown(const QWidget* main, const QWidget* except)
{
    QList<QRect> shown;
    for (QObject* child : main->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w != except && w->isWindow() && w->isVisible())
            shown << w->frameGeometry();
    return shown;
}

}  // namespace

QPoint FreePlace(const QRect& area, const QSize& size, const QList<QRect>& others)
{
    const QPoint middle = area.center() - QPoint(size.width() / 2, size.height() / 2);
    QList<QPoint> tries{middle, area.topLeft(), QPoint(area.right() + 1 - size.width(), area.top()),
                        QPoint(area.left(), area.bottom() + 1 - size.height()),
                        QPoint(area.right() + 1 - size.width(), area.bottom() + 1 - size.height())};
    for (const QRect& o : others)
        tries << QPoint(o.right() + 1, o.top()) << QPoint(o.left() - size.width(), o.top())
              << QPoint(o.left(), o.bottom() + 1) << QPoint(o.left(), o.top() - size.height());
    for (const QPoint& at : tries) {
        const QRect r(at, size);
        if (area.contains(r) && std::none_of(others.begin(), others.end(), [&](const QRect& o) { return o.intersects(r); }))
            return at;
    }
    return {std::max(middle.x(), area.left()), std::max(middle.y(), area.top())};
}

void SetMainWindow(Form* form, std::function<QRect()> freeArea, std::function<QList<QRect>()> keepClear)
{
    MainWindowRec& m = mainWindow();
    delete m.watch.data();
    m = {form, std::move(freeArea), std::move(keepClear), nullptr};
    if (form) {
        m.watch = new MainWindowWatch(form);
        form->installEventFilter(m.watch);
    }
}

Form* MainWindow() { return mainWindow().form.data(); }

QWidget* DialogOwner()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return MainWindow();
}

Form* FindDefault(const QMetaObject* key) { return defaults().value(key).data(); }

Form* AdoptDefault(const QMetaObject* key, Form* form)
{
    defaults().insert(key, form);
    form->defaultOf_ = key;
    return form;
}

void ForgetDefault(Form* form)
{
    if (form->defaultOf_ && defaults().value(form->defaultOf_) == form)
        defaults().remove(form->defaultOf_);
    form->defaultOf_ = nullptr;
}

bool AnyFormLoaded() { return !loaded().isEmpty(); }

Form::Form(Qt::WindowFlags flags) : QWidget(nullptr, flags | Qt::Window) {}

Form::~Form()
{
    // Deleted with a parent window it was hosted in: its window is gone, so is the form.
    loaded().remove(this);
    ForgetDefault(this);
}

void Form::requireAlive() const
{
    if (state_ == State::Unloading || state_ == State::Unloaded)
        vb::Raise(364);
}

void Form::Load()
{
    requireAlive();
    if (state_ != State::Created)
        return;
    state_ = State::Loading;
    loaded().insert(this);
    try {
        Form_Load();
    } catch (...) {
        // A failed load leaves the form loaded, as far as it got.
        if (state_ == State::Loading)
            state_ = State::Loaded;
        throw;
    }
    if (state_ == State::Loading)
        state_ = State::Loaded;
}

void Form::joinMainWindow()
{
    Form* main = MainWindow();
    if (!main || main == this || !isWindow() || !main->IsLoaded())
        return;
    const bool placed = testAttribute(Qt::WA_Moved);
    if (parentWidget() != main) {
        const QPoint at = pos();
        setParent(main, windowFlags());
        if (placed)
            move(at);
    }
    if (!placed) {
        const MainWindowRec& m = mainWindow();
        QList<QRect> others = OwnedShown(main, this);
        if (m.keepClear)
            others << m.keepClear();
        move(FreePlace(m.freeArea ? m.freeArea() : main->frameGeometry(), frameSize(), others));
    }
}

void Form::Show()
{
    Load();
    requireAlive();
    joinMainWindow();
    show();
    if (MainWindow() && MainWindow() != this && isWindow() && parentWidget() == MainWindow())
        MainWindowWatch::Own(MainWindow(), this);
    raise();
}

void Form::GiveTaskbarButton()
{
    hide();
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    showNormal();
}

void Form::Hide()
{
    Load();
    requireAlive();
    hide();
}

void Form::SetVisible(bool visible)
{
    if (visible)
        Show();
    else
        Hide();
}

qint32 Form::hWnd()
{
    if (state_ == State::Created)
        Load();
    // While it unloads (Form_QueryUnload, Form_Unload) the form still has its window.
    if (state_ == State::Unloaded)
        vb::Raise(364);
    return HandleOf(this);
}

bool Form::Unload(int unloadMode)
{
    if (state_ != State::Loaded && state_ != State::Loading)
        return true;
    const State before = state_;
    state_ = State::Unloading;
    int cancel = 0;
    try {
        Form_QueryUnload(cancel, unloadMode);
        if (cancel == 0)
            Form_Unload(cancel);
    } catch (...) {
        state_ = before;
        throw;
    }
    if (cancel != 0) {
        state_ = before;
        return false;
    }
    // Forms hosted inside this one go with its window, without events of their own.
    for (Form* inner : findChildren<Form*>()) {
        inner->state_ = State::Unloaded;
        loaded().remove(inner);
        ForgetDefault(inner);
    }
    state_ = State::Unloaded;
    loaded().remove(this);
    ForgetDefault(this);
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    for (QWidget* widget : findChildren<QWidget*>())
        ReleaseHandle(widget);
    ReleaseHandle(this);
    hide();
    deleteLater();
    // The style's and the icons' pixmaps drawn for this window are kept under keys of its own
    // palettes and icons, which no later window shares: they would pile up until the cache is full.
    QPixmapCache::clear();
    // Nothing of the program runs on once its main window is gone, whatever a plug-in still shows.
    const bool wasMain = MainWindow() == this;
    if (wasMain)
        SetMainWindow(nullptr);
    if (wasMain || !AnyFormLoaded())
        EndProgram(0);
    return true;
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    RunGuarded([this] { Unload(vbFormControlMenu); });
}

vb::Single Form::Left() const { return TwipsX(pos().x()); }
vb::Single Form::Top() const { return TwipsY(pos().y()); }

vb::Single Form::Width() const
{
    return TwipsX(isWindow() ? frameGeometry().width() : width());
}

vb::Single Form::Height() const
{
    return TwipsY(isWindow() ? frameGeometry().height() : height());
}

void Form::SetLeft(vb::Single twips) { move(PixelsX(twips), pos().y()); }
void Form::SetTop(vb::Single twips) { move(pos().x(), PixelsY(twips)); }

void Form::SetWidth(vb::Single twips)
{
    const int frame = isWindow() ? frameGeometry().width() - width() : 0;
    resize(qMax(0, PixelsX(twips) - frame), height());
}

void Form::SetHeight(vb::Single twips)
{
    const int frame = isWindow() ? frameGeometry().height() - height() : 0;
    resize(width(), qMax(0, PixelsY(twips) - frame));
}

void Form::Move(vb::Single left, vb::Single top, vb::Single width, vb::Single height)
{
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

vb::Single Form::ScaleWidth() const { return TwipsX(width()); }
vb::Single Form::ScaleHeight() const { return TwipsY(height()); }

namespace testing {
void FlushUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
}  // namespace testing

}  // namespace win
