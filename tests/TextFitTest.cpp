// Every text the window writes, at its widest, against the room of the column,
// box or label that shows it, measured with the faces the program ships with.

#include "app/Layout.h"
#include "history/core/PastDraws.h"
#include "resources/Artwork.h"
#include "tests/Support.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

using testing_support::FormTest;

namespace {

// The text with every 9 turned into the face's widest digit, so that a
// pattern stands for every figure of its length.
QString widest(const QFont& font, const QString& pattern)
{
    const QFontMetrics fm(font);
    QChar wide = u'0';
    for (char16_t d = u'0'; d <= u'9'; ++d)
        if (fm.horizontalAdvance(QChar(d)) > fm.horizontalAdvance(wide))
            wide = QChar(d);
    QString text = pattern;
    text.replace(u'9', wide);
    return text;
}

struct Fit {
    std::string where;
    QString text;
    QFont font;
    int room;  // pixels the text may take
};

class TextFitTest : public FormTest {
protected:
    TextFitTest()
    {
        form.show();  // lays out the combo boxes' text fields
        QCoreApplication::processEvents();
    }

    std::vector<Fit> fits;

    void add(const std::string& where, const QFont& font, int room, const QStringList& patterns)
    {
        for (const QString& p : patterns)
            fits.push_back({where, widest(font, p), font, room});
    }

    void column(const std::string& list, platform::ListView& view, int column, const QStringList& patterns)
    {
        const int room = platform::toPixels(view.ColumnHeaders.Width(column)) - 2 * platform::ListView::kCellMargin;
        add(list + " column " + std::to_string(column), view.columnFont(column), room, patterns);
        // The header's own text in its section.
        const int margin = view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view.header());
        add(list + " header " + std::to_string(column), view.header()->font(),
            platform::toPixels(view.ColumnHeaders.Width(column)) - 2 * margin, {view.ColumnHeaders.Text(column)});
    }

    void label(const std::string& where, const platform::Label& l, const QStringList& patterns)
    {
        add(where, l.font(), l.width() - (l.BorderSingle() ? 2 : 0), patterns);
    }

    void button(const std::string& where, const platform::CommandButton& b, const QStringList& captions)
    {
        add(where, b.font(), b.width() - 4, captions);  // its border and a pixel each side
    }

    void combo(const std::string& where, platform::ComboBox& c, const QStringList& patterns)
    {
        // QLineEdit keeps two pixels clear at each side of its text.
        add(where, c.lineEdit()->font(), c.lineEdit()->contentsRect().width() - 4, patterns);
    }

    void check()
    {
        for (const Fit& f : fits) {
            const int needed = QFontMetrics(f.font).horizontalAdvance(f.text);
            EXPECT_LE(needed, f.room) << f.where << ": \"" << f.text.toStdString() << "\" needs " << needed
                                      << " px in " << QFontInfo(f.font).family().toStdString() << " "
                                      << f.font.pixelSize() << " px, stretch " << f.font.stretch() << ", has "
                                      << f.room;
        }
    }
};

TEST(ShippedFontsTest, TheFacesTheWindowWritesWithAreInstalled)
{
    for (const QString& family : {artwork::koreanFamily(), artwork::narrowFamily()})
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString() << " is missing (fonts-nanum)";
}

TEST_F(TextFitTest, ListColumnsHoldTheirWidestTexts)
{
    // Up to 100,000 tickets, six numbers, sums up to 255.
    column("LstSpin", form.LstSpin, 1, {QStringLiteral("999999")});
    column("LstSpin", form.LstSpin, 2, {QStringLiteral("99 , 99 , 99 , 99 , 99 , 99")});
    column("LstSpin", form.LstSpin, 3, {QStringLiteral("999")});
    column("LstSpin", form.LstSpin, 4, {QStringLiteral("99")});

    // A first prize reaches tens of millions; when the fifth prizes eat more
    // than the pool, the others come out negative by hundreds of millions.
    column("LstResult", form.LstResult, 1, {QStringLiteral("999999")});
    column("LstResult", form.LstResult, 2, {QStringLiteral("1등"), QStringLiteral("2등"), QStringLiteral("5등")});
    column("LstResult", form.LstResult, 3, {QStringLiteral("  99  99  99  99  99  99")});
    column("LstResult", form.LstResult, 4, {QStringLiteral("99,999,999 원"), QStringLiteral("-999,999,999 원")});

    // The past draws as the table shows them.
    form.BtnEx_Click();
    QStringList cells[6];
    for (int i = 1; i <= form.LstTest.ListItems.Count(); ++i) {
        const platform::ListItem row = form.LstTest.ListItems.Item(i);
        cells[1] << row.Text();
        for (int c = 1; c <= 4; ++c)
            cells[c + 1] << row.SubItems(c);
    }
    for (int c = 1; c <= 5; ++c)
        column("LstTest", form.LstTest, c, cells[c]);
    check();
}

TEST_F(TextFitTest, SummaryLinesFitTheListBox)
{
    // Five prizes and the totals: more lines than the box shows, so its
    // scroll bar takes room too.
    const int frame = form.LstResultBaby.frameWidth();
    const int bar = form.LstResultBaby.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form.LstResultBaby);
    const int room = form.LstResultBaby.width() - 2 * frame - bar - 6;
    add("LstResultBaby", form.LstResultBaby.font(), room,
        {QStringLiteral("     5 등:  (999999 장 * 10000)  =  9,999,999,999 원"),
         QStringLiteral("     1 등:  (9 장 * -999999999)  =  -999,999,999 원"),
         QStringLiteral("     4 등:  (99999 장 * -99999)  =  -999,999,999 원"),
         QStringLiteral("    총: 999,999,999 원 투자    9,999,999,999 원 획득")});
    check();
}

TEST_F(TextFitTest, LabelsButtonsAndBoxesHoldTheirTexts)
{
    label("Label1", form.Label1, {QStringLiteral("99.9 %"), QStringLiteral("100 %")});
    label("Label2", form.Label2, {QStringLiteral("99 %"), QStringLiteral("100 %")});
    label("lblNum", form.lblNum[0], {QStringLiteral("99")});
    label("lblSelected", form.lblSelected[0], {QStringLiteral("99")});
    label("lblBall", form.lblBall[0], {QStringLiteral("99")});
    form.lblBall[1].setFontSize(10);  // a ball a clicked ticket hit
    form.lblBall[1].setFontBold(true);
    label("lblBall, hit", form.lblBall[1], {QStringLiteral("99")});
    label("NumUp", form.NumUp[0], {QStringLiteral("99")});
    label("NumDown", form.NumDown[0], {QStringLiteral("999999")});  // a must-have number: every ticket
    for (int k = 0; k < form.lblOpt.Count(); ++k)
        label("lblOpt(" + std::to_string(k) + ")", form.lblOpt[k], {form.lblOpt[k].Caption()});

    button("BtnSelect", form.BtnSelect, {form.BtnSelect.Caption()});
    button("BtnSelectAll", form.BtnSelectAll, {form.BtnSelectAll.Caption()});
    button("BtnSimul", form.BtnSimul, {form.BtnSimul.Caption()});
    button("BtnNotice", form.BtnNotice,
           {QStringLiteral("뭐 지 ?"), QStringLiteral(" 알았다~"), QStringLiteral(" 뭐 지 ?")});
    button("Btnbuy", form.Btnbuy, {form.Btnbuy.Caption()});
    button("BtnNumCancel", form.BtnNumCancel[0], {form.BtnNumCancel[0].Caption()});
    for (platform::CommandButton* b : {&form.Select, &form.SelectOver, &form.BtnEx, &form.BtnSave, &form.BtnWho,
                                       &form.btnBack})
        button(b->Caption().toStdString(), *b, {b->Caption()});

    add("TxtNum", form.TxtNum.font(),
        form.TxtNum.width() - 2 * form.TxtNum.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4,
        {QStringLiteral("999999")});
    const QStringList numbers = {QStringLiteral(" --------"), QStringLiteral("---------"),
                                 QStringLiteral("----------"), QStringLiteral("99")};
    combo("ComNumYes", form.ComNumYes[0], numbers);
    combo("ComNumNo", form.ComNumNo[1], numbers);
    combo("ComNumSum(0)", form.ComNumSum[0], {QStringLiteral("-이상-"), QStringLiteral("999")});
    combo("ComNumSum(1)", form.ComNumSum[1], {QStringLiteral("-미만-"), QStringLiteral("999")});
    check();
}

// A face that is not installed falls back to another one silently, with
// other widths: every face the window writes with must be the one asked for.
TEST_F(TextFitTest, EveryControlWritesInAShippedFace)
{
    const QStringList shipped = {artwork::koreanFamily(), artwork::narrowFamily()};
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const QString family = QFontInfo(w->font()).family();
        EXPECT_TRUE(shipped.contains(family)) << w->metaObject()->className() << " "
                                              << w->accessibleName().toStdString() << " writes in "
                                              << family.toStdString();
    }
    EXPECT_TRUE(shipped.contains(QFontInfo(form.font()).family()));
}

} // namespace
