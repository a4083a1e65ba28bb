// The play slip: choosing and removing numbers, cancel and auto, and the
// pick, sort and reset routines the animations and the purchase share.

#include "app/Layout.h"
#include "app/Lotto.h"
#include "app/platform/Runtime.h"

#include <algorithm>

namespace {

constexpr int kNumbers = layout::kNumbers;
constexpr int kSlots = layout::kSlots;

int gameOfCell(int index) { return index / kNumbers; }
int numberOfCell(int index) { return index % kNumbers + 1; }
int cellOf(int game, int number) { return game * kNumbers + number - 1; }

void tickCell(Lotto& form, int index)
{
    form.imgNum[index].setPicture(form.imgTick.Picture());
    form.imgNum[index].setTag(QStringLiteral("1"));
}

void clearCell(Lotto& form, int index)
{
    form.imgNum[index].setTag(QStringLiteral("0"));
    form.imgNum[index].setPicture(QPixmap());
}

// A slot whose number leaves it drops the mark of the last draw with it: a
// number entered there later was not drawn.
void emptySlot(platform::Label& label)
{
    label.setCaption(QString());
    label.setForeColor(platform::colors::kWhite);
    label.setFontBold(false);
}

int filledSlots(const Lotto& form, int game)
{
    int filled = 0;
    for (int k = game * kSlots; k < game * kSlots + kSlots; ++k) {
        if (!form.lblNum[k].Caption().isEmpty())
            ++filled;
    }
    return filled;
}

bool standsInGame(const Lotto& form, int game, int number)
{
    const QString text = rt::Str(number);
    for (int k = game * kSlots; k < game * kSlots + kSlots; ++k) {
        if (form.lblNum[k].Caption() == text)
            return true;
    }
    return false;
}

} // namespace

void Lotto::imgNum_Click(short Index)
{
    const int g = gameOfCell(Index);
    const int n = numberOfCell(Index);
    const int count = filledSlots(*this, g);

    if (rt::ValInt(imgNum[Index].Tag()) != 0) {
        clearCell(*this, Index);
        for (int k = g * kSlots; k < g * kSlots + kSlots; ++k) {
            const QString& caption = lblNum[k].Caption();
            if (!caption.isEmpty() && rt::ValInt(caption) == n) {
                emptySlot(lblNum[k]);
                break;
            }
        }
        return;
    }

    // A full game ignores a seventh choice without a word.
    if (count >= kSlots)
        return;

    tickCell(*this, Index);
    for (int k = g * kSlots; k < g * kSlots + kSlots; ++k) {
        if (lblNum[k].Caption().isEmpty()) {
            lblNum[k].setCaption(rt::Str(n));
            break;
        }
    }
}

void Lotto::lblNum_Click(short Index)
{
    if (lblNum[Index].Caption().isEmpty())
        return;
    const int g = Index / kSlots;
    const int n = rt::ValInt(lblNum[Index].Caption());
    clearCell(*this, cellOf(g, n));
    emptySlot(lblNum[Index]);
}

void Lotto::btnCancel_Click(short Index)
{
    for (int k = Index * kSlots; k < Index * kSlots + kSlots; ++k) {
        if (lblNum[k].Caption().isEmpty())
            continue;
        clearCell(*this, cellOf(Index, rt::ValInt(lblNum[k].Caption())));
        emptySlot(lblNum[k]);
    }
}

void Lotto::btnAuto_Click(short Index)
{
    const int empty = kSlots - filledSlots(*this, Index);

    if (empty == 0 || empty == kSlots) {
        // The live draw goes on: the game gets its numbers now and the draw
        // marks them at its end, as for a game filled by hand meanwhile.
        if (liveDrawRunning()) {
            pickAtOnce(Index);
            return;
        }
        // The animated pick takes over once whatever runs has ended; the
        // counter is left where it stands, so the flash is as long as the
        // last animation left room for.
        finishAnimation();
        btnAuto[0].setTag(rt::Str(static_cast<int>(Index)));
        sTmr.setEnabled(true);
        return;
    }

    // Fill the gaps at once, in slot order, keeping what the user chose.
    for (int k = Index * kSlots; k < Index * kSlots + kSlots; ++k) {
        if (!lblNum[k].Caption().isEmpty())
            continue;
        int d = rt::randomNumber(kNumbers);
        while (standsInGame(*this, Index, d))
            d = rt::randomNumber(kNumbers);
        lblNum[k].setCaption(rt::Str(d));
        tickCell(*this, cellOf(Index, d));
    }
}

void Lotto::pickAtOnce(int game)
{
    // arrPick holds the numbers the live draw is about to reveal: pick beside it.
    std::array<int, kSlots> picked{};
    for (int k = 0; k < kSlots; ++k) {
        int d = rt::randomNumber(kNumbers);
        while (std::find(picked.begin(), picked.begin() + k, d) != picked.begin() + k)
            d = rt::randomNumber(kNumbers);
        picked[static_cast<std::size_t>(k)] = d;
    }
    std::sort(picked.begin(), picked.end());
    for (int k = game * kSlots; k < game * kSlots + kSlots; ++k) {
        const QString& caption = lblNum[k].Caption();
        if (!caption.isEmpty())
            clearCell(*this, cellOf(game, rt::ValInt(caption)));
    }
    for (int k = 0; k < kSlots; ++k) {
        lblNum[game * kSlots + k].setCaption(rt::Str(picked[static_cast<std::size_t>(k)]));
        tickCell(*this, cellOf(game, picked[static_cast<std::size_t>(k)]));
    }
}

void Lotto::PickNumbers()
{
    arrPick.fill(0);
    // The draws and the all-games pick want a bonus as well.
    const int m = rt::ValInt(btnAuto[0].Tag());
    const int wanted = m >= 5 ? 7 : 6;
    rt::Randomize();

    int stored = 0;
    while (stored < wanted) {
        const int c = rt::randomNumber(kNumbers);
        for (auto& slot : arrPick) {
            if (slot == c)
                break;
            if (slot == 0) {
                slot = c;
                ++stored;
                break;
            }
        }
    }
}

void Lotto::SortNumbers(std::array<std::int32_t, 7>& A)
{
    // Each number goes to the slot given by its rank; the ball Tags hold the
    // sorted row in between and keep it afterwards.
    for (int a = 0; a < kSlots; ++a) {
        const std::int32_t v = A[a];
        int rank = 0;
        for (int c = 0; c < kSlots; ++c) {
            if (A[c] < v)
                ++rank;
        }
        lblBall[rank].setTag(rt::Str(static_cast<std::int64_t>(v)));
    }
    for (int k = 0; k < kSlots; ++k) {
        if (!lblBall[k].Tag().isEmpty())
            A[k] = rt::ValInt(lblBall[k].Tag());
    }
}

void Lotto::ResetRows(std::int16_t& p)
{
    for (auto& label : lblNum) {
        label.setForeColor(platform::colors::kWhite);
        label.setFontBold(false);
    }

    if (p == 7) {
        for (auto& label : lblNum)
            label.setCaption(QString());
        for (int i = 0; i < imgNum.Count(); ++i)
            clearCell(*this, i);
        return;
    }

    for (int k = p * kSlots; k < p * kSlots + kSlots; ++k)
        lblNum[k].setCaption(QString());
    for (int s = 0; s < kSlots; ++s)
        arrPick[s] = 0;
    for (int i = p * kNumbers; i < p * kNumbers + kNumbers; ++i)
        clearCell(*this, i);
}
