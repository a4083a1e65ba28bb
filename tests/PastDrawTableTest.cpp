/*
 * Checks the form's past-draw table. BtnEx_Click switches between the result list and the table,
 * rebuilding 18 rows (a title row, then rounds 17 down to 1) and refilling the NumDown tallies.
 * LstTest_Click copies the selected round onto the seven ball labels and marks its six numbers on
 * the NumUp board. SelectOver_Click then scores bought tickets against that round. The helpers
 * read back the ball captions, the orange marks and the tallies.
 */
#include "tests/Support.h"

#include <numeric>

namespace {

using platform::OleColor;
using testing_support::FormTest;
namespace colors = platform::colors;

class PastDrawTableTest : public FormTest {
protected:
    // Round r sits in row 19 - r: the title row, then round 17 down to 1.
    void clickRound(int round)
    {
        form.LstTest.select(19 - round);
        form.LstTest_Click();
    }

    // Returns the seven ball captions in index order: six main numbers, then the bonus at index 6.
    QStringList ballCaptions()
    {
        QStringList captions;
        for (auto& ball : form.lblBall)
            captions << ball.Caption();
        return captions;
    }

    // Collects the 1-based numbers whose board cell is light orange. Any cell that is neither
    // orange nor light grey fails with its number, so a stray colour cannot pass as unmarked.
    std::vector<int> markedNumbers()
    {
        std::vector<int> marked;
        for (int i = 0; i < 45; ++i) {
            if (form.NumUp[i].BackColor() == colors::kLightOrange) {
                marked.push_back(i + 1);
            } else {
                EXPECT_EQ(form.NumUp[i].BackColor(), colors::kLightGrey) << i + 1;
            }
        }
        return marked;
    }

    // Number n's tally is on label n - 1. The caption is read with toInt, so an empty or
    // non-numeric caption counts as 0.
    int count(int number) { return form.NumDown[number - 1].Caption().toInt(); }
};

// Odd clicks show the table and even clicks bring back the result list. Checking 18 rows and 6
// headers after every click shows that each rebuild replaces the rows rather than appending to
// them.
TEST_F(PastDrawTableTest, EachClickFlipsTheListsAndRebuildsTheSameEighteenRows)
{
    ASSERT_FALSE(form.LstTest.Visible());
    for (int click = 1; click <= 4; ++click) {
        SCOPED_TRACE(click);
        form.BtnEx_Click();
        const bool tableShown = click % 2 == 1;
        EXPECT_EQ(form.LstTest.Visible(), tableShown);
        EXPECT_EQ(form.LstResult.Visible(), !tableShown);
        EXPECT_EQ(form.LstTest.ListItems.Count(), 18);
        EXPECT_EQ(form.LstTest.ColumnHeaders.Count(), 6);
    }

    const auto& headers = form.LstTest.ColumnHeaders;
    const QString texts[] = {QStringLiteral(" No"), QStringLiteral("               Number   "),
                             QStringLiteral("Bo"), QStringLiteral("Sum"), QStringLiteral("Av"), QString()};
    // The sixth column has no text and width 0, so it takes up no room.
    const float widths[] = {500, 2100, 400, 500, 450, 0};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(headers.Text(c), texts[c - 1]) << c;
        EXPECT_EQ(headers.Width(c), widths[c - 1]) << c;
    }
}

// Row 1 is the title and holds text only in the Number column. Row 2 is round 17 and row 18 is
// round 1. Each number is two digits followed by three spaces, and sum and average are shown
// exactly as stored.
TEST_F(PastDrawTableTest, RowsShowTheDrawsAsStoredNewestFirst)
{
    form.BtnEx_Click();
    struct Case {
        int row;
        QString text, numbers, bonus, sum, average;
    } const cases[] = {
        {1, {}, QStringLiteral("17회까지 실제 당첨번호"), {}, {}, {}},
        {2, QStringLiteral("17회"), QStringLiteral("03   04   09   17   32   37   "),
         QStringLiteral("01"), QStringLiteral("102"), QStringLiteral("17")},
        {6, QStringLiteral("13회"), QStringLiteral("22   23   25   37   38   42   "),
         QStringLiteral("26"), QStringLiteral("197"), QStringLiteral("32")},
        {8, QStringLiteral("11회"), QStringLiteral("01   07   36   37   41   42   "),
         QStringLiteral("14"), QStringLiteral("164"), QStringLiteral("27")},
        {18, QStringLiteral("1회"), QStringLiteral("10   23   29   33   37   40   "),
         QStringLiteral("16"), QStringLiteral("172"), QStringLiteral("29")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto row = form.LstTest.ListItems.Item(c.row);
        EXPECT_EQ(row.Text(), c.text);
        EXPECT_EQ(row.SubItems(1), c.numbers);
        EXPECT_EQ(row.SubItems(2), c.bonus);
        EXPECT_EQ(row.SubItems(3), c.sum);
        EXPECT_EQ(row.SubItems(4), c.average);
        EXPECT_EQ(row.SubItems(5), QString());
    }
}

TEST_F(PastDrawTableTest, CountsHowOftenEachNumberWasDrawnWithoutBonusesOrLeftovers)
{
    // A purchase's tally showing on the board is replaced, and a second build
    // counts afresh instead of adding up.
    for (auto& label : form.NumDown)
        label.setCaption(QStringLiteral("50"));
    // Building twice must still give single counts. A second pass that added to the first would
    // double every tally.
    form.BtnEx_Click();
    form.BtnEx_Click();

    EXPECT_EQ(count(37), 7);
    EXPECT_EQ(count(40), 7);
    for (const int never : {5, 18, 20, 28, 35, 43})
        EXPECT_EQ(count(never), 0) << never;
    // Number 1 is drawn once in round 11, and round 17's bonus "01" adds nothing.
    EXPECT_EQ(count(1), 1);  // drawn once, and the bonus of round 17 ("01") is not counted
    int total = 0;
    for (int n = 1; n <= 45; ++n)
        total += count(n);
    // 17 rounds times 6 main numbers gives 102. Any counted bonus or leftover 50 would push the
    // total above it.
    EXPECT_EQ(total, 102);
}

// Round 11 must undo the ticket leftovers. Ball 2 goes back to white, size 9, not bold, and number
// 5 (NumUp[4]) loses its orange mark.
TEST_F(PastDrawTableTest, ClickedRoundGoesOntoTheBallsAndTheBoard)
{
    form.BtnEx_Click();
    // Leftovers of a ticket click: a highlighted ball and a marked number.
    form.lblBall[2].setForeColor(colors::kYellow);
    form.lblBall[2].setFontSize(10);
    form.lblBall[2].setFontBold(true);
    form.NumUp[4].setBackColor(colors::kLightOrange);
    const OleColor bonusColor = 0x00123456;
    form.lblBall[6].setForeColor(bonusColor);

    clickRound(11);
    // Main balls drop the stored leading zero, so "01" shows as "1" and "07" as "7".
    EXPECT_EQ(ballCaptions(), QStringList({"1", "7", "36", "37", "41", "42", "14"}));
    EXPECT_EQ(markedNumbers(), std::vector<int>({1, 7, 36, 37, 41, 42}));
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(form.lblBall[k].ForeColor(), colors::kWhite) << k;
        EXPECT_EQ(form.lblBall[k].FontSize(), 9.0f) << k;
        EXPECT_FALSE(form.lblBall[k].FontBold()) << k;
    }

    // The bonus keeps its stored leading zero and its look.
    clickRound(17);
    EXPECT_EQ(ballCaptions(), QStringList({"3", "4", "9", "17", "32", "37", "01"}));
    EXPECT_EQ(markedNumbers(), std::vector<int>({3, 4, 9, 17, 32, 37}));
    EXPECT_EQ(form.lblBall[6].ForeColor(), bonusColor);
}

// Each case leaves the balls as they were. The first has no rows yet, the second has no selection,
// and the third selects title row 1 after round 12 was shown.
TEST_F(PastDrawTableTest, TitleRowEmptyTableOrNoSelectionChangeNothing)
{
    form.LstTest_Click();  // before the table was ever built
    EXPECT_EQ(ballCaptions(), QStringList(7, QString()));

    form.BtnEx_Click();
    form.LstTest_Click();  // rows but nothing selected yet
    EXPECT_EQ(ballCaptions(), QStringList(7, QString()));

    clickRound(12);
    const QStringList before = ballCaptions();
    form.lblBall[0].setForeColor(colors::kYellow);
    form.LstTest.select(1);
    form.LstTest_Click();
    EXPECT_EQ(ballCaptions(), before);
    // The yellow set by hand survives, so the title-row click restyled nothing.
    EXPECT_EQ(form.lblBall[0].ForeColor(), colors::kYellow);
    EXPECT_EQ(markedNumbers(), std::vector<int>({2, 11, 21, 25, 39, 45}));
}

// Ticket strings list numbers each closed by '#'. Against round 17 (3 4 9 17 32 37, bonus "01"),
// the first ticket has five matches plus 1. Because "01" is taken as 1, that is the bonus. The
// second ticket has the same five plus 33, a plain five-match.
TEST_F(PastDrawTableTest, EvaluationAgainstAPastDrawTakesTheBonus01AsOne)
{
    // Two bought tickets: five of round 17's numbers plus 1, and plus 33.
    form.arrTicket[0] = QStringLiteral("1#3#4#9#17#32#");
    form.arrTicket[1] = QStringLiteral("3#4#9#17#32#33#");
    for (int t = 0; t < 2; ++t)
        form.LstSpin.ListItems.Add().setText(QString::number(t + 1));

    form.BtnEx_Click();
    clickRound(17);
    form.SelectOver_Click();

    // No message box appeared during the evaluation.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(form.lblAmt[1].Caption(), "1");  // second prize: the bonus matched
    EXPECT_EQ(form.lblAmt[2].Caption(), "1");
    // Evaluating switches back to the result list.
    EXPECT_TRUE(form.LstResult.Visible());
    EXPECT_FALSE(form.LstTest.Visible());
}

} // namespace
