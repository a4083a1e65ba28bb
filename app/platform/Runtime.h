#pragma once

// The runtime services the handlers are written against: the random
// generator, number conversions, Format, Split, message boxes, the event pump,
// the clock and code page 949 text. Each lives here once; the generator, the
// message boxes and the clock can be replaced by tests.

#include "core/Xoshiro256.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

// ---- random numbers -------------------------------------------------------

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform fraction r with 0 <= r < 1 (single precision).
    virtual float next() = 0;
    // Seeds the generator again from the clock.
    virtual void reseed() = 0;
};

// xoshiro256** with 24-bit fractions, so every float below 1 is reachable and
// 1 itself never comes out. Where a reseed takes its new seed from is left to
// the two kinds below.
class XoshiroRandom : public RandomSource {
public:
    explicit XoshiroRandom(std::uint64_t s = 0) { seed(s); }
    float next() override;
    void seed(std::uint64_t s) { bits_.reseed(s); }
    std::uint64_t next64() { return bits_.next(); }

private:
    lotto::Xoshiro256 bits_;
};

// The program's own: reseeding mixes the nanosecond clock with a running
// count, so reseeds within one clock tick still give new streams.
class ClockSeededRandom : public XoshiroRandom {
public:
    ClockSeededRandom();
    void reseed() override;

private:
    std::uint64_t reseeds_ = 0;
};

// For replays: a reseed takes its new seed from the stream itself, so a whole
// session, reseeds included, repeats exactly from its first seed.
class SeededRandom : public XoshiroRandom {
public:
    explicit SeededRandom(std::uint64_t s) : XoshiroRandom(s) {}
    void reseed() override;
    int reseeds() const { return reseeds_; }

private:
    int reseeds_ = 0;
};

// Replays a fixed list of fractions, round and round; reseeding does nothing.
class SequenceRandom : public RandomSource {
public:
    explicit SequenceRandom(std::vector<float> values) : values_(std::move(values)) {}
    float next() override;
    void reseed() override { ++reseeds_; }
    int reseeds() const { return reseeds_; }

private:
    std::vector<float> values_;
    std::size_t at_ = 0;
    int reseeds_ = 0;
};

RandomSource& randomSource();
// Replaces the generator (nullptr restores the program's own).
void setRandomSource(RandomSource* source);

inline float Rnd() { return randomSource().next(); }
inline void Randomize() { randomSource().reseed(); }
// Int(r * 45 + 1) and friends: a number 1..n from the next fraction.
int randomNumber(int n);

// ---- numbers and text -----------------------------------------------------

// Rounds towards minus infinity.
double Int(double x);

// A text reads as a number when, after blanks at both ends are dropped, it is
// an optional sign, decimal digits with at most one decimal point (at least
// one digit in all), and an optional exponent (e or E, optional sign, digits),
// and its value is finite. The empty text, "nan", "inf", hex and thousands
// separators are not numbers.
bool IsNumeric(const QString& text);

// Text to double; nullopt when the text does not read as a number.
std::optional<double> toDouble(const QString& text);
// Nearest 32-bit integer, halves to the even neighbour; nullopt when the text
// is no number or the value is beyond the 32-bit range.
std::optional<std::int32_t> toLong(const QString& text);
// The same for 16-bit integers.
std::optional<std::int16_t> toInteger(const QString& text);
// Nearest 32-bit integer of a double, halves to even; nullopt when out of range.
std::optional<std::int32_t> roundToLong(double v);

// The numeric value of a text the program wrote itself (a Tag, a caption):
// its leading number, 0 for the empty text.
double Val(const QString& text);
// The same as a 32-bit integer (the texts the program writes are whole numbers).
std::int32_t ValInt(const QString& text);

// Plain decimal text: no leading blank, no separators, no decimals for whole numbers.
QString Str(std::int64_t n);
inline QString Str(int n) { return Str(static_cast<std::int64_t>(n)); }
QString Str(double v);

// Format with "00", "0000", "#0", "#0.0" and "###,###,###,##0".
QString Format(double value, const QString& pattern);
// Format of a date or time with "mmdd" or "hhmm".
QString Format(const QDateTime& when, const QString& pattern);

// Splits at sep; a text ending in the separator gives an empty last field.
QStringList Split(const QString& text, const QString& sep);

// ---- message boxes --------------------------------------------------------

enum class MsgBoxStyle { OkOnly, YesNo };
enum class MsgBoxResult { Ok, Yes, No };

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgBoxResult show(const QString& text, MsgBoxStyle style) = 0;
};

// The application's title, which every message box carries.
QString appTitle();
// Shows a system-modal message box titled with the application's title.
MsgBoxResult MsgBox(const QString& text, MsgBoxStyle style = MsgBoxStyle::OkOnly);
void setMessageBoxService(MessageBoxService* service);

// ---- event pump, clock ----------------------------------------------------

// Lets pending window events (clicks, timer ticks) run.
void DoEvents();
// The same, but sleeps until at least one event has come and run: for waits
// on a timer that would otherwise spin a core.
void WaitEvents();

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};
QDateTime Now();
void setClock(Clock* clock);

// ---- code page 949 text ---------------------------------------------------

// The text in code page 949 (the Korean code page); nullopt when a character
// has no place in it.
std::optional<QByteArray> toCp949(const QString& text);
QString fromCp949(const QByteArray& bytes);
// A double quote, the text, a double quote and CR LF, in code page 949.
QByteArray quotedLine(const QString& text);
// Appends one quoted line to a file (created when missing). False on failure.
bool appendQuotedLine(const QString& path, const QString& text);

} // namespace rt
