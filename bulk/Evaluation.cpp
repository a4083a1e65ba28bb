// The prize evaluation of the bought tickets.

#include "app/Lotto.h"
#include "app/platform/Runtime.h"
#include "bulk/core/PrizeEvaluation.h"

#include <algorithm>
#include <span>

namespace {

// A ball's number; a past draw writes "01", which is 1 all the same.
int ballNumber(const platform::Label& ball) { return rt::toLong(ball.Caption()).value_or(0); }

QString money(double won) { return rt::Format(won, QStringLiteral("###,###,###,##0")); }

QString numbersCell(const bulk::TicketNumbers& numbers)
{
    QString cell;
    for (const int n : numbers) {
        cell += QStringLiteral("  ");
        cell += rt::Format(n, QStringLiteral("00"));
    }
    return cell;
}

} // namespace

void Lotto::SelectOver_Click()
{
    // The balls of a running draw already carry their numbers; land them in
    // the tray first, so the evaluation counts what the user sees in place.
    if (ballDrawRunning())
        finishAnimation();
    const bool allDrawn = std::all_of(lblBall.begin(), lblBall.end(),
                                      [](const platform::Label& b) { return !b.Caption().isEmpty(); });
    if (!allDrawn) {
        rt::MsgBox(QStringLiteral("허허 [추첨] 먼저, 글고 [결과과과과]"), rt::MsgBoxStyle::OkOnly);
        return;
    }

    bulk::Draw draw;
    for (int i = 0; i < 6; ++i)
        draw.main[static_cast<std::size_t>(i)] = ballNumber(lblBall[i]);
    draw.bonus = ballNumber(lblBall[6]);

    const int tickets = LstSpin.ListItems.Count();
    const auto evaluated = static_cast<std::size_t>(std::clamp(tickets, 0, static_cast<int>(arrTicket.size())));
    // The takings are what was really bought: the text box may have been
    // edited since the purchase (to letters, zero, or a count whose price
    // no longer fits), and only the rows tell the truth.
    const std::int32_t takings = tickets * bulk::kTicketPrice;
    const bulk::Evaluation result =
        bulk::evaluate(std::span<const QString>(arrTicket.data(), evaluated), draw, takings);

    LstResult.setVisible(true);
    LstTest.setVisible(false);

    for (int p = 0; p < bulk::kPrizes; ++p) {
        const auto at = static_cast<std::size_t>(p);
        lblAmt[p].setCaption(rt::Str(result.counts[at]));
        lblAmt[p].setTag(rt::Str(result.amounts[at]));
    }

    LstResult.ListItems.Clear();
    LstResult.ListItems.reserve(static_cast<int>(result.winners.size()));
    for (const bulk::Winner& w : result.winners) {
        auto row = LstResult.ListItems.Add();
        row.setText(rt::Str(w.ticketNumber));
        row.setSubItems(1, rt::Str(w.prize) + QStringLiteral("등"));
        row.setSubItems(2, numbersCell(w.numbers));
        row.setSubItems(3, money(static_cast<double>(result.amounts[static_cast<std::size_t>(w.prize - 1)]))
                               + QStringLiteral(" 원"));
    }

    LstResultBaby.Clear();
    for (int p = 1; p <= bulk::kPrizes; ++p) {
        const auto at = static_cast<std::size_t>(p - 1);
        const std::int32_t count = result.counts[at];
        if (count <= 0)
            continue;
        const std::int64_t amount = result.amounts[at];
        LstResultBaby.AddItem(QStringLiteral("     ") + rt::Str(p) + QStringLiteral(" 등:  (")
                              + lblAmt[p - 1].Caption() + QStringLiteral(" 장 * ") + lblAmt[p - 1].Tag()
                              + QStringLiteral(")  =  ") + money(static_cast<double>(amount * count))
                              + QStringLiteral(" 원"));
    }
    LstResultBaby.AddItem(QString());
    LstResultBaby.AddItem(QStringLiteral("    총: ") + money(result.takings) + QStringLiteral(" 원 투자    ")
                          + money(static_cast<double>(result.won)) + QStringLiteral(" 원 획득"));

    // The bar ends full once a ticket was looked at; without tickets it keeps
    // the 1 it is reset to.
    Progress4.setValue(tickets > 0 ? 100.0f : 1.0f);
}
