#pragma once

#include "app/platform/Control.h"
#include "app/platform/MouseSurface.h"

#include <QPixmap>

namespace platform {

enum class Alignment { Left = 0, Right = 1, Center = 2 };

// A label: its text over its container, transparent or on its own colour.
class Label : public Control<MouseSurface> {
public:
    Label();

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& text);

    OleColor ForeColor() const { return foreColor_; }
    void setForeColor(OleColor c);
    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor c);
    bool BackStyleOpaque() const { return opaque_; }
    void setBackStyleOpaque(bool opaque);
    bool BorderSingle() const { return border_; }
    void setBorderSingle(bool border);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    // The width follows the caption (the notice banner grows with its text).
    void setAutoSize(bool on);

    // A label without a font of its own shows its container's (the window's)
    // font; each of these gives it its own size, weight or face from then on.
    bool FontBold() const { return bold_; }
    void setFontBold(bool bold);
    float FontSize() const;
    void setFontSize(float points);
    void setFontName(const QString& family);
    // Narrows the face (percent) where the widest text would not fit otherwise.
    void setFontStretch(int percent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void applyFont();
    void fitToCaption();

    QString caption_;
    OleColor foreColor_ = colors::kBlack;
    OleColor backColor_ = colors::kSysWindow;
    bool opaque_ = false;
    bool border_ = false;
    bool autoSize_ = false;
    Alignment alignment_ = Alignment::Left;
    bool bold_ = false;
    bool boldSet_ = false;
    float fontSize_ = 0.0f;  // 0: the container's size
    QString family_;         // empty: the container's face
    int stretch_ = 0;        // 0: the face's own width
};

// An image: its picture drawn unscaled, or, without a picture, an invisible
// hot spot that still takes the mouse.
class Image : public Control<MouseSurface> {
public:
    Image();
    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& p);
    bool hasPicture() const { return !picture_.isNull(); }
    // The pointing hand while the mouse is over the image.
    void setHandCursor();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
};

// A picture box (or frame): a windowed container with a colour and an
// optional picture drawn at its top-left corner.
class PictureBox : public Control<MouseSurface> {
public:
    PictureBox();
    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& p);
    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
    OleColor backColor_ = colors::kSysMenu;
};

using Frame = PictureBox;

} // namespace platform
