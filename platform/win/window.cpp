#include "platform/win/window.h"

#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/win/handles.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace win {
namespace {

// Moves a window with the mouse until no button is held. The first move hands the drag to the
// window manager when it offers one (it alone can move windows on some desktops); otherwise the
// window follows the pointer itself. Waiting for the first move keeps a double click intact.
class CaptionDrag : public QObject {
public:
    explicit CaptionDrag(QWidget* window)
        : QObject(window), window_(window), startGlobal_(QCursor::pos()), startPos_(window->pos())
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!window_) {
            finish();
        } else if (e->type() == QEvent::MouseMove) {
            const auto* me = static_cast<QMouseEvent*>(e);
            if (me->buttons() == Qt::NoButton)
                finish();
            else
                follow(me->globalPosition().toPoint());
        } else if (e->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton)
                finish();
        }
        return false;
    }

private:
    void follow(QPoint global)
    {
        if (!systemMoveTried_ && window_->isWindow()) {
            systemMoveTried_ = true;
            if (QWindow* w = window_->windowHandle(); w && w->startSystemMove()) {
                finish();
                return;
            }
        }
        window_->move(startPos_ + (global - startGlobal_));
    }
    void finish()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> window_;
    QPoint startGlobal_;
    QPoint startPos_;
    bool systemMoveTried_ = false;
};

// Keeps topmost windows above the program's other windows even where no window manager honours
// the stay-on-top hint: whenever another window is shown or raised, they are raised again once
// control returns to the event loop.
class TopmostKeeper : public QObject {
public:
    static TopmostKeeper& Get()
    {
        static TopmostKeeper* keeper = [] {
            auto* k = new TopmostKeeper(qApp);
            qApp->installEventFilter(k);
            return k;
        }();
        return *keeper;
    }
    void Add(QWidget* w)
    {
        if (!windows_.contains(w))
            windows_.append(w);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::Show || e->type() == QEvent::ZOrderChange) && o->isWidgetType() &&
            static_cast<QWidget*>(o)->isWindow() && !isTopmost(static_cast<QWidget*>(o)))
            schedule();
        return false;
    }

private:
    using QObject::QObject;
    static bool isTopmost(const QWidget* w) { return w->isWindow() && (w->windowFlags() & Qt::WindowStaysOnTopHint); }
    void schedule()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            windows_.removeAll(nullptr);
            for (const QPointer<QWidget>& w : windows_)
                if (isTopmost(w) && w->isVisible())
                    w->raise();
        });
    }

    QList<QPointer<QWidget>> windows_;
    bool pending_ = false;
};

void setTopmost(QWidget* w, bool on, bool activate)
{
    if (on)
        TopmostKeeper::Get().Add(w);
    if (static_cast<bool>(w->windowFlags() & Qt::WindowStaysOnTopHint) != on) {
        const bool shown = w->isVisible();
        const bool quiet = w->testAttribute(Qt::WA_ShowWithoutActivating);
        w->setAttribute(Qt::WA_ShowWithoutActivating, quiet || !activate);
        w->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (shown)
            w->show();  // a change of flags hides a window
        w->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    }
    if (on)
        w->raise();
}

}  // namespace

bool SetWindowPos(qint32 hWnd, qint32 insertAfter, int x, int y, int cx, int cy, unsigned flags)
{
    QWidget* w = WidgetOf(hWnd);
    if (!w)
        return false;
    if (!(flags & SWP_NOMOVE))
        w->move(x, y);
    if (!(flags & SWP_NOSIZE))
        w->resize(cx, cy);
    if (!(flags & SWP_NOZORDER) && w->isWindow() && (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST))
        setTopmost(w, insertAfter == HWND_TOPMOST, !(flags & SWP_NOACTIVATE));
    return true;
}

bool GetWindowRect(qint32 hWnd, QRect& rect)
{
    QWidget* w = WidgetOf(hWnd);
    if (!w)
        return false;
    rect = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return true;
}

int SetWindowRgn(qint32 hWnd, gdi::HRGN region, bool redraw)
{
    QWidget* w = WidgetOf(hWnd);
    if (!w)
        return 0;
    if (region == 0) {
        w->clearMask();
    } else {
        if (!gdi::detail::FindRegion(region))
            return 0;
        w->setMask(gdi::ToQRegion(region));
        gdi::DeleteObject(region);
    }
    if (redraw)
        w->update();
    return 1;
}

bool ReleaseCapture()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    return true;
}

qint32 SendMessage(qint32 hWnd, unsigned msg, qint32 wParam, qint32 lParam)
{
    Q_UNUSED(lParam);
    QWidget* w = WidgetOf(hWnd);
    if (w && msg == WM_NCLBUTTONDOWN && wParam == HTCAPTION)
        new CaptionDrag(w);
    return 0;
}

}  // namespace win
