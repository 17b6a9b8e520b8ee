#pragma once
// JSCAPTION: the caption bar of a borderless window. It shows the window's caption, an optional
// icon and the buttons its style asks for; dragging it moves the window (a top-level one on the
// screen, a re-parented one inside its parent), and its buttons close, maximise or restore,
// minimise and pin the window.
#include "platform/skin/control.h"
#include "platform/skin/paint.h"

#include <QFont>
#include <QPointer>
#include <optional>

namespace skin {

enum class CaptionStyle {
    Fixed,    // close button only
    Sizable,  // close, maximise and minimise
};

class JSCaption : public SkinControl {
    Q_OBJECT
public:
    explicit JSCaption(QWidget* parent = nullptr);

    // The text shown: the one set here, else (a null text) the window's title.
    QString Caption() const;
    void SetCaption(const QString& text);

    CaptionStyle Style() const { return style_; }
    void SetStyle(CaptionStyle style);
    // SHOWONTOP: the stay-on-top button.
    bool ShowOnTop() const { return showOnTop_; }
    void SetShowOnTop(bool show);
    bool ShowIcon() const { return showIcon_; }
    void SetShowIcon(bool show);

    // The caption font: the skin's unless one is set here; bold can be set on its own.
    QFont CaptionFont() const;
    void SetCaptionFont(const QFont& font);
    void SetFontBold(bool bold);

    // The window the bar works on: the one it sits on, unless another is set.
    QWidget* TargetWindow() const;
    void SetTargetWindow(QWidget* window);

    // The buttons as drawn now, left to right, and where one is (an empty rectangle: not shown).
    QVector<ButtonKind> Buttons() const;
    QRect ButtonRect(ButtonKind kind) const;

    // What the buttons do.
    void CloseWindow();
    void ToggleMaximize();
    void Minimize();
    void Restore();
    bool IsMaximized() const;
    bool IsMinimized() const;
    bool OnTop() const { return onTop_; }
    void SetOnTop(bool on);

    int Thickness() const override { return CurrentSkin().captionHeight; }

    // What the bar paints now: its text, icon, font and buttons.
    CaptionLook Look() const;

protected:
    bool Horizontal() const override { return true; }
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // A button's job; the glyph it shows depends on the window's state.
    enum class Slot { Pin, Minimize, Maximize, Close };
    struct Button {
        Slot slot;
        ButtonKind kind;
        QRect rect;
    };
    enum class ChildState { Normal, Minimized, Maximized };

    QVector<Button> Layout() const;
    int HitButton(const QPoint& pos) const;
    void Press(Slot slot);
    void WatchTarget();
    void MoveTarget(const QPoint& globalPos);
    QPixmap Icon() const;

    QString caption_;
    CaptionStyle style_ = CaptionStyle::Sizable;
    bool showOnTop_ = false;
    bool showIcon_ = true;
    bool onTop_ = false;
    std::optional<QFont> font_;
    std::optional<bool> bold_;
    QPointer<QWidget> explicitTarget_;
    QPointer<QWidget> watchedTarget_;

    int hover_ = -1;
    int pressed_ = -1;
    bool dragging_ = false;
    bool systemMoveTried_ = false;
    QPoint dragStartGlobal_;
    QPoint dragStartPos_;

    // A re-parented window has no window manager to keep its state: the bar keeps it.
    ChildState childState_ = ChildState::Normal;
    ChildState stateBeforeMinimize_ = ChildState::Normal;
    QRect normalGeometry_;
};

}  // namespace skin
