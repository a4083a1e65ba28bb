// Start-up: completes the start state of the window before it is first shown.

#include "app/Layout.h"
#include "app/Lotto.h"
#include "app/platform/Runtime.h"

// Fills in what the designed controls still lack. It adds list headers with widths in twips, the
// combo items and the places of the number cells and tally pairs. It also gives each game's hover
// and pressed images their pictures, copied from the holders.
void Lotto::Form_Load()
{
    LstSpin.ColumnHeaders.Clear();
    LstSpin.ColumnHeaders.Add(QStringLiteral(" No"), 600);
    LstSpin.ColumnHeaders.Add(QStringLiteral("         Number"), 2350);
    LstSpin.ColumnHeaders.Add(QStringLiteral("Sum"), 650);
    LstSpin.ColumnHeaders.Add(QStringLiteral("Avg"), 600);

    LstResult.ColumnHeaders.Clear();
    LstResult.ColumnHeaders.Add(QStringLiteral(" No"), 600);
    LstResult.ColumnHeaders.Add(QStringLiteral("Rank"), 570);
    LstResult.ColumnHeaders.Add(QStringLiteral("        Number   "), 1800);
    LstResult.ColumnHeaders.Add(QStringLiteral("Amount"), 1000);

    // The placeholder goes in first, so the numbers 1 to 45 follow it in each list.
    ComNumYes[0].AddItem(QStringLiteral("---------"));
    ComNumYes[1].AddItem(QStringLiteral("----------"));
    ComNumNo[0].AddItem(QStringLiteral("----------"));
    ComNumNo[1].AddItem(QStringLiteral("----------"));
    ComNumSum[0].AddItem(QStringLiteral("-이상-"));
    ComNumSum[1].AddItem(QStringLiteral("-미만-"));

    for (int i = 1; i <= 45; ++i) {
        const QString n = rt::Str(i);
        ComNumYes[0].AddItem(n);
        ComNumYes[1].AddItem(n);
        ComNumNo[0].AddItem(n);
        ComNumNo[1].AddItem(n);
    }
    // 101 items per sum combo, from 100 up to 200 inclusive.
    for (int i = 0; i <= 100; ++i) {
        ComNumSum[0].AddItem(rt::Str(i + 100));
        ComNumSum[1].AddItem(rt::Str(i + 100));
    }

    // 225 cells are five games of 45 numbers each. For i = 100: g = 2, n = 10, column 3, row 1.
    // That gives Left 3660 + 255 × 3 = 4425, Top 740 + 405 = 1145, and the tooltip " 11 ".
    for (int i = 0; i <= 224; ++i) {
        const int g = static_cast<int>(rt::Int(i / 45.0));
        const int n = i % 45;
        const int c = n % 7;
        const int r = static_cast<int>(rt::Int(n / 7.0));
        const float left = layout::cellLeft(g, c);
        const float top = layout::cellTop(r);
        // cellPlaces keeps each cell's Left and Top, so other code can read them back.
        cellPlaces[i] = {left, top};
        imgNum[i].setLeft(left);
        imgNum[i].setTop(top);
        imgNum[i].setToolTipText(u' ' + rt::Str(n + 1) + u' ');
        imgNum[i].setVisible(true);
        imgNum[i].setTag(QStringLiteral("0"));
        imgNum[i].ZOrder();
    }

    // The 45 tally pairs form a grid of 9 columns and 5 rows. The offsets are added to the place
    // set in designPanel (0, 0). For i = 20: column 2, row 2, so the upper label goes to 1035,
    // 1095 and the lower one 245 twips further down, at 1340.
    for (int i = 0; i <= 44; ++i) {
        const int c = i % 9;
        const int r = static_cast<int>(rt::Int(i / 9.0));
        NumUp[i].Move(NumUp[i].Left() + 510 * c + 15, NumUp[i].Top() + 540 * r + 15);
        NumDown[i].Move(NumDown[i].Left() + 510 * c + 15, NumDown[i].Top() + 540 * r + 260);
        NumUp[i].setCaption(rt::Str(i + 1));
    }

    // These copies start hidden; the hover handlers in Chrome show one of them at a time.
    // drawArtwork later replaces only copies that already hold a picture.
    for (int i = 0; i <= 4; ++i) {
        btnAutoMove[i].setPicture(btnAMpic.Picture());
        btnAutoMove[i].setVisible(false);
        btnAutoClick[i].setPicture(btnACpic.Picture());
        btnAutoClick[i].setVisible(false);
        btnCancelMove[i].setPicture(btnCMpic.Picture());
        btnCancelMove[i].setVisible(false);
        btnCancelClick[i].setPicture(btnCCpic.Picture());
        btnCancelClick[i].setVisible(false);
    }

    Progress1.setVisible(false);
}
