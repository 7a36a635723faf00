// How a free game opens, is extended, is taken up again and closes. Every wait here is a set time, so a show that goes
// wrong never holds the round.
#include "games/slots/TileCascade/Manager.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "slot/kit/NumberLabel.h"

namespace gh::tile_cascade {
namespace {

// Seconds.
constexpr float kScatterHitTime = 1.2f;
constexpr float kPulseGap = 0.5f;
constexpr float kPanelCloseTime = 0.4f;
constexpr float kRetriggerTime = 2;
constexpr float kSweepTime = 1.6f;
constexpr float kSweepSwitch = 0.3f;  // of the sweep, when the dressing changes
constexpr float kBeforeCelebration = 1.5f;
constexpr float kSweepReach = 1500;  // units either side of the middle

}  // namespace

bool TileCascadeGame::WonFreeSpins() const {
    return !scatterTaken_ && CheckFreeGame() && LastScatters().Count(edition.tiles) >= 3;
}

// Nothing spins behind the information panel or the opening. A free game that has had its last spin is settled here,
// before the next one is asked for.
Routine TileCascadeGame::BeforeSpin() {
    if (HoldsSpins()) {
        Flags().準備完成 = false;
        co_await Until([this] { return !HoldsSpins(); });
        Flags().準備完成 = true;
    }
    co_await CloseEndedFreeGame([this] { return EndFreeGame(); });
    co_await PurchaseGame::BeforeSpin();
    scatterTaken_ = true;
}

// The scatters of the last board swell, and the device pulses once for each beyond the second.
Routine TileCascadeGame::ScatterHit(bool silences) {
    const Cells& cells = LastScatters().cells;
    UserInterfaceInfo().IsPlaying = true;
    if (silences) {
        GameAudio().PlaySong(edition.sounds.silence);
    }
    GameAudio().PlaySound(edition.sounds.scatterTrigger);
    for (int cell : cells) {
        reels->Cell(cell).Pulse(true);
    }
    const bool shaded = edition.shadesTrigger && teaseShade;
    if (shaded) {
        ShadeTrigger(true);
    }
    const int pulses = edition.pulsesOnceAtTrigger ? 1 : std::max(LastScatters().Count(edition.tiles) - 2, 1);
    for (int pulse = 0; pulse < pulses; ++pulse) {
        After(pulse * kPulseGap, [] { Vibrate(); });
    }
    co_await Seconds(kScatterHitTime);
    if (edition.triggerWinsUntilSpin) {
        pulsing_ = cells;
    } else {
        for (int cell : cells) {
            reels->Cell(cell).Calm();
        }
    }
    if (shaded) {
        ShadeTrigger(false);
    }
}

void TileCascadeGame::ShadeTrigger(bool on) {
    teaseShade->SetActive(on);
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        LiftScatters(reel, on);
    }
}

// Something crosses the screen, and the dressing changes behind it.
Routine TileCascadeGame::Sweep(bool toFreeGame) {
    GameAudio().PlaySound(edition.sounds.dragon);
    sweep->SetActive(true);
    sweep->position = {-kSweepReach, 0};
    Tweens::MoveX(*sweep, kSweepReach, kSweepTime).SetEase(Ease::Linear);
    co_await Seconds(kSweepTime * kSweepSwitch);
    Dress(toFreeGame);
    co_await Seconds(kSweepTime * (1 - kSweepSwitch));
    sweep->SetActive(false);
}

void TileCascadeGame::Dress(bool toFreeGame) {
    freeGame.bonusTime = toFreeGame && CheckFreeGame();
    ladder->Set(0, freeGame.bonusTime);
    if (freeGame.bonusTime && edition.freeRungsAtFirstSpin) {
        ladder->HideRungs();
    }
    LocalUpdate();
}

void TileCascadeGame::PlayIntroSound() {
    if (!std::exchange(awardKeepsIntroSilent, false)) {
        GameAudio().PlaySound(edition.sounds.freeGameStart);
    }
}

Routine TileCascadeGame::OpenFreeGame() {
    co_await ScatterHit(!edition.songThroughScatterHit);
    co_await ShowAward();
    if (edition.songThroughScatterHit) {
        GameAudio().PlaySong(edition.sounds.silence);
    }
    PlayIntroSound();
    freeGame.Begin(FeatureWin(), FeatureWin());
    freeGame.bonusTime = false;  // until the sweep has passed, or the panel opens
    if (edition.sweeps) {
        co_await Sweep(true);
    }
    banner->Open(FreeSpinsWonText(freeGame.total));
    GameAudio().PlaySound(edition.sounds.freeSpinsVoice);
    if (!edition.sweeps) {
        Dress(true);
    }
    co_await Seconds(FreeSpinsPanelTime());
    banner->Close();
    co_await Seconds(edition.panelTimes.afterFreeSpins);
    goldReel = edition.goldReel;
    firstFreeSpin = goldReel;
    freeGameOpen_ = true;
    LocalUpdate();
    CheckBGM();
}

Routine TileCascadeGame::ShowRetrigger() {
    co_await ScatterHit();
    co_await ShowAward();
    if (edition.retriggerAsIntro) {
        PlayIntroSound();
        banner->Open(FreeSpinsWonText(freeGame.NewSpins()));
        const std::optional<float> counted = edition.panelTimes.retriggerCounted;
        if (counted) {
            co_await Seconds(*counted);
            freeGame.Recount();
            LocalUpdate();
        }
        co_await Seconds(FreeSpinsPanelTime() - counted.value_or(0));
    } else {
        GameAudio().PlaySound(edition.sounds.freeGameAgain);
        GameAudio().PlaySound(edition.sounds.moreSpinsVoice);
        banner->Open(MoreFreeSpinsText(freeGame.NewSpins()));
        co_await Seconds(kRetriggerTime);
    }
    freeGame.Recount();
    LocalUpdate();
    banner->Close();
    co_await Seconds(edition.retriggerAsIntro ? edition.panelTimes.afterFreeSpins : kPanelCloseTime);
    CheckBGM();
}

// The total, then the way back to the base game, then the celebration of the whole.
Routine TileCascadeGame::EndFreeGame() {
    UserInterfaceInfo().IsPlaying = true;
    const bool bought = IndepGameLevel > 0;
    Round().IndepGameMode = 0;
    Round().IgnoreBetCheck = false;  // set when the free game was taken up again
    GameAudio().PlaySong(edition.sounds.silence);
    GameAudio().PlaySound(edition.sounds.freeGameEnd);
    const bool withTrigger = edition.settlesWithTriggerWin && (bought || !edition.triggerWinOnlyWhenBought);
    const double totalWin = Round().FreeGameTotalWin + (withTrigger ? freeGame.FeatureWin : 0);
    BannerText total = TotalWinText(totalWin);
    if (edition.notesSpinsPlayed) {
        total.note = Tr("tile.spins_played", Round().FreeGameRound);
    }
    banner->Open(total);
    if (Text* headline = banner->Headline(); headline && edition.totalFollowsDisplay) {
        NumberLabel::AddTo(*headline).Follow([totalWin] { return totalWin; });
    }
    co_await Seconds(edition.panelTimes.settlement);
    GameAudio().PlaySound(edition.sounds.gong);
    banner->Close();
    co_await Seconds(kPanelCloseTime);

    freeGame.bonusTime = false;
    goldReel = false;
    firstFreeSpin = false;
    IndepGameLevel = 0;
    freeGameOpen_ = false;
    if (edition.sweeps) {
        co_await Sweep(false);
    } else {
        Dress(false);
    }
    if (edition.songAfterSweep) {
        CheckBGM();
    }
    co_await Seconds(kBeforeCelebration);
    OnFreeGameClosed();
    if (!edition.songAfterSweep) {
        CheckBGM();
    }
    // A bought game under auto play ends it.
    if (bought && !UserInterfaceInfo().IsBuyIndepGame && mBetController->NowMode == BetButtonMode::AutoStop) {
        mBetController->PanelButten();
    }
    co_await Celebration(MainUser().ArtWinCredit());
}

// A free game that has had its last spin is not taken up again, and neither is its purchase.
void TileCascadeGame::Resume() {
    PurchaseGame::Resume();
    if (!CheckFreeGame()) {
        Round().IndepGameMode = 0;
    }
}

// The seat has come back inside a free game: it is dressed as one, without a show, and the next spin goes by itself.
void TileCascadeGame::ReConnect() {
    if (freeGame.bonusTime) {
        freeGame.bonusWin += freeGame.FeatureWin;
        if (Round().IndepGameMode > 0) {
            IndepGameLevel = std::max(IndepGameLevel, 1);
        }
        goldReel = edition.goldReel;
        firstFreeSpin = goldReel && Round().FreeGameRound == 0;
        freeGameOpen_ = true;
        steps.clear();
        heldBack = 0;
    }
    ladder->Set(0, freeGame.bonusTime);
    MainUser().SetArtWinCredit(freeGame.bonusTime ? freeGame.bonusWin : 0);
    LocalUpdate();
}

}  // namespace gh::tile_cascade
