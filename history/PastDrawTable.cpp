// The table of the first 17 real draws, and putting one of them on the balls.

#include "app/Lotto.h"
#include "app/platform/Runtime.h"
#include "bulk/BallLooks.h"
#include "history/core/PastDraws.h"

namespace {

// The same gap joins the numbers in BtnEx_Click and splits them again in LstTest_Click, so the two
// stay in step.
const QString kNumberGap = QStringLiteral("   ");

} // namespace

// Swaps which list is shown, then rebuilds the table from the stored draws and recounts how often
// each number appears, into NumDown.
void Lotto::BtnEx_Click()
{
    // The table and the result list share one place; each click shows the other.
    if (LstTest.Visible()) {
        LstResult.setVisible(true);
        LstTest.setVisible(false);
    } else {
        LstTest.setVisible(true);
        LstResult.setVisible(false);
    }

    LstTest.ColumnHeaders.Clear();
    LstTest.ColumnHeaders.Add(QStringLiteral(" No"), 500);
    LstTest.ColumnHeaders.Add(QStringLiteral("               Number   "), 2100);
    LstTest.ColumnHeaders.Add(QStringLiteral("Bo"), 400);
    LstTest.ColumnHeaders.Add(QStringLiteral("Sum"), 500);
    LstTest.ColumnHeaders.Add(QStringLiteral("Av"), 450);
    LstTest.ColumnHeaders.Add(QString(), 0);

    LstTest.ListItems.Clear();
    // The counts are zeroed before the recount, so repeated clicks do not pile up.
    for (auto& count : NumDown)
        count.setCaption(QStringLiteral("0"));

    LstTest.ListItems.Add().setSubItems(1, QStringLiteral("17회까지 실제 당첨번호"));

    for (const history::PastDraw& draw : history::readPastDraws(history::PastDrawText)) {
        auto row = LstTest.ListItems.Add();
        row.setText(rt::Str(draw.round) + QStringLiteral("회"));
        QString numbers;
        for (const int n : draw.numbers) {
            // Each number is followed by a gap, including the last one. The trailing empty piece
            // this leaves after splitting is never read, because only six pieces are taken.
            numbers += rt::Format(n, QStringLiteral("00")) + kNumberGap;
            // readPastDraws returns only numbers from 1 to 45, so n - 1 stays within 0 to 44.
            auto& count = NumDown[n - 1];
            count.setCaption(rt::Str(rt::ValInt(count.Caption()) + 1));
        }
        row.setSubItems(1, numbers);
        row.setSubItems(2, draw.bonus);
        row.setSubItems(3, draw.sum);
        row.setSubItems(4, draw.average);
    }
}

void Lotto::LstTest_Click()
{
    // A click that selected nothing (or the title row) leaves the balls alone.
    if (LstTest.ListItems.Count() == 0)
        return;
    const auto selected = LstTest.SelectedItem();
    if (!selected || selected->Index() == 1)
        return;

    ball_looks::resetMainBalls(*this);
    ball_looks::resetTally(*this);

    const QStringList pieces = rt::Split(selected->SubItems(1), kNumberGap);
    for (int k = 0; k <= 5; ++k) {
        // ValInt turns "03" into 3, so ball captions lose the leading zero, while the bonus below
        // keeps its stored text.
        const std::int32_t n = rt::ValInt(pieces.value(k));
        lblBall[k].setCaption(rt::Str(n));
        ball_looks::markTally(*this, n);
    }
    lblBall[6].setCaption(selected->SubItems(2));
}
