#include "platform/flash/shockwave_flash.h"

#include "platform/flash/movie_parser.h"
#include "platform/flash/painter.h"
#include "platform/vb/paths.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace flash {

ShockwaveFlash::ShockwaveFlash(QWidget* parent)
    : QWidget(parent), stage_(std::make_unique<Stage>()), timer_(new QTimer(this))
{
    setMouseTracking(true);
    connect(timer_, &QTimer::timeout, this, &ShockwaveFlash::AdvanceFrame);
}

ShockwaveFlash::~ShockwaveFlash() = default;

void ShockwaveFlash::SetMovie(const QString& path)
{
    movie_ = path;
    for (auto& [field, editor] : editors_)
        delete editor;
    editors_.clear();
    hover_ = pressed_ = {};
    LoadResult r = LoadMovieFile(vb::MapPath(path));
    error_ = r.error;
    if (!error_.isEmpty())
        qWarning("%s", qPrintable(error_));
    stage_ = std::make_unique<Stage>(r.movie);
    updateGeometry();
    Changed();
    SendCommands();
}

void ShockwaveFlash::SetVariable(const QString& path, const QString& value)
{
    stage_->SetVariable(path, value);
    Changed();
}

QString ShockwaveFlash::GetVariable(const QString& path) const
{
    return stage_->GetVariable(path);
}

void ShockwaveFlash::TGotoFrame(const QString& clip, int frame)
{
    if (ClipState* c = stage_->Find(clip))
        stage_->GotoFrame(*c, frame, false);
    Changed();
    SendCommands();
}

void ShockwaveFlash::TPlay(const QString& clip)
{
    if (ClipState* c = stage_->Find(clip))
        stage_->Play(*c);
    Changed();
}

void ShockwaveFlash::TSetProperty(const QString& clip, int property, const QString& value)
{
    ClipState* c = stage_->Find(clip);
    if (!c || property != 7)
        return;
    bool number = false;
    const double d = value.trimmed().toDouble(&number);
    c->visible = number ? d != 0 : value.trimmed().compare("true", Qt::CaseInsensitive) == 0;
    Changed();
}

int ShockwaveFlash::TCurrentFrame(const QString& clip) const
{
    const ClipState* c = stage_->Find(clip);
    return c ? c->frame : -1;
}

QString ShockwaveFlash::TGetProperty(const QString& clip, int property) const
{
    const ClipState* c = stage_->Find(clip);
    if (!c || property != 7)
        return QString();
    return c->visible ? QStringLiteral("1") : QStringLiteral("0");
}

bool ShockwaveFlash::IsPlaying(const QString& clip) const
{
    const ClipState* c = stage_->Find(clip);
    return c && c->playing;
}

QSize ShockwaveFlash::MovieSize() const
{
    return stage_->HasMovie() ? stage_->Movie().size.toSize() : QSize();
}

QSize ShockwaveFlash::sizeHint() const
{
    return stage_->HasMovie() ? MovieSize() : QWidget::sizeHint();
}

void ShockwaveFlash::AdvanceFrame()
{
    stage_->Advance();
    Changed();
    SendCommands();
}

QTransform ShockwaveFlash::ToWidget() const
{
    // The whole movie is shown, centred, keeping its proportions.
    const QSizeF m = stage_->Movie().size;
    const double s = std::min(width() / m.width(), height() / m.height());
    QTransform t;
    t.translate((width() - m.width() * s) / 2, (height() - m.height() * s) / 2);
    t.scale(s, s);
    return t;
}

QPointF ShockwaveFlash::ToStage(const QPointF& pos) const
{
    return ToWidget().inverted().map(pos);
}

void ShockwaveFlash::Changed()
{
    const bool playing = stage_->AnyPlaying();
    if (playing && !timer_->isActive())
        timer_->start(std::max(1, qRound(1000 / stage_->Movie().frameRate)));
    else if (!playing)
        timer_->stop();
    if (lastMouse_.x() >= 0)
        SetHover(stage_->HitTest(ToStage(lastMouse_)));
    SyncEditors();
    update();
}

void ShockwaveFlash::SyncEditors()
{
    std::map<const Field*, bool> active;
    const QTransform t = ToWidget();
    for (const FieldRef& f : stage_->InputFields()) {
        QLineEdit*& editor = editors_[f.field];
        const TextStyle& s = f.field->style;
        if (!editor) {
            editor = new QLineEdit(this);
            editor->setFrame(false);
            editor->setAlignment(s.align);
            editor->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; }")
                                      .arg(s.color.name()));
            const Field* field = f.field;
            connect(editor, &QLineEdit::textEdited, this, [this, field](const QString& text) {
                stage_->Edit(*field, text);
                if (!field->edited.empty()) {
                    Changed();
                    SendCommands();
                }
            });
        }
        TextStyle scaled = s;
        scaled.px = s.px * t.m11();
        editor->setFont(FontOf(scaled));
        editor->setGeometry(t.mapRect(f.box).toAlignedRect());
        const QString value = stage_->GetVariable(f.field->var);
        if (editor->text() != value)
            editor->setText(value);
        editor->show();
        active[f.field] = true;
    }
    for (auto& [field, editor] : editors_)
        if (!active.count(field))
            editor->hide();
}

void ShockwaveFlash::SendCommands()
{
    // A handler may close the window that owns this player.
    QPointer<ShockwaveFlash> self(this);
    for (const Command& c : stage_->TakeCommands()) {
        emit FSCommand(c.command, c.args);
        if (!self)
            return;
    }
}

void ShockwaveFlash::SetHover(const ButtonRef& hover)
{
    if (hover == hover_)
        return;
    hover_ = hover;
    if (hover_)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void ShockwaveFlash::paintEvent(QPaintEvent*)
{
    if (!stage_->HasMovie())
        return;
    QPainter p(this);
    const Paint& bg = stage_->Movie().background;
    if (bg.kind == Paint::Solid)
        p.fillRect(rect(), bg.color);
    else if (bg.kind != Paint::None)
        p.fillRect(rect(), bg.stops.last().second);
    p.setTransform(ToWidget());
    stage_->Paint(p, hover_, pressed_);
}

void ShockwaveFlash::mousePressEvent(QMouseEvent* event)
{
    lastMouse_ = event->position();
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = stage_->HitTest(ToStage(event->position()));
    SetHover(pressed_);
    if (pressed_ && pressed_.button->onPress) {
        // A press button acts at once (a drag started by its word needs the button held), and
        // its release is no click.
        stage_->Click(std::exchange(pressed_, {}));
        Changed();
        SendCommands();
        return;
    }
    update();
}

void ShockwaveFlash::mouseMoveEvent(QMouseEvent* event)
{
    lastMouse_ = event->position();
    SetHover(stage_->HitTest(ToStage(event->position())));
}

void ShockwaveFlash::mouseReleaseEvent(QMouseEvent* event)
{
    lastMouse_ = event->position();
    if (event->button() != Qt::LeftButton)
        return;
    const ButtonRef pressed = std::exchange(pressed_, {});
    if (pressed && stage_->HitTest(ToStage(event->position())) == pressed)
        stage_->Click(pressed);
    Changed();
    SendCommands();
}

void ShockwaveFlash::leaveEvent(QEvent*)
{
    lastMouse_ = {-1, -1};
    SetHover({});
}

void ShockwaveFlash::resizeEvent(QResizeEvent*)
{
    SyncEditors();
}

bool ShockwaveFlash::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const ButtonRef b = stage_->HitTest(ToStage(help->pos()));
        if (b && !b.button->tip.isEmpty())
            QToolTip::showText(help->globalPos(), b.button->tip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace flash
