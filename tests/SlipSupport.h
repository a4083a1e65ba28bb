#pragma once

// Helpers the slip's tests share: where a number's cell lies, what a game
// shows, a fixed run of drawn numbers, the start of the ball draw, and the
// rules the slip keeps whatever happens to it.

#include "tests/Support.h"

#include <initializer_list>
#include <set>
#include <vector>

namespace slip_support {

inline int cellOf(int game, int number) { return game * 45 + number - 1; }

inline QStringList captionsOf(const Lotto& form, int game)
{
    QStringList out;
    for (int s = 0; s < 6; ++s)
        out << form.lblNum[game * 6 + s].Caption();
    return out;
}

// Draws number n from Int(r * 45 + 1).
inline float fractionFor(int n) { return (static_cast<float>(n) - 0.5f) / 45.0f; }

inline std::vector<float> fractionsFor(std::initializer_list<int> numbers)
{
    std::vector<float> out;
    for (int n : numbers)
        out.push_back(fractionFor(n));
    return out;
}

// Feeds the program a fixed list of drawn numbers for the rest of a test.
class FixedFractions {
public:
    explicit FixedFractions(std::initializer_list<int> numbers) : seq(fractionsFor(numbers))
    {
        rt::setRandomSource(&seq);
    }
    ~FixedFractions() { rt::setRandomSource(nullptr); }
    // The program holds the address of seq: a copy would leave it dangling.
    FixedFractions(const FixedFractions&) = delete;
    FixedFractions& operator=(const FixedFractions&) = delete;

    rt::SequenceRandom seq;
};

// What Select does before the ball draw runs.
inline void startBallDraw(Lotto& form)
{
    for (auto& ball : form.lblBall)
        ball.setCaption(QString());
    for (auto& ball : form.PicBall)
        ball.setLeft(4220);
    form.btnAuto[0].setTag(QStringLiteral("6"));
    form.Progress3.setValue(1);
    form.sTmr.setTag(QStringLiteral("0"));
    form.sTmr.setEnabled(true);
}

// Ticks until the timer stops; the number of ticks it took.
inline int runToEnd(Lotto& form, int limit = 200)
{
    int ticks = 0;
    while (form.sTmr.Enabled() && ticks < limit) {
        form.sTmr_Timer();
        ++ticks;
    }
    return ticks;
}

// While an animation runs it flashes ticks on cells that are not chosen, so
// only a board at rest can be held to its tick pictures.
enum class TickPictures { Checked, Ignored };

// Every label of the game is empty or a number 1..45, no number stands twice,
// and a cell's Tag is "1" exactly when its number stands (and, when checked,
// the cell shows the tick exactly then). At most six per game is the shape of
// the strip itself.
inline ::testing::AssertionResult gameRulesHold(const Lotto& form, int game,
                                                TickPictures pictures = TickPictures::Checked)
{
    std::set<int> standing;
    for (int s = 0; s < 6; ++s) {
        const QString& c = form.lblNum[game * 6 + s].Caption();
        if (c.isEmpty())
            continue;
        const int n = c.toInt();
        if (rt::Str(n) != c || n < 1 || n > 45)
            return ::testing::AssertionFailure()
                   << "label " << game * 6 + s << " (game " << game << ") shows '" << c.toStdString() << "'";
        if (!standing.insert(n).second)
            return ::testing::AssertionFailure() << "game " << game << " shows " << n << " twice";
    }
    for (int n = 1; n <= 45; ++n) {
        const auto& cell = form.imgNum[cellOf(game, n)];
        const bool chosen = standing.count(n) == 1;
        if (cell.Tag() != (chosen ? QStringLiteral("1") : QStringLiteral("0")))
            return ::testing::AssertionFailure()
                   << "game " << game << " number " << n << " has Tag '" << cell.Tag().toStdString() << "'";
        if (pictures == TickPictures::Checked && cell.hasPicture() != chosen)
            return ::testing::AssertionFailure() << "game " << game << " number " << n << " tick picture";
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult slipRulesHold(const Lotto& form,
                                                TickPictures pictures = TickPictures::Checked)
{
    for (int g = 0; g < 5; ++g) {
        if (auto held = gameRulesHold(form, g, pictures); !held)
            return held;
    }
    return ::testing::AssertionSuccess();
}

} // namespace slip_support
