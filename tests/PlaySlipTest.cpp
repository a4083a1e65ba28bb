// The play slip by hand: choosing, removing, cancelling, the auto button, and
// the pick, sort and reset routines.

#include "tests/SlipSupport.h"

#include <vector>

namespace {

using slip_support::captionsOf;
using slip_support::cellOf;
using slip_support::FixedFractions;
using slip_support::slipRulesHold;
using testing_support::FormTest;

// One step of a case: a click on a number's cell, or on a slot's label.
struct Click {
    enum Kind { Cell, Label } kind;
    int value; // the number for a cell, the slot for a label
};

// A case enters numbers into one game (0 to 4) and expects its six slot captions, with "" for
// empty slots.
struct EntryCase {
    const char* name;
    int game;
    std::vector<Click> clicks;
    QStringList expected;
};

// Makes gtest print the case's name instead of its raw bytes.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

Click cell(int n) { return {Click::Cell, n}; }
Click label(int slot) { return {Click::Label, slot}; }

class ManualEntry : public FormTest, public ::testing::WithParamInterface<EntryCase> {};

// The slip rules are checked after every click, not only at the end. Every other game must stay
// empty.
TEST_P(ManualEntry, FillsLowestFreeSlotAndKeepsCellsInStep)
{
    const EntryCase& c = GetParam();
    for (const Click& click : c.clicks) {
        if (click.kind == Click::Cell)
            form.imgNum_Click(static_cast<short>(cellOf(c.game, click.value)));
        else
            form.lblNum_Click(static_cast<short>(c.game * 6 + click.value));
        ASSERT_TRUE(slipRulesHold(form));
    }
    EXPECT_EQ(captionsOf(form, c.game), c.expected);
    for (int g = 0; g < 5; ++g) {
        if (g != c.game) {
            EXPECT_EQ(captionsOf(form, g).join(QString()), QString()) << "game " << g;
        }
    }
}

// Case names in brief: a removed number leaves a gap, and the next choice fills that slot, not the
// end. A seventh choice is ignored. A click on an empty label changes nothing.
INSTANTIATE_TEST_SUITE_P(
    PlaySlip, ManualEntry,
    ::testing::Values(
        EntryCase{"OrderOfEntry", 0, {cell(40), cell(3), cell(17)}, {"40", "3", "17", "", "", ""}},
        EntryCase{"CellRemovalRefilledInPlace", 0, {cell(40), cell(3), cell(17), cell(3), cell(8)},
                  {"40", "8", "17", "", "", ""}},
        EntryCase{"LabelRemovalRefilledInPlace", 4, {cell(40), cell(3), cell(17), label(1), cell(8)},
                  {"40", "8", "17", "", "", ""}},
        EntryCase{"LabelRemovedNumberChosenAgain", 2, {cell(5), cell(6), label(0), cell(5)},
                  {"5", "6", "", "", "", ""}},
        EntryCase{"SeventhChoiceIgnored", 3,
                  {cell(1), cell(2), cell(3), cell(4), cell(5), cell(6), cell(7)},
                  {"1", "2", "3", "4", "5", "6"}},
        EntryCase{"FullGameRefillsFreedMiddleSlot", 1,
                  {cell(1), cell(2), cell(3), cell(4), cell(5), cell(6), cell(4), cell(45)},
                  {"1", "2", "3", "45", "5", "6"}},
        EntryCase{"EmptyLabelClickDoesNothing", 0, {cell(9), label(3), label(5)},
                  {"9", "", "", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

using PlaySlip = FormTest;

// A number that leaves its slot takes the last draw's mark with it, however
// it leaves: a number entered there later was not drawn.
TEST_F(PlaySlip, CancelClearsOnlyItsGameAndTheMarksOfItsSlots)
{
    for (int n : {7, 8, 9})
        form.imgNum_Click(static_cast<short>(cellOf(1, n)));
    form.imgNum_Click(static_cast<short>(cellOf(2, 7)));
    auto markAsDrawn = [this](int label) {
        form.lblNum[label].setForeColor(platform::colors::kYellow);
        form.lblNum[label].setFontBold(true);
    };
    markAsDrawn(6);   // game 1, slot 0, as a draw left it
    markAsDrawn(12);  // game 2, slot 0
    // A stale pick is set up to show that cancelling leaves it alone.
    form.arrPick = {1, 2, 3, 4, 5, 6, 7};

    // Cancels game 1 only, clearing its three numbers and the mark of its slot 0.
    form.btnCancel_Click(1);

    EXPECT_EQ(captionsOf(form, 1).join(QString()), QString());
    EXPECT_EQ(captionsOf(form, 2), (QStringList{"7", "", "", "", "", ""}));
    EXPECT_TRUE(slipRulesHold(form));
    EXPECT_EQ(form.arrPick, (std::array<std::int32_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(form.lblNum[12].ForeColor(), platform::colors::kYellow) << "another game keeps its mark";

    // The freed slot 0 takes 30 in plain white, not bold, so no drawn mark lingers.
    form.imgNum_Click(static_cast<short>(cellOf(1, 30)));
    EXPECT_EQ(form.lblNum[6].Caption(), "30");
    EXPECT_EQ(form.lblNum[6].ForeColor(), platform::colors::kWhite);
    EXPECT_FALSE(form.lblNum[6].FontBold());

    // Taken out by its cell or by its label: the slot goes plain as well.
    markAsDrawn(6);
    form.imgNum_Click(static_cast<short>(cellOf(1, 30)));
    EXPECT_FALSE(form.lblNum[6].FontBold());
    form.imgNum_Click(static_cast<short>(cellOf(1, 31)));
    markAsDrawn(6);
    form.lblNum_Click(6);
    EXPECT_EQ(form.lblNum[6].ForeColor(), platform::colors::kWhite);
    EXPECT_FALSE(form.lblNum[6].FontBold());
}

// With 40, gap, 17 standing, the fixed draws are used in order. 17 and 40 are taken, 2 fills slot
// 1 and 45 fills slot 3. Then 2, 17 and 40 are taken, 1 fills slot 4 and 33 fills slot 5, for nine
// draws in all.
TEST_F(PlaySlip, AutoFillsGapsInSlotOrderRedrawingRepeatsWithoutReseed)
{
    for (int n : {40, 3, 17})
        form.imgNum_Click(static_cast<short>(cellOf(2, n)));
    form.lblNum_Click(2 * 6 + 1); // slots now: 40, -, 17
    // Numbers that stand are drawn again, also several times in a row and
    // also when they came in by this very fill.
    FixedFractions fixed{17, 40, 2, 45, 2, 17, 40, 1, 33};

    form.btnAuto_Click(2);

    EXPECT_EQ(captionsOf(form, 2), (QStringList{"40", "2", "17", "45", "1", "33"}));
    EXPECT_TRUE(slipRulesHold(form));
    EXPECT_EQ(fixed.seq.reseeds(), 0);
    // A partly filled game is filled at once. The timer stays off and btnAuto[0] gets no game tag.
    EXPECT_FALSE(form.sTmr.Enabled());
    EXPECT_EQ(form.btnAuto[0].Tag(), QString());
}

TEST_F(PlaySlip, AutoOnPartlyFilledGameKeepsEveryChosenNumber)
{
    // Each round cancels game 1, then enters 7, 14 and so on up to 7 × filled.
    for (int filled = 1; filled <= 5; ++filled) {
        SCOPED_TRACE(filled);
        form.btnCancel_Click(1);
        for (int n = 1; n <= filled; ++n)
            form.imgNum_Click(static_cast<short>(cellOf(1, n * 7)));
        const QStringList before = captionsOf(form, 1);

        form.btnAuto_Click(1);

        const QStringList after = captionsOf(form, 1);
        EXPECT_EQ(after.mid(0, filled), before.mid(0, filled));
        EXPECT_FALSE(after.contains(QString()));
        EXPECT_TRUE(slipRulesHold(form));
        EXPECT_FALSE(form.sTmr.Enabled());
    }
}

struct AnimatedStart {
    short game;
    int prefilled;
};

void PrintTo(const AnimatedStart& c, std::ostream* os)
{
    *os << "game " << c.game << " holding " << c.prefilled;
}

class AutoStartsAnimation : public FormTest, public ::testing::WithParamInterface<AnimatedStart> {};

// With an empty or a full game, Auto does not fill immediately. It starts the timer and tags
// btnAuto[0] with the game number, leaving the numbers and sTmr's tag untouched.
TEST_P(AutoStartsAnimation, SetsModeAndLeavesCounterAndNumbers)
{
    const auto [game, prefilled] = GetParam();
    for (int n = 1; n <= prefilled; ++n)
        form.imgNum_Click(static_cast<short>(cellOf(game, n + 10)));
    form.sTmr.setTag(QStringLiteral("1"));
    const QStringList before = captionsOf(form, game);

    form.btnAuto_Click(game);

    EXPECT_EQ(form.btnAuto[0].Tag(), rt::Str(static_cast<int>(game)));
    EXPECT_TRUE(form.sTmr.Enabled());
    EXPECT_EQ(form.sTmr.Tag(), "1");
    EXPECT_EQ(captionsOf(form, game), before);
}

INSTANTIATE_TEST_SUITE_P(PlaySlip, AutoStartsAnimation,
                         ::testing::Values(AnimatedStart{0, 0}, AnimatedStart{4, 0},
                                           AnimatedStart{2, 6}));

// The mode is read from btnAuto[0]'s tag. Modes "0" and "4" give six numbers and leave the seventh
// 0, while "5" to "7" also take a seventh. The fixed sequence repeats 9 and 45, and those repeats
// are skipped. Each call reseeds once.
TEST_F(PlaySlip, PickNumbersStoresSixOrSevenDistinctByMode)
{
    struct Case {
        const char* mode;
        std::array<std::int32_t, 7> expected;
    };
    const Case cases[] = {
        {"0", {9, 45, 1, 23, 8, 30, 0}}, {"4", {9, 45, 1, 23, 8, 30, 0}},
        {"5", {9, 45, 1, 23, 8, 30, 12}}, {"6", {9, 45, 1, 23, 8, 30, 12}},
        {"7", {9, 45, 1, 23, 8, 30, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        FixedFractions fixed{9, 9, 45, 1, 45, 23, 8, 30, 12};
        form.btnAuto[0].setTag(QString::fromLatin1(c.mode));
        form.arrPick = {1, 2, 3, 4, 5, 6, 7}; // a stale pick must not survive

        form.PickNumbers();

        EXPECT_EQ(form.arrPick, c.expected);
        EXPECT_EQ(fixed.seq.reseeds(), 1);
    }
}

// Only the first six are sorted. The seventh value (17) stays last, and each main ball's Tag gets
// its sorted number as text.
TEST_F(PlaySlip, SortNumbersOrdersSixAndLeavesBonus)
{
    std::array<std::int32_t, 7> a = {31, 4, 45, 1, 20, 9, 17};
    form.SortNumbers(a);
    EXPECT_EQ(a, (std::array<std::int32_t, 7>{1, 4, 9, 20, 31, 45, 17}));
    const QStringList sorted = {"1", "4", "9", "20", "31", "45"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(form.lblBall[k].Tag(), sorted[k]);
}

// Case p = 2 clears game 2 alone and zeroes the pick's first six, keeping the seventh. Case p = 7
// clears every game and leaves the pick as it was. Both reset every label to white and not bold.
TEST_F(PlaySlip, ResetRowsClearsOneGameOrAllAndEveryStyle)
{
    struct Case {
        std::int16_t p;
        std::array<std::int32_t, 7> pickAfter;
    };
    const Case cases[] = {{2, {0, 0, 0, 0, 0, 0, 7}}, {7, {1, 2, 3, 4, 5, 6, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        for (short g = 0; g < 5; ++g) {
            // Before each case, every game is refilled with g+1 to g+6, so a cleared game is told
            // apart from an empty one.
            form.btnCancel_Click(g);
            for (int n = 1; n <= 6; ++n)
                form.imgNum_Click(static_cast<short>(cellOf(g, g + n)));
        }
        for (auto& l : form.lblNum) {
            l.setForeColor(platform::colors::kYellow);
            l.setFontBold(true);
        }
        form.arrPick = {1, 2, 3, 4, 5, 6, 7};

        std::int16_t p = c.p;
        form.ResetRows(p);

        for (int g = 0; g < 5; ++g) {
            // Game g should be empty only when p names it or p is 7.
            const bool cleared = c.p == 7 || c.p == g;
            EXPECT_EQ(captionsOf(form, g).join(QString()).isEmpty(), cleared) << "game " << g;
        }
        for (const auto& l : form.lblNum) {
            EXPECT_EQ(l.ForeColor(), platform::colors::kWhite);
            EXPECT_FALSE(l.FontBold());
        }
        EXPECT_TRUE(slipRulesHold(form));
        EXPECT_EQ(form.arrPick, c.pickAfter);
    }
}

} // namespace
