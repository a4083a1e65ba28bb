#include "history/core/PastDraws.h"

#include <optional>

namespace history {
namespace {

// Hands out the fields one at a time: the text up to the next "#", which is
// dropped with it. A last field without its "#" still counts.
class FieldReader {
public:
    explicit FieldReader(QStringView text) : rest_(text) {}

    bool atEnd() const { return rest_.isEmpty(); }

    std::optional<QStringView> next()
    {
        if (rest_.isEmpty())
            return std::nullopt;
        const qsizetype hash = rest_.indexOf(u'#');
        const QStringView field = hash < 0 ? rest_ : rest_.left(hash);
        rest_ = hash < 0 ? QStringView() : rest_.mid(hash + 1);
        return field;
    }

private:
    QStringView rest_;
};

bool allDigits(QStringView field)
{
    if (field.isEmpty())
        return false;
    for (const QChar c : field)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

std::optional<int> lottoNumber(QStringView field)
{
    // Two digits at most: longer runs of zeros never occur in the text, and
    // this keeps the conversion away from overflow.
    if (!allDigits(field) || field.size() > 2)
        return std::nullopt;
    const int n = field.toInt();
    if (n < 1 || n > 45)
        return std::nullopt;
    return n;
}

} // namespace

std::vector<PastDraw> readPastDraws(QStringView text)
{
    std::vector<PastDraw> draws;
    draws.reserve(kPastRounds);
    FieldReader fields(text);
    for (int round = kPastRounds; round >= 1; --round) {
        PastDraw draw;
        draw.round = round;
        for (int& number : draw.numbers) {
            const auto field = fields.next();
            const auto n = field ? lottoNumber(*field) : std::nullopt;
            if (!n)
                return draws;
            number = *n;
        }
        const auto bonus = fields.next();
        if (!bonus)
            return draws;
        draw.bonus = bonus->toString();
        if (fields.atEnd()) {
            draws.push_back(std::move(draw));
            return draws;
        }
        if (const auto sum = fields.next())
            draw.sum = sum->toString();
        if (const auto average = fields.next())
            draw.average = average->toString();
        draws.push_back(std::move(draw));
    }
    return draws;
}

} // namespace history
