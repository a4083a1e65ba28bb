// Screen readers see labels as text and hot spots as buttons, named by their
// caption or tooltip, rather than as anonymous panes.

#include "app/platform/Form.h"
#include "app/platform/Surfaces.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

namespace platform {

namespace {

// A hot spot is pressed like a button: a screen reader can click it without a
// pointer, through the same mouse handlers a click takes.
class AccessibleHotSpot : public QAccessibleWidget {
public:
    explicit AccessibleHotSpot(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // From the event loop: the click may open a message box, and whoever
        // asked waits for this call to return.
        QPointer<QWidget> target = widget();
        QMetaObject::invokeMethod(
            target, [target] {
                if (target)
                    click(target);
            },
            Qt::QueuedConnection);
    }

private:
    static void click(QPointer<QWidget> target)
    {
        const QPointF local = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        if (!target)
            return;
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }
};

QAccessibleInterface* accessibleSurface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("platform::MouseSurface")) {
        if (dynamic_cast<Label*>(widget))
            return new QAccessibleWidget(widget, QAccessible::StaticText);
        if (dynamic_cast<Image*>(widget))
            return new AccessibleHotSpot(widget);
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
