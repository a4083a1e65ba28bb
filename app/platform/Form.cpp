#include "app/platform/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace platform {

Form::Form()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_NoMousePropagation);
}

void Form::setWidth(Twips w)
{
    width_ = w;
    applySize();
}

void Form::setHeight(Twips h)
{
    height_ = h;
    applySize();
}

void Form::applySize() { setFixedSize(toPixels(width_), toPixels(height_)); }

void Form::setPicture(const QPixmap& p)
{
    picture_ = p;
    update();
}

void Form::setBackColor(OleColor c)
{
    backColor_ = c;
    update();
}

void Form::setWindowState(int state)
{
    if (state == 1)
        showMinimized();
    else
        showNormal();
}

void Form::centreOnScreen()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    move(area.center() - QPoint(toPixels(width_) / 2, toPixels(height_) / 2));
}

void Form::Unload()
{
    unloading_ = true;
    close();
    unloading_ = false;
}

void Form::closeEvent(QCloseEvent* event)
{
    if (unloading_) {
        event->accept();
        return;
    }
    short cancel = 0;
    QueryUnload(cancel);
    if (cancel != 0)
        event->ignore();
    else
        event->accept();
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(backColor_));
    if (!picture_.isNull())
        p.drawPixmap(0, 0, picture_);
}

} // namespace platform
