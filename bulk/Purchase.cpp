// The bulk purchase of up to 100,000 tickets under filters.

#include "app/Lotto.h"
#include "app/platform/Runtime.h"
#include "bulk/BallLooks.h"
#include "bulk/core/TicketGenerator.h"

#include <QChar>

#include <algorithm>

namespace {

const QString kNotANumber = QStringLiteral("아따 숫자 입력해랑께~~");
const QString kTooMany = QStringLiteral("아따 10만까지만 하자 힘드러 죽거따!!");
const QString kLongRun =
    QStringLiteral(" 솔차게 오래걸릴건디.. 컴터 멈춰도 난 모르요 그래도 할랑가 ");
const QString kBothClash = QStringLiteral("앗 ! 원하는 숫자와 중복되씨유~~");
const QString kFirstClash = QStringLiteral("헐! 원하는 숫자와 중복되땅께~~");
const QString kSecondClash = QStringLiteral("켁! 원하는 숫자와 중복아이가~~");
const QString kBadRange = QStringLiteral("(공손히) 숫자의 범위가 옳지 않습니다~~요");
const QString kNoSuchTicket = QStringLiteral("허걱! 그 조건에 맞는 번호는 없어유~~");

constexpr int kAskAbove = 10000;
constexpr int kSumBase = 99;

// A filter combo names number k at list index k; the header (0) and no choice
// (-1) both mean no filter.
bool chosen(int listIndex) { return listIndex >= 1; }

// One seed per purchase, taken from the program's generator right after a
// clock reseed, so a test that scripts the generator also scripts the tickets.
std::uint64_t purchaseSeed()
{
    rt::Randomize();
    std::uint64_t seed = 0;
    for (int i = 0; i < 3; ++i)
        seed = (seed << 24) ^ static_cast<std::uint64_t>(rt::Rnd() * 16777216.0f);
    return seed;
}

void putTwoDigits(QChar*& at, int n)
{
    *at++ = QChar(u'0' + n / 10);
    *at++ = QChar(u'0' + n % 10);
}

// "03 , 12 , 18 , 25 , 33 , 41"
QString numbersCell(const bulk::Ticket& t)
{
    constexpr int kLength = bulk::kTicketSize * 2 + (bulk::kTicketSize - 1) * 3;
    QString cell(kLength, Qt::Uninitialized);
    QChar* at = cell.data();
    for (int i = 0; i < bulk::kTicketSize; ++i) {
        if (i > 0) {
            *at++ = u' ';
            *at++ = u',';
            *at++ = u' ';
        }
        putTwoDigits(at, t[static_cast<std::size_t>(i)]);
    }
    return cell;
}

// "3#12#18#25#33#41#", written into the store's own entry: the entries live
// as long as the window, so a repeat purchase reuses their buffers.
void writeTicketText(QString& entry, const bulk::Ticket& t)
{
    constexpr qsizetype kLongest = bulk::kTicketSize * 3;
    if (entry.capacity() < kLongest)
        entry.reserve(kLongest);
    QChar buffer[kLongest];
    QChar* at = buffer;
    for (const int n : t) {
        if (n >= 10)
            *at++ = QChar(u'0' + n / 10);
        *at++ = QChar(u'0' + n % 10);
        *at++ = u'#';
    }
    const auto length = static_cast<qsizetype>(at - buffer);
    entry.resize(length);
    std::copy(buffer, at, entry.data());
}

} // namespace

void Lotto::Btnbuy_Click()
{
    if (!rt::IsNumeric(TxtNum.Text())) {
        rt::MsgBox(kNotANumber);
        TxtNum.setText(QString());
        return;
    }
    // A count too big even to hold is too many tickets all the same; one too
    // far below zero is, like every negative count, no ticket at all.
    std::optional<std::int32_t> count = rt::toLong(TxtNum.Text());
    if (!count && rt::toDouble(TxtNum.Text()).value_or(0) < 0)
        count = 0;
    if (!count || *count > kTicketCapacity) {
        rt::MsgBox(kTooMany);
        return;
    }
    const std::int32_t n = *count;
    if (n > kAskAbove && rt::MsgBox(kLongRun, rt::MsgBoxStyle::YesNo) != rt::MsgBoxResult::Yes)
        return;

    // A second must-have number only ever stands beside a different first one.
    if (chosen(ComNumYes[0].ListIndex())) {
        if (ComNumYes[1].ListIndex() == ComNumYes[0].ListIndex())
            ComNumYes[1].setListIndex(0);
    } else if (chosen(ComNumYes[1].ListIndex())) {
        ComNumYes[0].setListIndex(ComNumYes[1].ListIndex());
        ComNumYes[1].setListIndex(0);
    }
    const int yes0 = ComNumYes[0].ListIndex();
    const int yes1 = ComNumYes[1].ListIndex();
    auto isMustHave = [&](int no) { return no == yes0 || no == yes1; };

    if (chosen(ComNumNo[0].ListIndex())) {
        const int no0 = ComNumNo[0].ListIndex();
        if (chosen(ComNumNo[1].ListIndex())) {
            if (ComNumNo[1].ListIndex() == no0)
                ComNumNo[1].setListIndex(0);
            if (no0 == yes0) {
                rt::MsgBox(kBothClash);
                return;
            }
        }
        if (isMustHave(no0)) {
            rt::MsgBox(kFirstClash);
            return;
        }
        // Left alone, the exclusion would quietly keep the wanted number off
        // every ticket.
        if (chosen(ComNumNo[1].ListIndex()) && isMustHave(ComNumNo[1].ListIndex())) {
            rt::MsgBox(kBothClash);
            return;
        }
    } else if (chosen(ComNumNo[1].ListIndex()) && isMustHave(ComNumNo[1].ListIndex())) {
        rt::MsgBox(kSecondClash);
        return;
    }

    const int s0 = ComNumSum[0].ListIndex();
    const int s1 = ComNumSum[1].ListIndex();
    if (chosen(s0) && chosen(s1) && s0 > s1) {
        rt::MsgBox(kBadRange);
        return;
    }

    bulk::TicketFilter filter;
    filter.mustHave = {yes0, yes1};
    filter.excluded = {ComNumNo[0].ListIndex(), ComNumNo[1].ListIndex()};
    filter.lowerSum = chosen(s0) ? kSumBase + s0 : bulk::kLowestSum;
    filter.upperSum = chosen(s1) ? kSumBase + s1 : bulk::kHighestSum;
    bulk::TicketGenerator generator(filter);
    // Drawing until a ticket passes would never end here.
    if (n >= 1 && !generator.feasible()) {
        rt::MsgBox(kNoSuchTicket);
        return;
    }

    // Nothing else runs until this handler returns, so every control is
    // written once with its final value.
    for (auto& ball : lblBall)
        ball.setTag(QString());
    ball_looks::resetMainBalls(*this);
    LstSpin.ListItems.Clear();
    LstResult.ListItems.Clear();
    LstResultBaby.Clear();
    Progress3.setValue(0);
    Progress4.setValue(0);

    bulk::Engine engine(purchaseSeed());
    const std::vector<bulk::Ticket> tickets = generator.generate(n, engine);

    // Sums and averages repeat: share one text per value.
    std::array<QString, bulk::kHighestSum + 1> decimal;
    for (int v = 0; v <= bulk::kHighestSum; ++v)
        decimal[static_cast<std::size_t>(v)] = rt::Str(v);

    std::array<int, bulk::kHighestNumber> tally{};
    LstSpin.ListItems.reserve(static_cast<int>(tickets.size()));
    for (std::size_t t = 0; t < tickets.size(); ++t) {
        const bulk::Ticket& ticket = tickets[t];
        for (const int x : ticket)
            ++tally[static_cast<std::size_t>(x - 1)];
        const int sum = bulk::ticketSum(ticket);
        writeTicketText(arrTicket[t], ticket);
        platform::ListItem row = LstSpin.ListItems.Add();
        row.setText(rt::Str(static_cast<int>(t) + 1));
        row.setSubItems(1, numbersCell(ticket));
        row.setSubItems(2, decimal[static_cast<std::size_t>(sum)]);
        row.setSubItems(3, decimal[static_cast<std::size_t>(sum / 6)]);
    }
    // The last ticket's share of the bar: (n / n) * 100.
    Progress2.setValue(n >= 1 ? 100.0f : 1.0f);

    for (int k = 0; k < bulk::kHighestNumber; ++k) {
        NumUp[k].setTag(rt::Str(tally[static_cast<std::size_t>(k)]));
        NumDown[k].setCaption(NumUp[k].Tag());
    }
}

void Lotto::BtnNumCancel_Click(short Index)
{
    platform::ControlArray<platform::ComboBox, 2>* pair = nullptr;
    switch (Index) {
    case 0: pair = &ComNumYes; break;
    case 1: pair = &ComNumNo; break;
    case 2: pair = &ComNumSum; break;
    default: return;
    }
    (*pair)[0].setListIndex(0);
    (*pair)[1].setListIndex(0);
}
