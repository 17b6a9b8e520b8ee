#include "platform/win/fontcolor.h"

#include "platform/gdi/fonts.h"
#include "platform/win/fontbox.h"
#include "platform/win/form.h"
#include "platform/win/msgbox.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QQueue>

namespace win {
namespace {

struct Script {
    QList<testing::FontDialogCall> fonts;
    QList<testing::ColorDialogCall> colors;
    QQueue<std::optional<FontChoice>> fontAnswers;
    QQueue<std::optional<qint32>> colorAnswers;
};

Script& script()
{
    static Script s;
    return s;
}

// The stock buttons as a Russian system names them, whatever translation Qt has.
void RussianButtons(QDialog& dialog)
{
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("ОК"));
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
            cancel->setText(QStringLiteral("Отмена"));
    }
}

template <class T>
std::optional<T> nextAnswer(QQueue<std::optional<T>>& queue)
{
    return queue.isEmpty() ? std::nullopt : queue.dequeue();
}

std::optional<FontChoice> showFont(const FontChoice& preset)
{
    QFont font(gdi::InstalledFamily(preset.name));
    font.setPointSizeF(preset.size > 0 ? preset.size : 8);
    font.setBold(preset.bold);
    font.setItalic(preset.italic);
    font.setStrikeOut(preset.strike);
    font.setUnderline(preset.underline);
    FontBox dialog(font, DialogOwner());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.SelectedFont();
    // The box lists installed families; main.ini and the map keep the Windows name, and a family
    // left as it was keeps the name it came with.
    return FontChoice{gdi::WindowsFamily(chosen.family(), preset.name), chosen.pointSizeF(), chosen.bold(),
                      chosen.italic(), chosen.strikeOut(), chosen.underline()};
}

std::optional<qint32> showColor(qint32 preset)
{
    // Windows keeps red in the low byte.
    const QColor start(preset & 0xFF, (preset >> 8) & 0xFF, (preset >> 16) & 0xFF);
    QColorDialog dialog(start, DialogOwner());
    dialog.setWindowTitle(QStringLiteral("Цвет"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    RussianButtons(dialog);
    // The web notation of the colour keeps its field; its label is said in Russian.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral("HTML")))
            label->setText(QStringLiteral("&Код:"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor c = dialog.selectedColor();
    return qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
}

}  // namespace

std::optional<FontChoice> ChooseFont(const FontChoice& preset)
{
    if (!testing::TestMode())
        return showFont(preset);
    Script& s = script();
    const std::optional<FontChoice> answer = nextAnswer(s.fontAnswers);
    s.fonts.append({preset, answer});
    return answer;
}

std::optional<qint32> ChooseColor(qint32 preset)
{
    if (!testing::TestMode())
        return showColor(preset);
    Script& s = script();
    const std::optional<qint32> answer = nextAnswer(s.colorAnswers);
    s.colors.append({preset, answer});
    return answer;
}

namespace testing {

const QList<FontDialogCall>& FontDialogLog() { return script().fonts; }
const QList<ColorDialogCall>& ColorDialogLog() { return script().colors; }
void QueueFont(const std::optional<FontChoice>& answer) { script().fontAnswers.enqueue(answer); }
void QueueColor(const std::optional<qint32>& answer) { script().colorAnswers.enqueue(answer); }

void ClearFontColorDialogs()
{
    Script& s = script();
    s.fonts.clear();
    s.colors.clear();
    s.fontAnswers.clear();
    s.colorAnswers.clear();
}

}  // namespace testing
}  // namespace win
