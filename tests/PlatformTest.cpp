/*
 * Exercises the platform controls the form uses. ListView has 1-based rows with inserts batched
 * until the event loop runs, and one Click per change of selected row. ComboBox keeps an index in
 * step with typed text. ProgressBar maps a float value to the shown share. Image surfaces report
 * mouse events in twips at 15 per pixel. Label handles fonts and autosize, Timer is gated by its
 * enabled flag, and colour values are converted. Tests that need a window show it and call
 * processEvents before reading geometry or sending input.
 */
#include "app/platform/Controls.h"
#include "app/platform/ListView.h"
#include "app/platform/Surfaces.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;

namespace {

// Items are numbered from 1. Clear restarts numbering, so the next Add is Index 1 again. Asking
// for an item past Count throws std::out_of_range.
TEST(ListViewTest, RowsCountFromOneAndRestartAfterClear)
{
    ListView lv;
    lv.ColumnHeaders.Add(QStringLiteral(" No"), 600);
    lv.ColumnHeaders.Add(QStringLiteral("Number"), 2350);
    for (int i = 0; i < 3; ++i)
        lv.ListItems.Add().setText(QString::number(i + 1));
    EXPECT_EQ(lv.ListItems.Count(), 3);
    EXPECT_EQ(lv.ListItems.Item(3).Text(), "3");
    lv.ListItems.Clear();
    EXPECT_EQ(lv.ListItems.Count(), 0);
    ListItem row = lv.ListItems.Add();
    EXPECT_EQ(row.Index(), 1);
    row.setSubItems(1, QStringLiteral("03 , 12"));
    EXPECT_EQ(lv.ListItems.Item(1).SubItems(1), "03 , 12");
    EXPECT_EQ(lv.ListItems.Item(1).Text(), "");
    EXPECT_THROW(lv.ListItems.Item(2), std::out_of_range);
}

// None of the 100000 Adds reaches the model at once. They arrive in a single rowsInserted when the
// event loop runs, so the view does one insert.
TEST(ListViewTest, ManyRowsReachTheViewInOneInsert)
{
    ListView lv;
    lv.ColumnHeaders.Add(QStringLiteral(" No"), 600);
    QSignalSpy inserts(&lv.model(), &QAbstractItemModel::rowsInserted);
    lv.ListItems.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        lv.ListItems.Add().setText(QString::number(i + 1));
    EXPECT_EQ(inserts.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(lv.model().rowCount(), 100000);
}

// A shown list of two columns and five rows numbered 1 to 5.
void showFiveRows(ListView& lv)
{
    // processEvents lets pending rows reach the view and lays it out, so visualRect returns real
    // positions.
    lv.resize(300, 200);
    lv.ColumnHeaders.Add(QStringLiteral(" No"), 600);
    lv.ColumnHeaders.Add(QStringLiteral("Number"), 2350);
    for (int i = 0; i < 5; ++i)
        lv.ListItems.Add().setText(QString::number(i + 1));
    lv.show();
    QCoreApplication::processEvents();
}

TEST(ListViewTest, ClickSelectsTheRowThenRaisesClick)
{
    ListView lv;
    showFiveRows(lv);
    EXPECT_FALSE(lv.SelectedItem().has_value());

    std::optional<int> selectedAtClick;
    QObject::connect(&lv, &ListView::Click, [&] {
        if (auto it = lv.SelectedItem())
            selectedAtClick = it->Index();
    });
    // Model row 2 is list item 3, since model rows count from 0.
    const QRect third = lv.visualRect(lv.model().index(2, 1));
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(selectedAtClick, 3);

    // select picks by the same 1-based index.
    lv.select(5);
    EXPECT_EQ(lv.SelectedItem()->Text(), "5");
}

// Whatever the hand does on a list, the row it leaves highlighted is the one
// selected, and each change of it raises Click once with that row selected.
TEST(ListViewTest, EveryChangeOfTheSelectedRowRaisesClickOnce)
{
    ListView lv;
    showFiveRows(lv);
    // Each Click records the row selected at that moment, or 0 when none is.
    std::vector<int> clicks;  // the selected row at each Click
    QObject::connect(&lv, &ListView::Click, [&] {
        const auto it = lv.SelectedItem();
        clicks.push_back(it ? it->Index() : 0);
    });
    QWidget* vp = lv.viewport();
    const auto rowAt = [&](int row) { return lv.visualRect(lv.model().index(row - 1, 1)).center(); };
    // 60 pixels below the centre of row 5, where no row is drawn.
    const QPoint bare(20, rowAt(5).y() + 60);

    struct Gesture {
        const char* what;
        std::function<void()> act;
        std::vector<int> clicks;
        int selected;
    };
    // The gestures run in order, each starting from the selection the previous one left. A
    // double-click raises Click twice. Gestures that leave the row unchanged (bare area,
    // Ctrl+Space) raise none.
    const Gesture gestures[] = {
        {"click on row 2", [&] { QTest::mouseClick(vp, Qt::LeftButton, {}, rowAt(2)); }, {2}, 2},
        {"Ctrl+click on the selected row keeps it",
         [&] { QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, rowAt(2)); }, {2}, 2},
        {"press on row 1, release on row 4",
         [&] {
             QTest::mousePress(vp, Qt::LeftButton, {}, rowAt(1));
             QTest::mouseMove(vp, rowAt(3));
             QTest::mouseMove(vp, rowAt(4));
             QTest::mouseRelease(vp, Qt::LeftButton, {}, rowAt(4));
         },
         {4}, 4},
        {"click on the bare area below the rows",
         [&] { QTest::mouseClick(vp, Qt::LeftButton, {}, bare); }, {}, 4},
        {"double-click on row 3",
         [&] {
             // As the window system sends it: press, release, double-click, release.
             QTest::mouseClick(vp, Qt::LeftButton, {}, rowAt(3));
             QTest::mouseDClick(vp, Qt::LeftButton, {}, rowAt(3));
             QTest::mouseRelease(vp, Qt::LeftButton, {}, rowAt(3));
         },
         {3, 3}, 3},
        {"arrow down", [&] { QTest::keyClick(&lv, Qt::Key_Down); }, {4}, 4},
        {"Ctrl+arrow up takes the selection along",
         [&] { QTest::keyClick(&lv, Qt::Key_Up, Qt::ControlModifier); }, {3}, 3},
        {"Ctrl+Space keeps the row", [&] { QTest::keyClick(&lv, Qt::Key_Space, Qt::ControlModifier); },
         {}, 3},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.what);
        clicks.clear();
        g.act();
        EXPECT_EQ(clicks, g.clicks);
        ASSERT_TRUE(lv.SelectedItem().has_value());
        EXPECT_EQ(lv.SelectedItem()->Index(), g.selected);
        // Exactly one row stays selected after every gesture, so Ctrl never adds to the selection
        // or clears it.
        EXPECT_EQ(lv.selectionModel()->selectedRows().size(), 1);
    }
}

// Typed text that names an item chooses it; anything else is no choice and
// gives way to the design text when the typing ends.
TEST(ComboBoxTest, ShowsWhatItApplies)
{
    ComboBox combo;
    combo.setText(QStringLiteral(" --------"));
    combo.AddItem(QStringLiteral("---------"));
    for (int i = 1; i <= 45; ++i)
        combo.AddItem(QString::number(i));
    QLineEdit* field = combo.lineEdit();
    // For example, "4" and "45" name items, while "46", "x", the empty text and "07" do not, since
    // findText needs the whole text and "07" is not "7".
    const QString typed[] = {"7", "4", "45", "46", "x", "", "07", "12"};
    for (const QString& t : typed) {
        SCOPED_TRACE(t.toStdString());
        // Selecting the field first makes the typing replace the previous entry.
        field->selectAll();
        if (t.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, t);
        const int index = combo.findText(combo.Text());
        EXPECT_EQ(combo.ListIndex(), index);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(combo.ListIndex(), index);
        // After Return, the text is the chosen item's or, with no choice, the design text "
        // --------".
        EXPECT_EQ(combo.Text(), index >= 0 ? combo.List(index) : QStringLiteral(" --------"));
    }
}

TEST(ProgressBarTest, BarShowsTheShareOfWhatWasWritten)
{
    ProgressBar bar;
    // Reads the underlying QProgressBar, whose integer range is compared separately from the float
    // Value.
    const QProgressBar& shown = bar;
    struct Case {
        float value;
        double share;  // of the bar's length
    } const cases[] = {{0.0f, 0.0}, {1.0f, 0.01}, {49.8f, 0.498}, {99.6f, 0.996},
                       {100.0f, 1.0}, {150.0f, 1.0}, {-5.0f, 0.0}, {30.0f, 0.3}};
    for (const auto& c : cases) {
        bar.setValue(c.value);
        EXPECT_EQ(bar.Value(), c.value);
        const double share = double(shown.value() - shown.minimum()) / (shown.maximum() - shown.minimum());
        EXPECT_NEAR(share, c.share, 0.0005) << "value " << c.value;
    }
}

TEST(ComboBoxTest, KeepsItsTextUntilAnItemIsChosenAndTypingLeavesTheChoice)
{
    ComboBox combo;
    combo.setText(QStringLiteral(" --------"));
    combo.AddItem(QStringLiteral("---------"));
    combo.AddItem(QStringLiteral("1"));
    // Adding items selects none, so index -1 and the design text remain.
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), " --------");
    combo.setListIndex(1);
    EXPECT_EQ(combo.Text(), "1");
    combo.setListIndex(0);
    EXPECT_EQ(combo.Text(), "---------");
    combo.setListIndex(1);
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("7"));
    // One typed key after a choice drops the choice.
    EXPECT_EQ(combo.ListIndex(), -1);
}

TEST(SurfaceTest, PicturelessImageTakesClicksAndHiddenOneDoesNot)
{
    QWidget window;
    window.resize(200, 100);
    Image spot;
    // At 15 twips per pixel, both images cover pixels 10 to 30. childAt at (15, 15) must find the
    // visible one.
    spot.design(&window, 150, 150, 300, 300);
    Image hidden;
    hidden.design(&window, 150, 150, 300, 300);
    hidden.setVisible(false);
    window.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(window.childAt(15, 15), &spot);
    QSignalSpy clicks(&spot, &MouseSurface::Click);
    QSignalSpy downs(&spot, &MouseSurface::MouseDown);
    QTest::mouseClick(&spot, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(downs.count(), 1);
    // Argument 0 is the button and argument 2 is x in twips.
    EXPECT_EQ(downs.at(0).at(0).value<short>(), kLeftButton);
    EXPECT_EQ(downs.at(0).at(2).value<float>(), 45.0f);  // 3 px = 45 twips
}

TEST(SurfaceTest, ReleaseReachesThePressedSurfaceEvenWhenThePressHidIt)
{
    QWidget window;
    window.resize(200, 100);
    Image pressed, other;
    pressed.design(&window, 0, 0, 600, 600);
    // The other image starts at 1500 twips, which is 100 pixels.
    other.design(&window, 1500, 0, 600, 600);
    window.show();
    QCoreApplication::processEvents();

    QObject::connect(&pressed, &MouseSurface::MouseDown, [&] { pressed.setVisible(false); });
    QSignalSpy ups(&pressed, &MouseSurface::MouseUp);
    QSignalSpy otherUps(&other, &MouseSurface::MouseUp);
    QTest::mousePress(&pressed, Qt::LeftButton, {}, QPoint(5, 5));
    // The release is sent to the other image, yet MouseUp goes only to the pressed one, even
    // though the press hid it.
    QTest::mouseRelease(&other, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(otherUps.count(), 0);
    // Released 100 px to the right of the pressed image's corner.
    EXPECT_EQ(ups.at(0).at(2).value<float>(), 105 * 15.0f);
}

TEST(LabelTest, KeepsFontPropertiesAndAutoSizesToItsCaption)
{
    Label l;
    l.setFontSize(10);
    l.setFontBold(true);
    EXPECT_EQ(l.FontSize(), 10);
    EXPECT_TRUE(l.FontBold());
    l.setAutoSize(true);
    l.setCaption(QStringLiteral("abc"));
    const float shortWidth = l.Width();
    l.setCaption(QStringLiteral("abcdefghijklmnop"));
    EXPECT_GT(l.Width(), shortWidth);
}

TEST(TimerTest, TicksOnlyWhileEnabled)
{
    Timer t;
    QSignalSpy ticks(&t, &Timer::Tick);
    t.setInterval(10);
    // wait returns false when no Tick comes within 100 ms.
    EXPECT_FALSE(ticks.wait(100)) << "ticked before it was enabled";
    t.setEnabled(true);
    ASSERT_TRUE(ticks.wait(5000)) << "no tick within 5 s of enabling";
    t.setEnabled(false);
    ticks.clear();
    EXPECT_FALSE(ticks.wait(100)) << "ticked after it was disabled";
}

TEST(TimerTest, EnablingARunningTimerKeepsItsCadence)
{
    Timer t;
    t.setInterval(10000);
    t.setEnabled(true);
    QTest::qWait(100);
    const int before = t.remainingTime();
    ASSERT_LE(before, 9900);
    // Enabling a running timer again must not restart its interval.
    t.setEnabled(true);
    // A restart would put the next tick a whole interval away again.
    EXPECT_LE(t.remainingTime(), before);
    t.setEnabled(false);
    // A stopped timer reports -1.
    EXPECT_EQ(t.remainingTime(), -1);
}

TEST(ColourTest, PlainAndSystemColours)
{
    // The lowest byte is red, then green, then blue. For example, 0x0080C0FF is red 255, green
    // 192, blue 128.
    EXPECT_EQ(toQColor(0x0000FFFF), QColor(255, 255, 0));
    EXPECT_EQ(toQColor(0x0080C0FF), QColor(255, 192, 128));
    // A system colour constant maps to the current palette, not to fixed bytes.
    EXPECT_EQ(toQColor(colors::kSysWindow), QApplication::palette().color(QPalette::Base));
}

} // namespace
