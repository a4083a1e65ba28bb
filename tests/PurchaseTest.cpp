/*
 * Drives the Lotto form's ticket purchase through its button handler, with message boxes answered
 * by the fixture's boxes object. Each test sets the six filter combos by list index, writes a
 * count into TxtNum and calls Btnbuy_Click. It then reads back the ticket list, the ticket store
 * arrTicket, the per-number tally and the progress bars. A refused purchase is compared with a
 * snapshot taken just before it, so it must show exactly its messages and write nothing. Accepted
 * purchases are checked row by row against the filters, and against a scripted or seeded random
 * source for reseeding and replay.
 */
#include "tests/Support.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <optional>

using testing_support::FormTest;

namespace {

// These are the exact texts a purchase shows: a non-numeric count, a count above 100,000, the
// question for more than 10,000 tickets, excluded numbers that clash with must-haves (both, first,
// second), crossed sum bounds, and filters that no ticket can meet. Messages are compared as whole
// strings.
const QString kNotANumber = QStringLiteral("아따 숫자 입력해랑께~~");
const QString kTooMany = QStringLiteral("아따 10만까지만 하자 힘드러 죽거따!!");
const QString kLongRun =
    QStringLiteral(" 솔차게 오래걸릴건디.. 컴터 멈춰도 난 모르요 그래도 할랑가 ");
const QString kBothClash = QStringLiteral("앗 ! 원하는 숫자와 중복되씨유~~");
const QString kFirstClash = QStringLiteral("헐! 원하는 숫자와 중복되땅께~~");
const QString kSecondClash = QStringLiteral("켁! 원하는 숫자와 중복아이가~~");
const QString kBadRange = QStringLiteral("(공손히) 숫자의 범위가 옳지 않습니다~~요");
const QString kNoSuchTicket = QStringLiteral("허걱! 그 조건에 맞는 번호는 없어유~~");

// List indexes of the six filter combos: must-have pair, excluded pair, sum
// pair. -1 is the state after start-up; a sum index k means 99 + k.
struct Choices {
    int yes0 = -1, yes1 = -1, no0 = -1, no1 = -1, sum0 = -1, sum1 = -1;
    bool operator==(const Choices&) const = default;
};

// For example, sumIndex(150) is 51. Index 0 of a sum combo leaves that bound unset, as the "only
// upper sum 100" case shows with its lower bound staying at 21.
int sumIndex(int bound) { return bound - 99; }

// Everything a purchase writes, to prove that a refused one wrote nothing.
struct Snapshot {
    QStringList rows;
    QStringList tickets;
    QStringList tally;
    float progress2, progress3, progress4;
    int results, summaryLines;
    bool operator==(const Snapshot&) const = default;
};

class PurchaseTest : public FormTest {
protected:
    // Sets all six combos in one go, so any field left at -1 returns its combo to the start-up
    // state.
    void choose(const Choices& c)
    {
        form.ComNumYes[0].setListIndex(c.yes0);
        form.ComNumYes[1].setListIndex(c.yes1);
        form.ComNumNo[0].setListIndex(c.no0);
        form.ComNumNo[1].setListIndex(c.no1);
        form.ComNumSum[0].setListIndex(c.sum0);
        form.ComNumSum[1].setListIndex(c.sum1);
    }
    // Reads the combos back in the same field order as Choices, so comparing against an expected
    // Choices checks how the purchase tidied them.
    Choices choices() const
    {
        return {form.ComNumYes[0].ListIndex(), form.ComNumYes[1].ListIndex(),
                form.ComNumNo[0].ListIndex(),  form.ComNumNo[1].ListIndex(),
                form.ComNumSum[0].ListIndex(), form.ComNumSum[1].ListIndex()};
    }

    // The answer is queued before the click, because the long-run question is asked from inside
    // Btnbuy_Click.
    void buy(const QString& count, std::optional<rt::MsgBoxResult> answer = std::nullopt)
    {
        if (answer)
            boxes.answer(*answer);
        form.TxtNum.setText(count);
        form.Btnbuy_Click();
    }

    // Rows and ticket texts are read in step, by 1-based list index and 0-based store index. For
    // each of the 45 numbers, the tally joins NumUp's tag with NumDown's caption.
    Snapshot snapshot() const
    {
        Snapshot s;
        const auto& items = form.LstSpin.ListItems;
        for (int i = 1; i <= items.Count(); ++i) {
            const auto row = items.Item(i);
            s.rows << row.Text() + '|' + row.SubItems(1) + '|' + row.SubItems(2) + '|' + row.SubItems(3);
            s.tickets << form.arrTicket[static_cast<std::size_t>(i - 1)];
        }
        for (int k = 0; k < 45; ++k)
            s.tally << form.NumUp[k].Tag() + '/' + form.NumDown[k].Caption();
        s.progress2 = form.Progress2.Value();
        s.progress3 = form.Progress3.Value();
        s.progress4 = form.Progress4.Value();
        s.results = form.LstResult.ListItems.Count();
        s.summaryLines = form.LstResultBaby.ListCount();
        return s;
    }

    // Checks every row, ticket text and the tally against the filters; the
    // first broken rule is the answer, so one fault gives one message.
    ::testing::AssertionResult ticketsMeet(int n, std::array<int, 2> mustHave,
                                           std::array<int, 2> excluded, int lower, int upper) const
    {
        // Each failure names the row number and the text shown in that row.
        const auto broken = [](int r, const QString& row, const std::string& why) {
            return ::testing::AssertionFailure()
                   << "row " << r << " '" << row.toStdString() << "': " << why;
        };
        if (form.LstSpin.ListItems.Count() != n)
            return ::testing::AssertionFailure() << form.LstSpin.ListItems.Count() << " rows, not " << n;
        // Indexed by number, so slot 0 stays unused and slots 1..45 count how often each number
        // was bought.
        std::array<int, 46> seen{};
        for (int r = 1; r <= n; ++r) {
            const auto row = form.LstSpin.ListItems.Item(r);
            const QString shown = row.SubItems(1);
            if (row.Text() != QString::number(r))
                return broken(r, shown, "numbered " + row.Text().toStdString());
            // Shown numbers are separated by " , " and padded to two digits. The stored text is
            // unpadded with a '#' after each number, so "01 , 02 , …" is stored as "1#2#…".
            const QStringList cells = shown.split(QStringLiteral(" , "));
            if (cells.size() != 6)
                return broken(r, shown, "not six numbers");
            std::vector<int> numbers;
            QString text;
            for (const QString& cell : cells) {
                if (cell.size() != 2)
                    return broken(r, shown, "a number not in two digits");
                numbers.push_back(cell.toInt());
                text += QString::number(numbers.back()) + '#';
            }
            if (form.arrTicket[static_cast<std::size_t>(r - 1)] != text)
                return broken(r, shown, "stored as " + form.arrTicket[static_cast<std::size_t>(r - 1)].toStdString());
            // greater_equal finds any neighbouring pair that does not strictly rise, which catches
            // both disorder and repeats.
            if (std::adjacent_find(numbers.begin(), numbers.end(), std::greater_equal<>()) != numbers.end())
                return broken(r, shown, "not ascending and distinct");
            // Once the row is known to be strictly ascending, only its two ends need the range
            // check.
            if (numbers.front() < 1 || numbers.back() > 45)
                return broken(r, shown, "a number outside 1..45");
            for (const int m : mustHave) {
                // A must-have or excluded slot of 0 means no filter and is skipped.
                if (m > 0 && std::ranges::count(numbers, m) != 1)
                    return broken(r, shown, "lacks must-have " + std::to_string(m));
            }
            for (const int x : excluded) {
                if (x > 0 && std::ranges::count(numbers, x) != 0)
                    return broken(r, shown, "holds excluded " + std::to_string(x));
            }
            int sum = 0;
            for (const int x : numbers) {
                sum += x;
                ++seen[static_cast<std::size_t>(x)];
            }
            if (sum < lower || sum > upper)
                return broken(r, shown, "sum " + std::to_string(sum) + " outside the bounds");
            // The third column is the sum and the fourth its average, truncated by integer
            // division by 6.
            if (row.SubItems(2) != QString::number(sum) || row.SubItems(3) != QString::number(sum / 6))
                return broken(r, shown, "sum and average shown as " + row.SubItems(2).toStdString() + " and " +
                                            row.SubItems(3).toStdString());
        }
        // Both the tag and the caption of each number must equal how many bought tickets contain
        // it.
        for (int k = 0; k < 45; ++k) {
            const QString count = QString::number(seen[static_cast<std::size_t>(k + 1)]);
            if (form.NumDown[k].Caption() != count || form.NumUp[k].Tag() != count)
                return ::testing::AssertionFailure()
                       << "tally of " << k + 1 << " shows " << form.NumDown[k].Caption().toStdString() << "/"
                       << form.NumUp[k].Tag().toStdString() << ", bought " << count.toStdString();
        }
        return ::testing::AssertionSuccess();
    }
};

// The long-run question comes before the filter checks, as the last case shows, and tidied combos
// stay on screen even when the purchase is refused. With must-haves 1 and 2 the largest sum is
// 1+2+42+43+44+45 = 177, so a lower bound of 178 is already out of reach. With 44 and 45 required
// and 1 and 2 excluded, the smallest sum is 3+4+5+6+44+45 = 107, above an upper bound of 100.
TEST_F(PurchaseTest, RefusalsShowTheirMessageAndKeepThePreviousPurchase)
{
    struct Case {
        const char* name;
        QString count;
        Choices before;
        QString message;
        Choices after;
        // Non-numeric text is cleared from the count box, and any other refused count stays as
        // typed.
        QString countAfter;
        // Only the long-run cases answer the question. A No refuses the purchase, with the
        // question as its only message.
        std::optional<rt::MsgBoxResult> answer = std::nullopt;
    } const cases[] = {
        {"empty count", "", {}, kNotANumber, {}, ""},
        {"letters", "abc", {}, kNotANumber, {}, ""},
        {"above 100,000", "100001", {}, kTooMany, {}, "100001"},
        {"beyond 32 bits", "1e10", {}, kTooMany, {}, "1e10"},
        {"long run declined", "10001", {}, kLongRun, {}, "10001", rt::MsgBoxResult::No},
        {"first excluded is must-have", "5", {7, -1, 7, -1}, kFirstClash, {7, -1, 7, -1}, "5"},
        {"first excluded is second must-have", "5", {3, 7, 7, 0}, kFirstClash, {3, 7, 7, 0}, "5"},
        {"both excluded, first is must-have", "5", {7, -1, 7, 9}, kBothClash, {7, -1, 7, 9}, "5"},
        {"both excluded equal and must-have", "5", {7, -1, 7, 7}, kBothClash, {7, -1, 7, 0}, "5"},
        {"both excluded, second is must-have", "5", {3, 7, 9, 7}, kBothClash, {3, 7, 9, 7}, "5"},
        {"both excluded, second is first must-have", "5", {7, -1, 9, 7}, kBothClash, {7, -1, 9, 7}, "5"},
        {"only second excluded is must-have", "5", {7, -1, 0, 7}, kSecondClash, {7, -1, 0, 7}, "5"},
        {"must-have moved up, then clash", "5", {0, 7, -1, 7}, kSecondClash, {7, 0, -1, 7}, "5"},
        {"sum range crossed", "5", {-1, -1, -1, -1, sumIndex(180), sumIndex(120)}, kBadRange,
         {-1, -1, -1, -1, sumIndex(180), sumIndex(120)}, "5"},
        {"sum out of reach above", "5", {1, 2, -1, -1, sumIndex(200)}, kNoSuchTicket,
         {1, 2, -1, -1, sumIndex(200)}, "5"},
        {"sum just out of reach", "5", {2, 1, -1, -1, sumIndex(178)}, kNoSuchTicket,
         {2, 1, -1, -1, sumIndex(178)}, "5"},
        {"sum out of reach below", "5", {44, 45, 1, 2, -1, sumIndex(100)}, kNoSuchTicket,
         {44, 45, 1, 2, -1, sumIndex(100)}, "5"},
        {"tidied, then out of reach", "20000", {1, 2, 5, 5, sumIndex(200)}, kNoSuchTicket,
         {1, 2, 5, 0, sumIndex(200)}, "20000", rt::MsgBoxResult::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose({});
        // A five-ticket baseline, so a refusal that wrote anything would show in the snapshot.
        buy(QStringLiteral("5"));
        const Snapshot before = snapshot();
        choose(c.before);
        // Cleared after the baseline so that only the refused purchase's messages are counted.
        boxes.shown.clear();
        buy(c.count, c.answer);
        // When the question is answered Yes, the refusal message follows it.
        if (c.answer && *c.answer == rt::MsgBoxResult::Yes)
            EXPECT_EQ(boxes.texts(), (QStringList{kLongRun, c.message}));
        else
            EXPECT_EQ(boxes.texts(), QStringList{c.message});
        // Only the long-run question is a Yes/No box, and every refusal is OK-only.
        EXPECT_EQ(boxes.shown.back().style,
                  c.message == kLongRun ? rt::MsgBoxStyle::YesNo : rt::MsgBoxStyle::OkOnly);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(choices(), c.after);
        EXPECT_EQ(form.TxtNum.Text(), c.countAfter);
    }
}

// Counts round halves to even, so 2.5 buys 2 tickets and 3.5 buys 4. Zero and any negative count,
// however large, buy nothing and show no message, while a count above 10,000 asks first.
TEST_F(PurchaseTest, CountDecidesHowManyTicketsAndWhetherToAsk)
{
    struct Case {
        QString count;
        int tickets;
        std::optional<rt::MsgBoxResult> answer = std::nullopt;
    } const cases[] = {
        {"0", 0},          {"-5", 0},    {"2.5", 2},         {"3.5", 4},
        // Below zero is no ticket, however far below: never the too-many answer.
        {"-1e10", 0},      {"-2147483649", 0},                {"-1e300", 0},
        {"10000", 10000},  {"10001", 10001, rt::MsgBoxResult::Yes},
        {"100000", 100000, rt::MsgBoxResult::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.toStdString());
        // Three tickets are bought first, so a zero count is seen to clear the previous rows.
        buy(QStringLiteral("3"));
        boxes.shown.clear();
        buy(c.count, c.answer);
        EXPECT_EQ(boxes.texts(), c.answer ? QStringList{kLongRun} : QStringList{});
        const auto& items = form.LstSpin.ListItems;
        ASSERT_EQ(items.Count(), c.tickets);
        int total = 0;
        for (int k = 0; k < 45; ++k)
            total += form.NumDown[k].Caption().toInt();
        // Every ticket adds six numbers to the tally.
        EXPECT_EQ(total, 6 * c.tickets);
        if (c.tickets == 0) {
            // With no tickets the progress bar reads 1 rather than 100.
            EXPECT_EQ(form.Progress2.Value(), 1.0f);
            for (int k = 0; k < 45; ++k)
                EXPECT_EQ(form.NumDown[k].Caption(), "0") << k;
        } else {
            EXPECT_EQ(form.Progress2.Value(), 100.0f);
            EXPECT_EQ(items.Item(1).Text(), "1");
            EXPECT_EQ(items.Item(c.tickets).Text(), QString::number(c.tickets));
            // The last stored ticket has a '#' after each of its six numbers.
            EXPECT_EQ(form.arrTicket[static_cast<std::size_t>(c.tickets - 1)].count('#'), 6);
        }
        // The view learns of the rows once the event loop runs.
        QCoreApplication::processEvents();
        // ListItems counts at once, but the model's row count is checked only after processEvents.
        EXPECT_EQ(form.LstSpin.model().rowCount(), c.tickets);
    }
}

// Each case buys 300 tickets with no message. The default bounds 21 and 255 are the smallest and
// largest sums of six distinct numbers: 1+…+6 and 40+…+45.
TEST_F(PurchaseTest, EveryTicketMeetsTheFiltersAndTheTallyCountsThem)
{
    struct Case {
        const char* name;
        Choices before;
        Choices after;
        std::array<int, 2> mustHave;
        std::array<int, 2> excluded;
        int lower, upper;
    } const cases[] = {
        {"no filter", {}, {}, {}, {}, 21, 255},
        {"only second must-have", {-1, 7}, {7, 0}, {7, 0}, {}, 21, 255},
        {"must-have twice", {7, 7}, {7, 0}, {7, 0}, {}, 21, 255},
        {"excluded 5 and 9", {-1, -1, 5, 9}, {-1, -1, 5, 9}, {}, {5, 9}, 21, 255},
        {"excluded twice", {-1, -1, 5, 5}, {-1, -1, 5, 0}, {}, {5, 0}, 21, 255},
        {"only second excluded", {7, -1, 0, 9}, {7, -1, 0, 9}, {7, 0}, {0, 9}, 21, 255},
        {"sum exactly 150", {-1, -1, -1, -1, sumIndex(150), sumIndex(150)},
         {-1, -1, -1, -1, sumIndex(150), sumIndex(150)}, {}, {}, 150, 150},
        {"only lower sum 200", {-1, -1, -1, -1, sumIndex(200)}, {-1, -1, -1, -1, sumIndex(200)},
         {}, {}, 200, 255},
        {"only upper sum 100", {-1, -1, -1, -1, 0, sumIndex(100)}, {-1, -1, -1, -1, 0, sumIndex(100)},
         {}, {}, 21, 100},
        {"one ticket only", {1, 2, -1, -1, sumIndex(177)}, {1, 2, -1, -1, sumIndex(177)}, {1, 2}, {},
         177, 255},
        {"two tickets only", {45, 44, -1, -1, 0, sumIndex(100)}, {45, 44, -1, -1, 0, sumIndex(100)},
         {44, 45}, {}, 21, 100},
        {"everything at once", {10, 20, 11, 21, sumIndex(130), sumIndex(140)},
         {10, 20, 11, 21, sumIndex(130), sumIndex(140)}, {10, 20}, {11, 21}, 130, 140},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.before);
        boxes.shown.clear();
        buy(QStringLiteral("300"));
        EXPECT_TRUE(boxes.shown.empty());
        // A lone second must-have moves into the first slot, and a repeated must-have or excluded
        // number is cleared to 0. A lone second excluded number stays where it is.
        EXPECT_EQ(choices(), c.after);
        EXPECT_TRUE(ticketsMeet(300, c.mustHave, c.excluded, c.lower, c.upper));
    }
    // The narrowest filters leave no choice at all.
    choose({1, 2, -1, -1, sumIndex(177)});
    buy(QStringLiteral("20"));
    for (int t = 0; t < 20; ++t)
        EXPECT_EQ(form.arrTicket[static_cast<std::size_t>(t)], "1#2#42#43#44#45#");
    EXPECT_EQ(form.LstSpin.ListItems.Item(20).SubItems(1), "01 , 02 , 42 , 43 , 44 , 45");
    // NumDown[0] is the tally of number 1 and NumDown[2] that of number 3.
    EXPECT_EQ(form.NumDown[0].Caption(), "20");
    EXPECT_EQ(form.NumDown[2].Caption(), "0");
}

// Sets every display a purchase might touch, then buys three tickets.
TEST_F(PurchaseTest, PurchaseResetsBallsAndEvaluationButNotTheirCaptionsOrColours)
{
    for (int i = 0; i <= 6; ++i) {
        form.lblBall[i].setCaption(QString::number(i + 1));
        form.lblBall[i].setTag(QStringLiteral("9"));
        form.lblBall[i].setForeColor(platform::colors::kYellow);
        form.lblBall[i].setFontSize(10);
        form.lblBall[i].setFontBold(true);
    }
    form.NumUp[4].setBackColor(platform::colors::kLightOrange);
    form.LstResult.ListItems.Add().setText(QStringLiteral("1"));
    form.LstResultBaby.AddItem(QStringLiteral("summary"));
    form.Progress3.setValue(100);
    form.Progress4.setValue(100);
    form.lblAmt[0].setCaption(QStringLiteral("3"));

    buy(QStringLiteral("3"));

    // Main balls 0..5 go back to white, 9 point and not bold, while the bonus ball 6 keeps its
    // yellow, bold, 10-point look. All seven lose their tags but keep their captions.
    for (int i = 0; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.lblBall[i].Caption(), QString::number(i + 1));
        EXPECT_EQ(form.lblBall[i].Tag(), "");
        const bool reset = i <= 5;
        EXPECT_EQ(form.lblBall[i].ForeColor(), reset ? platform::colors::kWhite : platform::colors::kYellow);
        EXPECT_EQ(form.lblBall[i].FontSize(), reset ? 9.0f : 10.0f);
        EXPECT_EQ(form.lblBall[i].FontBold(), !reset);
    }
    // Tally colours and prize amount captions are left as they were, while both result lists and
    // progress bars 3 and 4 are emptied.
    EXPECT_EQ(form.NumUp[4].BackColor(), platform::colors::kLightOrange);
    EXPECT_EQ(form.LstResult.ListItems.Count(), 0);
    EXPECT_EQ(form.LstResultBaby.ListCount(), 0);
    EXPECT_EQ(form.Progress3.Value(), 0.0f);
    EXPECT_EQ(form.Progress4.Value(), 0.0f);
    EXPECT_EQ(form.lblAmt[0].Caption(), "3");
}

// The scripted source is installed for this scope and detached with nullptr on destruction.
TEST_F(PurchaseTest, OnePurchaseReseedsOnceAndReplaysFromTheSameDraws)
{
    struct Scripted {
        rt::SequenceRandom random{{0.3f}};
        Scripted() { rt::setRandomSource(&random); }
        ~Scripted() { rt::setRandomSource(nullptr); }
    } scripted;
    auto tickets = [&] {
        return QStringList(form.arrTicket.begin(), form.arrTicket.begin() + 1000);
    };
    buy(QStringLiteral("1000"));
    // Each purchase reseeds exactly once, however many tickets it buys.
    EXPECT_EQ(scripted.random.reseeds(), 1);
    const QStringList first = tickets();
    buy(QStringLiteral("1000"));
    EXPECT_EQ(scripted.random.reseeds(), 2);
    // The second purchase repeats the first exactly, yet more than 900 of its 1000 tickets are
    // distinct.
    EXPECT_EQ(tickets(), first);
    EXPECT_GT(QSet<QString>(first.begin(), first.end()).size(), 900);
}

// Each purchase buys new tickets, and a seeded run buys the same ones again.
TEST_F(PurchaseTest, PurchasesDifferFromEachOtherAndReplayFromTheSeed)
{
    // Drives a window directly through its text box and button, so the same code works on the
    // fixture's form and on a fresh window.
    const auto twoPurchases = [](Lotto& window) {
        std::vector<QStringList> bought;
        for (int i = 0; i < 2; ++i) {
            window.TxtNum.setText(QStringLiteral("1000"));
            window.Btnbuy_Click();
            bought.emplace_back(window.arrTicket.begin(), window.arrTicket.begin() + 1000);
        }
        return bought;
    };
    const auto first = twoPurchases(form);
    EXPECT_NE(first[0], first[1]);

    // A fresh source seeded with 12345 serves the replay window. The equality below expects the
    // fixture's form to have started from the same seed.
    testing_support::SeededRandom again(12345);
    Lotto replay;
    replay.Form_Load();
    EXPECT_EQ(twoPurchases(replay), first);
}

TEST_F(PurchaseTest, SmallerPurchaseLeavesLaterStoreEntriesAlone)
{
    // A purchase overwrites only the store entries it buys, so entries past its count keep the
    // earlier purchase's text.
    buy(QStringLiteral("5"));
    const QString fifth = form.arrTicket[4];
    buy(QStringLiteral("2"));
    EXPECT_EQ(form.LstSpin.ListItems.Count(), 2);
    EXPECT_EQ(form.arrTicket[4], fifth);
}

// A count of 0 buys nothing and shows no message even with unreachable filters, yet the list and
// tally are still cleared.
TEST_F(PurchaseTest, ImpossibleFiltersWithNoCountStillResetTheDisplays)
{
    buy(QStringLiteral("5"));
    choose({1, 2, -1, -1, sumIndex(200)});
    buy(QStringLiteral("0"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(form.LstSpin.ListItems.Count(), 0);
    EXPECT_EQ(form.NumDown[0].Caption(), "0");
}

TEST_F(PurchaseTest, ClearButtonsResetOnePairEach)
{
    // Index 0 clears the must-have pair, 1 the excluded pair and 2 the sum pair, each to list
    // index 0. Indexes 3 and -1 change nothing.
    struct Case {
        short index;
        Choices after;
    } const cases[] = {
        {0, {0, 0, 5, 6, 7, 8}},
        {1, {3, 4, 0, 0, 7, 8}},
        {2, {3, 4, 5, 6, 0, 0}},
        {3, {3, 4, 5, 6, 7, 8}},
        {-1, {3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        choose({3, 4, 5, 6, 7, 8});
        form.BtnNumCancel_Click(c.index);
        EXPECT_EQ(choices(), c.after);
    }
    // Once cleared, the two must-have combos show dash placeholders of different lengths.
    form.BtnNumCancel_Click(0);
    EXPECT_EQ(form.ComNumYes[0].Text(), "---------");
    EXPECT_EQ(form.ComNumYes[1].Text(), "----------");
}

} // namespace
