/*
 * Implements the label, image and picture box controls: each setter stores its value and asks for
 * a repaint, and each paintEvent draws only from the stored fields. A label's font is rebuilt by
 * applyFont from just the properties that were set, so the unset ones keep following the
 * container's font. While auto-size is on, a caption change, every font setter and switching
 * auto-size on all refit the width through fitToCaption, which converts the measured pixels to
 * twips. An image without a picture paints nothing, while a picture box always fills its colour
 * first.
 */
#include "app/platform/Surfaces.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

Label::Label() : Control<MouseSurface>(Layer::Lightweight) {}

void Label::setCaption(const QString& text)
{
    // An unchanged caption returns early, so the accessible name, the refit and the repaint are
    // all skipped.
    if (caption_ == text)
        return;
    caption_ = text;
    setAccessibleName(text);
    // The refit has to come after caption_ is stored, because fitToCaption measures caption_ in
    // the current font.
    if (autoSize_)
        fitToCaption();
    update();
}

void Label::setForeColor(OleColor c) { foreColor_ = c; update(); }
void Label::setBackColor(OleColor c) { backColor_ = c; update(); }
void Label::setBackStyleOpaque(bool opaque) { opaque_ = opaque; update(); }
void Label::setBorderSingle(bool border) { border_ = border; update(); }
void Label::setAlignment(Alignment a) { alignment_ = a; update(); }

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    // Switching auto-size off keeps whatever width the last fit gave; only switching it on refits.
    if (on)
        fitToCaption();
}

void Label::setFontBold(bool bold)
{
    // boldSet_ tells an explicit false apart from never set, so the first call applies even
    // setFontBold(false) and the label stops following the container's weight.
    if (boldSet_ && bold_ == bold)
        return;
    bold_ = bold;
    boldSet_ = true;
    applyFont();
}

float Label::FontSize() const
{
    // Without a size of its own, the current font's pixel size is turned back into points at 96
    // dpi, e.g. 16 pixels gives 12 points.
    return fontSize_ > 0 ? fontSize_ : static_cast<float>(font().pixelSize()) * 72.0f / 96.0f;
}

void Label::setFontSize(float points)
{
    if (fontSize_ == points)
        return;
    fontSize_ = points;
    applyFont();
}

void Label::setFontName(const QString& family)
{
    family_ = family;
    applyFont();
}

void Label::setFontStretch(int percent)
{
    stretch_ = percent;
    applyFont();
}

void Label::applyFont()
{
    // Only what was set is the label's own; the rest follows the container.
    QFont f;
    if (!family_.isEmpty())
        f.setFamily(family_);
    // The points go in as pixels at 96 dpi, e.g. 9 points gives lround(12) = 12 pixels.
    if (fontSize_ > 0)
        f.setPixelSize(fontPixels(fontSize_));
    if (boldSet_)
        f.setBold(bold_);
    if (stretch_ > 0)
        f.setStretch(stretch_);
    setFont(f);
    if (autoSize_)
        fitToCaption();
    update();
}

void Label::fitToCaption()
{
    const QFontMetrics fm(font());
    // Only the width is fitted; the height stays as it was set, e.g. a caption 80 pixels wide
    // gives 1200 twips.
    setWidth(toTwips(fm.horizontalAdvance(caption_)));
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (opaque_)
        p.fillRect(rect(), toQColor(backColor_));
    if (border_) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (caption_.isEmpty())
        return;
    p.setPen(toQColor(foreColor_));
    int flags = Qt::AlignTop | Qt::TextWordWrap;
    if (alignment_ == Alignment::Center)
        flags |= Qt::AlignHCenter;
    else if (alignment_ == Alignment::Right)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // An auto-sized label is exactly as wide as its text, so it is drawn on one line.
    if (autoSize_)
        flags &= ~Qt::TextWordWrap;
    // A short text a little wider than its label ("100 %" in a percentage
    // label) is drawn a size smaller on one line rather than wrapped out of sight.
    const int available = width() - (border_ ? 2 : 0);
    const int needed = p.fontMetrics().horizontalAdvance(caption_);
    // The text shrinks only when it overflows by at most half, e.g. with 100 pixels available and
    // 130 needed, a 16-pixel font becomes 16*100/130 = 12 pixels, never below 8; at 160 needed it
    // wraps as before.
    if (!autoSize_ && needed > available && needed <= available * 3 / 2) {
        QFont smaller = p.font();
        smaller.setPixelSize(std::max(8, smaller.pixelSize() * available / needed));
        p.setFont(smaller);
        flags &= ~Qt::TextWordWrap;
    }
    // With a border the text starts one pixel in, so it does not sit on the frame line.
    p.drawText(rect().adjusted(border_ ? 1 : 0, border_ ? 1 : 0, 0, 0), flags, caption_);
}

Image::Image() : Control<MouseSurface>(Layer::Lightweight) {}

void Image::setPicture(const QPixmap& p)
{
    picture_ = p;
    update();
}

void Image::setHandCursor() { setCursor(Qt::PointingHandCursor); }

void Image::paintEvent(QPaintEvent*)
{
    // Returns before a painter is made, so nothing at all is drawn and the container shows
    // through.
    if (picture_.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

PictureBox::PictureBox() : Control<MouseSurface>(Layer::Windowed) {}

void PictureBox::setPicture(const QPixmap& p)
{
    picture_ = p;
    update();
}

void PictureBox::setBackColor(OleColor c)
{
    backColor_ = c;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The colour is filled first so that the unscaled picture covers it and the rest of the box
    // shows the colour.
    p.fillRect(rect(), toQColor(backColor_));
    if (!picture_.isNull())
        p.drawPixmap(0, 0, picture_);
}

} // namespace platform
