// The ways a user's hand reaches the window, each driven through the real
// event path: the keyboard only reaches what is in sight, every click on a hot
// spot counts once (a still mouse, a double-click), the desktop's close asks,
// and the filter boxes apply what they show.

#include "tests/Support.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

using testing_support::FormTest;

namespace {

class InputRoutesTest : public FormTest {
protected:
    InputRoutesTest()
    {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    ~InputRoutesTest() override
    {
        form.sTmr.setEnabled(false);
        form.ScrTmr.setEnabled(false);
    }

    QWindow* window() { return form.windowHandle(); }
    QPoint centreOf(const QWidget& w) { return w.mapTo(&form, w.rect().center()); }
    void click(QPoint p) { QTest::mouseClick(window(), Qt::LeftButton, {}, p); }

    int filled(int g) const
    {
        int n = 0;
        for (int s = 0; s < 6; ++s)
            n += !form.lblNum[g * 6 + s].Caption().isEmpty();
        return n;
    }

    void raisePanel()
    {
        form.BtnSimul_Click();
        for (int i = 0; i < 100 && form.ScrTmr.Enabled(); ++i)
            form.ScrTmr_Timer();
        ASSERT_EQ(form.ScrTmr.Tag(), "VIEW");
    }
    // 닫기 waits, letting events run, until the panel is down: tick it there.
    void lowerPanel()
    {
        QTimer::singleShot(0, &form, [this] {
            for (int i = 0; i < 100 && form.ScrTmr.Tag() != "HIDE"; ++i)
                form.ScrTmr_Timer();
        });
        form.btnBack_Click();
        ASSERT_EQ(form.ScrTmr.Tag(), "HIDE");
    }

    // The shown controls that Tab may stop at.
    std::set<const QWidget*> tabStops()
    {
        std::set<const QWidget*> stops;
        for (const QWidget* w : form.findChildren<QWidget*>()) {
            if (w->window() == &form && w->isVisibleTo(&form) && (w->focusPolicy() & Qt::TabFocus)
                && !w->focusProxy())
                stops.insert(w);
        }
        return stops;
    }
    // Where Tab takes the focus, pressed as often as given.
    std::set<const QWidget*> tabWalk(int presses)
    {
        std::set<const QWidget*> seen;
        for (int i = 0; i < presses; ++i) {
            QWidget* at = QApplication::focusWidget();
            QTest::keyClick(at ? at : &form, Qt::Key_Tab);
            if (QWidget* now = QApplication::focusWidget())
                seen.insert(now->focusProxy() ? now->focusProxy() : now);
        }
        return seen;
    }

    std::set<const QWidget*> slipButtons() const
    {
        return {&form.BtnSelect, &form.BtnSelectAll, &form.BtnSimul, &form.BtnNotice};
    }
};

TEST_F(InputRoutesTest, KeyboardReachesOnlyTheControlsInSight)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Down, the panel lies below the window: only the slip's four buttons.
    EXPECT_EQ(tabStops(), slipButtons());
    const auto walkedDown = tabWalk(12);
    EXPECT_EQ(walkedDown, slipButtons());

    // Up, the panel covers 추  첨 and T E S T; the other two are hidden.
    form.BtnSelect.setFocus();
    raisePanel();
    const auto up = tabStops();
    for (const QWidget* w : slipButtons())
        EXPECT_EQ(up.count(w), 0u) << w->accessibleName().toStdString();
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             &form.TxtNum, &form.Btnbuy, &form.Select, &form.SelectOver, &form.BtnEx, &form.BtnSave,
             &form.BtnWho, &form.btnBack, &form.LstSpin, &form.ComNumYes[0]})
        EXPECT_EQ(up.count(w), 1u) << w->accessibleName().toStdString();
    // The focus left the covered button, so Space starts no live draw under the panel.
    EXPECT_NE(form.focusWidget(), &form.BtnSelect);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Space);
    EXPECT_FALSE(form.sTmr.Enabled());
    for (const QWidget* w : tabWalk(40))
        EXPECT_EQ(up.count(w), 1u) << "Tab reached a control out of sight";

    // The about picture dragged over the purchase box hides its controls too.
    form.BtnWho_Click();
    form.Picture2.Move(4700, 0);
    EXPECT_EQ(tabStops().count(&form.Btnbuy), 0u);
    EXPECT_EQ(tabStops().count(&form.TxtNum), 0u);
    form.Image1_Click();
    EXPECT_EQ(tabStops().count(&form.Btnbuy), 1u);

    // Down again, a box that had the focus gives it up.
    form.TxtNum.setFocus();
    lowerPanel();
    EXPECT_EQ(tabStops(), slipButtons());
    EXPECT_NE(form.focusWidget(), &form.TxtNum);
}

TEST_F(InputRoutesTest, GameRowButtonsClickAgainUnderAStillMouse)
{
    struct Case {
        const char* what;
        bool isAuto;
        int game;
    };
    const Case cases[] = {{"auto", true, 0}, {"auto", true, 4}, {"cancel", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " of game " + std::to_string(c.game));
        const int g = c.game;
        form.sTmr.setEnabled(false);
        form.imgNum_Click(static_cast<short>(g * 45 + 6));
        const QPoint at = centreOf(c.isAuto ? form.btnAuto[g] : form.btnCancel[g]);
        QTest::mouseMove(window(), at);
        ASSERT_TRUE(c.isAuto ? form.btnAutoMove[g].Visible() : form.btnCancelMove[g].Visible());
        // The first click lands on the hover image and turns the look plain.
        click(at);
        EXPECT_EQ(filled(g), c.isAuto ? 6 : 0);
        EXPECT_FALSE(form.sTmr.Enabled()) << "one click ran twice";
        ASSERT_TRUE(c.isAuto ? form.btnAuto[g].Visible() : form.btnCancel[g].Visible());
        // The second, without moving, lands on the plain image and counts as well.
        if (!c.isAuto)
            form.imgNum_Click(static_cast<short>(g * 45 + 20));
        click(at);
        if (c.isAuto) {
            EXPECT_TRUE(form.sTmr.Enabled());  // a full game: the animated pick starts
            EXPECT_EQ(form.btnAuto[0].Tag(), QString::number(g));
        } else {
            EXPECT_EQ(filled(g), 0);
        }
    }
}

TEST_F(InputRoutesTest, DoubleClickCountsAsTwoClicks)
{
    // A number cell: chosen by the first click, taken back by the second.
    const int cell = 45 + 9;
    QSignalSpy clicks(&form.imgNum[cell], &platform::MouseSurface::Click);
    QTest::mouseDClick(window(), Qt::LeftButton, {}, centreOf(form.imgNum[cell]));
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(form.imgNum[cell].Tag(), "0");
    EXPECT_EQ(filled(1), 0);

    // The auto button of a game holding one number: filled, then animated.
    form.imgNum_Click(3 * 45);
    const QPoint autoAt = centreOf(form.btnAuto[3]);
    QTest::mouseMove(window(), autoAt);
    QTest::mouseDClick(window(), Qt::LeftButton, {}, autoAt);
    EXPECT_EQ(filled(3), 6);
    EXPECT_TRUE(form.sTmr.Enabled());
    EXPECT_EQ(form.btnAuto[0].Tag(), "3");
}

TEST_F(InputRoutesTest, TheDesktopsCloseAsksTheCloseQuestion)
{
    struct Case {
        rt::MsgBoxResult answer;
        bool staysOpen;
    };
    for (const Case c : {Case{rt::MsgBoxResult::No, true}, Case{rt::MsgBoxResult::Yes, false}}) {
        form.imgNum_Click(5);
        boxes.shown.clear();
        boxes.answer(c.answer);
        // What Alt+F4, the taskbar and the session's end ask of the window.
        window()->close();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("         벌써 집에 갈려구?"));
        EXPECT_EQ(boxes.shown[0].style, rt::MsgBoxStyle::YesNo);
        EXPECT_EQ(form.isVisible(), c.staysOpen);
        if (c.staysOpen) {
            EXPECT_EQ(form.lblNum[0].Caption(), "6");
            EXPECT_EQ(form.imgNum[5].Tag(), "1");
        }
    }
}

TEST_F(InputRoutesTest, TheFilterAppliedIsTheOneTheBoxShows)
{
    platform::ComboBox& box = form.ComNumYes[0];
    const QString design = box.Text();
    QLineEdit* field = box.lineEdit();
    struct Step {
        const char* what;
        QString typed;  // replaces the field's text, key by key
        bool finish;    // Return afterwards
        int index;      // the list index then
        QString shown;
    };
    const Step steps[] = {
        {"a number that names an item chooses it at once", "7", false, 7, "7"},
        {"the item already chosen, typed again", "7", false, 7, "7"},
        {"then Return", "", true, 7, "7"},
        {"a number that names no item", "77", false, -1, "77"},
        {"which Return gives back as no filter", "", true, -1, design},
        {"letters", "ab", false, -1, "ab"},
        {"letters, then Return", "", true, -1, design},
        {"the header item", "---------", false, 0, "---------"},
        {"a number again", "45", true, 45, "45"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (!s.typed.isEmpty()) {
            field->selectAll();
            QTest::keyClicks(field, s.typed);
        }
        if (s.finish)
            QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(box.ListIndex(), s.index);
        EXPECT_EQ(box.Text(), s.shown);
    }

    // Typed without Return, the purchase applies it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("13"));
    form.TxtNum.setText(QStringLiteral("20"));
    form.Btnbuy_Click();
    ASSERT_EQ(form.LstSpin.ListItems.Count(), 20);
    for (int t = 0; t < 20; ++t)
        EXPECT_TRUE(form.arrTicket[static_cast<std::size_t>(t)].split('#').contains("13"))
            << form.arrTicket[static_cast<std::size_t>(t)].toStdString();
}

TEST_F(InputRoutesTest, TheTallyBoardLightsTheSelectedTicket)
{
    raisePanel();
    form.TxtNum.setText(QStringLiteral("6"));
    form.Btnbuy_Click();
    QCoreApplication::processEvents();  // the rows reach the view
    QWidget* vp = form.LstSpin.viewport();
    const auto rowAt = [&](int row) {
        return form.LstSpin.visualRect(form.LstSpin.model().index(row - 1, 1)).center();
    };
    const auto lit = [&] {
        std::set<int> numbers;
        for (int m = 0; m < 45; ++m)
            if (form.NumUp[m].BackColor() == platform::colors::kLightOrange)
                numbers.insert(m + 1);
        return numbers;
    };
    const auto ticket = [&](int row) {
        std::set<int> numbers;
        for (const QString& n : form.arrTicket[static_cast<std::size_t>(row - 1)].split('#'))
            if (!n.isEmpty())
                numbers.insert(n.toInt());
        return numbers;
    };
    struct Gesture {
        const char* what;
        std::function<void()> act;
        int row;
    };
    const Gesture gestures[] = {
        {"click on ticket 2", [&] { QTest::mouseClick(vp, Qt::LeftButton, {}, rowAt(2)); }, 2},
        {"Ctrl+click on it", [&] { QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, rowAt(2)); },
         2},
        {"press on ticket 1, release on ticket 4",
         [&] {
             QTest::mousePress(vp, Qt::LeftButton, {}, rowAt(1));
             QTest::mouseMove(vp, rowAt(4));
             QTest::mouseRelease(vp, Qt::LeftButton, {}, rowAt(4));
         },
         4},
        {"arrow down", [&] { QTest::keyClick(&form.LstSpin, Qt::Key_Down); }, 5},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.what);
        g.act();
        ASSERT_TRUE(form.LstSpin.SelectedItem().has_value());
        EXPECT_EQ(form.LstSpin.SelectedItem()->Index(), g.row);
        EXPECT_EQ(lit(), ticket(g.row));
    }
}

TEST_F(InputRoutesTest, TypedSumBoundsFollowTheCompletedText)
{
    // The field completes "1" to "100" with "00" selected; typing on replaces it.
    platform::ComboBox& box = form.ComNumSum[0];
    QLineEdit* field = box.lineEdit();
    raisePanel();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    box.setFocus();
    const std::pair<QString, QString> cases[] = {{"150", "150"}, {"1", "100"}, {"20", "200"}};
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed.toStdString());
        field->selectAll();
        QTest::keyClicks(field, typed);
        EXPECT_EQ(box.Text(), shown);
        EXPECT_EQ(box.ListIndex(), box.findText(shown));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(box.Text(), shown);
        EXPECT_EQ(box.ListIndex(), shown.toInt() - 99);
    }
}

TEST_F(InputRoutesTest, FocusLeavingATypedNonItemShowsTheDesignText)
{
    platform::ComboBox& box = form.ComNumSum[1];
    const QString design = box.Text();
    raisePanel();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    box.setFocus();
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("99"));
    EXPECT_EQ(box.ListIndex(), -1);
    form.TxtNum.setFocus();
    EXPECT_EQ(box.Text(), design);
    EXPECT_EQ(box.ListIndex(), -1);
}

} // namespace
