// The side panel that slides up over the slip and back.

#include "app/Layout.h"
#include "app/Lotto.h"
#include "app/platform/Runtime.h"

#include <QPointer>

namespace {

const QString kHide = QStringLiteral("HIDE");
const QString kView = QStringLiteral("VIEW");

// Up, the top 450 twips of the slip stay in view; down, the panel's top edge
// lies on the bottom edge of the start-size window.
constexpr float kPanelUpTop = 450;
constexpr float kPanelDownTop = layout::kFormHeight;

// One step of the rise: fast from below, slowing as it nears the top.
float risen(float top) { return top - ((top - 1) / 10 + 40); }

// The way down is the rise played backwards: slow from the top, gathering
// speed as it drops, so it lingers least over the buttons it uncovers last.
float lowered(float top) { return (top * 10 + 399) / 9; }

} // namespace

bool Lotto::panelCoversSlip() const
{
    // Rising ("HIDE" with the timer on) or up ("VIEW" with it off).
    return ScrTmr.Enabled() == (ScrTmr.Tag() == kHide);
}

void Lotto::BtnSimul_Click()
{
    if (ScrTmr.Tag() == kView) {
        // Up already: nothing to show.
        if (!ScrTmr.Enabled())
            return;
        // On its way down: it turns and rises again from where it is. The
        // close button's wait ends with the tag, and the notice stays paused.
        ScrTmr.setTag(kHide);
    }
    // These two lie above the panel and would show through it.
    BtnNotice.setVisible(false);
    BtnSelectAll.setVisible(false);
    setHeight(layout::kFormHeightWithPanel);
    ScrTmr.setEnabled(true);
    NoticeTmr.setEnabled(false);
}

void Lotto::btnBack_Click()
{
    // A live draw keeps them hidden until its end, which shows them.
    if (!liveDrawRunning()) {
        BtnNotice.setVisible(true);
        BtnSelectAll.setVisible(true);
    }
    if (ScrTmr.Tag() != kView)
        return;  // still rising: it finishes its rise and stays up

    ScrTmr.setEnabled(true);
    const QPointer<Lotto> self(this);
    while (ScrTmr.Tag() != kHide) {
        // Nothing would bring the panel down any more: stop waiting rather
        // than spin for ever.
        if (!ScrTmr.Enabled())
            return;
        // Sleeps until the next tick or click rather than spinning a core.
        rt::WaitEvents();
        if (!self)
            return;
    }
}

void Lotto::ScrTmr_Timer()
{
    if (ScrTmr.Tag() == kView) {
        Picture1.setTop(lowered(Picture1.Top()));
        if (Picture1.Top() >= kPanelDownTop) {
            ScrTmr.setEnabled(false);
            Picture1.setTop(kPanelDownTop);
            setHeight(layout::kFormHeight);
            ScrTmr.setTag(kHide);
            // A notice paused by the rise goes on from where it stood.
            NoticeTmr.setEnabled(true);
        }
        return;
    }
    Picture1.setTop(risen(Picture1.Top()));
    if (Picture1.Top() <= kPanelUpTop) {
        ScrTmr.setEnabled(false);
        Picture1.setTop(kPanelUpTop);
        ScrTmr.setTag(kView);
    }
}
