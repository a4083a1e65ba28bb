#pragma once

#include "app/platform/Control.h"
#include "app/platform/Surfaces.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace platform {

// A command button of the graphical style: a white face and a caption.
// Its Click event is QPushButton::clicked.
class CommandButton : public Control<QPushButton> {
public:
    CommandButton();
    QString Caption() const { return text(); }
    void setCaption(const QString& c)
    {
        setText(c);
        setAccessibleName(c);
    }

protected:
    void paintEvent(QPaintEvent*) override;
};

class TextBox : public Control<QLineEdit> {
public:
    TextBox();
    QString Text() const { return text(); }
    void setText(const QString& t) { QLineEdit::setText(t); }
};

// An editable drop-down whose list index always matches what its field shows:
// typed text that names an item chooses that item at once; any other text is
// no choice (-1), and when the typing ends (Return, focus leaving) the field
// shows its design text again, so it never shows a number it does not apply.
class ComboBox : public Control<QComboBox> {
public:
    ComboBox();
    QString Text() const { return currentText(); }
    void setText(const QString& t);
    int ListIndex() const { return listIndex_; }
    void setListIndex(int index);
    void AddItem(const QString& item);
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }

private:
    void followText(const QString& text);
    void endTyping();

    int listIndex_ = -1;
    QString designText_;
};

// A list box of plain lines.
class ListBox : public Control<QListWidget> {
public:
    ListBox();
    void AddItem(const QString& line) { addItem(line); }
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int index) const;
    void setBackColor(OleColor c);
};

// A progress bar from 0 to 100 whose Value reads back exactly what was written.
class ProgressBar : public Control<QProgressBar> {
public:
    ProgressBar();
    float Value() const { return value_; }
    void setValue(float v);

private:
    float value_ = 0;
};

// A timer: Enabled, Interval, Tag and a Timer event on a precise clock.
// Enabling a running timer leaves its cadence alone; disabling and enabling
// again starts a fresh interval.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer();
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    int Interval() const { return timer_.interval(); }
    void setInterval(int ms);
    // Milliseconds to the next tick; -1 while stopped.
    int remainingTime() const { return timer_.remainingTime(); }
    const QString& Tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }

signals:
    void Tick();

private:
    QTimer timer_;
    bool enabled_ = false;
    QString tag_;
};

} // namespace platform
