/*
 * Reads a widget's stacking layer from the property that Control's constructor sets, and raises a
 * widget only to the top of its own layer, so lightweight labels and images stay beneath their
 * windowed siblings.
 */
#include "app/platform/Control.h"

namespace platform {

Layer layerOf(const QWidget* w)
{
    const QVariant v = w->property(kLayerProperty);
    // A widget without the property, or with any other value, counts as windowed.
    return v.isValid() && v.toInt() == static_cast<int>(Layer::Lightweight) ? Layer::Lightweight
                                                                              : Layer::Windowed;
}

void bringToFront(QWidget* w)
{
    w->raise();
    if (layerOf(w) == Layer::Windowed || !w->parentWidget())
        return;
    // children() lists siblings bottom to top: slip under the lowest windowed one.
    for (QObject* o : w->parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(o);
        if (sibling && sibling != w && o->property(kLayerProperty).isValid()
            && layerOf(sibling) == Layer::Windowed) {
            w->stackUnder(sibling);
            return;
        }
    }
}

} // namespace platform
