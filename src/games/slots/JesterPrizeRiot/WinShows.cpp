// The three roads of the score, and the shows that they are made of.
#include "engine/motion/Tween.h"
#include "games/slots/JesterPrizeRiot/Manager.h"
#include "games/slots/JesterPrizeRiot/Sounds.h"
#include "platform/Device.h"

namespace gh::jester_prize_riot {
namespace {

// Times the bet.
constexpr double kMediumWin = 5;
constexpr double kHighWin = 10;

// In seconds.
constexpr float kLead = 0.1f;
constexpr std::array kPayoutTimes{0.f, 0.f, 0.5f, 1.f, 2.5f};  // by Payout
constexpr float kAfterPayout = 0.5f;
constexpr float kFeaturePayoutTime = 2;
constexpr float kPayoutOutTime = 0.8f;
constexpr float kBorderGap = 0.1f;
constexpr float kBorderHold = 0.5f;
constexpr float kBasicScoreTime = 2;
constexpr float kBeforeJester = 0.25f;
constexpr float kJesterInTime = 0.6f;
constexpr float kMultiplyTime = 1.2f;
constexpr float kJesterOutTime = 0.4f;
constexpr float kScatterAwardTime = 2;
constexpr float kPulseGap = 0.3f;
constexpr Vec3 kBounce{0.18f, 0.18f, 0};
constexpr float kBounceTime = 0.5f;
constexpr int kBounceVibrato = 4;

}  // namespace

Routine JesterPrizeRiot_QvGM::ShowScore() {
    if (IsLastFreeSpin()) {
        co_await ShowLastFreeSpin();
    } else if (IsTriggerSpin() || (IsFreeSpin() && outcome.scatters.isWin)) {
        co_await ShowScatterSpin();
    } else {
        co_await ShowPlainSpin();
    }
    co_await Until([this] { return AnimRunTime > times.endHold || Flags().跳過滾動紀錄; });
}

Routine JesterPrizeRiot_QvGM::ShowPlainSpin() {
    co_await StateSeconds(kLead);
    co_await AwardAnimation();
    ScorePayoutAnim();
    PlayFreeSpinPayout();
    co_await StateSeconds(kPayoutTimes[static_cast<int>(totalAward_)]);
    SettleWin();
    ShowRoundWinText(SeverTotalWin);
    music::PayoutSoundEnd();
    if (!outcome.wins.empty() && !Flags().跳過滾動紀錄 && !Flags().按鈕點擊紀錄) {
        co_await StateSeconds(kAfterPayout);
    }
    co_await ScorePayoutAnimEnd();
    AnimRunTime = 0;
    if (!CheckFreeGame()) {
        // The slot's win chooses the show; the show writes the round's whole win.
        co_await CelebrateAndClose(GetAwardShowType(), MainUser().WinCredit());
    }
}

// The spin that wins the free game, or that raises its multiplier.
Routine JesterPrizeRiot_QvGM::ShowScatterSpin() {
    co_await StateSeconds(kLead);
    co_await AwardAnimation();
    ScorePayoutAnim();
    ShowRoundWinText(SeverTotalWin);
    co_await StateSeconds(outcome.wins.empty() ? 0 : kFeaturePayoutTime);
    co_await ScorePayoutAnimEnd();
    co_await EachTick([this] { return CheckArtWinCredit(false); });

    關閉中獎動畫();
    HideRoundWinText();
    StartRoutine(ScatterAwardAnimation());
    music::PayoutSoundEnd();
    SettleWin();
    if (!freeGame.bonusTime) {
        buyButtonUntilStart_ = indepMgr->button->GetNode().ActiveSelf();
        freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
        LocalUpdate();
    }
    co_await StateSeconds(kScatterAwardTime);
    co_await StartFreeGame();
    EndStep();
}

Routine JesterPrizeRiot_QvGM::ShowLastFreeSpin() {
    Flags().跳過滾動紀錄 = false;
    co_await AwardAnimation();
    co_await EachTick([this] { return CheckArtWinCredit(false); });
    ScorePayoutAnim();
    PlayFreeSpinPayout();
    SettleWin();
    co_await StateSeconds(kFeaturePayoutTime);
    StartRoutine(ScorePayoutAnimEnd());
    music::PayoutSoundEnd();
    co_await EndFreeGame();
    CheckBGM();
    // A tap made since this spin's score began, the end board's time included, cuts the celebration short.
    AnimRunTime = 0;
    co_await CelebrateAndClose(GetAwardShowType(Round().FreeGameTotalWin), Round().FreeGameTotalWin);
}

bool JesterPrizeRiot_QvGM::HasWinOf(int symbol) const {
    return std::ranges::count(outcome.wins, symbol, &Win::symbol) > 0;
}

bool JesterPrizeRiot_QvGM::HasExBonus(const Win& win) const {
    return !strongroom_.Collected(reels->mResult, win.symbol).empty();
}

// Whether or not anything won, the scatters' wait ends as the award starts.
Routine JesterPrizeRiot_QvGM::AwardAnimation() {
    CalmScatters();
    if (outcome.wins.empty()) {
        co_return;
    }
    if (outcome.Total() >= kHighWin * stake.totalBet) {
        co_await BorderLightUpSort();
    }
    music::Play(HasWinOf(Magician) ? JPR_snd_payout_2 : JPR_snd_payout_1);
    for (const Win& win : outcome.wins) {
        music::SlotAwardSound(win.symbol);
        winShow->ShowWin(win);
        for (int reel = 0; HasExBonus(win) && reel < win.count; ++reel) {
            music::Play(JPR_snd_boxcoin);
        }
    }
    if (IsFreeSpin()) {
        co_await AllWinShow();
    }
}

Routine JesterPrizeRiot_QvGM::BorderLightUpSort() {
    Cells cells;
    for (const Win& win : outcome.wins) {
        cells.insert(cells.end(), win.cells.begin(), win.cells.end());
    }
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        co_await Seconds(kBorderGap);
        for (int cell : cells) {
            if (kGrid.ReelOf(cell) == reel) {
                reels->Cell(cell).Frame(true);
                music::Play(JPR_snd_hit_1);
            }
        }
    }
    co_await Seconds(kBorderHold);
}

// The win is shown as it would be in the base game; then the jester multiplies it, and the badges with it.
Routine JesterPrizeRiot_QvGM::AllWinShow() {
    ShowRoundWinText(outcome.Total() / stake.multiplier);
    co_await Seconds(kBasicScoreTime);
    music::PayoutSoundEnd();
    co_await Seconds(kBeforeJester);
    // The multiplier that the free game had before this spin: one that a scatter raises shows on the board after.
    music::FreeGameAwardAnimPlay(std::ranges::any_of(outcome.wins, [this](const Win& win) { return HasExBonus(win); }),
                                 curScatterTimes);
    HideRoundWinText();
    decor.DanceClown(curScatterTimes);
    decor.allWinMultiplier->SetText(fmt::format("×{}", MultiplierFor(curScatterTimes)));
    decor.allWinMultiplier->SetActive(false);
    decor.allWinBlackBG->SetActive(false);
    decor.allWinLight->SetActive(true);
    decor.allWinClown->SetActive(true);
    co_await Seconds(kJesterInTime);

    // As the jester has come in, his light goes out, the dark comes with his multiplier, and every cell of every way
    // bounces. The dark goes once the win is multiplied; he stays until the payout is over.
    decor.allWinLight->SetActive(false);
    decor.allWinBlackBG->SetActive(true);
    decor.allWinMultiplier->SetActive(true);
    for (const Win& win : outcome.wins) {
        for (int cell : win.cells) {
            Tweens::PunchScale(reels->Cell(cell).GetNode(), kBounce, kBounceTime, kBounceVibrato);
        }
    }
    // Every cell of a way's run bounces, a badge among them rising to its raised value; one that the way pays beyond
    // the end of its run keeps still.
    Cells bouncing;
    for (const Win& win : outcome.wins) {
        bouncing.insert(bouncing.end(), win.cells.begin(), win.cells.end());
    }
    std::ranges::sort(bouncing);
    bouncing.erase(std::ranges::unique(bouncing).begin(), bouncing.end());
    for (int cell : bouncing) {
        const int value = strongroom_.ValueAt(cell);
        const int raised = strongroom_.RaisedAt(cell);
        StartRoutine(decor.Bounce(cell, value, raised > 0 ? raised : value));
    }
    co_await Seconds(kMultiplyTime);
    decor.allWinBlackBG->SetActive(false);
    winShow->ShowAmount(SeverTotalWin);
}

Routine JesterPrizeRiot_QvGM::ScatterAwardAnimation() {
    music::StopBGM();
    music::SlotAwardSound(Scatter);
    // One or two scatters in a free spin play without darkening the rest; on a bought spin that starts the free game
    // they stay still.
    const bool started = outcome.scatters.Count() >= kScattersToStart;
    if (started || Round().FreeGameRound != 0) {
        winShow->ShowCells(outcome.scatters.cells, started);
    }
    for (int level = kScattersToStart; level <= ScattersFor(Round().FreeGameMultiplier); ++level) {
        Vibrate();
        co_await Seconds(kPulseGap);
    }
}

void JesterPrizeRiot_QvGM::ScorePayoutAnim() {
    const double win = outcome.Total();
    if (outcome.wins.empty()) {
        totalAward_ = Payout::None;
    } else if (win < kHighWin * stake.totalBet) {
        totalAward_ = win >= kMediumWin * stake.totalBet ? Payout::Medium : Payout::Small;
    } else {
        totalAward_ = CheckFreeGame() && HasWinOf(Magician) ? Payout::MagicianHigh : Payout::High;
        (totalAward_ == Payout::High ? decor.otherHighFX : decor.magicianHighFX)->SetActive(true);
        music::Play(JPR_snd_coin_loop);  // once, as every sound plays; the clip outlasts the payout
    }
}

Routine JesterPrizeRiot_QvGM::ScorePayoutAnimEnd() {
    if (totalAward_ == Payout::Medium) {
        decor.otherHighFX->SetActive(true);
        music::Play(JPR_snd_coin_pop);
    }
    music::CoinEnd();
    if (totalAward_ >= Payout::Medium) {
        co_await Seconds(kPayoutOutTime);
    }
    decor.otherHighFX->SetActive(false);
    decor.magicianHighFX->SetActive(false);
    if (decor.allWinClown->ActiveSelf()) {
        decor.allWinClown->Get<Animator>().Play("Out");
        co_await Seconds(kJesterOutTime);
        decor.allWinClown->SetActive(false);
    }
}

void JesterPrizeRiot_QvGM::PlayFreeSpinPayout() const {
    if (IsFreeSpin() && !outcome.wins.empty()) {
        music::Play(SeverTotalWin >= kHighWin * stake.totalBet ? JPR_snd_payout_4 : JPR_snd_payout_3);
    }
}

// A tap ends a big win's show, but not the short pause after a small win.
Routine JesterPrizeRiot_QvGM::CelebrateAndClose(int kind, double win) {
    const float seconds = GetAwardShowTime(kind);
    if (seconds <= 0) {
        co_return;
    }
    const bool big = kind >= kFirstCelebratedType;
    if (big) {
        mBigWinArtController->PlayAward(static_cast<WinKind>(kind - 1), win);
        StartRoutine(CelebrateVibration(seconds));
    }
    co_await EachTick([this, seconds, big] {
        Flags().準備完成 = true;
        return AnimRunTime > seconds || (big && Flags().按鈕點擊紀錄);
    });
    關閉中獎動畫();
    Flags().準備完成 = false;
    AnimRunTime = 0;
}

bool JesterPrizeRiot_QvGM::CheckArtWinCredit(bool End, double) {
    const bool free = CheckFreeGame();
    const double target = free ? Round().FreeGameTotalWin : GetWinCredit_OnlySlot();
    const double stride = free ? GetWinCredit_OnlySlot() + stake.betUnit : CountUpStride();
    const bool arrives = End || MainUser().ArtWinCredit() + stride >= target;
    if (arrives && freeGame.bonusTime) {
        freeGame.bonusWin = target;
        LocalUpdate();
    }
    return CountUpStep(arrives, target, stride, MainUser().CurCredit() - MainUser().JPWinCredit);
}

}  // namespace gh::jester_prize_riot
