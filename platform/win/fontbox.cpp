#include "platform/win/fontbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace win {
namespace {

// In the order of the style list: bit 0 italic, bit 1 bold.
const char* const kStyles[] = {"Обычный", "Курсив", "Полужирный", "Полужирный Курсив"};
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

}  // namespace

FontBox::FontBox(const QFont& preset, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Шрифт"));
    family_ = new QFontComboBox(this);
    family_->setEditable(false);
    family_->setCurrentFont(preset);
    style_ = new QComboBox(this);
    for (const char* s : kStyles)
        style_->addItem(QString::fromUtf8(s));
    style_->setCurrentIndex((preset.italic() ? 1 : 0) | (preset.bold() ? 2 : 0));
    size_ = new QComboBox(this);
    size_->setEditable(true);
    for (int s : kSizes)
        size_->addItem(QString::number(s));
    size_->setValidator(new QDoubleValidator(1, 1638, 1, size_));
    size_->setEditText(QString::number(preset.pointSizeF()));

    auto* effects = new QGroupBox(QStringLiteral("Видоизменение"), this);
    strike_ = new QCheckBox(QStringLiteral("&Зачёркнутый"), effects);
    strike_->setChecked(preset.strikeOut());
    underline_ = new QCheckBox(QStringLiteral("&Подчёркнутый"), effects);
    underline_->setChecked(preset.underline());
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(strike_);
    effectsLayout->addWidget(underline_);

    auto* sampleBox = new QGroupBox(QStringLiteral("Образец"), this);
    sample_ = new QLabel(QStringLiteral("АаБбYyZz"), sampleBox);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumSize(180, 60);
    (new QVBoxLayout(sampleBox))->addWidget(sample_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    const char* const captions[] = {"&Шрифт:", "&Начертание:", "&Размер:"};
    QWidget* fields[] = {family_, style_, size_};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(captions[i]), this);
        label->setBuddy(fields[i]);
        grid->addWidget(label, 0, i);
        grid->addWidget(fields[i], 1, i);
    }
    grid->addWidget(effects, 2, 0);
    grid->addWidget(sampleBox, 2, 1, 1, 2);
    grid->addWidget(buttons, 3, 0, 1, 3);

    connect(family_, &QFontComboBox::currentFontChanged, this, &FontBox::updateSample);
    connect(style_, &QComboBox::currentIndexChanged, this, &FontBox::updateSample);
    connect(size_, &QComboBox::currentTextChanged, this, &FontBox::updateSample);
    connect(strike_, &QCheckBox::toggled, this, &FontBox::updateSample);
    connect(underline_, &QCheckBox::toggled, this, &FontBox::updateSample);
    updateSample();
}

QFont FontBox::SelectedFont() const
{
    QFont font(family_->currentFont().family());
    bool ok = false;
    const double size = size_->currentText().toDouble(&ok);
    font.setPointSizeF(ok && size > 0 ? size : 8);
    font.setItalic(style_->currentIndex() & 1);
    font.setBold(style_->currentIndex() & 2);
    font.setStrikeOut(strike_->isChecked());
    font.setUnderline(underline_->isChecked());
    return font;
}

void FontBox::updateSample() { sample_->setFont(SelectedFont()); }

}  // namespace win
