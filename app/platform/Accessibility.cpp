// Screen readers see labels as text and hot spots as buttons, named by their
// caption or tooltip, rather than as anonymous panes.

#include "app/platform/Form.h"
#include "app/platform/Surfaces.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

QAccessibleInterface* accessibleSurface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("platform::MouseSurface")) {
        if (dynamic_cast<Label*>(widget))
            return new QAccessibleWidget(widget, QAccessible::StaticText);
        if (dynamic_cast<Image*>(widget))
            return new QAccessibleWidget(widget, QAccessible::Button);
        if (dynamic_cast<Form*>(widget))
            return new QAccessibleWidget(widget, QAccessible::Window);
        return new QAccessibleWidget(widget, QAccessible::Pane);
    }
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleSurface);
        return true;
    }();
    (void)installed;
}

} // namespace platform
