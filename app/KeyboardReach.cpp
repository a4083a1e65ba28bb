#include "app/KeyboardReach.h"

#include "app/platform/Form.h"
#include "app/platform/Surfaces.h"

#include <QApplication>
#include <QEvent>

KeyboardReach::KeyboardReach(platform::Form& form) : form_(form)
{
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->window() != &form)
            continue;  // popups of combo boxes
        if (w->focusPolicy() & Qt::TabFocus)
            designed_.insert(w, w->focusPolicy());
        // Whatever a picture box does may hide or uncover the controls it lies over.
        if (dynamic_cast<platform::PictureBox*>(w))
            w->installEventFilter(this);
    }
    form.installEventFilter(this);
    update();
}

bool KeyboardReach::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        update();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

namespace {

QRect placeOnForm(const QWidget* w, const QWidget* form)
{
    return w == form ? form->rect() : QRect(w->mapTo(form, QPoint(0, 0)), w->size());
}

} // namespace

bool KeyboardReach::inSight(const QWidget* w) const
{
    QRect seen = placeOnForm(w, &form_);
    const QWidget* level = w;
    for (const QWidget* parent = w->parentWidget(); parent; parent = parent->parentWidget()) {
        seen &= placeOnForm(parent, &form_);
        if (seen.isEmpty())
            return false;  // out of its container's area, as the panel below the window
        // A picture box is opaque: whatever of the control it overlaps is hidden,
        // and a control partly hidden is left to the mouse.
        const QObjectList& siblings = parent->children();
        for (auto i = siblings.indexOf(const_cast<QWidget*>(level)) + 1; i < siblings.size(); ++i) {
            const auto* box = dynamic_cast<const platform::PictureBox*>(siblings[i]);
            if (box && box->isVisibleTo(&form_) && placeOnForm(box, &form_).intersects(seen))
                return false;
        }
        if (parent == &form_)
            break;
        level = parent;
    }
    return true;
}

void KeyboardReach::update()
{
    bool focusLost = false;
    QWidget* focus = form_.focusWidget();
    for (auto it = designed_.cbegin(); it != designed_.cend(); ++it) {
        QWidget* w = it.key();
        const bool reached = inSight(w);
        const Qt::FocusPolicy policy = reached ? it.value() : Qt::NoFocus;
        if (w->focusPolicy() != policy)
            w->setFocusPolicy(policy);
        if (!reached && focus && (focus == w || w->isAncestorOf(focus)))
            focusLost = true;
    }
    // Space must not press a control the user can no longer see.
    if (focusLost)
        focus->clearFocus();
}
