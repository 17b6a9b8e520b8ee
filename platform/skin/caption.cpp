#include "platform/skin/caption.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>
#include <algorithm>

namespace skin {

namespace {

// The bar's own icon for a window that has none: a small globe.
QPixmap GlobeIcon()
{
    static const QPixmap icon = [] {
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient sea(QPointF(12, 11), 18);
        sea.setColorAt(0, QColor(120, 190, 255));
        sea.setColorAt(1, QColor(16, 70, 160));
        p.setPen(QPen(QColor(10, 40, 100), 1.2));
        p.setBrush(sea);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        QPainterPath clip;
        clip.addEllipse(QRectF(2.5, 2.5, 27, 27));
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 170, 70));
        p.drawEllipse(QRectF(6, 6, 10, 8));
        p.drawEllipse(QRectF(12, 15, 7, 11));
        p.drawEllipse(QRectF(20, 8, 9, 6));
        p.setPen(QPen(QColor(255, 255, 255, 90), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(10, 2, 12, 28));
        p.drawLine(QPointF(2, 16), QPointF(30, 16));
        return pm;
    }();
    return icon;
}

}  // namespace

JSCaption::JSCaption(QWidget* parent) : SkinControl(Align::Top, parent)
{
    setMouseTracking(true);
    FitAcross();
    WatchTarget();
    if (parent)
        Arrange(parent);
}

QString JSCaption::Caption() const
{
    if (!caption_.isNull())
        return caption_;
    QWidget* target = TargetWindow();
    return target ? target->windowTitle() : QString();
}

void JSCaption::SetCaption(const QString& text)
{
    caption_ = text;
    update();
}

void JSCaption::SetStyle(CaptionStyle style)
{
    style_ = style;
    hover_ = pressed_ = -1;
    update();
}

void JSCaption::SetShowOnTop(bool show)
{
    showOnTop_ = show;
    hover_ = pressed_ = -1;
    update();
}

void JSCaption::SetShowIcon(bool show)
{
    showIcon_ = show;
    update();
}

QFont JSCaption::CaptionFont() const
{
    QFont font = font_ ? *font_ : CurrentSkin().CaptionFont();
    if (bold_)
        font.setBold(*bold_);
    return font;
}

void JSCaption::SetCaptionFont(const QFont& font)
{
    font_ = font;
    update();
}

void JSCaption::SetFontBold(bool bold)
{
    bold_ = bold;
    update();
}

QWidget* JSCaption::TargetWindow() const
{
    if (explicitTarget_)
        return explicitTarget_;
    return parentWidget() ? parentWidget() : const_cast<JSCaption*>(this);
}

void JSCaption::SetTargetWindow(QWidget* window)
{
    explicitTarget_ = window;
    WatchTarget();
    update();
}

void JSCaption::WatchTarget()
{
    QWidget* target = TargetWindow();
    if (watchedTarget_ && watchedTarget_ != target && watchedTarget_ != parentWidget())
        watchedTarget_->removeEventFilter(this);
    watchedTarget_ = target;
    if (target && target != this)
        target->installEventFilter(this);
}

bool JSCaption::IsMaximized() const
{
    QWidget* target = TargetWindow();
    if (!target)
        return false;
    if (target->isWindow())
        return target->windowState() & Qt::WindowMaximized;
    return childState_ == ChildState::Maximized;
}

bool JSCaption::IsMinimized() const
{
    QWidget* target = TargetWindow();
    if (!target)
        return false;
    if (target->isWindow())
        return target->windowState() & Qt::WindowMinimized;
    return childState_ == ChildState::Minimized;
}

QVector<JSCaption::Button> JSCaption::Layout() const
{
    QVector<Slot> order;
    if (showOnTop_)
        order.append(Slot::Pin);
    if (style_ == CaptionStyle::Sizable)
        order << Slot::Minimize << Slot::Maximize;
    order.append(Slot::Close);

    QVector<ButtonKind> kinds;
    for (Slot s : order) {
        switch (s) {
        case Slot::Pin: kinds.append(onTop_ ? ButtonKind::Pinned : ButtonKind::Pin); break;
        case Slot::Minimize: kinds.append(IsMinimized() ? ButtonKind::Restore : ButtonKind::Minimize); break;
        case Slot::Maximize: kinds.append(IsMaximized() ? ButtonKind::Restore : ButtonKind::Maximize); break;
        case Slot::Close: kinds.append(ButtonKind::Close); break;
        }
    }
    const QVector<ButtonPlace> places = PlaceButtons(size(), CurrentSkin(), kinds);
    QVector<Button> buttons;
    for (qsizetype i = 0; i < order.size(); ++i)
        buttons.append({order[i], places[i].kind, places[i].rect});
    return buttons;
}

QVector<ButtonKind> JSCaption::Buttons() const
{
    QVector<ButtonKind> kinds;
    for (const Button& b : Layout())
        kinds.append(b.kind);
    return kinds;
}

QRect JSCaption::ButtonRect(ButtonKind kind) const
{
    for (const Button& b : Layout())
        if (b.kind == kind)
            return b.rect;
    return {};
}

int JSCaption::HitButton(const QPoint& pos) const
{
    const QVector<Button> buttons = Layout();
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (buttons[i].rect.contains(pos))
            return static_cast<int>(i);
    return -1;
}

void JSCaption::CloseWindow()
{
    // The form's close event unloads it.
    if (QWidget* target = TargetWindow())
        target->close();
}

void JSCaption::ToggleMaximize()
{
    QWidget* target = TargetWindow();
    if (!target)
        return;
    if (target->isWindow()) {
        if (target->windowState() & Qt::WindowMaximized)
            target->showNormal();
        else
            target->showMaximized();
    } else if (childState_ == ChildState::Maximized) {
        childState_ = ChildState::Normal;
        target->setGeometry(normalGeometry_);
    } else if (QWidget* host = target->parentWidget()) {
        if (childState_ == ChildState::Normal)
            normalGeometry_ = target->geometry();
        childState_ = ChildState::Maximized;
        target->setGeometry(host->rect());
        target->raise();
    }
    update();
}

void JSCaption::Minimize()
{
    QWidget* target = TargetWindow();
    if (!target)
        return;
    if (target->isWindow()) {
        target->showMinimized();
    } else if (QWidget* host = target->parentWidget(); host && childState_ != ChildState::Minimized) {
        // Like a minimised child window: only its bar stays, in the parent's lower left corner.
        if (childState_ == ChildState::Normal)
            normalGeometry_ = target->geometry();
        stateBeforeMinimize_ = childState_;
        childState_ = ChildState::Minimized;
        const int h = Thickness();
        target->setGeometry(0, std::max(0, host->height() - h), std::min(target->width(), 200), h);
    }
    update();
}

void JSCaption::Restore()
{
    QWidget* target = TargetWindow();
    if (!target)
        return;
    if (target->isWindow()) {
        target->showNormal();
    } else if (childState_ == ChildState::Minimized && stateBeforeMinimize_ == ChildState::Maximized) {
        childState_ = ChildState::Normal;
        ToggleMaximize();
    } else if (childState_ != ChildState::Normal) {
        childState_ = ChildState::Normal;
        target->setGeometry(normalGeometry_);
    }
    update();
}

void JSCaption::SetOnTop(bool on)
{
    onTop_ = on;
    QWidget* target = TargetWindow();
    if (target && target->isWindow()) {
        const bool shown = target->isVisible();
        target->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (shown)
            target->show();  // a change of flags hides a window
    } else if (target && on) {
        target->raise();
    }
    update();
}

void JSCaption::Press(Slot slot)
{
    switch (slot) {
    case Slot::Pin: SetOnTop(!onTop_); break;
    case Slot::Minimize: IsMinimized() ? Restore() : Minimize(); break;
    case Slot::Maximize:
        if (IsMinimized() && !(TargetWindow() && TargetWindow()->isWindow())) {
            childState_ = ChildState::Normal;
            TargetWindow()->setGeometry(normalGeometry_);
        }
        ToggleMaximize();
        break;
    case Slot::Close: CloseWindow(); break;
    }
}

void JSCaption::MoveTarget(const QPoint& globalPos)
{
    QWidget* target = TargetWindow();
    if (!target || target == this || IsMaximized())
        return;
    QPoint pos = dragStartPos_ + (globalPos - dragStartGlobal_);
    if (!target->isWindow()) {
        // Inside its parent the bar stays within reach: never above the top, never out sideways.
        if (QWidget* host = target->parentWidget()) {
            const int keep = std::min(40, target->width());
            pos.setX(std::clamp(pos.x(), keep - target->width(), std::max(0, host->width() - keep)));
            pos.setY(std::clamp(pos.y(), 0, std::max(0, host->height() - Thickness())));
        }
    }
    target->move(pos);
}

void JSCaption::mousePressEvent(QMouseEvent* e)
{
    const int hit = HitButton(e->position().toPoint());
    if (e->button() != Qt::LeftButton)
        return;
    if (hit >= 0) {
        pressed_ = hit;
        update();
        return;
    }
    QWidget* target = TargetWindow();
    if (target && !target->isWindow())
        target->raise();
    dragging_ = true;
    systemMoveTried_ = false;
    dragStartGlobal_ = e->globalPosition().toPoint();
    dragStartPos_ = target ? target->pos() : QPoint();
}

void JSCaption::mouseMoveEvent(QMouseEvent* e)
{
    if (dragging_ && (e->buttons() & Qt::LeftButton)) {
        QWidget* target = TargetWindow();
        // A window manager moves top-level windows best (and alone can, on some desktops).
        if (target && target->isWindow() && !systemMoveTried_) {
            systemMoveTried_ = true;
            if (QWindow* w = target->windowHandle(); w && !IsMaximized() && w->startSystemMove()) {
                dragging_ = false;
                return;
            }
        }
        MoveTarget(e->globalPosition().toPoint());
        return;
    }
    const int hit = HitButton(e->position().toPoint());
    if (hit != hover_) {
        hover_ = hit;
        update();
    }
}

void JSCaption::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    const int was = pressed_;
    pressed_ = -1;
    update();
    if (was < 0 || HitButton(e->position().toPoint()) != was)
        return;
    const Slot slot = Layout()[was].slot;
    Press(slot);
}

void JSCaption::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && HitButton(e->position().toPoint()) < 0 &&
        style_ == CaptionStyle::Sizable) {
        dragging_ = false;
        IsMinimized() ? Restore() : ToggleMaximize();
        return;
    }
    mousePressEvent(e);
}

void JSCaption::leaveEvent(QEvent* e)
{
    hover_ = -1;
    update();
    SkinControl::leaveEvent(e);
}

void JSCaption::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange)
        update();
    SkinControl::changeEvent(e);
}

bool JSCaption::event(QEvent* e)
{
    const bool result = SkinControl::event(e);
    // A caption bar inside a hosted window hears of its window's activation only through these:
    // the whole bar changes its look, not just the part that another window uncovers.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate)
        update();
    if (e->type() == QEvent::ParentChange) {
        WatchTarget();
        childState_ = ChildState::Normal;
    }
    return result;
}

bool JSCaption::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == watchedTarget_) {
        switch (e->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::WindowStateChange:
        case QEvent::ParentChange:
            update();
            break;
        default:
            break;
        }
        if (e->type() == QEvent::ParentChange)
            childState_ = ChildState::Normal;
    }
    return SkinControl::eventFilter(watched, e);
}

QPixmap JSCaption::Icon() const
{
    if (!showIcon_)
        return {};
    QWidget* target = TargetWindow();
    const QIcon icon = target ? target->windowIcon() : QIcon();
    return icon.isNull() ? GlobeIcon() : icon.pixmap(32, 32);
}

void JSCaption::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintCaption(p, rect(), CurrentSkin(), Look());
}

CaptionLook JSCaption::Look() const
{
    CaptionLook look;
    look.text = Caption();
    look.icon = Icon();
    look.active = window() && window()->isActiveWindow();
    look.font = CaptionFont();
    for (const Button& b : Layout())
        look.buttons.append({b.kind, b.rect});
    look.hover = hover_;
    look.pressed = pressed_;
    return look;
}

}  // namespace skin
