#include "base/Numbers.h"
#include "games/slots/VastAzure/Manager.h"
#include "games/slots/VastAzure/Sounds.h"

namespace gh::vast_azure {
namespace {

using Song = VastAzure_Song;
using Sound = VastAzure_Sound;

constexpr float kIntroTime = 2.5f;
constexpr float kPickTime = 9;        // for each pick, before one is made for the player
constexpr int kCountedDown = 5;       // the last seconds of a pick, shown and ticked
constexpr float kAwardDelay = 0.5f;   // from a shell's opening to its award joining the totals
constexpr float kLastTick = 1;        // from the last pick to the tick that ends the picking
constexpr float kAwardPageDelay = 2;  // from that tick
constexpr float kAwardPageTime = 5;

constexpr double kTickSlack = 0.001;  // seconds: a pick made as the time runs out was made by the time

std::string AwardText(const ShellAward& award) {
    return award.spins ? std::to_string(award.value) : "*" + std::to_string(award.value);
}

// The free games and the multiplier that the server has given, the multiplier written as it is on the panel.
BannerText AwardPageText(int spins, int multiplier) {
    return {.title = Tr("slot.free_spins"),
            .headline = std::to_string(spins),
            .rows = {{Tr("va.multiplier"), "*" + std::to_string(multiplier)}}};
}

}  // namespace

// The server has decided the totals; the shells only show how they are made. The first pick opens the second award.
Routine VastAzure_QvGM_Test::PlayShellPick() {
    const int serverSpins = Round().FreeGameRoundTotal;
    const int serverRate = Round().FreeGameMultiplier;
    const std::vector<ShellAward> awards = ShellAwards(serverSpins, serverRate);
    co_await banner->Show({.title = Tr("va.shell_game"), .note = Tr("va.pick_two")}, kIntroTime);

    pickSpins_ = kBaseFreeSpins;
    pickRate_ = kBaseMultiplier;
    shells->Open();
    shellTotals->SetActive(true);
    ShowTotals(pickSpins_, pickRate_);
    RoutineHandle rollUp = StartRoutine(RollUp());
    GameAudio().PlaySong(Song::BonusBGM);
    // The next pick's time starts as a shell opens; its award joins the totals meanwhile.
    for (int pick = 0; pick < kPicks; ++pick) {
        const double until = Time::Now() + kPickTime;
        RoutineHandle countDown = StartRoutine(CountDown(until));
        co_await shells->Pick(kPickTime, false);
        countDown.Stop();
        // The first pick clears the count; the last leaves it standing until the next tick, at 0 if the time ran out.
        if (pick + 1 < kPicks) {
            countText->SetText("");
        } else if (Time::Now() >= until - kTickSlack) {
            countText->SetText("0");
        }
        const ShellAward& award = awards.at(kPicks - 1 - pick);
        GameAudio().PlaySound(Sound::BonusOpenShell);
        shells->Reveal(shells->picked, "ShellOpen", AwardText(award));
        StartRoutine(AddAward(award));
    }

    co_await Seconds(kLastTick);
    countText->SetText("");
    co_await Seconds(kAwardPageDelay);
    rollUp.Stop();
    ShowTotals(pickSpins_, pickRate_);
    GameAudio().StopSong(Song::BonusBGM, false);
    GameAudio().PlaySound(Sound::BonusOver);
    co_await banner->Show(AwardPageText(serverSpins, serverRate), kAwardPageTime);
    shellTotals->SetActive(false);
    shells->Close();
}

Routine VastAzure_QvGM_Test::CountDown(double until) {
    int shown = -1;
    for (;;) {
        const int left = static_cast<int>(std::ceil(until - Time::Now()));
        if (left != shown) {
            shown = left;
            const bool counted = left >= 1 && left <= kCountedDown;
            countText->SetText(counted ? std::to_string(left) : "");
            if (counted) GameAudio().PlaySound(Sound::Time5);
        }
        co_await NextFrame();
    }
}

Routine VastAzure_QvGM_Test::AddAward(ShellAward award) {
    co_await Seconds(kAwardDelay);
    (award.spins ? pickSpins_ : pickRate_) += award.value;
}

// The shown totals climb one unit a frame towards those the picks have made.
Routine VastAzure_QvGM_Test::RollUp() {
    for (;;) {
        if (shownSpins_ < pickSpins_ || shownRate_ < pickRate_) {
            ShowTotals(std::min(shownSpins_ + 1, pickSpins_), std::min(shownRate_ + 1, pickRate_));
        }
        co_await NextFrame();
    }
}

void VastAzure_QvGM_Test::ShowTotals(int spins, int rate) {
    shownSpins_ = spins;
    shownRate_ = rate;
    totalSpinsText->SetText(std::to_string(spins));
    totalRateText->SetText(std::to_string(rate));
}

}  // namespace gh::vast_azure
