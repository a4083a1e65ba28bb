/*
 * Checks the window as Form_Load leaves it, through the FormTest fixture, which builds a Lotto
 * form with scripted message boxes and a seeded generator. Each test reads sizes, captions, combo
 * lists, cell places, list columns, hidden button looks, timers, Tags and widget stacking, and
 * compares them with fixed values. Sizes come in two scales: the form's own units (Width, Height,
 * Left, Top) and pixels (width, height). One test emits each timer's Tick signal itself, to prove
 * that the timer is wired to its handler.
 */
#include "tests/Support.h"

#include <functional>
#include <numeric>

using testing_support::FormTest;

namespace {

TEST_F(FormTest, WindowHasItsDesignedSizeAndTitle)
{
    // The unit and pixel pairs give 15 units per pixel: 9075 / 605 = 4740 / 316 = 15.
    EXPECT_EQ(form.Width(), 9075);
    EXPECT_EQ(form.Height(), 4740);
    EXPECT_EQ(form.width(), 605);
    EXPECT_EQ(form.height(), 316);
    EXPECT_EQ(form.Caption(), QStringLiteral("福 福 福 Lotto"));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(form.windowIcon().isNull());
}

TEST_F(FormTest, ComboListsHoldHeaderThenNumbersAndNothingIsChosen)
{
    struct Case {
        platform::ComboBox* combo;
        int count;
        QString header;
        QString last;
        QString text;
    } const cases[] = {
        {&form.ComNumYes[0], 46, QStringLiteral("---------"), QStringLiteral("45"), QStringLiteral(" --------")},
        {&form.ComNumYes[1], 46, QStringLiteral("----------"), QStringLiteral("45"), QStringLiteral(" --------")},
        {&form.ComNumNo[0], 46, QStringLiteral("----------"), QStringLiteral("45"), QStringLiteral(" --------")},
        {&form.ComNumNo[1], 46, QStringLiteral("----------"), QStringLiteral("45"), QStringLiteral(" --------")},
        {&form.ComNumSum[0], 102, QStringLiteral("-이상-"), QStringLiteral("200"), QStringLiteral("-이상-")},
        {&form.ComNumSum[1], 102, QStringLiteral("-미만-"), QStringLiteral("200"), QStringLiteral("-미만-")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        EXPECT_EQ(c.combo->ListCount(), c.count);
        EXPECT_EQ(c.combo->List(0), c.header);
        // The 46-entry combos hold the header and then 1..45; the 102-entry sum combos hold the
        // header and then 101 numbers, 100..200.
        EXPECT_EQ(c.combo->List(1), c.count == 46 ? "1" : "100");
        EXPECT_EQ(c.combo->List(c.count - 1), c.last);
        // With no entry chosen, Text still shows a string, and it need not match the header:
        // ComNumYes(0) shows " --------" with a leading space under a "---------" header.
        EXPECT_EQ(c.combo->ListIndex(), -1);
        EXPECT_EQ(c.combo->Text(), c.text);
    }
}

TEST_F(FormTest, NumberCellsLieOnTheDrawnCells)
{
    struct Case {
        int index;
        float left, top;
        const char* tip;
    } const cases[] = {
        {0, 140, 740, " 1 "},    {6, 1640, 740, " 7 "},   {7, 140, 1145, " 8 "},
        {44, 640, 3170, " 45 "}, {45, 1890, 740, " 1 "},  {224, 7676, 3170, " 45 "},
        {100, 4425, 1145, " 11 "},
    };
    // A cell's index is game * 45 + number - 1, with 7 numbers to a row, 250 units apart and rows
    // 405 apart. Index 44 is number 45, in row 6 and column 2, so Left = 140 + 2 * 250 = 640 and
    // Top = 740 + 6 * 405 = 3170.
    for (const auto& c : cases) {
        const auto& cell = form.imgNum[c.index];
        EXPECT_EQ(cell.Left(), c.left) << c.index;
        EXPECT_EQ(cell.Top(), c.top) << c.index;
        EXPECT_EQ(cell.ToolTipText(), QString::fromUtf8(c.tip)) << c.index;
        // cellPlaces keeps each cell's Left at [0] and its Top at [1], matching the cell itself.
        EXPECT_EQ(form.cellPlaces[c.index][0], c.left);
        EXPECT_EQ(form.cellPlaces[c.index][1], c.top);
    }
    for (int i = 0; i < 225; ++i) {
        ASSERT_EQ(form.imgNum[i].Tag(), "0");
        ASSERT_TRUE(form.imgNum[i].Visible());
        ASSERT_FALSE(form.imgNum[i].hasPicture());
        // The tip follows the number, not the index: cell 100 is i % 45 + 1 = 11.
        ASSERT_EQ(form.imgNum[i].ToolTipText(), QStringLiteral(" %1 ").arg(i % 45 + 1));
    }
}

TEST_F(FormTest, TallyBoardIsANineByFiveGrid)
{
    struct Case {
        int index;
        float upLeft, upTop, downTop;
    } const cases[] = {
        {0, 15, 15, 260}, {8, 4095, 15, 260}, {9, 15, 555, 800}, {44, 4095, 2175, 2420},
    };
    // NumUp runs 9 to a row, with columns 510 apart ((4095 - 15) / 8) and rows 540 apart; each
    // NumDown shares its NumUp's Left and sits 245 lower.
    for (const auto& c : cases) {
        EXPECT_EQ(form.NumUp[c.index].Left(), c.upLeft);
        EXPECT_EQ(form.NumUp[c.index].Top(), c.upTop);
        EXPECT_EQ(form.NumDown[c.index].Left(), c.upLeft);
        EXPECT_EQ(form.NumDown[c.index].Top(), c.downTop);
    }
    for (int i = 0; i < 45; ++i) {
        EXPECT_EQ(form.NumUp[i].Caption(), QString::number(i + 1));
        EXPECT_EQ(form.NumUp[i].Tag(), "0");
        // Every NumDown label must end inside PicNum, in width and in height.
        EXPECT_LE(form.NumDown[i].Left() + form.NumDown[i].Width(), form.PicNum.Width());
        EXPECT_LE(form.NumDown[i].Top() + form.NumDown[i].Height(), form.PicNum.Height());
    }
}

TEST_F(FormTest, ListColumnsAreMadeAndFitTheirLists)
{
    ASSERT_EQ(form.LstSpin.ColumnHeaders.Count(), 4);
    EXPECT_EQ(form.LstSpin.ColumnHeaders.Text(2), QStringLiteral("         Number"));
    const auto& spin = form.LstSpin.columnWidths();
    // The widths are summed as floats, so the totals 4200 and 3970 must come out exact.
    EXPECT_EQ(std::accumulate(spin.begin(), spin.end(), 0.0f), 4200);

    ASSERT_EQ(form.LstResult.ColumnHeaders.Count(), 4);
    EXPECT_EQ(form.LstResult.ColumnHeaders.Text(3), QStringLiteral("        Number   "));
    const auto& result = form.LstResult.columnWidths();
    EXPECT_EQ(std::accumulate(result.begin(), result.end(), 0.0f), 3970);

    // LstTest has no columns right after load.
    EXPECT_EQ(form.LstTest.ColumnHeaders.Count(), 0);
}

TEST_F(FormTest, HoverAndPressedLooksHoldPicturesButStayHidden)
{
    for (int g = 0; g < 5; ++g) {
        for (auto* hidden : {&form.btnAutoMove[g], &form.btnAutoClick[g], &form.btnCancelMove[g],
                             &form.btnCancelClick[g]}) {
            EXPECT_FALSE(hidden->Visible());
            EXPECT_TRUE(hidden->hasPicture());
            // Each hover or pressed look sits at the Left of the button it belongs to: the Auto
            // looks at btnAuto's Left, the Cancel looks at btnCancel's Left.
            EXPECT_EQ(hidden->Left(), hidden == &form.btnAutoMove[g] || hidden == &form.btnAutoClick[g]
                                          ? form.btnAuto[g].Left()
                                          : form.btnCancel[g].Left());
        }
        EXPECT_TRUE(form.btnAuto[g].Visible());
        EXPECT_TRUE(form.btnCancel[g].Visible());
        EXPECT_FALSE(form.btnAuto[g].hasPicture());
    }
    // The pictures are compared as QImage, so the check is on pixels and not on the QPixmap
    // object.
    EXPECT_EQ(form.btnAutoMove[2].Picture().toImage(), form.btnAMpic.Picture().toImage());
}

TEST_F(FormTest, StartStateOfPanelTimersAndTags)
{
    EXPECT_FALSE(form.Progress1.Visible());
    EXPECT_EQ(form.Picture1.Top(), 4740);
    EXPECT_FALSE(form.Picture2.Visible());
    EXPECT_FALSE(form.LstTest.Visible());
    EXPECT_TRUE(form.LstResult.Visible());
    // All three timers start off; the Tags below hold their start values.
    for (auto* t : {&form.sTmr, &form.ScrTmr, &form.NoticeTmr})
        EXPECT_FALSE(t->Enabled());
    EXPECT_EQ(form.sTmr.Interval(), 50);
    EXPECT_EQ(form.ScrTmr.Interval(), 50);
    EXPECT_EQ(form.NoticeTmr.Interval(), 10);
    EXPECT_EQ(form.sTmr.Tag(), "0");
    EXPECT_EQ(form.ScrTmr.Tag(), "HIDE");
    EXPECT_EQ(form.btnAuto[0].Tag(), "");
    EXPECT_EQ(form.lblNotice.Tag(), "");
    EXPECT_EQ(form.TxtNum.Text(), "100");
    EXPECT_EQ(form.Btnbuy.Caption(), QStringLiteral("복권 구입 "));
    EXPECT_EQ(form.btnMini.ToolTipText(), QStringLiteral("     밑으로 깔아       "));
    EXPECT_EQ(form.btnClose.ToolTipText(), QStringLiteral("     엄마가 부르셔...         "));
    EXPECT_EQ(form.Image1.ToolTipText(), QStringLiteral("  눈 베렸다. 얼릉 닫어 !! "));
    // The picture holders and the tick lie outside the visible slip.
    for (auto* holder : {&form.btnAMpic, &form.btnACpic, &form.btnCMpic, &form.btnCCpic})
        EXPECT_GE(holder->Left(), form.Width());
    EXPECT_GE(form.imgTick.Top(), form.Height());
}

// A timer not wired to its handler would leave every animation standing still.
TEST_F(FormTest, EachTimerRunsItsOwnHandler)
{
    struct Case {
        const char* what;
        platform::Timer& timer;
        std::function<void()> start;
        std::function<QString()> state;
    } const cases[] = {
        {"sTmr", form.sTmr, [this] { form.BtnSelect_Click(); }, [this] { return form.sTmr.Tag(); }},
        {"ScrTmr", form.ScrTmr, [this] { form.BtnSimul_Click(); },
         [this] { return rt::Str(form.Picture1.Top()); }},
        {"NoticeTmr", form.NoticeTmr, [this] { form.BtnNotice_Click(); },
         [this] { return rt::Str(form.lblNotice.Left()); }},
    };
    // The cases share one form and run in order, so each start handler runs on the state the one
    // before it left.
    for (const auto& c : cases) {
        c.start();
        const QString before = c.state();
        // Emitting Tick directly tests the signal-to-handler connection without waiting for an
        // interval to pass; the state read before and after must differ.
        emit c.timer.Tick();
        EXPECT_NE(c.state(), before) << c.what << " ticked without effect";
    }
}

TEST_F(FormTest, StackingPutsCellsOverLabelsAndThePanelOverCells)
{
    // Returns the topmost child under the centre of w, in pixels.
    const auto at = [this](const QWidget& w) {
        return form.childAt(w.geometry().center());
    };
    EXPECT_EQ(at(form.imgNum[0]), &form.imgNum[0]);
    EXPECT_EQ(at(form.btnAuto[1]), &form.btnAuto[1]);  // the plain look lies on top
    // btnClose owns the overlap with btnMini.
    EXPECT_EQ(form.childAt(platform::toPixels(8800), 5), &form.btnClose);
    // At 8700 units only btnMini lies under the point; at 8800 both buttons overlap, and btnClose
    // wins.
    EXPECT_EQ(form.childAt(platform::toPixels(8700), 5), &form.btnMini);

    // These are the values the panel's timer reaches when it is raised: the window at 7035 and
    // Picture1 at Top 450.
    form.setHeight(7035);
    form.Picture1.setTop(450);
    const QPoint cell = form.imgNum[100].geometry().center();
    // Cell 100 now lies under the panel, so whatever is hit there is Picture1 or one of its
    // descendants.
    EXPECT_FALSE(form.childAt(cell) == &form.imgNum[100]);
    EXPECT_TRUE(form.Picture1.isAncestorOf(form.childAt(cell)) || form.childAt(cell) == &form.Picture1);
}

} // namespace
