// The draw for the bought tickets and a click on a ticket.

#include "app/Layout.h"
#include "app/Lotto.h"
#include "app/platform/Runtime.h"
#include "bulk/BallLooks.h"

namespace {

const QString kBuyFirst = QStringLiteral("복권먼저 구입해야지~~ 꽁잔데..");
const QString kBallDrawMode = QStringLiteral("6");

} // namespace

void Lotto::Select_Click()
{
    if (LstSpin.ListItems.Count() == 0) {
        rt::MsgBox(kBuyFirst);
        return;
    }
    // Whatever runs ends first; a ball draw under way starts again from here.
    finishAnimation();
    // The balls start beyond the tray's right edge; the draw slides them in.
    for (int i = 0; i <= 6; ++i) {
        lblBall[i].setCaption(QString());
        lblBall[i].setForeColor(platform::colors::kSysWindow);
        lblBall[i].setFontSize(9);
        lblBall[i].setFontBold(false);
        PicBall[i].setLeft(layout::kBallStartLeft);
    }
    btnAuto[0].setTag(kBallDrawMode);
    Progress3.setValue(1);
    sTmr.setTag(QStringLiteral("0"));
    sTmr.setEnabled(true);
}

void Lotto::LstSpin_Click()
{
    if (LstSpin.ListItems.Count() == 0)
        return;
    // With no row selected there is no ticket to show.
    const std::optional<platform::ListItem> selected = LstSpin.SelectedItem();
    if (!selected)
        return;

    const int drawn = ball_looks::resetMainBalls(*this);
    ball_looks::resetTally(*this);

    const QStringList fields = rt::Split(arrTicket.at(static_cast<std::size_t>(selected->Index() - 1)),
                                         QStringLiteral("#"));
    for (int k = 0; k < 6 && k < fields.size(); ++k) {
        const std::int32_t x = rt::ValInt(fields[k]);
        // Only a complete draw is compared; the bonus ball never lights up.
        if (drawn == 6) {
            for (int m = 0; m <= 5; ++m) {
                if (x == rt::ValInt(lblBall[m].Caption()))
                    ball_looks::lightBall(lblBall[m]);
            }
        }
        ball_looks::markTally(*this, x);
    }
}
