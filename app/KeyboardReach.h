#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {
class Form;
}

// Tab and Space reach only the controls the user can see: a control below the
// window's bottom edge (the side panel while it is down) or under a picture box
// stacked above it (the slip's buttons under the raised panel) takes no focus,
// and loses the focus it had when it goes out of sight.
class KeyboardReach : public QObject {
public:
    explicit KeyboardReach(platform::Form& form);

    // Works out again which controls the keyboard reaches.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inSight(const QWidget* w) const;

    platform::Form& form_;
    QHash<QWidget*, Qt::FocusPolicy> designed_;  // the policies the controls were made with
};
