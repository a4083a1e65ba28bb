/*
 * Tests what the form's ticket list does on Select_Click and LstSpin_Click. Select either
 * complains when nothing is bought or resets the seven balls and starts sTmr. Clicking a row
 * lights the first six balls that match the selected ticket and the ticket's numbers among NumUp.
 * The helpers buy tickets through Btnbuy_Click and then replace their text, set ball captions,
 * select a row, and read back which balls and numbers are lit, checking as they read that the look
 * of each one is consistent.
 */
#include "tests/Support.h"

#include <set>

using testing_support::FormTest;

namespace {

const QString kBuyFirst = QStringLiteral("복권먼저 구입해야지~~ 꽁잔데..");

class TicketListTest : public FormTest {
protected:
    // Select_Click starts sTmr, so it is stopped before the form goes away.
    ~TicketListTest() override { form.sTmr.setEnabled(false); }

    // Buys as many tickets as given, then puts the given texts in their place.
    void haveTickets(const QStringList& texts)
    {
        // Buying sizes the list and arrTicket; the given texts then replace the drawn tickets so
        // that matches are known. In these tests row 1 shows arrTicket[0].
        form.TxtNum.setText(QString::number(texts.size()));
        form.Btnbuy_Click();
        for (int i = 0; i < texts.size(); ++i)
            form.arrTicket[static_cast<std::size_t>(i)] = texts[i];
    }
    void showBalls(const QStringList& captions)
    {
        // value() gives an empty caption past the list's end, so a short or empty list blanks the
        // remaining balls.
        for (int i = 0; i <= 6; ++i)
            form.lblBall[i].setCaption(captions.value(i));
    }
    void clickRow(int row)
    {
        form.LstSpin.select(row);
        form.LstSpin_Click();
    }
    std::set<int> litBalls() const
    {
        std::set<int> lit;
        // A lit ball must be yellow, bold and size 10, and any other ball not bold and size 9.
        for (int i = 0; i <= 6; ++i) {
            const auto& b = form.lblBall[i];
            const bool yellow = b.ForeColor() == platform::colors::kYellow;
            EXPECT_EQ(b.FontBold(), yellow) << i;
            EXPECT_EQ(b.FontSize(), yellow ? 10.0f : 9.0f) << i;
            if (yellow)
                lit.insert(i);
        }
        return lit;
    }
    std::set<int> litNumbers() const
    {
        std::set<int> lit;
        // NumUp[m] shows number m+1, and every button must be either light orange (lit) or light
        // grey.
        for (int m = 0; m <= 44; ++m) {
            const auto c = form.NumUp[m].BackColor();
            EXPECT_TRUE(c == platform::colors::kLightOrange || c == platform::colors::kLightGrey) << m;
            if (c == platform::colors::kLightOrange)
                lit.insert(m + 1);
        }
        return lit;
    }
};

TEST_F(TicketListTest, SelectWithoutTicketsOnlyComplains)
{
    // An empty count and a count of "0" must both give only the complaint, leaving the captions,
    // the mode tag and the timer as they were.
    for (const QString& count : {QString(), QStringLiteral("0")}) {
        SCOPED_TRACE(count.toStdString());
        if (!count.isEmpty()) {
            form.TxtNum.setText(count);
            form.Btnbuy_Click();
        }
        showBalls({"1", "2", "3", "4", "5", "6", "7"});
        form.btnAuto[0].setTag(QStringLiteral("0"));
        boxes.shown.clear();
        form.Select_Click();
        EXPECT_EQ(boxes.texts(), QStringList{kBuyFirst});
        EXPECT_EQ(form.lblBall[3].Caption(), "4");
        EXPECT_EQ(form.btnAuto[0].Tag(), "0");
        EXPECT_FALSE(form.sTmr.Enabled());
    }
}

// Select must blank and un-highlight all seven balls, move each picture to 4220, set the mode tag
// to "6", set the progress to 1 and the counter tag to "0", and start the timer.
TEST_F(TicketListTest, SelectPreparesTheBallsAndStartsTheBallDraw)
{
    haveTickets({"1#2#3#4#5#6#"});
    showBalls({"1", "2", "3", "4", "5", "6", "7"});
    for (int i = 0; i <= 6; ++i) {
        form.lblBall[i].setFontBold(true);
        form.lblBall[i].setFontSize(10);
        form.PicBall[i].setLeft(100);
    }
    // What an earlier animation left in the mode and the counter is overwritten.
    form.btnAuto[0].setTag(QStringLiteral("1"));
    form.sTmr.setTag(QStringLiteral("33"));
    form.Progress3.setValue(40);

    form.Select_Click();

    EXPECT_TRUE(boxes.shown.empty());
    for (int i = 0; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.lblBall[i].Caption(), "");
        EXPECT_EQ(form.lblBall[i].ForeColor(), platform::colors::kSysWindow);
        EXPECT_EQ(form.lblBall[i].FontSize(), 9.0f);
        EXPECT_FALSE(form.lblBall[i].FontBold());
        EXPECT_EQ(form.PicBall[i].Left(), 4220.0f);
    }
    EXPECT_EQ(form.btnAuto[0].Tag(), "6");
    EXPECT_EQ(form.Progress3.Value(), 1.0f);
    EXPECT_EQ(form.sTmr.Tag(), "0");
    EXPECT_TRUE(form.sTmr.Enabled());
}

// Ball 6 (the bonus ball) is never lit, even when its 12 is on the ticket. Two-digit captions are
// matched as numbers, and a blank among the first six captions lights no ball at all. Ball 5 and
// NumUp[44] start lit, so the click must clear them, while ball 6 keeps the colour set here.
TEST_F(TicketListTest, ClickLightsTheTicketsMatchesAndNumbers)
{
    struct Case {
        const char* name;
        QStringList balls;
        QString ticket;
        std::set<int> lit;
    } const cases[] = {
        {"three matches, bonus on the ticket", {"3", "7", "18", "20", "41", "44", "12"},
         "3#12#18#25#33#41#", {0, 2, 4}},
        {"two-digit captions of a past draw", {"03", "07", "18", "20", "41", "44", "12"},
         "3#12#18#25#33#41#", {0, 2, 4}},
        {"all six", {"3", "7", "18", "20", "41", "44", "12"}, "3#7#18#20#41#44#", {0, 1, 2, 3, 4, 5}},
        {"no match", {"1", "2", "4", "5", "6", "8", "9"}, "3#12#18#25#33#41#", {}},
        {"fewer than six balls", {"3", "", "18", "20", "41", "44", ""}, "3#12#18#25#33#41#", {}},
        {"no balls at all", {}, "3#12#18#25#33#41#", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        haveTickets({c.ticket, "1#2#3#4#5#6#"});
        showBalls(c.balls);
        // Leftovers of an earlier click, to be cleared.
        form.lblBall[5].setForeColor(platform::colors::kYellow);
        form.lblBall[5].setFontSize(10);
        form.lblBall[5].setFontBold(true);
        form.NumUp[44].setBackColor(platform::colors::kLightOrange);
        form.lblBall[6].setForeColor(platform::colors::kSysWindow);

        clickRow(1);

        EXPECT_EQ(litBalls(), c.lit);
        std::set<int> numbers;
        // The expected numbers are taken straight from the ticket's '#'-separated text.
        for (const QString& f : c.ticket.split('#', Qt::SkipEmptyParts))
            numbers.insert(f.toInt());
        EXPECT_EQ(litNumbers(), numbers);
        EXPECT_EQ(form.lblBall[6].ForeColor(), platform::colors::kSysWindow);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(TicketListTest, ClickOnAnotherRowClearsThePreviousHighlights)
{
    haveTickets({"1#2#3#4#5#6#", "40#41#42#43#44#45#"});
    showBalls({"1", "2", "3", "4", "5", "6", "45"});
    clickRow(1);
    EXPECT_EQ(litBalls(), (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(litNumbers(), (std::set<int>{1, 2, 3, 4, 5, 6}));

    // The second ticket shares no number with the balls, so every highlight left by row 1 must go.
    clickRow(2);
    EXPECT_EQ(litBalls(), std::set<int>{});
    EXPECT_EQ(litNumbers(), (std::set<int>{40, 41, 42, 43, 44, 45}));
}

TEST_F(TicketListTest, ClickWithoutARowToShowChangesNothing)
{
    showBalls({"1", "2", "3", "4", "5", "6", "7"});
    form.lblBall[0].setForeColor(platform::colors::kYellow);
    form.NumUp[0].setBackColor(platform::colors::kLightOrange);

    // With nothing bought, the click must leave the earlier highlights alone.
    form.LstSpin_Click();  // nothing bought
    EXPECT_EQ(form.lblBall[0].ForeColor(), platform::colors::kYellow);
    EXPECT_EQ(form.NumUp[0].BackColor(), platform::colors::kLightOrange);

    haveTickets({"1#2#3#4#5#6#"});
    form.lblBall[0].setForeColor(platform::colors::kYellow);
    // With rows but none selected, the click must also leave the earlier highlights alone.
    form.LstSpin_Click();  // rows, but none selected
    EXPECT_EQ(form.lblBall[0].ForeColor(), platform::colors::kYellow);
    EXPECT_EQ(form.NumUp[0].BackColor(), platform::colors::kLightOrange);
}

} // namespace
