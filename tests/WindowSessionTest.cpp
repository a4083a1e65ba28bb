// The whole window driven as a user would: clicks wherever a control can be
// seen, hover presses on the game buttons, double-clicks, Tab and Space,
// typing into the boxes, purchases, evaluations, list clicks, close requests
// answered No, and the three timers ticked by hand at any point in between.
// After every step the window must be live (nothing it offers is missing once
// the animations are over, no leftovers of a cut-short animation) and
// consistent (ticks, marks and balls tell the truth).

#include "bulk/core/TicketFileFormat.h"
#include "tests/SlipSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace {

using slip_support::slipRulesHold;
using slip_support::TickPictures;

// Every question of a session is answered No: the close questions keep the
// window, a long purchase is not made.
class AnswerNo : public rt::MessageBoxService {
public:
    AnswerNo() { rt::setMessageBoxService(this); }
    ~AnswerNo() override { rt::setMessageBoxService(nullptr); }
    rt::MsgBoxResult show(const QString& text, rt::MsgBoxStyle style) override
    {
        shown << text;
        return style == rt::MsgBoxStyle::YesNo ? rt::MsgBoxResult::No : rt::MsgBoxResult::Ok;
    }
    QStringList shown;
};

const QString kHide = QStringLiteral("HIDE");
const QString kView = QStringLiteral("VIEW");

bool running(const Lotto& form, int mode)
{
    return form.sTmr.Enabled() && form.btnAuto[0].Tag().toInt() == mode;
}

bool pickFlashing(const Lotto& form)
{
    const int m = form.btnAuto[0].Tag().toInt();
    return form.sTmr.Enabled() && (m <= 4 || m == 7);
}

bool panelDown(const Lotto& form) { return !form.ScrTmr.Enabled() && form.ScrTmr.Tag() == kHide; }
bool panelUp(const Lotto& form) { return !form.ScrTmr.Enabled() && form.ScrTmr.Tag() == kView; }

::testing::AssertionResult visibleAll(std::initializer_list<std::pair<const QWidget*, const char*>> ws,
                                      const char* when)
{
    for (const auto& [w, name] : ws) {
        if (!w->isVisibleTo(w->window()))
            return ::testing::AssertionFailure() << name << " is hidden " << when;
    }
    return ::testing::AssertionSuccess();
}

// The rules of a sound window. `waiting` is true inside the close button's
// wait, which ends only after the last tick of the panel's return.
::testing::AssertionResult windowRulesHold(const Lotto& form, bool waiting = false)
{
    using ::testing::AssertionFailure;
    const bool liveDraw = running(form, 5);
    const bool ballDraw = running(form, 6);

    // Liveness: what the panel's state offers is there, and a live draw that
    // no longer runs has left nothing of itself behind.
    if (!liveDraw) {
        if (form.Progress1.Visible())
            return AssertionFailure() << "Progress1 still shows " << form.Progress1.Value()
                                      << " % with no live draw running (mode "
                                      << form.btnAuto[0].Tag().toStdString() << ")";
        if (panelDown(form)) {
            if (auto r = visibleAll({{&form.BtnSelect, "추  첨"},
                                     {&form.BtnSelectAll, "모두자동"},
                                     {&form.BtnSimul, "T E S T"},
                                     {&form.BtnNotice, "뭐 지 ?"}},
                                    "with the panel down and no live draw running");
                !r)
                return r;
        }
    }
    if (panelDown(form) && (form.Height() != 4740 || form.Picture1.Top() != 4740))
        return AssertionFailure() << "panel down but window " << form.Height() << " high, panel at "
                                  << form.Picture1.Top();
    if (panelUp(form)) {
        if (form.Height() != 7035 || form.Picture1.Top() != 450)
            return AssertionFailure() << "panel up but window " << form.Height() << " high, panel at "
                                      << form.Picture1.Top();
        if (auto r = visibleAll({{&form.btnBack, "닫기"},
                                 {&form.Select, "추첨"},
                                 {&form.SelectOver, "당첨결과"},
                                 {&form.Btnbuy, "복권 구입"},
                                 {&form.BtnEx, "분   석"},
                                 {&form.BtnWho, "who"}},
                                "with the panel up");
            !r)
            return r;
    }
    // A notice in the middle of its passes is paused only while the panel is away.
    const int pass = form.lblNotice.Tag().toInt();
    if (!waiting && panelDown(form) && !form.lblNotice.Caption().isEmpty() && pass >= 1 && pass <= 3
        && !form.NoticeTmr.Enabled())
        return AssertionFailure() << "the notice stays paused in pass " << pass << " with the panel down";

    // The draw strip shows nothing or a whole draw: seven distinct numbers.
    if (!liveDraw) {
        std::set<QString> shown;
        for (int k = 0; k < 7; ++k) {
            if (!form.lblSelected[k].Caption().isEmpty())
                shown.insert(form.lblSelected[k].Caption());
        }
        if (!shown.empty() && shown.size() != 7)
            return AssertionFailure() << "the draw strip shows " << shown.size()
                                      << " distinct numbers: spin values left as a draw";
    }

    // Consistency: ticks follow the chosen numbers (pictures too, unless a pick flashes).
    if (auto r = slipRulesHold(form, pickFlashing(form) ? TickPictures::Ignored : TickPictures::Checked); !r)
        return r;

    // Yellow only for numbers the strip shows as drawn (never while a draw is still spinning).
    std::set<QString> drawn;
    if (!liveDraw) {
        for (int k = 0; k < 6; ++k)
            drawn.insert(form.lblSelected[k].Caption());
    }
    for (int i = 0; i < 30; ++i) {
        const auto& l = form.lblNum[i];
        const bool yellow = l.ForeColor() == platform::colors::kYellow || l.FontBold();
        if (yellow && !l.Caption().isEmpty() && drawn.count(l.Caption()) == 0)
            return AssertionFailure() << "label " << i << " marks " << l.Caption().toStdString()
                                      << (liveDraw ? " while the live draw still spins"
                                                   : " which the strip does not show as drawn");
    }

    // Balls: once no ball draw runs, the draw is whole and in the tray, or not there at all.
    if (!ballDraw) {
        const QString pct = form.Label1.Caption();
        if (!pct.isEmpty() && pct != QStringLiteral("100 %"))
            return AssertionFailure() << "Label1 stays at " << pct.toStdString()
                                      << " with no ball draw running";
        bool counted = true;
        for (int k = 0; k < 7; ++k)
            counted = counted && !form.lblBall[k].Caption().isEmpty();
        if (counted) {
            for (int k = 0; k < 7; ++k) {
                if (form.PicBall[k].Left() + form.PicBall[k].Width() > form.Picture3.Width())
                    return AssertionFailure() << "ball " << k << " stands at " << form.PicBall[k].Left()
                                              << ", outside the tray, while the evaluation counts it";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Ticks until every animation and the panel are still.
void settle(Lotto& form)
{
    for (int i = 0; i < 400 && (form.sTmr.Enabled() || form.ScrTmr.Enabled()); ++i) {
        if (form.sTmr.Enabled())
            form.sTmr_Timer();
        if (form.ScrTmr.Enabled())
            form.ScrTmr_Timer();
    }
}

class WindowTest : public ::testing::Test {
public:
    WindowTest() : random(1)
    {
        form.Form_Load();
        // The timers keep their Enabled state but never tick on their own:
        // the test ticks them, also inside the close button's wait.
        form.sTmr.setInterval(0);
        form.ScrTmr.setInterval(0);
        form.NoticeTmr.setInterval(0);
        bulk::setTicketFileWriter(&nowhere);
    }
    ~WindowTest() override { bulk::setTicketFileWriter(nullptr); }

    // Saved files go nowhere: the session saves often.
    class Nowhere : public bulk::TicketFileWriter {
    public:
        bool append(const QString&, const QByteArray&) override { return true; }
    } nowhere;

    // The close button waits for the panel; its ticks come from `during`.
    void back(const std::function<void()>& during = {})
    {
        if (form.ScrTmr.Tag() == kView) {
            QTimer::singleShot(0, &form, [this, during] {
                if (during)
                    during();
                for (int i = 0; i < 100 && form.ScrTmr.Enabled() && form.ScrTmr.Tag() != kHide; ++i)
                    form.ScrTmr_Timer();
            });
        }
        form.btnBack_Click();
        QCoreApplication::processEvents();
    }
    void raise()
    {
        form.BtnSimul_Click();
        settle(form);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n && form.sTmr.Enabled(); ++i)
            form.sTmr_Timer();
    }
    void buy(int count)
    {
        form.TxtNum.setText(QString::number(count));
        form.Btnbuy_Click();
    }

    AnswerNo boxes;
    testing_support::SeededRandom random;
    Lotto form;
};

// ---- the routes, one scripted case each ------------------------------------

struct Route {
    const char* id;
    const char* name;
    std::function<void(WindowTest&)> script;
};
void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

class Routes : public WindowTest, public ::testing::WithParamInterface<Route> {};

TEST_P(Routes, LeaveTheWindowSoundOnceEverythingHasRun)
{
    GetParam().script(*this);
    settle(form);
    EXPECT_TRUE(windowRulesHold(form)) << GetParam().name;
}

const Route kRoutes[] = {
    {"Route1_AutoOfAnEmptyGame", "1: auto of an empty game during the live draw",
     [](WindowTest& r) {
         r.form.BtnSelect_Click();
         r.ticks(30);
         r.form.btnAuto_Click(0);
     }},
    {"Route1_AutoOfAFullGameTwice", "1: auto of a full game during the live draw, then auto again",
     [](WindowTest& r) {
         r.form.BtnSelectAll_Click();
         r.ticks(20);
         r.form.BtnSelect_Click();
         r.ticks(40);
         r.form.btnAuto_Click(2);
         r.ticks(20);
         r.form.btnAuto_Click(3);
     }},
    {"Route2_PanelDrawDuringLiveDraw", "2: the panel's draw during the live draw",
     [](WindowTest& r) {
         r.buy(5);
         r.raise();
         r.form.BtnSelect_Click();  // reached by Tab and Space under the panel
         r.ticks(10);
         r.form.Select_Click();
         r.ticks(80);
         r.back();
     }},
    {"Route3_TestOnTheLastTicksOfTheReturn", "3: T E S T on the last ticks of the panel's return",
     [](WindowTest& r) {
         r.form.BtnNotice_Click();
         r.raise();
         r.back([&r] {
             for (int i = 0; i < 15; ++i)
                 r.form.ScrTmr_Timer();
             r.form.BtnSimul_Click();
         });
     }},
    {"Route3_TestWhileThePanelIsUp", "3: T E S T while the panel is up",
     [](WindowTest& r) {
         r.form.BtnNotice_Click();
         r.raise();
         r.form.BtnSimul_Click();  // reached by Tab and Space under the panel
     }},
    {"Route5_AllGamesFlashCutByLiveDraw", "5: the all-games flash cut short by the live draw",
     [](WindowTest& r) {
         r.form.BtnSelectAll_Click();
         r.ticks(17);
         r.form.BtnSelectAll_Click();
         r.ticks(4);
         r.form.BtnSelect_Click();
     }},
    {"Route5_GameFlashCutByAnotherGame", "5: a game's flash cut short by another game's pick",
     [](WindowTest& r) {
         r.form.btnAuto_Click(1);
         r.ticks(5);
         r.form.btnAuto_Click(4);
     }},
    {"Route6_BallDrawCutByAllGamesPick", "6: the ball draw cut short by the all-games pick",
     [](WindowTest& r) {
         r.buy(5);
         r.raise();
         r.form.Select_Click();
         r.ticks(25);
         r.back([&r] { r.form.BtnSelectAll_Click(); });
     }},
    {"Route6_BallDrawCutAtTickZeroThenPastDraw",
     "6: the ball draw cut short before its first tick, then a past draw put on the balls",
     [](WindowTest& r) {
         r.buy(5);
         r.raise();
         r.form.Select_Click();
         r.form.btnAuto_Click(0);
         r.form.BtnEx_Click();
         r.form.LstTest.select(3);
         r.form.LstTest_Click();
     }},
};

INSTANTIATE_TEST_SUITE_P(Window, Routes, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& info) {
                             return std::string(info.param.id);
                         });

// ---- the random session ----------------------------------------------------

class WindowSession : public WindowTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    void SetUp() override
    {
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        form.setFocus();
        // Should a wait of the close button never end, the panel's timer is
        // stopped so that the wait gives up and the session can report it.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &form, [this] {
            note("watchdog: a wait did not end");
            form.ScrTmr.setEnabled(false);
        });
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }

    void note(const std::string& what)
    {
        log.push_back("step " + std::to_string(step) + (depth ? " (in wait)" : "") + ": " + what);
        if (log.size() > 40)
            log.pop_front();
    }
    std::string history() const
    {
        std::ostringstream out;
        for (const auto& line : log)
            out << "\n  " << line;
        return out.str();
    }

    // After every action: the rules hold, or the session stops at the first break.
    void check(const std::string& what)
    {
        if (!broken.empty())
            return;
        if (form.isMinimized())
            form.showNormal();
        if (auto r = windowRulesHold(form, depth > 0); !r)
            broken = "step " + std::to_string(step) + " after " + what + ": " + r.message();
    }

    // Qt's name for a widget of the window, for the log.
    std::string nameOf(const QWidget* w) const
    {
        for (const QWidget* p = w; p; p = p->parentWidget()) {
            if (!p->accessibleName().isEmpty())
                return p->accessibleName().toStdString() + (p == w ? "" : " (inside)");
            if (!p->accessibleDescription().isEmpty())
                return p->accessibleDescription().toStdString();
        }
        return w->metaObject()->className();
    }

    // Which of the known routes an input about to be delivered to `hit` takes.
    void classify(const QWidget* hit, bool keyboard)
    {
        const auto in = [hit](auto& arr) {
            for (const auto& w : arr) {
                if (hit == &w)
                    return true;
            }
            return false;
        };
        const bool starter = hit == &form.BtnSelect || hit == &form.BtnSelectAll || hit == &form.Select
                             || in(form.btnAutoMove) || in(form.btnAuto);
        if ((in(form.btnAutoMove) || in(form.btnAuto)) && running(form, 5))
            ++reached["1 auto during the live draw"];
        if (hit == &form.Select && running(form, 5))
            ++reached["2 panel's draw during the live draw"];
        if (hit == &form.BtnSimul && form.ScrTmr.Tag() == kView)
            ++reached["3 T E S T while the panel returns or is up"];
        if (keyboard && hit->parentWidget() == &form.Picture1 && panelDown(form))
            ++reached["4 keyboard on a panel control while the panel is down"];
        if (keyboard && (hit == &form.BtnSelect || hit == &form.BtnSimul) && form.ScrTmr.Tag() == kView)
            ++reached["4 keyboard on a slip button under the panel"];
        if (starter && pickFlashing(form))
            ++reached["5 a start during a pick's flash"];
        if (starter && running(form, 6))
            ++reached["6 a start during the ball draw"];
        if (!keyboard && (in(form.btnAuto) || in(form.btnCancel)))
            ++reached["7 click on a plain auto or cancel image"];
        if (hit == &form.Btnbuy && form.TxtNum.Text() == QStringLiteral("-1e10"))
            ++reached["11 a purchase of -1e10"];
        if (hit->parentWidget() == &form.LstSpin || hit->parentWidget() == &form.LstResult
            || hit->parentWidget() == &form.LstTest || hit == &form.LstSpin)
            ++reached["12 a click in a list"];
    }
    std::string reachedRoutes() const
    {
        std::ostringstream out;
        for (const auto& [route, times] : reached)
            out << "\n  " << route << ": " << times;
        return out.str();
    }

    // The close button waits for its panel; the user's inputs and the panel's
    // ticks during that wait come from here.
    bool mayWait() const { return depth < 2; }
    void armWait()
    {
        waitArmed = true;
        QTimer::singleShot(0, &form, [this] {
            waitArmed = false;
            ++depth;
            for (int i = 0; i < 120 && broken.empty() && form.ScrTmr.Enabled() && form.ScrTmr.Tag() != kHide;
                 ++i) {
                if (chance(0.3))
                    act();
                else
                    tickPanel(1 + below(3));
            }
            // A wait must come to its end: bring the panel down.
            for (int i = 0; i < 100 && form.ScrTmr.Enabled() && form.ScrTmr.Tag() != kHide; ++i)
                form.ScrTmr_Timer();
            --depth;
        });
    }
    // Something that may run the close button is about to happen.
    bool beforeBack()
    {
        if (form.ScrTmr.Tag() != kView)
            return true;
        if (!mayWait())
            return false;
        armWait();
        return true;
    }
    void afterInput()
    {
        if (waitArmed)
            QCoreApplication::processEvents();  // the close button did not wait after all
    }

    void tickAnimation(int n)
    {
        for (int i = 0; i < n && form.sTmr.Enabled() && broken.empty(); ++i) {
            form.sTmr_Timer();
            check("sTmr tick " + form.sTmr.Tag().toStdString() + " of mode "
                  + form.btnAuto[0].Tag().toStdString());
        }
    }
    void tickPanel(int n)
    {
        for (int i = 0; i < n && form.ScrTmr.Enabled() && broken.empty(); ++i) {
            form.ScrTmr_Timer();
            check("ScrTmr tick, panel at " + std::to_string(form.Picture1.Top()));
        }
    }
    void tickNotice(int n)
    {
        for (int i = 0; i < n && form.NoticeTmr.Enabled() && broken.empty(); ++i)
            form.NoticeTmr_Timer();
        check("NoticeTmr ticks");
    }

    // Whatever a click at this place of `target` would meet: the control on
    // top there, or the bare window.
    QWidget* hitAt(QWidget* target, QPoint& at)
    {
        const QRect r = target->rect();
        const QPoint local(r.left() + below(std::max(1, r.width())),
                           r.top() + below(std::max(1, r.height())));
        at = target->mapTo(&form, local);
        if (!form.rect().contains(at))
            return nullptr;
        QWidget* hit = form.childAt(at);
        return hit ? hit : &form;
    }

    // Clicks (or double-clicks) at a place of one of the window's targets.
    void clickOn(QWidget* target, bool twice = false)
    {
        QPoint at;
        QWidget* hit = hitAt(target, at);
        if (!hit) {
            note(nameOf(target) + " lies outside the window");
            return;
        }
        if (hit == &form) {
            // The bare background: moving over it returns the game buttons to plain.
            note("mouse over the bare window");
            form.Form_MouseMove(0, 0, at.x() * 15.0f, at.y() * 15.0f);
            check("mouse over the bare window");
            return;
        }
        if (hit == &form.btnBack && !beforeBack())
            return;
        classify(hit, false);
        if (twice)
            ++reached["8 double-click"];
        const QPoint local = hit->mapFrom(&form, at);
        const std::string what = std::string(twice ? "double-click on " : "click on ") + nameOf(hit)
                                 + " aiming at " + nameOf(target);
        note(what);
        if (twice) {
            // As the window system sends it: the second press comes as DblClick.
            QTest::mousePress(hit, Qt::LeftButton, {}, local);
            QTest::mouseRelease(hit, Qt::LeftButton, {}, local);
            QTest::mouseDClick(hit, Qt::LeftButton, {}, local);
            QTest::mouseRelease(hit, Qt::LeftButton, {}, local);
        } else if (hit == &form.lblPicture2) {
            QTest::mousePress(hit, Qt::LeftButton, {}, local);
            QTest::mouseRelease(hit, Qt::LeftButton, {}, local + QPoint(below(200) - 100, below(200) - 100));
        } else
            QTest::mouseClick(hit, Qt::LeftButton, {}, local);
        afterInput();
        check(what);
        checkTally(hit);
        if (broken.empty() && hit == &form.SelectOver && running(form, 6))
            broken = "step " + std::to_string(step) + ": 당첨결과 counted balls still rolling in";
    }

    // A click in the ticket list or the past draws lights on the tally board
    // exactly the numbers of the row it leaves selected.
    void checkTally(const QWidget* hit)
    {
        if (!broken.empty())
            return;
        QString numbers;
        if (hit->parentWidget() == &form.LstSpin) {
            if (const auto row = form.LstSpin.SelectedItem())
                numbers = form.arrTicket.at(static_cast<std::size_t>(row->Index() - 1));
        } else if (hit->parentWidget() == &form.LstTest) {
            if (const auto row = form.LstTest.SelectedItem(); row && row->Index() != 1)
                numbers = row->SubItems(1);
        }
        if (numbers.isEmpty())
            return;
        std::set<int> expected, lit;
        for (const auto& m : QRegularExpression(QStringLiteral("\\d+")).globalMatch(numbers))
            expected.insert(m.captured().toInt());
        for (int k = 0; k < 45; ++k) {
            if (form.NumUp[k].BackColor() == platform::colors::kLightOrange)
                lit.insert(k + 1);
        }
        if (lit != expected)
            broken = "step " + std::to_string(step) + ": the tally board lights " + std::to_string(lit.size())
                     + " numbers, not those of the selected row " + numbers.toStdString();
    }

    // Moves onto a game button, presses, lets the animations tick, releases.
    void hoverPress()
    {
        const int g = below(5);
        const bool cancel = chance(0.4);
        QWidget* plain = cancel ? static_cast<QWidget*>(&form.btnCancel[g]) : &form.btnAuto[g];
        QPoint at;
        QWidget* hit = hitAt(plain, at);
        if (!hit || hit == &form)
            return;
        const QPoint onHit = hit->mapFrom(&form, at);
        QMouseEvent move(QEvent::MouseMove, QPointF(onHit), QPointF(hit->mapToGlobal(onHit)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(hit, &move);
        note(std::string("mouse onto ") + nameOf(hit) + " of game " + std::to_string(g));
        check("hover move");
        if (chance(0.2))
            return;
        QWidget* pressed = form.childAt(at);
        if (!pressed)
            return;
        const QPoint local = pressed->mapFrom(&form, at);
        classify(pressed, false);
        note("press on " + nameOf(pressed));
        QTest::mousePress(pressed, Qt::LeftButton, {}, local);
        check("press on a game button");
        if (chance(0.5))
            tickAnimation(below(6));
        note("release on " + nameOf(pressed));
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, local);
        check("release on a game button");
    }

    void keyboard()
    {
        for (int n = 1 + below(8); n > 0; --n) {
            QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
            QTest::keyClick(at, Qt::Key_Tab);
        }
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !chance(0.7)) {
            note("Tab to " + (focus ? nameOf(focus) : std::string("nothing")));
            return;
        }
        if (focus == &form.btnBack && !beforeBack())
            return;
        classify(focus, true);
        note("Tab and Space on " + nameOf(focus));
        QTest::keyClick(focus, Qt::Key_Space);
        afterInput();
        check("Space on " + nameOf(focus));
    }

    void typeCount()
    {
        static const char* const texts[] = {"0", "1", "3", "7", "12", "25", "-1e10", "1e3", "abc", "", "20000",
                                            "100001", " 5"};
        const char* text = texts[below(std::size(texts))];
        form.TxtNum.clear();
        QTest::keyClicks(&form.TxtNum, QString::fromLatin1(text));
        note(std::string("type \"") + text + "\" into the count");
        check("typing the count");
    }

    void filter()
    {
        auto& pair = below(3) == 0 ? form.ComNumYes : below(2) == 0 ? form.ComNumNo : form.ComNumSum;
        auto& box = pair[below(2)];
        if (chance(0.5) && box.lineEdit()) {
            const QString text = QString::number(below(50));
            box.lineEdit()->clear();
            QTest::keyClicks(box.lineEdit(), text);
            ++reached["10 a typed filter number"];
            note("type " + text.toStdString() + " into a filter box");
        } else {
            const int index = below(box.ListCount() + 1) - 1;
            box.setListIndex(index);
            note("choose item " + std::to_string(index) + " of a filter box");
        }
        check("filter input");
    }

    void closeRequest()
    {
        note("the window manager asks the window to close");
        ++reached["9 a close request of the window manager"];
        QCloseEvent close;
        QCoreApplication::sendEvent(&form, &close);
        check("close request");
    }

    QWidget* randomTarget()
    {
        switch (below(22)) {
        case 0: case 1: case 2: case 3: return &form.imgNum[below(225)];
        case 4: return &form.lblNum[below(30)];
        case 5: return &form.btnAuto[below(5)];
        case 6: return &form.btnCancel[below(5)];
        case 7: case 8: return &form.BtnSelect;
        case 9: return &form.BtnSelectAll;
        case 10: return &form.BtnSimul;
        case 11: return &form.BtnNotice;
        case 12: return &form.btnBack;
        case 13: return &form.Select;
        case 14: return &form.SelectOver;
        case 15: return below(4) ? static_cast<QWidget*>(&form.Btnbuy) : &form.BtnSave;
        case 16: return below(2) ? static_cast<QWidget*>(&form.BtnEx) : &form.BtnWho;
        case 17: return below(2) ? static_cast<QWidget*>(&form.Image1) : &form.lblPicture2;
        case 18: return &form.BtnNumCancel[below(3)];
        case 19: return below(3) ? static_cast<QWidget*>(&form.btnClose) : &form.btnMini;
        case 20: return below(2) ? static_cast<QWidget*>(&form.LstSpin) : &form.LstResult;
        default: return &form.LstTest;
        }
    }

    // One input of the user, or some ticks of one of the timers.
    void act()
    {
        switch (pick(rng)) {
        case 0: tickAnimation(1 + below(8)); break;
        case 1: tickPanel(1 + below(6)); break;
        case 2: tickNotice(1 + below(40)); break;
        case 3: clickOn(randomTarget()); break;
        case 4: hoverPress(); break;
        case 5:
            clickOn(below(3) ? static_cast<QWidget*>(&form.imgNum[below(225)]) : &form.lblNum[below(30)], true);
            break;
        case 6: keyboard(); break;
        case 7: typeCount(); break;
        case 8: filter(); break;
        default: closeRequest(); break;
        }
    }

    std::mt19937_64 rng;
    // Ticks dominate so that animations run to their end as often as they are cut.
    std::discrete_distribution<int> pick{30, 10, 3, 30, 8, 3, 8, 3, 3, 1};
    QTimer watchdog;
    std::deque<std::string> log;
    std::string broken;
    int step = 0;
    int depth = 0;
    bool waitArmed = false;
    std::map<std::string, int> reached;
};

TEST_P(WindowSession, StaysLiveAndConsistentUnderAnyInput)
{
    const std::uint64_t seed = testing_support::testSeed(GetParam());
    SCOPED_TRACE(testing_support::replayHint(seed));
    random.seed(seed);
    rng.seed(seed);
    ASSERT_TRUE(windowRulesHold(form)) << "at start";

    for (step = 0; step < 2000; ++step) {
        watchdog.start(5000);
        act();
        ASSERT_TRUE(broken.empty()) << broken << "\nlast actions:" << history();
    }
    // With everything run out, the window must offer all of its functions again.
    settle(form);
    check("everything ran out");
    ASSERT_TRUE(broken.empty()) << broken << "\nlast actions:" << history();
    // What the session went through, to see that the generator still reaches the routes.
    std::cout << "routes taken:" << reachedRoutes() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Window, WindowSession, ::testing::Values(11, 29, 20261213));

} // namespace
