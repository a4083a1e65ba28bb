#include "app/platform/Controls.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QSignalBlocker>

namespace platform {

CommandButton::CommandButton()
{
    setFocusPolicy(Qt::TabFocus);
    // Painted here rather than by a style sheet: a style sheet set before the
    // button has its container would pin the desktop's font on it.
    setAttribute(Qt::WA_Hover);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(underMouse() && isEnabled() ? QColor(0x3b, 0x6f, 0xb6) : QColor(0x7a, 0x7a, 0x7a), 1));
    p.setBrush(isDown() ? QColor(0xdc, 0xdc, 0xdc) : QColor(Qt::white));
    p.drawRoundedRect(face, 2, 2);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (hasFocus()) {
        p.setPen(QPen(QColor(0x3b, 0x6f, 0xb6), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
    p.setPen(isEnabled() ? QColor(Qt::black) : QColor(0x90, 0x90, 0x90));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

TextBox::TextBox()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
}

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
    if (shown == QProgressBar::value())
        return;
    QProgressBar::setValue(shown);
    // QProgressBar repaints only when the value moved a chunk away from what it
    // last painted, and a neighbour repainting a sliver of the bar counts as
    // painted: the bar then keeps showing an old fill. Ask for all of it.
    update();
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
