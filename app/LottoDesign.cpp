// The window as designed: every control with its place, look and state at
// creation, before Form_Load completes the start state.

#include "app/KeyboardReach.h"
#include "app/Layout.h"
#include "app/Lotto.h"
#include "resources/Artwork.h"

#include <QApplication>
#include <QFontDatabase>

using namespace platform;

namespace {

// The text the four number combos show before any choice; it is not one of their list items.
const QString kComboDash = QStringLiteral(" --------");

void designLabel(Label& l, QWidget* container, float left, float top, float width, float height)
{
    l.design(container, left, top, width, height);
}

// A face at a size in points (in pixels at 96 dpi, whatever the desktop says),
// narrowed to stretch percent where the widest figure would not fit otherwise.
QFont face(const QString& family, float points, int stretch = 100)
{
    // The size is set in pixels from fontPixels, so the desktop's dpi setting does not change it.
    // Stretch is set only when it differs from 100; for example, 65 narrows the face to 65 %.
    QFont f(family);
    f.setPixelSize(fontPixels(points));
    if (stretch != 100)
        f.setStretch(stretch);
    return f;
}

} // namespace

// arrTicket is sized to its full capacity up front, so tickets can be stored by row without
// growing it. Every control is designed before connectEvents hooks the handlers to them.
Lotto::Lotto()
{
    arrTicket.resize(kTicketCapacity);
    createDesign();
    connectEvents();
}

// Defined here, where KeyboardReach is a complete type, so the unique_ptr can destroy it; the
// header only forward-declares it.
Lotto::~Lotto() = default;

void Lotto::createDesign()
{
    // The window's font, 8.25 pt, which every control without a font of its
    // own takes from its container.
    for (const QString& family : {artwork::koreanFamily(), artwork::narrowFamily()})
        if (!QFontDatabase::hasFamily(family))
            qWarning("lotto: the font %s is missing (install fonts-nanum); texts will not fit their places",
                     qPrintable(family));
    // Controls without a font of their own take this one through their container.
    setFont(face(artwork::koreanFamily(), 8.25f));

    setCaption(QStringLiteral("福 福 福 Lotto"));
    // Pixmaps at ratios 1 and 2 let Qt choose the sharper one on a high-density screen.
    QIcon chip;
    for (const qreal ratio : {1.0, 2.0})
        chip.addPixmap(artwork::icon(ratio));
    setWindowIcon(chip);
    // The height leaves out the side panel: kFormHeight is 4740, while the height with the panel
    // is 7035.
    setWidth(layout::kFormWidth);
    setHeight(layout::kFormHeight);
    setBackColor(colors::kSysWindow);

    designWindow();
    designPanel();
    stackControls();
    // Runs last, after every holder exists. At creation no copy holds a picture yet, so only the
    // holders and backgrounds get theirs.
    drawArtwork(devicePixelRatioF());
}

// Runs at creation and again from pixelRatioChanged, and rebuilds every picture for the given
// ratio.
void Lotto::drawArtwork(qreal ratio)
{
    setPicture(artwork::slipBackground(ratio));
    btnAMpic.setPicture(artwork::autoHover(ratio));
    btnCMpic.setPicture(artwork::cancelHover(ratio));
    btnACpic.setPicture(artwork::autoPressed(ratio));
    btnCCpic.setPicture(artwork::cancelPressed(ratio));
    imgTick.setPicture(artwork::tick(ratio));
    Picture2.setPicture(artwork::aboutPicture(ratio));
    Picture3.setPicture(artwork::ballTray(ratio));
    // Seven balls: indexes 0 to 5 are green and index 6, the bonus, is orange.
    for (int k = 0; k < PicBall.Count(); ++k)
        PicBall[k].setPicture(k < 6 ? artwork::greenBall(ratio) : artwork::orangeBall(ratio));

    // Copies already handed out (Form_Load's button faces, the ticks on
    // chosen cells) follow their holders.
    const auto follow = [](Image& copy, const Image& holder) {
        if (copy.hasPicture())
            copy.setPicture(holder.Picture());
    };
    for (int g = 0; g < layout::kGames; ++g) {
        follow(btnAutoMove[g], btnAMpic);
        follow(btnAutoClick[g], btnACpic);
        follow(btnCancelMove[g], btnCMpic);
        follow(btnCancelClick[g], btnCCpic);
    }
    for (auto& cell : imgNum)
        follow(cell, imgTick);
}

void Lotto::designWindow()
{
    // The four slip buttons share top 4320 and size 850 × 380 and stand about 850 twips apart.
    const auto button = [this](CommandButton& b, float left, const QString& caption) {
        b.design(this, left, 4320, 850, 380);
        b.setCaption(caption);
    };
    button(BtnSelect, 5630, QStringLiteral("추  첨"));
    button(BtnSelectAll, 6470, QStringLiteral("모두자동"));
    button(BtnSimul, 7320, QStringLiteral("T E S T"));
    button(BtnNotice, 8160, QStringLiteral("뭐 지 ?"));

    // The tags hold the timers' start states, which their handlers read.
    sTmr.setInterval(50);
    sTmr.setTag(QStringLiteral("0"));
    ScrTmr.setInterval(50);
    ScrTmr.setTag(QStringLiteral("HIDE"));
    NoticeTmr.setInterval(10);

    Progress1.design(this, 3885, 4440, 4200, 120);

    // Holders sit at Left 9240, past the window's width of 9075, and are hidden. They only keep
    // the pictures the game buttons copy.
    const auto holder = [this](Image& img, float top, bool hand) {
        img.design(this, 9240, top, layout::kGameButtonWidth, layout::kGameButtonHeight);
        img.setVisible(false);
        if (hand)
            img.setHandCursor();
    };
    holder(btnAMpic, 120, true);
    holder(btnCMpic, 480, true);
    holder(btnACpic, 840, false);
    holder(btnCCpic, 1200, false);

    // Each game gets three images at the same place: plain, hover and pressed, and only the plain
    // one is shown. The hover image, which takes the press in Chrome, has the hand cursor. All
    // three share one accessible name; for g = 0 it is "자동 1" at Left 120.
    for (int g = 0; g < layout::kGames; ++g) {
        const auto gameButton = [this](Image& img, float left, bool shown, bool hand,
                                       const QString& name) {
            img.design(this, left, layout::kGameButtonTop, layout::kGameButtonWidth,
                       layout::kGameButtonHeight);
            img.setVisible(shown);
            if (hand)
                img.setHandCursor();
            img.setAccessibleName(name);
        };
        const QString game = QString::number(g + 1);
        const QString autoName = QStringLiteral("자동 %1").arg(game);
        const QString cancelName = QStringLiteral("취소 %1").arg(game);
        gameButton(btnAuto[g], layout::kAutoLeft[g], true, false, autoName);
        gameButton(btnAutoMove[g], layout::kAutoLeft[g], false, true, autoName);
        gameButton(btnAutoClick[g], layout::kAutoLeft[g], false, false, autoName);
        gameButton(btnCancel[g], layout::kCancelLeft[g], true, false, cancelName);
        gameButton(btnCancelMove[g], layout::kCancelLeft[g], false, true, cancelName);
        gameButton(btnCancelClick[g], layout::kCancelLeft[g], false, false, cancelName);
    }

    // Minimise and close sit at the top-right corner. Close ends at 8790 + 255 = 9045, inside the
    // width of 9075.
    btnMini.design(this, layout::kMiniLeft, 0, layout::kChromeSize, layout::kChromeSize);
    btnMini.setHandCursor();
    btnMini.setToolTipText(QStringLiteral("     밑으로 깔아       "));
    btnClose.design(this, layout::kCloseLeft, 0, layout::kChromeSize, layout::kChromeSize);
    btnClose.setHandCursor();
    btnClose.setToolTipText(QStringLiteral("     엄마가 부르셔...         "));

    // Every cell starts at 0, 0; Form_Load moves it to its place.
    for (int i = 0; i < imgNum.Count(); ++i)
        imgNum[i].design(this, 0, 0, layout::kCellWidth, layout::kCellHeight);
    // Top 4800 lies below the window's height of 4740, so the tick holder is out of sight.
    imgTick.design(this, 120, 4800, layout::kCellWidth, layout::kCellHeight);

    // 30 slot labels, six per game. For k = 13: game index 2, slot 1, so Left is 4000.
    for (int k = 0; k < lblNum.Count(); ++k) {
        Label& l = lblNum[k];
        designLabel(l, this, layout::kSlotLeft[k / layout::kSlots][k % layout::kSlots],
                    layout::kSlotTop, layout::kSlotSize, layout::kSlotSize);
        l.setForeColor(colors::kWhite);
        l.setAlignment(Alignment::Center);
    }
    for (int k = 0; k < lblSelected.Count(); ++k) {
        Label& l = lblSelected[k];
        designLabel(l, this, layout::kSelectedLeft[k], layout::kSelectedTop, layout::kSelectedSize,
                    layout::kSelectedSize);
        l.setForeColor(colors::kWhite);
        l.setAlignment(Alignment::Center);
        l.setFontSize(9.75f);
        l.setFontBold(true);
    }
    // One amount label per game along the top, hidden at start.
    constexpr std::array<float, 5> amtLeft = {840, 2640, 4320, 6000, 7680};
    for (int k = 0; k < lblAmt.Count(); ++k) {
        designLabel(lblAmt[k], this, amtLeft[k], 120, 255, 255);
        lblAmt[k].setBackStyleOpaque(true);
        lblAmt[k].setBackColor(colors::kPaleYellow);
        lblAmt[k].setVisible(false);
    }
    designLabel(Label2, this, 8240, 4425, 450, 255);
    Label2.setAlignment(Alignment::Center);
    Label2.setFontSize(9.75f);
    Label2.setFontName(artwork::narrowFamily());  // "100 %" in 30 pixels
    Label2.setFontStretch(75);
    designLabel(lblNotice, this, layout::kNoticeLeft, layout::kNoticeTop, 75, layout::kNoticeHeight);
    lblNotice.setForeColor(colors::kDarkBlue);
    lblNotice.setFontSize(8.25f);
    lblNotice.setFontBold(true);
    // Autosize lets the label grow with its text; the width is then reset to 75 as the starting
    // width.
    lblNotice.setAutoSize(true);
    lblNotice.setWidth(75);
}

void Lotto::designPanel()
{
    // The panel starts at the window's bottom edge, out of sight, and is 6585 tall.
    Picture1.design(this, 0, layout::kFormHeight, 9040, 6585);
    Picture1.setBackColor(colors::kSysMenu);

    // The about picture and its grip and close mark.
    Picture2.design(&Picture1, 1440, 1200, layout::kAboutWidth, layout::kAboutHeight);
    // Hidden until BtnWho toggles it; its grip label and Image1 handle dragging and closing.
    Picture2.setVisible(false);
    // The grip is 4455 wide and reaches 35 twips under the close mark, which starts at 4420.
    designLabel(lblPicture2, &Picture2, 0, 0, 4455, layout::kAboutGripHeight);
    Image1.design(&Picture2, layout::kAboutCloseLeft, 0, layout::kAboutCloseWidth,
                  layout::kAboutCloseHeight);
    Image1.setHandCursor();
    Image1.setToolTipText(QStringLiteral("  눈 베렸다. 얼릉 닫어 !! "));

    // The ball tray.
    Picture3.design(&Picture1, 4760, 1720, 4215, 615);
    for (int k = 0; k < PicBall.Count(); ++k) {
        PicBall[k].design(&Picture3, layout::kBallLeft[k], layout::kBallTop, layout::kBallSize,
                          layout::kBallSize);
        PicBall[k].setBackColor(colors::kBlack);
        designLabel(lblBall[k], &PicBall[k], 30, 90, 270, 255);
        lblBall[k].setForeColor(colors::kWhite);
        lblBall[k].setAlignment(Alignment::Center);
        lblBall[k].setFontSize(9);
    }

    // The tally board: Form_Load arranges the pairs into a grid.
    PicNum.design(&Picture1, 75, 3820, 4595, 2685);
    PicNum.setBackColor(colors::kListGrey);
    for (int i = 0; i < NumUp.Count(); ++i) {
        Label& up = NumUp[i];
        designLabel(up, &PicNum, 0, 0, 495, 255);
        up.setBorderSingle(true);
        up.setBackStyleOpaque(true);
        up.setBackColor(colors::kLightGrey);
        up.setForeColor(colors::kBlack);
        up.setAlignment(Alignment::Center);
        up.setFontSize(8.25f);
        up.setFontBold(true);
        // Each upper tally label's tag starts at "0".
        up.setTag(QStringLiteral("0"));
        Label& down = NumDown[i];
        designLabel(down, &PicNum, 0, 0, 495, 255);
        down.setBorderSingle(true);
        down.setBackStyleOpaque(true);
        down.setBackColor(colors::kWhite);
        down.setForeColor(colors::kBlack);
        down.setAlignment(Alignment::Center);
        // A must-have number is in every ticket: up to six digits.
        down.setFontName(artwork::narrowFamily());
        down.setFontStretch(75);
    }

    // The purchase options.
    Frame1.design(&Picture1, 4750, 0, 4215, 1695);
    Frame1.setBackColor(colors::kSysMenu);
    // optTop holds the rows of the four options. The three Clear buttons use rows 1 to 3, the rows
    // of the wanted, unwanted and sum combos.
    const std::array<QString, 4> optText = {
        QStringLiteral("요만큼 살껴"), QStringLiteral("이 번호 좋아"),
        QStringLiteral("이 번호 싫어 !"), QStringLiteral("합은 요사이로")};
    constexpr std::array<float, 4> optTop = {240, 600, 960, 1320};
    constexpr std::array<float, 4> optWidth = {975, 1215, 1455, 1335};
    for (int k = 0; k < lblOpt.Count(); ++k) {
        designLabel(lblOpt[k], &Frame1, 120, optTop[k], optWidth[k], 255);
        lblOpt[k].setCaption(optText[k]);
    }
    TxtNum.design(&Frame1, 1440, 240, 780, 285);
    // The amount field starts at 100.
    TxtNum.setText(QStringLiteral("100"));
    TxtNum.setAccessibleName(QStringLiteral("요만큼 살껴"));
    Btnbuy.design(&Frame1, 2400, 200, 1560, 340);
    Btnbuy.setCaption(QStringLiteral("복권 구입 "));
    for (int k = 0; k < BtnNumCancel.Count(); ++k) {
        // The Clear buttons stand at Left 3360, right of the second combo column, which ends at
        // 2400 + 800 = 3200.
        BtnNumCancel[k].design(&Frame1, 3360, optTop[k + 1], 600, 315);
        BtnNumCancel[k].setCaption(QStringLiteral("Clear"));
    }
    const auto combo = [this](ComboBox& c, float left, float top, const QString& text,
                              const QString& name) {
        c.design(&Frame1, left, top, 800, 315);
        // The text field beside the arrow is 26 pixels wide: "----------"
        // and "-이상-" fit it only narrowed.
        c.setFont(face(artwork::koreanFamily(), 8.25f, 65));
        c.setText(text);
        c.setAccessibleName(name);
    };
    combo(ComNumYes[0], 1440, 600, kComboDash, QStringLiteral("이 번호 좋아 1"));
    combo(ComNumYes[1], 2400, 600, kComboDash, QStringLiteral("이 번호 좋아 2"));
    combo(ComNumNo[0], 1440, 960, kComboDash, QStringLiteral("이 번호 싫어 1"));
    combo(ComNumNo[1], 2400, 960, kComboDash, QStringLiteral("이 번호 싫어 2"));
    combo(ComNumSum[0], 1440, 1320, QStringLiteral("-이상-"), QStringLiteral("합 이상"));
    combo(ComNumSum[1], 2400, 1320, QStringLiteral("-미만-"), QStringLiteral("합 미만"));

    // Buttons, lists and bars of the panel.
    const auto button = [this](CommandButton& b, float left, float top, float width,
                               const QString& caption) {
        b.design(&Picture1, left, top, width, 340);
        b.setCaption(caption);
    };
    // Apart from Select, the panel's buttons share one row at top 6200.
    button(Select, 8220, 1880, 700, QStringLiteral("추첨"));
    button(SelectOver, 4755, 6200, 900, QStringLiteral("당첨결과"));
    button(BtnEx, 5640, 6200, 900, QStringLiteral("분   석"));
    button(BtnSave, 6545, 6200, 900, QStringLiteral("번호저장"));
    button(BtnWho, 7440, 6200, 900, QStringLiteral("who?"));
    BtnWho.setToolTip(QStringLiteral(" 누르지 마세요 성질 베림 !"));
    button(btnBack, 8350, 6200, 620, QStringLiteral("닫기"));

    const auto list = [this](ListView& lv, float left, float top, float width, float height,
                             OleColor back, const QString& name) {
        lv.design(&Picture1, left, top, width, height);
        lv.setBackColor(back);
        lv.setForeColor(colors::kSysWindowText);
        lv.setAccessibleName(name);
    };
    list(LstSpin, 75, 70, 4590, 3450, colors::kListGrey, QStringLiteral("구입한 복권"));
    LstSpin.setFont(face(artwork::koreanFamily(), 9.75f));
    // Ticket numbers run to six digits in a column of 40 pixels.
    LstSpin.setColumnFont(1, face(artwork::koreanFamily(), 9.75f, 72));
    // LstResult and LstTest take the same place. LstTest starts hidden, so only one shows at a
    // time.
    list(LstResult, 4755, 2520, 4215, 2340, colors::kListGrey, QStringLiteral("당첨 결과"));
    list(LstTest, 4755, 2520, 4215, 2340, colors::kLightGrey, QStringLiteral("지난 당첨번호"));
    // Six numbers must fit their designed column: a narrower face than the
    // window's does it at the same size. Amounts run to nine digits and a
    // sign in 67 pixels.
    LstResult.setFont(face(artwork::narrowFamily(), 8.25f));
    LstResult.setColumnFont(1, face(artwork::narrowFamily(), 8.25f, 87));
    LstResult.setColumnFont(4, face(artwork::narrowFamily(), 8.25f, 72));
    LstTest.setFont(face(artwork::narrowFamily(), 8.25f));
    LstTest.setVisible(false);

    Progress2.design(&Picture1, 120, 3600, 4550, 135);
    Progress3.design(&Picture1, 4755, 2355, 3670, 105);
    Progress4.design(&Picture1, 4800, 4880, 4150, 120);
    designLabel(Label1, &Picture1, 8420, 2325, 550, 255);
    Label1.setFontName(artwork::narrowFamily());  // "99.9 %" in 37 pixels

    LstResultBaby.design(&Picture1, 4755, 4995, 4215, 1200);
    LstResultBaby.setBackColor(colors::kListGrey);
    LstResultBaby.setFont(face(artwork::narrowFamily(), 8.25f));  // a billion won and a scroll bar
    LstResultBaby.setAccessibleName(QStringLiteral("결과 요약"));
}

// Each raise() puts its control on top, so the last one raised ends uppermost. Picture1 is raised
// after Progress1, BtnSimul and BtnSelect but before BtnNotice and BtnSelectAll. When the panel
// rises it covers the first three, and the last two stay above it. KeyboardReach reads this same
// sibling order to tell which controls a picture box hides.
void Lotto::stackControls()
{
    // Bottom to top. Labels and images first: they lie on the window's own
    // surface, below its windowed controls.
    std::vector<QWidget*> order;
    order.push_back(&imgTick);
    for (auto& l : lblSelected) order.push_back(&l);
    for (auto& l : lblNum) order.push_back(&l);
    for (auto& l : lblAmt) order.push_back(&l);
    for (auto& i : imgNum) order.push_back(&i);
    order.push_back(&lblNotice);
    order.push_back(&Label2);
    order.push_back(&btnMini);
    order.push_back(&btnClose);
    for (auto& i : btnAutoMove) order.push_back(&i);
    for (auto& i : btnCancelMove) order.push_back(&i);
    for (auto& i : btnAutoClick) order.push_back(&i);
    for (auto& i : btnCancelClick) order.push_back(&i);
    for (auto& i : btnAuto) order.push_back(&i);
    for (auto& i : btnCancel) order.push_back(&i);
    for (Image* i : {&btnAMpic, &btnACpic, &btnCMpic, &btnCCpic}) order.push_back(i);
    for (QWidget* w : std::initializer_list<QWidget*>{&Progress1, &BtnSimul, &BtnSelect, &Picture1,
                                                      &BtnNotice, &BtnSelectAll})
        order.push_back(w);
    for (QWidget* w : order)
        w->raise();

    // Inside the panel, bottom to top.
    for (QWidget* w : std::initializer_list<QWidget*>{
             &Label1, &Progress3, &LstTest, &Progress4, &LstResult, &LstSpin, &Progress2, &Frame1,
             &LstResultBaby, &BtnSave, &PicNum, &btnBack, &SelectOver, &BtnWho, &BtnEx, &Picture3,
             &Select, &Picture2})
        w->raise();
}
