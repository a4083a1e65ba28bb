// What the X server really shows of the window: read back from the screen with
// ImageMagick's import, never from QWidget::grab, which repaints a widget whole
// and so hides every fault of partial repaints.

#include "app/Layout.h"
#include "app/Lotto.h"
#include "tests/Support.h"

#include <QDir>
#include <QFontDatabase>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

QString artifactsDir()
{
    const QString dir = qEnvironmentVariable("LOTTO_SCREEN_ARTIFACTS", QStringLiteral("artifacts"));
    QDir().mkpath(dir);
    return dir;
}

QString scaleName()
{
    return QStringLiteral("scale%1").arg(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")));
}

// Lets the window paint and the server take in what it painted.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(15);
    }
}

// The whole screen as the X server holds it.
QImage screenImage()
{
    settle();
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(15000)) {
        import.kill();
        import.waitForFinished(1000);
        ADD_FAILURE() << "import did not finish within 15 s";
        return {};
    }
    QImage shot = QImage::fromData(import.readAllStandardOutput(), "PNG");
    if (shot.isNull())
        ADD_FAILURE() << "import gave no picture: " << import.readAllStandardError().toStdString();
    return shot.convertToFormat(QImage::Format_RGB32);
}

// Where a widget lies on the screen, in device pixels.
QRect deviceRect(const QWidget& w)
{
    const qreal dpr = w.window()->devicePixelRatioF();
    const QPointF at = QPointF(w.mapToGlobal(QPoint(0, 0))) * dpr;
    const QSizeF size = QSizeF(w.size()) * dpr;
    return QRectF(at, size).toAlignedRect();
}

// A window after start-up, shown where the program shows it.
struct ShownWindow {
    testing_support::ScriptedMessageBoxes boxes;
    testing_support::SeededRandom random{2024};
    Lotto form;

    ShownWindow()
    {
        form.Form_Load();
        form.centreOnScreen();
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form, 10000));
        settle();
    }

    void raisePanel()
    {
        form.BtnSimul_Click();
        form.ScrTmr.setEnabled(false);  // its ticks are ours to call
        for (int tick = 0; tick < 40 && form.ScrTmr.Tag() != QLatin1String("VIEW"); ++tick) {
            form.ScrTmr_Timer();
            settle();
        }
        ASSERT_EQ(form.ScrTmr.Tag(), QStringLiteral("VIEW"));
    }
};

// The share of the bar's middle row that shows the fill (the bluish highlight).
double filledShare(const QImage& screen, const QRect& bar)
{
    const int y = bar.center().y();
    int filled = 0;
    int inside = 0;
    for (int x = bar.left() + 1; x < bar.right(); ++x) {
        if (x < 0 || x >= screen.width())
            continue;
        ++inside;
        const QColor c = screen.pixelColor(x, y);
        if (c.blue() > c.red() + 40)
            ++filled;
    }
    return inside > 0 ? static_cast<double>(filled) / inside : -1.0;
}

TEST(ScreenTest, BallDrawBarIsFilledInProportionWhileLabel1CountsOverIt)
{
    ShownWindow w;
    w.raisePanel();
    w.form.TxtNum.setText(QStringLiteral("100"));
    w.form.Btnbuy_Click();
    w.form.Select_Click();
    w.form.sTmr.setEnabled(false);  // one tick at a time, the window painting between them
    settle();

    // Label1 overlaps the bar's right end and is rewritten on every tick.
    const auto tickTo = [&](int ticks) {
        for (int t = 0; t < ticks; ++t) {
            w.form.sTmr_Timer();
            settle();
        }
    };
    struct Moment {
        const char* name;
        int ticks;
    };
    for (const Moment m : {Moment{"half", 35}, Moment{"end", 36}}) {
        tickTo(m.ticks);
        const QImage screen = screenImage();
        const double share = filledShare(screen, deviceRect(w.form.Progress3));
        const double expected = w.form.Progress3.Value() / 100.0;
        std::printf("bar at the %s: %.3f of it filled on screen for the value %.1f\n", m.name, share,
                    static_cast<double>(w.form.Progress3.Value()));
        EXPECT_NEAR(share, expected, 0.05)
            << "at the " << m.name << " the bar shows " << share << " filled for the value "
            << w.form.Progress3.Value() << " (Label1 reads " << w.form.Label1.Caption().toStdString()
            << ")";
        screen.copy(deviceRect(w.form.Picture1))
            .save(QStringLiteral("%1/%2-ball-draw-%3.png").arg(artifactsDir(), scaleName(), QLatin1String(m.name)));
    }
    EXPECT_EQ(w.form.Label1.Caption(), QStringLiteral("100 %"));
}

// What the controls of the purchase options and the panel's buttons show.
struct Looks {
    std::vector<std::pair<QString, QImage>> crops;
};

Looks panelLooks()
{
    ShownWindow w;
    w.raisePanel();
    const QImage screen = screenImage();
    Looks looks;
    const std::vector<std::pair<QString, const QWidget*>> controls = {
        {QStringLiteral("BtnNumCancel(0) Clear"), &w.form.BtnNumCancel[0]},
        {QStringLiteral("Btnbuy"), &w.form.Btnbuy},
        {QStringLiteral("SelectOver"), &w.form.SelectOver},
        {QStringLiteral("lblOpt(0)"), &w.form.lblOpt[0]},
        {QStringLiteral("lblOpt(2)"), &w.form.lblOpt[2]},
        {QStringLiteral("ComNumSum(0)"), &w.form.ComNumSum[0]},
        {QStringLiteral("Select"), &w.form.Select},
    };
    for (const auto& [name, widget] : controls)
        looks.crops.emplace_back(name, screen.copy(deviceRect(*widget)));
    return looks;
}

TEST(ScreenTest, CaptionsAndLabelsKeepTheWindowFontWhateverTheDesktopFont)
{
    const Looks plain = panelLooks();

    // A desktop with a large serif font: the application font a platform
    // theme would set, set here before the window is made.
    const QFont desktop = QApplication::font();
    QFont large(QStringLiteral("DejaVu Serif"));
    large.setPointSize(16);
    QApplication::setFont(large);
    const Looks withLargeFont = panelLooks();
    QApplication::setFont(desktop);

    ASSERT_EQ(plain.crops.size(), withLargeFont.crops.size());
    for (std::size_t i = 0; i < plain.crops.size(); ++i) {
        const auto& [name, before] = plain.crops[i];
        const QImage& after = withLargeFont.crops[i].second;
        const bool same = before == after;
        EXPECT_TRUE(same) << name.toStdString() << " looks different with a large desktop font";
        if (!same) {
            const QString base = QStringLiteral("%1/%2-font-").arg(artifactsDir(), scaleName());
            before.save(base + QString::number(i) + QStringLiteral("-default.png"));
            after.save(base + QString::number(i) + QStringLiteral("-large.png"));
        }
    }
}

TEST(ScreenTest, WindowStartsInsideItsScreenWithTheTitleStripShown)
{
    ShownWindow w;
    const QRect area = w.form.screen()->availableGeometry();
    const QRect frame = w.form.frameGeometry();
    EXPECT_GE(frame.top(), area.top());
    if (frame.width() <= area.width()) {
        EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << "not centred across";
    } else {
        // Too wide: the minimise and close marks at the right end stay reachable.
        EXPECT_LE(frame.right(), area.right());
    }
    if (frame.height() <= area.height()) {
        EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << "not centred down";
    }
    const QRect marks = QRect(w.form.btnMini.mapToGlobal(QPoint(0, 0)), w.form.btnMini.size())
                            .united(QRect(w.form.btnClose.mapToGlobal(QPoint(0, 0)), w.form.btnClose.size()));
    EXPECT_TRUE(area.contains(marks)) << "the minimise and close marks lie off the screen";
}

// Screenshots of the slip and the raised panel with the about picture, and the
// pictures drawn for the screen's pixel ratio.
TEST(ScreenTest, PicturesFollowTheScreensPixelRatio)
{
    ShownWindow w;
    const qreal dpr = w.form.devicePixelRatioF();
    EXPECT_DOUBLE_EQ(dpr, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    // The notice half way across its band.
    w.form.BtnNotice_Click();
    w.form.NoticeTmr.setEnabled(false);
    for (int tick = 0; tick < 250; ++tick)
        w.form.NoticeTmr_Timer();
    QImage screen = screenImage();
    screen.copy(deviceRect(w.form)).save(QStringLiteral("%1/%2-slip.png").arg(artifactsDir(), scaleName()));

    w.raisePanel();
    w.form.BtnWho_Click();
    screen = screenImage();
    screen.copy(deviceRect(w.form)).save(QStringLiteral("%1/%2-panel.png").arg(artifactsDir(), scaleName()));

    struct Shown {
        const char* name;
        QPixmap picture;
        QSize logical;
    };
    const Shown pictures[] = {
        {"the slip", w.form.Picture(), QSize(layout::kSlipPixelsWide, layout::kSlipPixelsHigh)},
        {"the about picture", w.form.Picture2.Picture(), QSize(311, 234)},
        {"the ball tray", w.form.Picture3.Picture(), QSize(279, 40)},
        {"a green ball", w.form.PicBall[0].Picture(), w.form.PicBall[0].size()},
        {"the orange ball", w.form.PicBall[6].Picture(), w.form.PicBall[6].size()},
        {"the auto hover face", w.form.btnAutoMove[2].Picture(), w.form.btnAutoMove[2].size()},
        {"the cancel pressed face", w.form.btnCancelClick[4].Picture(), w.form.btnCancelClick[4].size()},
        {"the tick", w.form.imgTick.Picture(), w.form.imgTick.size()},
    };
    for (const Shown& p : pictures) {
        EXPECT_DOUBLE_EQ(p.picture.devicePixelRatio(), dpr) << p.name;
        EXPECT_EQ(p.picture.deviceIndependentSize().toSize(), p.logical) << p.name;
    }
}

} // namespace
