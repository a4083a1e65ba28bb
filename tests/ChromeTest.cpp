// The borderless window's own chrome: the drag by the background, close,
// minimise, and the three looks of the game-row buttons, driven through the
// window as a mouse would.

#include "app/Con_PacketMod.h"
#include "tests/Support.h"

#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>

using testing_support::FormTest;

namespace {

// Stands in for the desktop's mover: remembers who asked, and whether the
// form still held the mouse at that moment.
class RecordingMover : public Con_PacketMod::WindowMover {
public:
    // Registering in the constructor makes each move request from Con_PacketMod reach this
    // recorder while the fixture lives. The destructor hands nullptr back.
    RecordingMover() { Con_PacketMod::setWindowMover(this); }
    ~RecordingMover() override { Con_PacketMod::setWindowMover(nullptr); }
    void moveWithMouse(QWidget* window) override
    {
        moved.push_back(window);
        // Sticky: once any request has seen a capture held, the flag stays true.
        captureHeld = captureHeld || platform::MouseCapture::current() != nullptr;
    }
    std::vector<QWidget*> moved;
    bool captureHeld = false;
};

enum class Look { Plain, Hover, Pressed, Broken };

class ChromeTest : public FormTest {
protected:
    ChromeTest()
    {
        // Events go through windowHandle(), so the form must be shown and exposed before any press
        // reaches its widgets.
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QWindow* window() { return form.windowHandle(); }
    // Maps the widget's centre into form coordinates, the window pixels that press, release and
    // moveTo expect.
    QPoint centreOf(const QWidget& w) { return w.mapTo(&form, w.rect().center()); }

    void moveTo(QPoint p) { QTest::mouseMove(window(), p); }
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(window(), b, {}, p); }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(window(), b, {}, p);
    }

    void raisePanel()
    {
        form.BtnSimul_Click();
        // Ticks by hand, at most 100 times. If the ASSERT below fails, it returns only from this
        // helper, and the calling test goes on.
        for (int tick = 0; tick < 100 && form.ScrTmr.Enabled(); ++tick)
            form.ScrTmr_Timer();
        ASSERT_FALSE(form.ScrTmr.Enabled()) << "the panel never stopped rising";
    }

    static Look lookOf(const platform::Image& plain, const platform::Image& hover,
                       const platform::Image& pressed)
    {
        // The bools add up as 0 or 1. Any count other than one shown image is Broken.
        const int shown = plain.Visible() + hover.Visible() + pressed.Visible();
        if (shown != 1)
            return Look::Broken;
        return plain.Visible() ? Look::Plain : hover.Visible() ? Look::Hover : Look::Pressed;
    }
    Look autoLook(int g) { return lookOf(form.btnAuto[g], form.btnAutoMove[g], form.btnAutoClick[g]); }
    Look cancelLook(int g)
    {
        return lookOf(form.btnCancel[g], form.btnCancelMove[g], form.btnCancelClick[g]);
    }

    // Every game-row button plain, except the one named.
    void expectOnly(bool isAuto, int game, Look look)
    {
        for (int g = 0; g < 5; ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(autoLook(g), isAuto && g == game ? look : Look::Plain);
            EXPECT_EQ(cancelLook(g), !isAuto && g == game ? look : Look::Plain);
        }
    }

    // A point of the slip with nothing on it, used both to start moves and as a neutral release
    // spot.
    static constexpr QPoint kBareSlip{300, 5};

    // Built after the FormTest base, and it stays registered for the whole test.
    RecordingMover mover;
};

TEST_F(ChromeTest, PressOnTheBareBackgroundMovesTheWindowWithAnyButton)
{
    // Each button pressed on the bare slip must cause exactly one move, three in all.
    for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        press(kBareSlip, b);
        release(kBareSlip, b);
    }
    ASSERT_EQ(mover.moved.size(), 3u);
    for (QWidget* w : mover.moved)
        EXPECT_EQ(w, &form);
    // The form's capture is let go before the move, so the release is not held back.
    EXPECT_FALSE(mover.captureHeld);
}

TEST_F(ChromeTest, OnlyTheBareWindowAboveTheLimitStartsAMove)
{
    struct Case {
        const char* what;
        bool panelUp;
        QPoint at;  // window pixels, unless a widget is named: then its centre
        QWidget* widget;
        bool moves;
    };
    const Case cases[] = {
        {"number cell", false, {}, &form.imgNum[3], false},
        {"percentage label", false, {}, &form.Label2, false},
        {"plain auto hot spot", false, {}, &form.btnAuto[2], false},
        {"draw button", false, {}, &form.BtnSelect, false},
        {"bare spot of the raised panel", true, {150, 267}, nullptr, false},
        {"list on the raised panel", true, {150, 100}, nullptr, false},
        {"slip above the raised panel", true, {300, 5}, nullptr, true},
        // The two pixels right of the panel: bare, but below 6000 twips no title bar.
        {"strip right of the panel, high", true, {604, 20}, nullptr, true},
        {"strip right of the panel, low", true, {604, 450}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel is raised once and never lowered, so every later case sees it up.
        if (c.panelUp && form.ScrTmr.Tag() != "VIEW")
            raisePanel();
        const QPoint at = c.widget ? centreOf(*c.widget) : c.at;
        const auto before = mover.moved.size();
        // The right button is used because a bare spot starts a move with any button. A case that
        // does not move therefore proves the spot itself blocks it.
        press(at, Qt::RightButton);
        release(at, Qt::RightButton);
        // Counting from before keeps earlier cases' moves out of this case's count.
        EXPECT_EQ(mover.moved.size() - before, c.moves ? 1u : 0u);
    }
}

TEST_F(ChromeTest, NoDragBelow6000Twips)
{
    // The y values are twips. 6000 still moves and 6000.5 does not, so the limit takes y up to
    // 6000 inclusive.
    const std::pair<float, std::size_t> cases[] = {{0, 1}, {6000, 1}, {6000.5f, 0}, {7000, 0}};
    for (const auto& [y, moves] : cases) {
        mover.moved.clear();
        // Called directly, so no widget hit test is involved, only the height rule.
        form.Form_MouseDown(1, 0, 9050, y);
        EXPECT_EQ(mover.moved.size(), moves) << y;
    }
}

TEST_F(ChromeTest, CloseAsksAndOnlyYesCloses)
{
    struct Case {
        rt::MsgBoxResult answer;
        bool staysOpen;
    };
    // No comes first, because Yes closes the form and later cases would find it gone.
    for (const Case c : {Case{rt::MsgBoxResult::No, true}, Case{rt::MsgBoxResult::Yes, false}}) {
        boxes.answer(c.answer);
        boxes.shown.clear();
        // Through the real hot spot at the top-right corner.
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(form.btnClose));
        ASSERT_EQ(boxes.shown.size(), 1u);
        // The question is compared exactly, leading spaces included.
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("         벌써 집에 갈려구?"));
        EXPECT_EQ(boxes.shown[0].style, rt::MsgBoxStyle::YesNo);
        EXPECT_EQ(form.isVisible(), c.staysOpen);
        // The form's height stays 4740 whether it closes or not.
        EXPECT_EQ(form.Height(), 4740);
    }
}

TEST_F(ChromeTest, MinimiseKeepsTheWindowAndItsState)
{
    // A hand choice gives some state that the minimise must keep, with no question box shown.
    form.imgNum_Click(0);
    const QString slot = form.lblNum[0].Caption();
    QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(form.btnMini));
    EXPECT_EQ(form.WindowState(), 1);
    EXPECT_EQ(form.lblNum[0].Caption(), slot);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ChromeTest, HoverLooksFollowTheMouse)
{
    struct Step {
        const char* what;
        QPoint at;
        bool isAuto;  // which button is expected not to be plain
        int game;     // -1: all plain
        Look look;
    };
    const Step steps[] = {
        {"onto auto 0", centreOf(form.btnAuto[0]), true, 0, Look::Hover},
        {"along its hover image", centreOf(form.btnAuto[0]) + QPoint(5, 0), true, 0, Look::Hover},
        {"straight onto cancel 0", centreOf(form.btnCancel[0]), false, 0, Look::Hover},
        {"onto auto 3", centreOf(form.btnAuto[3]), true, 3, Look::Hover},
        {"over a number cell", centreOf(form.imgNum[3 * 45 + 44]), true, 3, Look::Hover},
        {"over a slot label", centreOf(form.lblNum[3 * 6]), true, 3, Look::Hover},
        {"onto cancel 4", centreOf(form.btnCancel[4]), false, 4, Look::Hover},
        {"onto the bare slip", kBareSlip, true, -1, Look::Plain},
    };
    // The steps run in order, each move starting from the last point. Auto 3 stays in Hover over
    // game 3's last cell (3 * 45 + 44) and its first slot label (3 * 6). Only the bare slip brings
    // back all plain.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        moveTo(s.at);
        expectOnly(s.isAuto, s.game, s.look);
    }
}

TEST_F(ChromeTest, ReleaseAnywhereAfterAPressOnAHoverImageClicks)
{
    struct Case {
        const char* what;
        bool isAuto;
        int game;
        QPoint releaseAt;
    };
    const Case cases[] = {
        {"auto, released on the bare slip", true, 1, kBareSlip},
        {"auto, released on another game's cell", true, 4, centreOf(form.imgNum[10])},
        {"cancel, released on the auto button", false, 2, centreOf(form.btnAuto[2])},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int g = c.game;
        // One number chosen by hand: auto fills the other five, cancel clears it.
        form.imgNum_Click(static_cast<short>(g * 45 + 6));
        const QPoint button = centreOf(c.isAuto ? form.btnAuto[g] : form.btnCancel[g]);
        moveTo(button);
        press(button);
        // The press alone shows the pressed face, but the click waits for the release.
        expectOnly(c.isAuto, g, Look::Pressed);
        QTest::mouseMove(window(), c.releaseAt);
        release(c.releaseAt);
        int filled = 0;
        for (int s = 0; s < 6; ++s)
            filled += !form.lblNum[g * 6 + s].Caption().isEmpty();
        EXPECT_EQ(filled, c.isAuto ? 6 : 0);
        EXPECT_EQ(c.isAuto ? autoLook(g) : cancelLook(g), Look::Plain);
        // The capture is given up after the release, and mover.moved staying empty shows that even
        // a release on the bare slip does not move the window.
        EXPECT_EQ(platform::MouseCapture::current(), nullptr);
    }
    EXPECT_TRUE(mover.moved.empty());
}

// The move without a window manager, fed the events a bare X server would send.
class ManualMoveTest : public ::testing::Test {
protected:
    // This window is never shown in the first test. The moves only rely on mapFromGlobal.
    ManualMoveTest() { window.move(100, 100); }

    // Sends a mouse event through the application, as the window system would.
    static bool send(QWidget& to, QEvent::Type type, QPoint global, Qt::MouseButtons held,
                     Qt::MouseButton button = Qt::NoButton)
    {
        QMouseEvent e(type, to.mapFromGlobal(QPointF(global)), QPointF(global), button, held, {});
        // True only when the event was delivered and the receiver accepted it.
        return QCoreApplication::sendEvent(&to, &e) && e.isAccepted();
    }

    QWidget window;
};

TEST_F(ManualMoveTest, FollowsTheMouseFromThePressUntilTheRelease)
{
    // The press point (130, 105) against the window at (100, 100) keeps an offset of (30, 5).
    // Global (180, 145) therefore puts the window at (150, 140), and (40, 30) puts it at (10, 25).
    Con_PacketMod::ManualMove move(&window, QPoint(130, 105));
    send(window, QEvent::MouseMove, {180, 145}, Qt::LeftButton);
    EXPECT_EQ(window.pos(), QPoint(150, 140));
    send(window, QEvent::MouseMove, {40, 30}, Qt::LeftButton);
    EXPECT_EQ(window.pos(), QPoint(10, 25));
    EXPECT_FALSE(move.finished());

    send(window, QEvent::MouseButtonRelease, {45, 30}, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(move.finished());
    // After the release, further moves leave the window where it was.
    send(window, QEvent::MouseMove, {300, 300}, Qt::LeftButton);
    EXPECT_EQ(window.pos(), QPoint(10, 25));
    move.exec();  // returns at once
}

TEST_F(ManualMoveTest, EndsWhenTheWindowGoesAwayOrTheReleaseWasMissed)
{
    struct Case {
        const char* what;
        std::function<void(QWidget&)> end;
    };
    const Case cases[] = {
        {"hidden", [](QWidget& w) { w.hide(); }},
        {"destroyed", [](QWidget& w) { delete &w; }},
        {"moved with no button held", [](QWidget& w) {
             send(w, QEvent::MouseMove, {0, 0}, Qt::NoButton);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case makes its own heap widget, and the fixture's window takes no part.
        auto* w = new QWidget;
        w->show();
        Con_PacketMod::ManualMove move(w, w->pos());
        EXPECT_FALSE(move.finished());
        // QPointer clears itself when the widget is destroyed. In the "destroyed" case delete gets
        // nullptr and does nothing.
        const QPointer<QWidget> alive(w);
        c.end(*w);
        EXPECT_TRUE(move.finished());
        delete alive.data();
    }
}

TEST_F(ManualMoveTest, LetsEventsRunUntilTheRelease)
{
    window.show();
    Con_PacketMod::ManualMove move(&window, QPoint(100, 100));
    // A zero timeout runs once exec's event loop is going, then delivers the move and the release.
    QTimer::singleShot(0, &window, [this] {
        send(window, QEvent::MouseMove, {120, 110}, Qt::LeftButton);
        send(window, QEvent::MouseButtonRelease, {120, 110}, Qt::NoButton, Qt::LeftButton);
    });
    // Should the release be missed, hiding the window ends the move all the same.
    QTimer::singleShot(3000, &window, [this] { window.hide(); });
    move.exec();
    EXPECT_TRUE(move.finished());
    // The window is still visible, so the release ended the loop, not the 3000 ms hide. Press and
    // window both at (100, 100) give zero offset, so the window lands on (120, 110).
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(120, 110));
}

} // namespace
