// How a free game opens, is extended, is taken up again and closes.
#include "games/slots/TopReelCascade/Manager.h"
#include "platform/Device.h"

namespace gh::top_reel_cascade {
namespace {

// Seconds.
constexpr float kPanelOpenTime = 0.5f;
constexpr float kPanelCloseTime = 0.4f;
constexpr float kEffectFadeTime = 2;
constexpr float kAfterSettlement = 0.6f;

}  // namespace

// The server sends the multiplier as a number of boosters; before the first free spin, those of the paid spin too.
// A spin that has arrived but not been shown is in its figures already.
void CascadeGame::ReConnect() {
    // Replays the steps that have arrived but not been shown, on a calculator starting at
    // kFreeGameMultiplier, so that Meter() less that start is what those steps will still add on
    // screen. With no open game nothing is replayed and the difference is 0.
    WinCalculate unshown(PaysInForce(edition.pays, Room().MagnificationForm), MainUser().TotalBet, kFreeGameMultiplier,
                         edition.carry);
    if (Flags().IsOpenGame) {
        for (Pieces& board : DecodeSteps(ResultBoard(), edition.runs)) {
            unshown.Check_GameResult(std::move(board));
        }
    }
    // Boosters become a multiplier by kBoost, and the unshown gain is taken off, or it would count
    // twice once the spin is shown. If kBoost were 2 and kFreeGameMultiplier 8, ten boosters sent
    // and an unshown gain of 4 would give max(20 - 4, 8) = 16; the floor also covers a sent count
    // of 0.
    const int sent = IsFreeSpin() ? kBoost * Round().FreeGameMultiplier : 0;
    const int multiplier = std::max(sent - (unshown.Meter() - kFreeGameMultiplier), kFreeGameMultiplier);
    magnificationController->Set(freeGame.bonusTime ? multiplier : 0);
    scenery->Wipe(freeGame.bonusTime, 0);
    // Adds to the sum instead of setting it, so running this twice over the same state would count
    // the win twice.
    freeGame.bonusWin += freeGame.FeatureWin;
    MainUser().SetArtWinCredit(freeGame.bonusTime ? freeGame.bonusWin : 0);
    LocalUpdate();
}

// Also settles the glow of a bought game from IndepGameLevel: whole while the level is above 0,
// fading once it is 0. EndFreeGame relies on this to start the fade.
void CascadeGame::LocalUpdate() {
    freeGame.mutiplier = 1;  // it has a board of its own
    SingleBetGame::LocalUpdate();
    buyPanel->button->SetActive(edition.buyButtonShowsFreeSpins || !freeGame.bonusTime);
    if (closingBought_) {
        return;  // the glow stays as it is, or as a turn left it, until its fade
    }
    if (IndepGameLevel > 0) {
        // A fade still running would go on pulling the alpha down after it is set to 1.
        Tweens::Kill(*Panel_Effect);
        Panel_Effect->alpha = 1;
    } else if (Panel_Effect->alpha == 1) {
        // Starts only from a whole glow: once a fade has brought the alpha below 1, further calls
        // let it run, and a glow already at 0 stays out.
        Tween fade = Tweens::Fade(*Panel_Effect, 0, kEffectFadeTime);
        if (edition.boughtGlowFadesEvenly) {
            fade.SetEase(Ease::Linear);
        }
    }
}

// Nothing spins behind the information panel or the opening.
Routine CascadeGame::BeforeSpin() {
    // The ready flag is down just while the opening is awaited. A free game that has ended is
    // closed next, before the base class prepares the spin.
    if (!opening->IsOver()) {
        Flags().準備完成 = false;
        co_await Until([this] { return opening->IsOver(); });
        Flags().準備完成 = true;
    }
    co_await CloseEndedFreeGame([this] { return EndFreeGame(); });
    co_await SlotGame::BeforeSpin();
}

// Needs at least one step. Both callers ask before they call Begin or Recount, while the new spins
// still stand apart from the count already shown.
int CascadeGame::SpinsWon() const {
    return edition.panelsShowTheScattersAward ? steps.back().Scatter_Info.FreeGame_WinSpin : freeGame.NewSpins();
}

Routine CascadeGame::ScatterHitAnim() {
    constexpr int kPulses = 3;
    constexpr float kPulseGap = 0.5f;
    UserInterfaceInfo().IsPlaying = true;
    window->DimPlainSymbols();
    GameAudio().PlaySound(edition.sounds.scatterTrigger);
    // A reference into the last step, used again after the wait below, so `steps` must not change
    // while the hit runs.
    const Cells& scatters = steps.back().Scatter_Info.cells;
    constexpr float kGreyUnderHit = 0.5f;
    for (int cell : scatters) {
        window->TileAt(cell).Play("Hit");
        if (edition.scattersGreyUnderHit) {
            window->TileAt(cell).ShadeBackground(kGreyUnderHit);
        }
    }
    // Vibrates at 0, 0.5 and 1 second. These are scheduled beside the routine and do not lengthen
    // it; its length is scatterHit.wait alone.
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        After(pulse * kPulseGap, [] { Vibrate(); });
    }
    co_await Seconds(edition.scatterHit.wait);
    if (edition.hitEndsTheDark) {
        window->Undim();
    }
    if (edition.scattersGreyUnderHit) {
        for (int cell : scatters) {
            window->TileAt(cell).ShadeBackground(1);
        }
    }
}

// Shared by the opening and the retrigger. It returns with the banner still open, so the caller
// has to close it. The text is taken by value because it is used after a wait.
Routine CascadeGame::OpenStartPanel(BannerText text, AudioTag sound) {
    co_await ScatterHitAnim();
    GameAudio().PlaySong(edition.sounds.silence);
    GameAudio().PlaySound(sound);
    OnStartPanelOpened();
    banner->Open(text);
    co_await Seconds(kPanelOpenTime);
    // Clears the hit's look from the reels once the panel has had its time to open, so the change
    // happens behind it.
    window->Calm();
    GameAudio().PlaySound(edition.sounds.freeSpins);
}

Routine CascadeGame::OpenFreeGame() {
    const float seconds = edition.freeGameTimes.wipeIn;
    BannerText text = FreeSpinsWonText(SpinsWon());
    text.note = Tr("cascade.starts_at", kFreeGameMultiplier);
    // Here the song gives way before the scatter hit; in a retrigger it plays on until
    // OpenStartPanel, after the hit.
    GameAudio().PlaySong(edition.sounds.silence);
    co_await OpenStartPanel(text, edition.sounds.freeGameStart);

    freeGame.Begin(FeatureWin(), FeatureWin());
    scenery->Wipe(true, seconds);
    // Splits the wipe's time around LocalUpdate: with wipeIn 1.5 and boxIn 0.5 the box comes up
    // after 0.5 seconds and the panel closes 1 second later. boxIn should not exceed wipeIn, or
    // the two waits no longer add up to it.
    const float boxIn = edition.freeGameTimes.boxIn;
    if (boxIn > 0) {
        co_await Seconds(boxIn);
    }
    LocalUpdate();
    co_await Seconds(seconds - boxIn);

    banner->Close();
    OnFreeGameOpened();
    magnificationController->Begin(kFreeGameMultiplier);
    co_await Seconds(kPanelCloseTime);
    CheckBGM();
}

Routine CascadeGame::ShowRetrigger() {
    const BannerText text =
        edition.retriggerShowsTheStartPanel ? FreeSpinsWonText(SpinsWon()) : MoreFreeSpinsText(SpinsWon());
    co_await OpenStartPanel(text, edition.sounds.freeGameAgain);
    co_await Seconds(edition.freeGameTimes.againCount);
    // Recounted only now, so that the panel has announced the new spins before the count shows
    // them.
    freeGame.Recount();
    LocalUpdate();
    co_await Seconds(edition.freeGameTimes.againHold);
    banner->Close();
    OnFreeGameExtended();
    co_await Seconds(kPanelCloseTime);
    CheckBGM();
    co_await Seconds(edition.freeGameTimes.afterAgain);
}

Routine CascadeGame::EndFreeGame() {
    constexpr float kBeforeReset = 4;
    const FreeGameTimes& length = edition.freeGameTimes;
    UserInterfaceInfo().IsPlaying = true;
    // Must be set while IndepGameLevel still holds its value; until it is cleared below,
    // LocalUpdate leaves the glow alone.
    closingBought_ = edition.boughtGameEndsWithItsClosing && IndepGameLevel > 0;
    Round().IndepGameMode = 0;
    Round().IgnoreBetCheck = false;  // set when the free game was taken up again
    GameAudio().PlaySong(edition.sounds.silence);
    GameAudio().PlaySound(edition.sounds.freeGameEnd);
    banner->Open(SettlementText(Round().FreeGameTotalWin, Round().FeatureWin));
    // Remembers the unit the panel opened with, so HoldSettlement rewrites it only after a switch.
    settlementRate_ = UserInterfaceInfo().IsRate;
    co_await HoldSettlement(kPanelOpenTime);
    scenery->Wipe(false, length.wipeOut);
    co_await HoldSettlement(kBeforeReset);

    // Keeps the answer for OnFreeGameClosed and zeroes the level, which sends the LocalUpdate
    // below into its fading branch.
    const bool bought = std::exchange(IndepGameLevel, 0) > 0;
    // The flag is cleared whatever the second condition says. Bringing the alpha back to 1 matters
    // because LocalUpdate fades only from exactly 1.
    if (std::exchange(closingBought_, false) && (!edition.spentGlowStaysOut || Panel_Effect->alpha > 0)) {
        Tweens::Kill(*Panel_Effect);
        Panel_Effect->alpha = 1;  // a turn may have put it out; it fades from whole
    }
    freeGame.bonusTime = false;
    if (!edition.multiplierOutlastsSettlement) {
        magnificationController->Set(0);
    }
    LocalUpdate();
    // The rest of the wipe: with wipeOut 5 the reset comes after 4 seconds and the panel closes 1
    // second later. At 4 or less nothing is left to wait, and HoldSettlement returns at once.
    co_await HoldSettlement(length.wipeOut - kBeforeReset);
    banner->Close();
    if (edition.settlementFollowsRateToTheEnd) {
        co_await HoldSettlement(kPanelCloseTime);  // fading out, it still writes its amounts as shown
    } else {
        co_await Seconds(kPanelCloseTime);
    }
    // Both branches wait equally long; they differ in whether the multiplier is cleared on the way
    // or was cleared at the reset.
    if (edition.multiplierOutlastsSettlement) {
        co_await Seconds(kAfterSettlement);
        magnificationController->Set(0);
        co_await Seconds(length.beforeCelebration);
    } else {
        co_await Seconds(kAfterSettlement + length.beforeCelebration);
    }

    OnFreeGameClosed(bought);
    CheckBGM();
    if (edition.spinsUnderClosingCelebration) {
        // Kept as a routine of its own, so EndFreeGame can return and let the next spin begin
        // while the celebration runs.
        closingCelebration_ = StartRoutine(Celebration(MainUser().ArtWinCredit()));
        co_return;
    }
    co_await Celebration(MainUser().ArtWinCredit());
}

// The amounts follow a switch between money and scores.
Routine CascadeGame::HoldSettlement(float seconds) {
    // Measured against the clock, not in frames. A time of 0 or less returns without waiting a
    // frame.
    const double end = Time::Now() + seconds;
    while (Time::Now() < end) {
        // Stores the current unit and compares the former one with it, so one switch redraws the
        // panel once.
        if (std::exchange(settlementRate_, UserInterfaceInfo().IsRate) != UserInterfaceInfo().IsRate) {
            const BannerText text = SettlementText(Round().FreeGameTotalWin, Round().FeatureWin);
            if (edition.settlementFollowsRateToTheEnd) {
                banner->Rewrite(text);
            } else {
                banner->Open(text);
            }
        }
        co_await NextFrame();
    }
}

}  // namespace gh::top_reel_cascade
