#pragma once

#include "app/platform/MouseSurface.h"
#include "app/platform/Units.h"

#include <QPixmap>

namespace platform {

// A borderless top-level window of fixed inner size, in twips, with a
// background colour and a picture drawn unscaled at its top-left corner.
class Form : public MouseSurface {
public:
    Form();

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }
    Twips Width() const { return width_; }
    Twips Height() const { return height_; }
    void setWidth(Twips w);
    void setHeight(Twips h);
    void setPicture(const QPixmap& p);
    const QPixmap& Picture() const { return picture_; }
    void setBackColor(OleColor c);
    // 0 normal, 1 minimised.
    int WindowState() const { return isMinimized() ? 1 : 0; }
    void setWindowState(int state);
    // Centres the window within the free area of the screen it is on.
    void centreOnScreen();
    // Closes the window without asking QueryUnload: the program's own close.
    void Unload();

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    // The window now shows on a screen of another device pixel ratio: the
    // pictures drawn for the old one are to be drawn again for this one.
    virtual void pixelRatioChanged(qreal ratio) { Q_UNUSED(ratio) }
    // Any other close (the window manager's close, Alt+F4, logging out) asks
    // this first; Cancel left at 0 lets the window close.
    virtual void QueryUnload(short& Cancel) { Cancel = 0; }
    void closeEvent(QCloseEvent* event) override;

private:
    void followPixelRatio();
    void applySize();
    Twips width_ = 0;
    Twips height_ = 0;
    QPixmap picture_;
    OleColor backColor_ = colors::kSysWindow;
    bool unloading_ = false;
};

// Where a window of this size starts in a screen's free area: centred, but one
// larger than the area keeps its top edge, and its right end with the
// minimise and close marks, inside the area.
QPoint startPlace(QSize window, const QRect& area);

} // namespace platform
