// The animated automatic picks of one game or all five: the board flashes a
// random tick for a moment, then the six numbers appear sorted and ticked.

#include "app/Layout.h"
#include "app/Lotto.h"
#include "app/platform/Runtime.h"
#include "slip/LiveDrawMarks.h"

namespace {

constexpr int kNumbers = layout::kNumbers;
constexpr int kSlots = layout::kSlots;

constexpr int kSingleFlashLastTick = 10;
constexpr int kAllGamesFlashLastTick = 15;
constexpr std::int16_t kAllGames = 7;

// Writes the six numbers of arrPick into a game's labels and ticks their cells.
void showPick(Lotto& form, int game)
{
    for (int k = 0; k < kSlots; ++k) {
        const std::int32_t n = form.arrPick[k];
        form.lblNum[game * kSlots + k].setCaption(rt::Str(static_cast<std::int64_t>(n)));
        platform::Image& cell = form.imgNum[game * kNumbers + n - 1];
        cell.setTag(QStringLiteral("1"));
        cell.setPicture(form.imgTick.Picture());
    }
}

void finish(Lotto& form)
{
    form.sTmr.setEnabled(false);
    form.sTmr.setTag(QStringLiteral("0"));
}

} // namespace

void Lotto::BtnSelectAll_Click()
{
    finishAnimation();
    btnAuto[0].setTag(rt::Str(static_cast<int>(kAllGames)));
    // Off and on again so the first flash comes a full interval from now.
    sTmr.setEnabled(false);
    sTmr.setTag(QStringLiteral("0"));
    sTmr.setEnabled(true);
}

void Lotto::singlePickStep(int game, int t)
{
    if (t <= kSingleFlashLastTick) {
        // Only pictures change while flashing; tags and labels keep the old pick.
        const int f = static_cast<int>(rt::Int(static_cast<double>(rt::Rnd()) * kNumbers));
        for (int o = 0; o < kNumbers; ++o)
            imgNum[game * kNumbers + o].setPicture(o == f ? imgTick.Picture() : QPixmap());
        return;
    }

    std::int16_t row = static_cast<std::int16_t>(game);
    ResetRows(row);
    PickNumbers();
    SortNumbers(arrPick);
    showPick(*this, game);
    slip::markAgainstLiveDraw(*this, game);
    finish(*this);
}

void Lotto::allGamesPickStep(int t)
{
    if (t <= kAllGamesFlashLastTick) {
        // f = x * (j + 1) lands inside game j only now and then, so the later
        // games flash less often; that flicker is the look of this animation.
        for (int j = 0; j < layout::kGames; ++j) {
            const int x = static_cast<int>(rt::Int(static_cast<double>(rt::Rnd()) * (kNumbers - 1)));
            const std::int32_t f = x * (j + 1);
            for (int i = j * kNumbers; i < j * kNumbers + kNumbers; ++i)
                imgNum[i].setPicture(i == f ? imgTick.Picture() : QPixmap());
        }
        return;
    }

    std::int16_t all = kAllGames;
    ResetRows(all);
    for (int j = 0; j < layout::kGames; ++j) {
        PickNumbers();
        SortNumbers(arrPick);
        showPick(*this, j);
    }
    for (int j = 0; j < layout::kGames; ++j)
        slip::markAgainstLiveDraw(*this, j);
    finish(*this);
}
