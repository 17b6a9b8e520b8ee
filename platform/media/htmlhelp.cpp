#include "platform/media/htmlhelp.h"

#include "platform/vb/error.h"
#include "platform/vb/textfile.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>

#include <optional>

namespace media {
namespace {

// The help file is scanned with plain searches that only move forward, so that a file full of
// unclosed tags costs one pass and not one pass per tag.

// Removes the tags; a "<" with no ">" after it is kept as text, as is everything after it.
QString PlainText(const QString& html)
{
    QString out;
    out.reserve(html.size());
    qsizetype pos = 0;
    while (pos < html.size()) {
        const qsizetype open = html.indexOf(QLatin1Char('<'), pos);
        const qsizetype close = open < 0 ? -1 : html.indexOf(QLatin1Char('>'), open);
        if (close < 0) {
            out += QStringView(html).mid(pos);
            break;
        }
        out += QStringView(html).mid(pos, open - pos);
        pos = close + 1;
    }
    return out.simplified();
}

// The next element <name ...>...</name> from pos, its contents running to the first closing tag;
// names are matched in any letter case, and the opening tag must be followed by a blank, "/"
// or ">".
struct Element {
    QStringView attributes;
    QStringView contents;
    qsizetype end = -1;  // after the closing tag; -1 when no element is left
};

Element NextElement(const QString& html, QStringView name, qsizetype pos)
{
    const QString open = QLatin1Char('<') + name.toString();
    const QString close = QStringLiteral("</") + name.toString() + QLatin1Char('>');
    for (;;) {
        const qsizetype at = html.indexOf(open, pos, Qt::CaseInsensitive);
        if (at < 0)
            return {};
        const qsizetype after = at + open.size();
        pos = after;
        if (after < html.size() && !html[after].isSpace() && html[after] != QLatin1Char('>') &&
            html[after] != QLatin1Char('/'))
            continue;  // a longer tag name, such as <sections>
        const qsizetype tagEnd = html.indexOf(QLatin1Char('>'), after);
        if (tagEnd < 0)
            return {};
        const qsizetype closeAt = html.indexOf(close, tagEnd + 1, Qt::CaseInsensitive);
        if (closeAt < 0)
            return {};  // no later element can be closed either
        return {QStringView(html).mid(after, tagEnd - after), QStringView(html).mid(tagEnd + 1, closeAt - tagEnd - 1),
                closeAt + close.size()};
    }
}

QString FirstContents(const QString& html, QStringView name)
{
    return NextElement(html, name, 0).contents.toString();
}

// The value of id="..." or id='...' among a tag's attributes; nothing when there is none.
std::optional<QString> IdOf(QStringView a)
{
    bool quoteLeft[2] = {true, true};  // whether a closing " or ' can still be found
    for (qsizetype at = a.indexOf(u"id", 0, Qt::CaseInsensitive); at >= 0;
         at = a.indexOf(u"id", at + 1, Qt::CaseInsensitive)) {
        if (at > 0 && !a[at - 1].isSpace())
            continue;
        qsizetype i = at + 2;
        while (i < a.size() && a[i].isSpace())
            ++i;
        if (i >= a.size() || a[i] != u'=')
            continue;
        ++i;
        while (i < a.size() && a[i].isSpace())
            ++i;
        if (i >= a.size() || (a[i] != u'"' && a[i] != u'\''))
            continue;
        const int kind = a[i] == u'"' ? 0 : 1;
        if (!quoteLeft[kind])
            continue;
        const qsizetype end = a.indexOf(a[i], i + 1);
        if (end < 0) {
            quoteLeft[kind] = false;
            continue;
        }
        return a.mid(i + 1, end - i - 1).toString();
    }
    return std::nullopt;
}

// The contents of the first <body ...> up to the last </body>.
QString BodyOf(const QString& html)
{
    const qsizetype open = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    const qsizetype tagEnd = open < 0 ? -1 : html.indexOf(QLatin1Char('>'), open);
    const qsizetype close = html.lastIndexOf(QLatin1String("</body>"), -1, Qt::CaseInsensitive);
    if (tagEnd < 0 || close <= tagEnd)
        return QString();
    return html.mid(tagEnd + 1, close - tagEnd - 1);
}

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
    {
        resize(760, 560);
        auto* split = new QSplitter(this);
        contents_ = new QListWidget(split);
        contents_->setObjectName(QStringLiteral("contents"));
        page_ = new QTextBrowser(split);
        page_->setObjectName(QStringLiteral("page"));
        page_->setOpenLinks(false);
        split->setStretchFactor(1, 3);
        split->setSizes({240, 520});
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(split);
        connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) { ShowPage(row); });
        connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { Follow(url); });
    }

    void SetBook(const HelpBook& book)
    {
        book_ = book;
        setWindowTitle(book.title.isEmpty() ? QStringLiteral("Справка") : book.title);
        contents_->clear();
        for (const HelpPage& p : book.pages)
            contents_->addItem(p.title);
        contents_->setCurrentRow(book.pages.isEmpty() ? -1 : 0);
    }

private:
    void ShowPage(int row)
    {
        if (row < 0 || row >= book_.pages.size()) {
            page_->clear();
            return;
        }
        page_->setHtml(QStringLiteral("<html><head><style>") + book_.style + QStringLiteral("</style></head><body>")
                       + book_.pages[row].html + QStringLiteral("</body></html>"));
    }

    // "#id" of a page opens that page; any other fragment is a place in the page shown. Links
    // out of the file are not followed: the help never starts a browser.
    void Follow(const QUrl& url)
    {
        if (!url.scheme().isEmpty() || !url.path().isEmpty())
            return;
        const QString id = url.fragment();
        for (int i = 0; i < book_.pages.size(); ++i)
            if (book_.pages[i].id == id) {
                contents_->setCurrentRow(i);
                return;
            }
        page_->scrollToAnchor(id);
    }

    HelpBook book_;
    QListWidget* contents_ = nullptr;
    QTextBrowser* page_ = nullptr;
};

// A new viewer opens over the middle of its owner, kept on the owner's screen, rather than where
// the window system puts a new window (the top left corner, over the owner's menu).
void PlaceOver(QWidget* w, const QWidget* owner)
{
    const QScreen* screen = owner ? owner->screen() : w->screen();
    const QRect avail = screen ? screen->availableGeometry() : QRect();
    QRect r(QPoint(), w->frameGeometry().size());
    r.moveCenter(owner ? owner->frameGeometry().center() : avail.center());
    if (!avail.isEmpty()) {
        r.moveRight(qMin(r.right(), avail.right()));
        r.moveBottom(qMin(r.bottom(), avail.bottom()));
        r.moveLeft(qMax(r.left(), avail.left()));
        r.moveTop(qMax(r.top(), avail.top()));
    }
    w->move(r.topLeft());
}

QPointer<HelpWindow>& viewer()
{
    static QPointer<HelpWindow> v;
    return v;
}

}  // namespace

HelpBook ParseHelp(const QString& html)
{
    HelpBook book;
    book.title = PlainText(FirstContents(html, u"title"));
    for (Element e = NextElement(html, u"style", 0); e.end >= 0; e = NextElement(html, u"style", e.end))
        book.style += e.contents;
    for (Element e = NextElement(html, u"section", 0); e.end >= 0; e = NextElement(html, u"section", e.end)) {
        const std::optional<QString> id = IdOf(e.attributes);
        if (!id)
            continue;  // a section without an id is no page
        const QString contents = e.contents.toString();
        HelpPage page{*id, PlainText(FirstContents(contents, u"h1")), contents};
        if (page.title.isEmpty())
            page.title = page.id;
        book.pages.append(page);
    }
    if (book.pages.isEmpty()) {
        QString body = BodyOf(html);
        if (body.isEmpty())
            body = html;
        book.pages.append({QString(), book.title.isEmpty() ? QStringLiteral("Справка") : book.title, body});
    }
    return book;
}

qint32 HtmlHelpA(qint32 hwndCaller, const QString& pszFile, quint32 uCommand, qint32 dwData)
{
    Q_UNUSED(dwData);
    if (uCommand != HH_DISPLAY_TOPIC)
        return 0;
    QByteArray bytes;
    try {
        bytes = vb::ReadAllBytes(pszFile);
    } catch (const vb::Error&) {
        win::MsgBox(QStringLiteral("Не удаётся открыть файл справки:\r\n") + pszFile,
                    win::vbOKOnly | win::vbExclamation, QStringLiteral("Справка"));
        return 0;
    }
    const HelpBook book = ParseHelp(QString::fromUtf8(bytes));

    QWidget* owner = win::WidgetOf(hwndCaller);
    if (owner)
        owner = owner->window();
    if (viewer() && viewer()->parentWidget() != owner)
        delete viewer().data();
    const bool fresh = !viewer();
    if (fresh)
        viewer() = new HelpWindow(owner);
    HelpWindow* w = viewer();
    w->SetBook(book);
    w->show();
    if (fresh)
        PlaceOver(w, owner);  // once shown, so that its frame counts
    w->raise();
    w->activateWindow();
    return win::HandleOf(w);
}

}  // namespace media
