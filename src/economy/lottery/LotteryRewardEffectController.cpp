/*
 * Add builds one clip for each row of kCelebrations ahead of time, and LottteryCelebrateAnim later
 * picks the row for a prize, fills in the texts and plays its clip. A row's firework count sets
 * the clip's length as well as its number of bursts and sounds.
 */
#include "economy/lottery/LotteryRewardEffectController.h"

#include <array>

#include "core/audio/SysAudioHelper.h"
#include "player/ui/Pieces.h"

namespace gh {
namespace {

struct Celebration {
    const char* clip;
    int fireworks;
    Sound sound;
};
// In order of prize level, the first prize first.
constexpr Celebration kCelebrations[] = {
    {"Prize_1", 4, Sound::Lottery01}, {"Prize_2", 3, Sound::Lottery02}, {"Prize_3", 2, Sound::WinBox}};
constexpr int kLevels = std::size(kCelebrations);
// One sound for each firework in turn, so no celebration may have more fireworks than there are
// entries here.
constexpr std::array kFireworks{Sound::FireWork1, Sound::FireWork2, Sound::FireWork3, Sound::FireWork4};
constexpr double kFireworkGap = 0.7;

}  // namespace

LotteryRewardEffectController& LotteryRewardEffectController::Add(Node& stage) {
    auto& show = Hidden(AddNode(stage, "LotteryReward")).Add<LotteryRewardEffectController>();
    show.BuildStage("Economy_Cup", {250, 250});
    show.caption_ = AddText(show, "RewardCaption", "", {0, -210}, {600, 70}, look::kTitle.Sized(52));
    for (int level = 0; level < kLevels; ++level) show.animator_->Add(show.CelebrationClip(level));
    return show;
}

Clip LotteryRewardEffectController::CelebrationClip(int level) {
    const Celebration& celebration = kCelebrations[level];
    // Four fireworks make 6 * 0.7 = 4.2 seconds. They go off at 0.35, 1.05, 1.75 and 2.45, which
    // leaves a quiet end to read the amount.
    Clip clip(celebration.clip, (celebration.fireworks + 2) * kFireworkGap);
    clip.On("Piece").Sway(6, celebration.fireworks).During(0, 0.4).Pop();
    clip.On("Content").During(0.4, 0.8).Pop();
    for (int firework = 0; firework < celebration.fireworks; ++firework) {
        clip.Call((firework + 0.5) * kFireworkGap, [this, firework] {
            HallAudio().PlaySound(kFireworks.at(firework));
            Burst();
        });
    }
    return clip;
}

Routine LotteryRewardEffectController::LottteryCelebrateAnim(int prizeLevel, double amount) {
    // Levels 1 to 3 take rows 0 to 2. The special prize, level 4, shares the last row, and so does
    // a level below 1, which gets no caption.
    const Celebration& celebration = kCelebrations[(prizeLevel >= 1 ? std::min(prizeLevel, kLevels) : kLevels) - 1];
    SetPhrase(*caption_, prizeLevel >= 1 ? Tr(fmt::format("lottery.prize{}", prizeLevel)) : "");
    amount_->SetText(RewardText(amount));
    SetActive(true);
    // The stage stays shown until the clip has ended, and a caller that awaits this routine waits
    // just as long.
    co_await PlayClip(celebration.clip, celebration.sound);
    SetActive(false);
}

}  // namespace gh
