// The one animation timer and its draws: the live draw of the play slip and
// the ball draw for the bought tickets.

#include "app/Layout.h"
#include "app/Lotto.h"
#include "app/platform/Runtime.h"
#include "slip/LiveDrawMarks.h"

#include <array>

namespace {

// What btnAuto(0).Tag says a tick should do; 0..4 pick one game.
constexpr int kModeLiveDraw = 5;
constexpr int kModeBallDraw = 6;
constexpr int kModeAllGames = 7;

// Live draw: the first number stops after a long spin, the others every five ticks.
constexpr int kFirstReveal = 29;
constexpr int kRevealEvery = 5;
constexpr int kLiveDrawEnd = 60;
constexpr float kLiveDrawPercentPerTick = 1.66f;

// Ball draw: each ball slides in over ten ticks; the bonus steps 120, so it
// stops 20 twips short of its slot, as it always has.
constexpr int kTicksPerBall = 10;
constexpr int kBallDrawEnd = 70;
constexpr float kBallDrawPercentPerTick = 1.4f;
constexpr std::array<float, 7> kBallStep = {410, 362, 314, 266, 218, 170, 120};

// The longest animation, the ball draw, takes 71 ticks.
constexpr int kLongestAnimation = 100;

void showDrawButtons(Lotto& form, bool on)
{
    form.BtnSelect.setVisible(on);
    form.BtnSimul.setVisible(on);
    // These two lie above the panel: while it rises or stands up they stay
    // hidden, and its close button brings them back.
    const bool aboveSlip = on && !form.panelCoversSlip();
    form.BtnSelectAll.setVisible(aboveSlip);
    form.BtnNotice.setVisible(aboveSlip);
}

} // namespace

void Lotto::sTmr_Timer()
{
    const int m = rt::ValInt(btnAuto[0].Tag());
    const int t = rt::ValInt(sTmr.Tag());

    switch (m) {
    case kModeLiveDraw:
        liveDrawStep(t);
        break;
    case kModeBallDraw:
        ballDrawStep(t);
        break;
    case kModeAllGames:
        allGamesPickStep(t);
        break;
    default:
        singlePickStep(m, t);
        break;
    }

    // Also on the finishing tick, so a finished animation leaves "1" behind.
    sTmr.setTag(rt::Str(rt::ValInt(sTmr.Tag()) + 1));
}

bool Lotto::liveDrawRunning() const
{
    return sTmr.Enabled() && rt::ValInt(btnAuto[0].Tag()) == kModeLiveDraw;
}

bool Lotto::ballDrawRunning() const
{
    return sTmr.Enabled() && rt::ValInt(btnAuto[0].Tag()) == kModeBallDraw;
}

void Lotto::finishAnimation()
{
    // A cut-short animation would leave its half-done look behind (a flashed
    // board, a bar and spin values, balls outside the tray), so whatever runs
    // plays its remaining ticks now and ends as it always does.
    for (int i = 0; i < kLongestAnimation && sTmr.Enabled(); ++i)
        sTmr_Timer();
    sTmr.setEnabled(false);
}

void Lotto::BtnSelect_Click()
{
    finishAnimation();
    for (auto& label : lblSelected)
        label.setCaption(QString());
    for (auto& label : lblNum) {
        label.setForeColor(platform::colors::kWhite);
        label.setFontBold(false);
    }
    showDrawButtons(*this, false);
    Progress1.setVisible(true);
    Progress1.setValue(0);

    btnAuto[0].setTag(rt::Str(kModeLiveDraw));
    sTmr.setTag(QStringLiteral("0"));
    sTmr.setEnabled(true);
}

void Lotto::liveDrawStep(int t)
{
    Progress1.setValue(static_cast<float>(t) * kLiveDrawPercentPerTick);
    Label2.setCaption(rt::Format(Progress1.Value(), QStringLiteral("#0")) + QStringLiteral(" %"));

    if (t == 0) {
        PickNumbers();
        return;
    }

    if (t < kLiveDrawEnd) {
        // Labels not yet revealed spin; the stage's last tick stops the first of them.
        const int first = t <= kFirstReveal ? 0 : (t - kFirstReveal - 1) / kRevealEvery + 1;
        for (int k = first; k < lblSelected.Count(); ++k)
            lblSelected[k].setCaption(rt::Str(rt::randomNumber(layout::kNumbers)));
        if (t >= kFirstReveal && (t - kFirstReveal) % kRevealEvery == 0)
            lblSelected[first].setCaption(rt::Str(arrPick[first]));
        return;
    }

    // Every draw label is filled by now; only the six winners mark, never the bonus.
    for (int g = 0; g < layout::kGames; ++g)
        slip::markAgainstLiveDraw(*this, g);
    Label2.setCaption(QStringLiteral("100 %"));
    sTmr.setEnabled(false);
    sTmr.setTag(QStringLiteral("0"));
    Progress1.setVisible(false);
    showDrawButtons(*this, true);
}

void Lotto::ballDrawStep(int t)
{
    Progress3.setValue(static_cast<float>(t) * kBallDrawPercentPerTick);
    Label1.setCaption(rt::Format(Progress3.Value(), QStringLiteral("#0.0")) + QStringLiteral(" %"));

    if (t == 0)
        PickNumbers();

    // Put the six winners on the balls by rank, and keep arrPick sorted from here on.
    for (int a = 0; a < layout::kSlots; ++a) {
        const std::int32_t v = arrPick[a];
        int rank = 0;
        for (int c = 0; c < layout::kSlots; ++c) {
            if (arrPick[c] < v)
                ++rank;
        }
        lblBall[rank].setCaption(rt::Str(static_cast<std::int64_t>(v)));
    }
    lblBall[6].setCaption(rt::Str(static_cast<std::int64_t>(arrPick[6])));
    for (int k = 0; k < layout::kSlots; ++k)
        arrPick[k] = rt::ValInt(lblBall[k].Caption());

    if (t >= 0 && t < kBallDrawEnd) {
        const int s = t / kTicksPerBall;
        lblBall[s].setCaption(rt::Str(static_cast<std::int64_t>(arrPick[s])));
        PicBall[s].setLeft(PicBall[s].Left() - kBallStep[s]);
    }

    if (t >= kBallDrawEnd) {
        Label1.setCaption(QStringLiteral("100 %"));
        sTmr.setEnabled(false);
        sTmr.setTag(QStringLiteral("0"));
    }
}
