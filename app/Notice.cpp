// The joke notice that scrolls across the window.

#include "app/Lotto.h"
#include "app/platform/Runtime.h"

namespace {

const QString kNotice = QStringLiteral(
    "***  요건 순전히 가짜입니다. 이 프로그램의 번호를 이용한 복권의 당,락에 대한 책임은 전적으로 사용자에게 있습니다. ***   아참, 한가지 더! 주인장의 동의없이 이 프로그램을 무단 배포할경우 아무런 문제 없슴      니다....!! ");

// Where each pass after the first begins: the text's head just inside the right edge.
constexpr float kPassStartLeft = 9000;
constexpr float kStep = 20;
constexpr int kPasses = 3;

} // namespace

void Lotto::BtnNotice_Click()
{
    lblNotice.setTag(QStringLiteral("1"));
    lblNotice.setCaption(kNotice);
    if (NoticeTmr.Enabled()) {
        lblNotice.setCaption(QString());
        NoticeTmr.setEnabled(false);
        BtnNotice.setCaption(QStringLiteral(" 뭐 지 ?"));
    } else {
        // Left stays where it is: a restarted notice goes on from there.
        NoticeTmr.setEnabled(true);
        BtnNotice.setCaption(QStringLiteral(" 알았다~"));
    }
}

void Lotto::NoticeTmr_Timer()
{
    if (lblNotice.Tag().isEmpty())
        lblNotice.setTag(QStringLiteral("0"));
    const double pass = rt::Val(lblNotice.Tag());
    if (pass >= 1 && pass <= kPasses) {
        lblNotice.setLeft(lblNotice.Left() - kStep);
        const double width = rt::roundToLong(lblNotice.Width()).value_or(0);
        if (static_cast<double>(lblNotice.Left()) <= -width) {
            // The text has left the window on the left.
            lblNotice.setLeft(kPassStartLeft);
            lblNotice.setTag(rt::Str(rt::ValInt(lblNotice.Tag()) + 1));
        }
    }
    // With Tag "0" nothing moves and the timer idles until the button stops it.
    if (rt::Val(lblNotice.Tag()) > kPasses)
        NoticeTmr.setEnabled(false);
}
