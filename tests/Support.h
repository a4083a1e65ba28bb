#pragma once

// Shared test doubles: a scripted message box, a fixed clock, and a fixture
// holding a freshly started window.

#include "app/Lotto.h"
#include "app/platform/Runtime.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Records every message box and answers Yes/No questions from a queue. A
// question without a queued answer fails the test.
class ScriptedMessageBoxes : public rt::MessageBoxService {
public:
    struct Shown {
        QString text;
        rt::MsgBoxStyle style;
    };

    ScriptedMessageBoxes() { rt::setMessageBoxService(this); }
    ~ScriptedMessageBoxes() override { rt::setMessageBoxService(nullptr); }

    void answer(rt::MsgBoxResult r) { answers_.push_back(r); }
    rt::MsgBoxResult show(const QString& text, rt::MsgBoxStyle style) override
    {
        shown.push_back({text, style});
        if (style == rt::MsgBoxStyle::OkOnly)
            return rt::MsgBoxResult::Ok;
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return rt::MsgBoxResult::No;
        }
        const auto r = answers_.front();
        answers_.pop_front();
        return r;
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto& s : shown)
            t << s.text;
        return t;
    }

    std::vector<Shown> shown;

private:
    std::deque<rt::MsgBoxResult> answers_;
};

class FixedClock : public rt::Clock {
public:
    explicit FixedClock(QDateTime t) : when(std::move(t)) { rt::setClock(this); }
    ~FixedClock() override { rt::setClock(nullptr); }
    QDateTime now() const override { return when; }
    QDateTime when;
};

// Seeds the program's generator for the life of a test; the program's own
// reseeds then come from the seeded stream, so every run sees the same numbers.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : random_(seed) { rt::setRandomSource(&random_); }
    ~SeededRandom() { rt::setRandomSource(nullptr); }
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;

    int reseeds() const { return random_.reseeds(); }
    void seed(std::uint64_t seed) { random_.seed(seed); }

private:
    rt::SeededRandom random_;
};

// The seed of a randomized test: LOTTO_TEST_SEED when it is set, to replay a
// failure, otherwise the test's own fixed seed.
inline std::uint64_t testSeed(std::uint64_t own)
{
    const QByteArray given = qgetenv("LOTTO_TEST_SEED");
    bool ok = false;
    const auto seed = given.toULongLong(&ok);
    return ok ? seed : own;
}

// Printed with every failure of a randomized test, so the run can be replayed.
inline std::string replayHint(std::uint64_t seed)
{
    return "seed " + std::to_string(seed) + " (replay with LOTTO_TEST_SEED=" + std::to_string(seed) + ")";
}

// A window after Form_Load, with scripted message boxes and a seeded generator.
class FormTest : public ::testing::Test {
protected:
    FormTest() : random(12345) { form.Form_Load(); }
    ~FormTest() override = default;

    ScriptedMessageBoxes boxes;
    SeededRandom random;
    Lotto form;
};

} // namespace testing_support
