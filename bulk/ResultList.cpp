// A click on a winning ticket.

#include "app/Lotto.h"
#include "app/platform/Runtime.h"
#include "bulk/BallLooks.h"
#include "bulk/core/PrizeEvaluation.h"

#include <optional>

void Lotto::LstResult_Click()
{
    if (LstResult.ListItems.Count() == 0)
        return;
    const auto row = LstResult.SelectedItem();
    if (!row || row->Text().isEmpty())
        return;
    // The row text is the ticket number, not the row's place in the list.
    const std::optional<std::int32_t> ticket = rt::toLong(row->Text());

    const int drawn = ball_looks::resetMainBalls(*this);
    ball_looks::resetTally(*this);

    // While a new draw is under way nothing is compared, so nothing stays lit.
    if (drawn < 6 || !ticket || *ticket < 1 || *ticket > static_cast<std::int32_t>(arrTicket.size()))
        return;

    const bulk::TicketNumbers numbers = bulk::ticketNumbers(arrTicket[static_cast<std::size_t>(*ticket - 1)]);
    for (const int x : numbers) {
        for (int m = 0; m < 6; ++m) {
            if (rt::toLong(lblBall[m].Caption()) == x)
                ball_looks::lightBall(lblBall[m]);
        }
        ball_looks::markTally(*this, x);
    }
}
