#pragma once
// Forms: top-level windows with VB's default-instance lifecycle. Using a form's default instance
// loads it (constructs it with its controls and runs Form_Load once); Unload runs the unload
// events and destroys it, and the next use loads a fresh one.
//
//   class Form3 : public win::Form { Q_OBJECT ... void Form_Load() override; };
//   win::DefaultInstance<Form3>().Show();
//   win::Unload<Form3>();
//
// Never keep a reference to a form across its Unload: ask DefaultInstance again.
#include "platform/vb/types.h"

#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>

class QCloseEvent;

namespace win {

// How an unload was asked for, as Form_QueryUnload receives it.
enum : int { vbFormControlMenu = 0, vbFormCode = 1 };

// The flags of a borderless window whose caption and borders the skin kit draws.
inline constexpr Qt::WindowFlags kFramelessWindow = Qt::Window | Qt::FramelessWindowHint;

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(Qt::WindowFlags flags = Qt::Window);
    ~Form() override;

    // Runs Form_Load the first time; nothing after that.
    void Load();
    // Loads when needed, then shows the window (modeless) and brings it to the front.
    void Show();
    void Hide();
    // Form_QueryUnload, then Form_Unload; unless one of them cancels, the window is hidden and
    // deleted once control returns to the event loop (so that a handler may unload its own form).
    // Nothing happens when the form is not loaded. False when cancelled.
    bool Unload(int unloadMode = vbFormCode);

    bool IsLoaded() const { return state_ == State::Loaded || state_ == State::Loading; }
    // The window handle; a form not yet loaded loads first. It is still there while the form
    // unloads, so its unload events can pass it on; error 364 once the form is unloaded.
    qint32 hWnd();

    // A window made without a taskbar button (a tool window) gets one: hidden, turned into a
    // normal window and shown again in its normal state, as adding the application-window style
    // does on Windows.
    void GiveTaskbarButton();
    bool ShowsInTaskbar() const { return (windowFlags() & Qt::WindowType_Mask) == Qt::Window; }

    // VB's Visible: the window's own flag, whatever its parent shows.
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible);

    // Place and size of the window in twips (15 to a pixel), relative to the screen or, once
    // re-parented, to the parent's client area.
    vb::Single Left() const;
    vb::Single Top() const;
    vb::Single Width() const;
    vb::Single Height() const;
    void SetLeft(vb::Single twips);
    void SetTop(vb::Single twips);
    void SetWidth(vb::Single twips);
    void SetHeight(vb::Single twips);
    void Move(vb::Single left, vb::Single top, vb::Single width, vb::Single height);
    // The client area in twips (ScaleWidth and ScaleHeight of a form in twips).
    vb::Single ScaleWidth() const;
    vb::Single ScaleHeight() const;

protected:
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode)
    {
        Q_UNUSED(cancel);
        Q_UNUSED(unloadMode);
    }
    virtual void Form_Unload(int& cancel) { Q_UNUSED(cancel); }

    // The close button of the window (or of the skin's caption bar) unloads the form.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class State { Created, Loading, Loaded, Unloading, Unloaded };
    void requireAlive() const;

    // Makes a window of its own the main window's, placed in its free area when nothing placed it.
    void joinMainWindow();

    State state_ = State::Created;
    const QMetaObject* defaultOf_ = nullptr;

    friend Form* AdoptDefault(const QMetaObject* key, Form* form);
    friend void ForgetDefault(Form* form);
};

// The program's main window. While it is loaded, every other form shown as a window of its own
// belongs to it: it is transient for it (so a window manager stacks it above), a form whose code
// gave it no place opens in freeArea (screen pixels; the main window's rectangle when none is
// given) clear of the main window's other windows and of the rectangles keepClear gives (screen
// pixels) where there is room (FreePlace), and it goes when the main window goes. The main
// window's unload ends the program. nullptr: no main window.
void SetMainWindow(Form* form, std::function<QRect()> freeArea = {}, std::function<QList<QRect>()> keepClear = {});
Form* MainWindow();
// Where a window of the size opens in the area: in its middle, else at a corner of it or beside
// one of the others, wherever it covers none of them; in the middle when nothing is free.
QPoint FreePlace(const QRect& area, const QSize& size, const QList<QRect>& others);
// The window that a dialog opened now belongs to: the active window, else the main window.
QWidget* DialogOwner();

// The default instance of a form class, keyed by its meta-object.
Form* FindDefault(const QMetaObject* key);
Form* AdoptDefault(const QMetaObject* key, Form* form);
// True while any form is loaded.
bool AnyFormLoaded();

template <class T>
T& DefaultInstance()
{
    // Each form class needs Q_OBJECT: its meta-object tells the default instances apart.
    static_assert(QtPrivate::HasQ_OBJECT_Macro<T>::Value, "a form class needs Q_OBJECT");
    if (Form* existing = FindDefault(&T::staticMetaObject))
        return static_cast<T&>(*existing);
    T* form = new T();
    AdoptDefault(&T::staticMetaObject, form);
    form->Load();
    return *form;
}

template <class T>
bool IsLoaded()
{
    return FindDefault(&T::staticMetaObject) != nullptr;
}

// Unloads the default instance; nothing when it is not loaded. False when it was cancelled.
template <class T>
bool Unload()
{
    Form* form = FindDefault(&T::staticMetaObject);
    return form ? form->Unload() : true;
}

namespace testing {
// Deletes the forms that were unloaded, as the event loop would.
void FlushUnloaded();
}  // namespace testing

}  // namespace win
