#include "app/platform/Controls.h"

#include <QAbstractItemView>
#include <QSignalBlocker>

namespace platform {

CommandButton::CommandButton()
{
    setFocusPolicy(Qt::TabFocus);
    setStyleSheet(QStringLiteral(
        "QPushButton { background: #ffffff; border: 1px solid #7a7a7a; border-radius: 2px; }"
        "QPushButton:hover { border-color: #3b6fb6; }"
        "QPushButton:pressed { background: #dcdcdc; }"));
}

TextBox::TextBox() { setStyleSheet(QStringLiteral("QLineEdit { color: black; }")); }

ComboBox::ComboBox()
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(15);
    // Every change of the field by the user (typing, completion, a choice
    // from the list) is read at once; the program's own writes are blocked.
    connect(this, &QComboBox::editTextChanged, this, &ComboBox::followText);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) { listIndex_ = i; });
    connect(lineEdit(), &QLineEdit::editingFinished, this, &ComboBox::endTyping);
}

void ComboBox::setText(const QString& t)
{
    designText_ = t;
    const QSignalBlocker block(this);
    setEditText(t);
}

// The field is left as the user has it (cursor, completion) while typing.
void ComboBox::followText(const QString& text)
{
    listIndex_ = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ComboBox::endTyping()
{
    if (listIndex_ >= 0 || currentText() == designText_)
        return;
    const QSignalBlocker block(this);
    setCurrentIndex(-1);
    setEditText(designText_);
}

void ComboBox::setListIndex(int index)
{
    listIndex_ = index;
    const QSignalBlocker block(this);
    if (index >= 0 && index < count()) {
        setCurrentIndex(index);
    } else {
        const QString text = currentText();
        setCurrentIndex(-1);
        setEditText(text);
    }
}

void ComboBox::AddItem(const QString& item)
{
    // QComboBox would choose the first item added; the design text stays.
    const QSignalBlocker block(this);
    const QString text = currentText();
    addItem(item);
    if (listIndex_ < 0) {
        setCurrentIndex(-1);
        setEditText(text);
    }
}

ListBox::ListBox() { setUniformItemSizes(true); }

QString ListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::setBackColor(OleColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(c));
    setPalette(pal);
}

ProgressBar::ProgressBar()
{
    setRange(0, 1000);
    QProgressBar::setValue(0);
    setTextVisible(false);
}

void ProgressBar::setValue(float v)
{
    value_ = v;
    const int shown = static_cast<int>(std::lround(std::clamp(v, 0.0f, 100.0f) * 10.0f));
    if (shown != QProgressBar::value())
        QProgressBar::setValue(shown);
}

Timer::Timer()
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on && timer_.interval() > 0)
        timer_.start();
    else
        timer_.stop();
}

void Timer::setInterval(int ms)
{
    timer_.setInterval(ms);
    if (enabled_ && ms > 0)
        timer_.start();
    else if (ms <= 0)
        timer_.stop();
}

} // namespace platform
