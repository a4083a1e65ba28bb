/*
 * Provides the helpers the program's code calls: a replaceable random source, number parsing and
 * formatting, message boxes, an event pump, a replaceable clock and code page 949 text files.
 * Random numbers, message boxes and the clock each go through a global pointer that is null by
 * default. Until a setter installs another, the built-in clock-seeded generator, desktop message
 * box and system time are used, and setting null restores them. All number parsing rests on one
 * strict parser, which the conversions and Val share.
 */
#include "app/platform/Runtime.h"

#include "core/CodePage949.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>

namespace rt {

// ---- random numbers -------------------------------------------------------

namespace {

// Null means randomSource uses its own clock-seeded generator.
RandomSource* g_random = nullptr;

} // namespace

ClockSeededRandom::ClockSeededRandom() { reseed(); }

// Example: shifting right by 40 keeps the top 24 bits, 0 to 16777215; times 2^-24 that gives 0 up
// to 1 - 2^-24, never 1.
float XoshiroRandom::next()
{
    // 24 random bits make every float k / 2^24, from 0 up to the largest below 1.
    return static_cast<float>(next64() >> 40) * 0x1.0p-24f;
}

void ClockSeededRandom::reseed()
{
    // Mixes the steady clock, the wall clock rotated by 32 bits and a count of reseeds, so two
    // reseeds within the same tick still get different seeds.
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    const auto wall = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    seed(ticks ^ std::rotl(wall, 32) ^ (++reseeds_ * 0xD1B54A32D192ED03ull));
}

void SeededRandom::reseed()
{
    // Seeds from its own next output, so what follows depends only on its earlier state.
    ++reseeds_;
    seed(next64());
}

float SequenceRandom::next()
{
    // An empty sequence yields 0 on every call.
    if (values_.empty())
        return 0.0f;
    const float v = values_[at_];
    // Wraps round: a list of three values repeats from the fourth call.
    at_ = (at_ + 1) % values_.size();
    return v;
}

RandomSource& randomSource()
{
    // A function-local static, made on the first call.
    static ClockSeededRandom own;
    return g_random ? *g_random : own;
}

void setRandomSource(RandomSource* source) { g_random = source; }

// Example: with n = 6 and Rnd() at 0.5, 0.5 * 6 + 1 = 4.0 gives 4; any value from 0 up to but not
// 1 gives 1 to n.
int randomNumber(int n) { return static_cast<int>(Int(static_cast<double>(Rnd()) * n + 1)); }

// ---- numbers and text -----------------------------------------------------

double Int(double x) { return std::floor(x); }

namespace {

// Parses the whole text by the rule documented in the header.
std::optional<double> parseNumber(const QString& text)
{
    // Spaces around the number are allowed; spaces inside it are not.
    const QString t = text.trimmed();
    int i = 0;
    const int n = static_cast<int>(t.size());
    auto digit = [&](int at) { return at < n && t[at] >= u'0' && t[at] <= u'9'; };
    // At most one sign.
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    int digits = 0;
    while (digit(i)) { ++i; ++digits; }
    if (i < n && t[i] == u'.') {
        ++i;
        while (digit(i)) { ++i; ++digits; }
    }
    // Digits before and after the point count together, so ".5" and "5." are numbers but "." and
    // "+" are not.
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        // An exponent needs at least one digit, so "1e" and "1e+" fail.
        if (!digit(i))
            return std::nullopt;
        while (digit(i))
            ++i;
    }
    // Any character left over, as in "12abc" or "0x1F", makes the whole text fail.
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Text such as "1e400" fits the grammar but overflows to infinity, so it is refused.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

bool IsNumeric(const QString& text) { return parseNumber(text).has_value(); }

std::optional<double> toDouble(const QString& text) { return parseNumber(text); }

std::optional<std::int32_t> roundToLong(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    // Example: 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(v); // the default mode sends halves to even
    // A value outside the 32-bit range gives no result rather than a wrapped one.
    if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min())
        || r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::optional<std::int32_t> toLong(const QString& text)
{
    const auto v = parseNumber(text);
    return v ? roundToLong(*v) : std::nullopt;
}

std::optional<std::int16_t> toInteger(const QString& text)
{
    const auto v = toLong(text);
    // A value that fits 32 bits but not 16, such as 40000, gives no result.
    if (!v || *v < std::numeric_limits<std::int16_t>::min()
        || *v > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(*v);
}

double Val(const QString& text)
{
    // The longest leading piece that reads as a number.
    const QString t = text.trimmed();
    // Tries shorter and shorter prefixes: for "12abc" each prefix fails until "12", which gives
    // 12; "abc" gives 0.
    for (auto len = t.size(); len > 0; --len) {
        if (const auto v = parseNumber(t.left(len)))
            return *v;
    }
    return 0.0;
}

std::int32_t ValInt(const QString& text)
{
    bool ok = false;
    // Text that toInt refuses, such as "2.5" or "12abc", falls back to Val with half-to-even
    // rounding, so "2.5" gives 2.
    const int v = text.toInt(&ok); // the common case: plain decimal text
    if (ok)
        return v;
    // A value outside the 32-bit range gives 0.
    return roundToLong(Val(text)).value_or(0);
}

QString Str(std::int64_t n) { return QString::number(n); }

QString Str(double v)
{
    // Whole values below 10^15 print with no decimal point, so 3.0 gives "3"; all others print
    // with up to 15 significant digits.
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<std::int64_t>(v));
    return QString::number(v, 'g', 15);
}

namespace {

// Rounds half away from zero, as Format does.
double roundHalfAway(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Example: 2.5 with 0 decimals gives 3 and -2.5 gives -3, unlike the half-to-even rounding of
    // roundToLong.
    return std::round(v * scale) / scale;
}

QString grouped(std::int64_t n)
{
    const bool negative = n < 0;
    QString digits = QString::number(negative ? -n : n);
    // Example: "1234567" gets a comma inserted at 4 and then at 1, giving "1,234,567"; three
    // digits or fewer get none.
    for (auto at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return negative ? u'-' + digits : digits;
}

} // namespace

QString Format(double value, const QString& pattern)
{
    // Example: 7 with "00" gives "07" and -7 gives "-07"; a number with more digits than the
    // pattern keeps them all.
    if (pattern == u"00" || pattern == u"0000") {
        const auto n = static_cast<std::int64_t>(roundHalfAway(value, 0));
        const QString digits = QString::number(n < 0 ? -n : n)
                                   .rightJustified(static_cast<int>(pattern.size()), u'0');
        return n < 0 ? u'-' + digits : digits;
    }
    if (pattern == u"#0")
        return QString::number(static_cast<std::int64_t>(roundHalfAway(value, 0)));
    if (pattern == u"#0.0")
        return QString::number(roundHalfAway(value, 1), 'f', 1);
    if (pattern == u"###,###,###,##0")
        return grouped(static_cast<std::int64_t>(roundHalfAway(value, 0)));
    // Any other pattern falls back to Str.
    return Str(value);
}

QString Format(const QDateTime& when, const QString& pattern)
{
    // The month-day and hour-minute patterns map to Qt's forms, with HH giving a 24-hour hour; any
    // other pattern goes to QDateTime::toString unchanged.
    if (pattern == u"mmdd")
        return when.toString(QStringLiteral("MMdd"));
    if (pattern == u"hhmm")
        return when.toString(QStringLiteral("HHmm"));
    return when.toString(pattern);
}

QStringList Split(const QString& text, const QString& sep) { return text.split(sep); }

// ---- message boxes --------------------------------------------------------

namespace {

class DesktopMessageBoxes : public MessageBoxService {
public:
    MsgBoxResult show(const QString& text, MsgBoxStyle style) override
    {
        // The box has no icon, is application-modal and stays above other windows, and its button
        // captions are replaced with the texts set below.
        QMessageBox box(QMessageBox::NoIcon, appTitle(), text,
                        style == MsgBoxStyle::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                    : QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        if (style == MsgBoxStyle::YesNo) {
            box.button(QMessageBox::Yes)->setText(QStringLiteral("예(&Y)"));
            box.button(QMessageBox::No)->setText(QStringLiteral("아니요(&N)"));
        } else {
            box.button(QMessageBox::Ok)->setText(QStringLiteral("확인"));
        }
        const int answer = box.exec();
        // An OK-only box reports Ok whatever closed it; in a yes/no box any answer but Yes counts
        // as No.
        if (style == MsgBoxStyle::OkOnly)
            return MsgBoxResult::Ok;
        return answer == QMessageBox::Yes ? MsgBoxResult::Yes : MsgBoxResult::No;
    }
};

MessageBoxService* g_messageBoxes = nullptr;

} // namespace

QString appTitle() { return QStringLiteral("Lotto"); }

MsgBoxResult MsgBox(const QString& text, MsgBoxStyle style)
{
    static DesktopMessageBoxes desktop;
    return (g_messageBoxes ? *g_messageBoxes : desktop).show(text, style);
}

void setMessageBoxService(MessageBoxService* service) { g_messageBoxes = service; }

// ---- event pump, clock ----------------------------------------------------

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
// Unlike DoEvents, this waits for an event when none is pending.
void WaitEvents() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

namespace {
Clock* g_clock = nullptr;
}

QDateTime Now() { return g_clock ? g_clock->now() : QDateTime::currentDateTime(); }
void setClock(Clock* clock) { g_clock = clock; }

// ---- code page 949 text ---------------------------------------------------

std::optional<QByteArray> toCp949(const QString& text) { return lotto::toCp949(text); }

// Bytes that do not decode give an empty text.
QString fromCp949(const QByteArray& bytes) { return lotto::fromCp949(bytes).value_or(QString()); }

QByteArray quotedLine(const QString& text)
{
    QByteArray line = "\"";
    // Text that cannot be encoded in code page 949 writes an empty pair of quotes.
    line += toCp949(text).value_or(QByteArray());
    line += "\"\r\n";
    return line;
}

bool appendQuotedLine(const QString& path, const QString& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray line = quotedLine(text);
    // True only when every byte was written, the flush succeeded and closing left no error.
    const bool written = f.write(line) == line.size() && f.flush();
    f.close();
    return written && f.error() == QFileDevice::NoError;
}

} // namespace rt
