#pragma once

#include "app/platform/Units.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace platform {

// Labels and images are drawn on their container's surface, below every
// windowed control of that container (buttons, lists, picture boxes...).
enum class Layer { Lightweight, Windowed };

inline constexpr const char* kLayerProperty = "lottoLayer";

Layer layerOf(const QWidget* w);

// Brings w to the top of its own layer: a label or image never climbs over
// the windowed controls that share its container.
void bringToFront(QWidget* w);

// The properties every control of the window has: its place in twips, its
// visibility as last written, a Tag and a tooltip. Base is the Qt widget.
template <class Base>
class Control : public Base {
public:
    explicit Control(Layer layer = Layer::Windowed)
    {
        this->setProperty(kLayerProperty, static_cast<int>(layer));
        // A press on a control belongs to it, never to the window behind.
        this->setAttribute(Qt::WA_NoMousePropagation);
    }

    // Puts the control into its container with its designed place.
    void design(QWidget* container, Twips left, Twips top, Twips width, Twips height)
    {
        this->setParent(container);
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        place();
        Base::setVisible(visible_);
    }

    Twips Left() const { return left_; }
    Twips Top() const { return top_; }
    Twips Width() const { return width_; }
    Twips Height() const { return height_; }
    void setLeft(Twips v) { left_ = v; place(); }
    void setTop(Twips v) { top_ = v; place(); }
    void setWidth(Twips v) { width_ = v; place(); }
    void setHeight(Twips v) { height_ = v; place(); }
    void Move(Twips left, Twips top) { left_ = left; top_ = top; place(); }

    bool Visible() const { return visible_; }
    void setVisible(bool v) override
    {
        visible_ = v;
        Base::setVisible(v);
    }

    const QString& Tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }

    QString ToolTipText() const { return this->toolTip(); }
    void setToolTipText(const QString& t)
    {
        this->setToolTip(t);
        if (this->accessibleName().isEmpty())
            this->setAccessibleName(t.trimmed());
    }

    // Brings the control to the top of the stacking order of its layer.
    void ZOrder() { bringToFront(this); }

protected:
    void place()
    {
        this->setGeometry(toPixels(left_), toPixels(top_), toPixels(width_), toPixels(height_));
    }

private:
    Twips left_ = 0;
    Twips top_ = 0;
    Twips width_ = 0;
    Twips height_ = 0;
    bool visible_ = true;
    QString tag_;
};

// A control array: elements told apart by a 16-bit Index from 0. An index
// out of range is a programming error and ends the program.
template <class T, std::size_t N>
class ControlArray {
public:
    T& operator[](int index) { return items_.at(checked(index)); }
    const T& operator[](int index) const { return items_.at(checked(index)); }
    static constexpr int Count() { return static_cast<int>(N); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    static std::size_t checked(int index)
    {
        if (index < 0 || index >= static_cast<int>(N))
            throw std::out_of_range("control array index out of range");
        return static_cast<std::size_t>(index);
    }
    std::array<T, N> items_;
};

} // namespace platform
