// A click on a winning ticket.

#include "app/Lotto.h"
#include "app/platform/Runtime.h"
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

    int drawn = 0;
    for (int i = 0; i < 6; ++i) {
        if (!lblBall[i].Caption().isEmpty())
            ++drawn;
        lblBall[i].setForeColor(platform::colors::kWhite);
        lblBall[i].setFontSize(9);
        lblBall[i].setFontBold(false);
    }
    for (auto& up : NumUp)
        up.setBackColor(platform::colors::kLightGrey);

    // While a new draw is under way nothing is compared, so nothing stays lit.
    if (drawn < 6 || !ticket || *ticket < 1 || *ticket > static_cast<std::int32_t>(arrTicket.size()))
        return;

    const bulk::TicketNumbers numbers = bulk::ticketNumbers(arrTicket[static_cast<std::size_t>(*ticket - 1)]);
    for (const int x : numbers) {
        for (int m = 0; m < 6; ++m) {
            if (rt::toLong(lblBall[m].Caption()) == x) {
                lblBall[m].setForeColor(platform::colors::kYellow);
                lblBall[m].setFontSize(10);
                lblBall[m].setFontBold(true);
            }
        }
        if (x >= 1 && x <= NumUp.Count())
            NumUp[x - 1].setBackColor(platform::colors::kLightOrange);
    }
}
