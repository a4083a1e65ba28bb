// The winning results of the bought tickets on the window.

#include "tests/Support.h"

#include <vector>

namespace {

// Fixture that stages a purchase and a draw straight in the form's fields, then reads back the
// labels and lists that SelectOver_Click fills.
class EvaluationTest : public testing_support::FormTest {
protected:
    // What a purchase leaves behind: the ticket store and one row a ticket.
    void buy(const std::vector<QString>& tickets)
    {
        // Cleared first so the list ends with exactly as many rows as tickets given; row k+1 shows
        // the ticket stored at index k.
        form.LstSpin.ListItems.Clear();
        for (std::size_t k = 0; k < tickets.size(); ++k) {
            // The store is assigned by index and never grown here, so it must already have room
            // for every ticket passed (the largest test passes 100000).
            form.arrTicket[k] = tickets[k];
            form.LstSpin.ListItems.Add().setText(rt::Str(static_cast<int>(k + 1)));
        }
    }

    // QStringList::value gives an empty string past the end, so a shorter list leaves the
    // remaining balls blank.
    void drawBalls(const QStringList& captions)
    {
        for (int i = 0; i < 7; ++i)
            form.lblBall[i].setCaption(captions.value(i));
    }

    // n tickets that hit at most two of the balls 1..6, with the given
    // tickets (numbered from 1) put in their places.
    static std::vector<QString> ticketsWith(int n, const std::vector<std::pair<int, QString>>& winners)
    {
        // Against the draw 1..7 this filler matches only 1 and 2, too few for any prize; every
        // number, the last included, is followed by '#'.
        std::vector<QString> tickets(static_cast<std::size_t>(n), QStringLiteral("1#2#20#30#40#45#"));
        // Winner numbers count from 1, so a number above n falls outside the vector.
        for (const auto& [number, text] : winners)
            tickets[static_cast<std::size_t>(number - 1)] = text;
        return tickets;
    }

    QStringList summary() const
    {
        QStringList lines;
        // The lines come back in list order, so the tests compare the whole summary including its
        // blank separator line.
        for (int i = 0; i < form.LstResultBaby.ListCount(); ++i)
            lines << form.LstResultBaby.List(i);
        return lines;
    }

    QStringList row(int index) const
    {
        const auto item = form.LstResult.ListItems.Item(index);
        // The four columns are ticket number, rank, zero-padded numbers and prize; the tests pass
        // 1-based indices.
        return {item.Text(), item.SubItems(1), item.SubItems(2), item.SubItems(3)};
    }

    QStringList amountLabels() const
    {
        QStringList l;
        // One "count/prize" entry per rank, first to fifth: the caption holds the count and the
        // tag the prize per ticket.
        for (int p = 0; p < 5; ++p)
            l << form.lblAmt[p].Caption() + u'/' + form.lblAmt[p].Tag();
        return l;
    }

    // Besides balls 1..6, the seventh caption, 7, is the one that separates second from third rank
    // in a later test.
    const QStringList kDraw{"1", "2", "3", "4", "5", "6", "7"};
};

TEST_F(EvaluationTest, DuringTheBallDrawTheBallsLandFirst)
{
    buy(ticketsWith(3, {}));
    form.Select_Click();
    // Only 25 ticks, so the draw is still running when SelectOver_Click has to finish it.
    for (int t = 0; t < 25; ++t)
        form.sTmr_Timer();
    form.SelectOver_Click();

    EXPECT_FALSE(form.ballDrawRunning());
    EXPECT_EQ(form.Label1.Caption(), "100 %");
    for (int k = 0; k < 7; ++k)
        EXPECT_LE(form.PicBall[k].Left() + form.PicBall[k].Width(), form.Picture3.Width()) << "ball " << k;
    EXPECT_FALSE(summary().isEmpty());
}

TEST_F(EvaluationTest, WorkedExampleFillsLabelsRowsAndSummary)
{
    form.TxtNum.setText(QStringLiteral("100"));
    buy(ticketsWith(100, {{5, QStringLiteral("1#2#3#20#21#22#")},
                          {17, QStringLiteral("4#5#6#30#31#32#")},
                          {42, QStringLiteral("1#2#3#4#40#41#")},
                          {60, QStringLiteral("2#4#6#7#8#9#")}}));
    drawBalls(kDraw);
    form.LstTest.setVisible(true);
    form.LstResult.setVisible(false);

    form.SelectOver_Click();

    // 100 tickets at 2000 make 200,000 invested; ticket 42 hits 1-4 (4등, 14,000), tickets 5, 17
    // and 60 hit three each (5등), so 14,000 + 3 × 10,000 = 44,000; ticket 60's 7 is the seventh
    // ball and does not count.
    EXPECT_EQ(summary(), (QStringList{QStringLiteral("     4 등:  (1 장 * 14000)  =  14,000 원"),
                                      QStringLiteral("     5 등:  (3 장 * 10000)  =  30,000 원"), QString(),
                                      QStringLiteral("    총: 200,000 원 투자    44,000 원 획득")}));
    EXPECT_EQ(amountLabels(), (QStringList{"0/0", "0/0", "0/0", "1/14000", "3/10000"}));
    ASSERT_EQ(form.LstResult.ListItems.Count(), 4);
    // Rows run by rank, then by ticket number within a rank.
    EXPECT_EQ(row(1), (QStringList{"42", "4등", "  01  02  03  04  40  41", "14,000 원"}));
    EXPECT_EQ(row(2), (QStringList{"5", "5등", "  01  02  03  20  21  22", "10,000 원"}));
    EXPECT_EQ(row(3)[0], "17");
    EXPECT_EQ(row(4)[0], "60");
    // The visibility set before the click is swapped back by the evaluation.
    EXPECT_TRUE(form.LstResult.Visible());
    EXPECT_FALSE(form.LstTest.Visible());
    EXPECT_EQ(form.Progress4.Value(), 100.0f);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(EvaluationTest, FifthPrizesBeyondThePoolMakeTheFourthNegative)
{
    form.TxtNum.setText(QStringLiteral("10"));
    buy(ticketsWith(10, {{2, QStringLiteral("1#2#3#20#21#22#")},
                         {3, QStringLiteral("1#2#3#4#20#21#")},
                         {9, QStringLiteral("4#5#6#30#31#32#")}}));
    drawBalls(kDraw);

    form.SelectOver_Click();

    // Ten tickets put only 20,000 in the pool, all of it paid to the two fifth prizes (tickets 2
    // and 9), and the single fourth prize (ticket 3) comes out at -2,000, so the gain is 20,000 −
    // 2,000 = 18,000.
    EXPECT_EQ(summary(), (QStringList{QStringLiteral("     4 등:  (1 장 * -2000)  =  -2,000 원"),
                                      QStringLiteral("     5 등:  (2 장 * 10000)  =  20,000 원"), QString(),
                                      QStringLiteral("    총: 20,000 원 투자    18,000 원 획득")}));
    EXPECT_EQ(form.lblAmt[3].Tag(), "-2000");
    EXPECT_EQ(row(1)[3], QStringLiteral("-2,000 원"));
}

TEST_F(EvaluationTest, OnlyFifthPrizesLeaveTheOtherLabelsAtZero)
{
    buy(ticketsWith(100, {{1, QStringLiteral("1#2#3#20#21#22#")}, {2, QStringLiteral("4#5#6#30#31#32#")}}));
    drawBalls(kDraw);
    // Stale values on the first-rank label must be reset to 0/0 when no ticket reaches that rank.
    form.lblAmt[0].setCaption(QStringLiteral("9"));
    form.lblAmt[0].setTag(QStringLiteral("123"));

    form.SelectOver_Click();

    EXPECT_EQ(amountLabels(), (QStringList{"0/0", "0/0", "0/0", "0/0", "2/10000"}));
    // Only the fifth-rank line, the blank line and the total.
    EXPECT_EQ(summary().size(), 3);
}

TEST_F(EvaluationTest, SecondAndThirdAreDecidedByEachTicketsOwnNumbers)
{
    buy({QStringLiteral("1#2#3#4#5#9#"), QStringLiteral("1#2#3#4#5#7#"), QStringLiteral("1#2#3#4#5#6#"),
         QStringLiteral("2#3#4#5#6#7#")});
    drawBalls(kDraw);

    form.SelectOver_Click();

    EXPECT_EQ(amountLabels(), (QStringList{"1/2400", "2/200", "1/400", "0/0", "0/0"}));
    QStringList order;
    for (int i = 1; i <= form.LstResult.ListItems.Count(); ++i)
        order << row(i)[0] + row(i)[1];
    // Adjacent literals concatenate, so "3" "1등" is "31등"; ticket 3 matches all six, tickets 2 and
    // 4 hold five plus the 7, ticket 1 has five without it.
    EXPECT_EQ(order, (QStringList{"3" "1등", "2" "2등", "4" "2등", "1" "3등"}));
}

TEST_F(EvaluationTest, PastDrawTextWithLeadingZerosComparesAsNumbers)
{
    buy({QStringLiteral("1#3#5#8#13#21#"), QStringLiteral("3#5#8#13#21#44#")});
    // "03" must equal ticket "3": ticket 1 has five of the main balls plus 01 (second rank),
    // ticket 2 has five without it (third).
    drawBalls({"03", "05", "08", "13", "21", "34", "01"});

    form.SelectOver_Click();

    EXPECT_EQ(amountLabels(), (QStringList{"0/0", "1/200", "1/200", "0/0", "0/0"}));
}

TEST_F(EvaluationTest, NoTicketsGiveOnlyTheTotals)
{
    drawBalls(kDraw);
    // The stale line must be gone, leaving only the blank line and the zero totals.
    form.LstResultBaby.AddItem(QStringLiteral("old"));

    form.SelectOver_Click();

    EXPECT_EQ(summary(), (QStringList{QString(), QStringLiteral("    총: 0 원 투자    0 원 획득")}));
    EXPECT_EQ(amountLabels(), (QStringList{"0/0", "0/0", "0/0", "0/0", "0/0"}));
    EXPECT_EQ(form.LstResult.ListItems.Count(), 0);
    EXPECT_EQ(form.Progress4.Value(), 1.0f);
}

TEST_F(EvaluationTest, FewerThanSevenBallsAskForTheDrawAndChangeNothing)
{
    buy(ticketsWith(10, {{1, QStringLiteral("1#2#3#20#21#22#")}}));
    // Each pass first runs a complete evaluation, so the failing click can be checked against
    // results it must leave intact.
    for (const int empty : {0, 5, 6}) {
        SCOPED_TRACE(empty);
        drawBalls(kDraw);
        form.SelectOver_Click();
        form.LstTest.setVisible(true);
        form.Progress4.setValue(42);
        form.lblBall[empty].setCaption(QString());
        // Cleared so texts() holds only the message from the click below.
        boxes.shown.clear();

        form.SelectOver_Click();

        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("허허 [추첨] 먼저, 글고 [결과과과과]")});
        EXPECT_EQ(boxes.shown.front().style, rt::MsgBoxStyle::OkOnly);
        EXPECT_TRUE(form.LstTest.Visible());
        EXPECT_EQ(form.Progress4.Value(), 42.0f);
        EXPECT_EQ(form.LstResult.ListItems.Count(), 1);
        EXPECT_EQ(summary().size(), 3);
        EXPECT_EQ(form.lblAmt[4].Caption(), "1");
    }
}

TEST_F(EvaluationTest, TakingsComeFromTheTicketsBoughtWhateverTheTextBoxSays)
{
    buy(ticketsWith(10, {}));
    drawBalls(kDraw);
    // Whatever the box holds, empty, letters, negative or huge, the investment stays 10 × 2000 =
    // 20,000.
    for (const char* text : {"10", "abc", "", "3", "0", "-5", "1073742", "2.5e9"}) {
        form.TxtNum.setText(QString::fromUtf8(text));
        form.SelectOver_Click();
        EXPECT_EQ(summary().last(), QStringLiteral("    총: 20,000 원 투자    0 원 획득")) << text;
    }
}

TEST_F(EvaluationTest, AHundredThousandTicketsInvestTwoHundredMillion)
{
    form.TxtNum.setText(QStringLiteral("100000"));
    // The single winner is the very last ticket, so its row must read 100000.
    buy(ticketsWith(100000, {{100000, QStringLiteral("1#2#3#4#5#6#")}}));
    drawBalls(kDraw);

    form.SelectOver_Click();

    // 100000 × 2000 = 200,000,000, with separators at millions.
    EXPECT_EQ(summary().last(), QStringLiteral("    총: 200,000,000 원 투자    60,000,000 원 획득"));
    EXPECT_EQ(row(1), (QStringList{"100000", "1등", "  01  02  03  04  05  06", "60,000,000 원"}));
}

TEST_F(EvaluationTest, AnotherClickReplacesTheEarlierResults)
{
    buy(ticketsWith(5, {{1, QStringLiteral("1#2#3#20#21#22#")}, {2, QStringLiteral("4#5#6#30#31#32#")}}));
    drawBalls(kDraw);
    form.SelectOver_Click();
    // Against 20..26 only ticket 1 (20, 21, 22) reaches three; the filler matches 20 alone.
    drawBalls({"20", "21", "22", "23", "24", "25", "26"});

    form.SelectOver_Click();

    ASSERT_EQ(form.LstResult.ListItems.Count(), 1);
    EXPECT_EQ(row(1)[0], "1");
    EXPECT_EQ(summary().size(), 3);
    EXPECT_EQ(amountLabels(), (QStringList{"0/0", "0/0", "0/0", "0/0", "1/10000"}));
}

} // namespace
