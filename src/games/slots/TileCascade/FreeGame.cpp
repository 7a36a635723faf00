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

// As the amount is written again.
Routine ScaleByWidth(Ref<Text> total) {
    const float full = TotalScale(0);
    while (total) {
        total->GetNode().SetScale(TotalScale(total->PreferredWidth()) / full);
        co_await NextFrame();
    }
}

// It keeps to the left of the amount as the amount is written again, and comes and goes with the display's unit.
Routine KeepBesideTotal(Ref<Text> total, Ref<Node> symbol) {
    constexpr float kGap = 12;
    while (total && symbol) {
        const float drawn = total->PreferredWidth() * total->FittedSize() / total->style.size;
        symbol->position.x = -std::min(drawn, total->GetNode().size.x) / 2 - kGap - symbol->size.x / 2;
        symbol->SetActive(!UserInterfaceInfo().IsRate);
        co_await NextFrame();
    }
}

}  // namespace

// A game whose free games always bring the same spins writes that count on the free spins' panel, whatever the round
// has added.
int TileCascadeGame::PanelSpins(int added) const {
    return edition.fixedFreeSpins > 0 ? edition.fixedFreeSpins : added;
}

float TotalScale(float width) {
    constexpr std::array<std::pair<float, float>, 5> kSteps{
        {{550, 0.75f}, {650, 0.65f}, {700, 0.55f}, {750, 0.5f}, {950, 0.45f}}};
    for (const auto& [upTo, scale] : kSteps) {
        if (width <= upTo) {
            return scale;
        }
    }
    // Wider still, a step down for each 200 begun past 1000, the first from 950.
    constexpr float kFirst = 0.35f, kStep = 0.05f, kFrom = 1000, kEvery = 200;
    const float steps = std::max(1.f, std::ceil((width - kFrom) / kEvery));
    return std::max(kFirst - kStep * (steps - 1), kStep);
}

float LengthScale(std::string_view text) {
    constexpr std::array<std::pair<std::size_t, float>, 5> kSteps{
        {{6, 0.75f}, {8, 0.6f}, {10, 0.5f}, {12, 0.4f}, {14, 0.3f}}};
    constexpr float kLongest = 0.25f;
    const auto length = static_cast<std::size_t>(
        std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
    if (length == 0) {
        return kLongest;
    }
    for (const auto& [upTo, scale] : kSteps) {
        if (length <= upTo) {
            return scale;
        }
    }
    return kLongest;
}

Routine ScaleByLength(Ref<Text> text) {
    const float full = LengthScale("0");
    while (text) {
        text->GetNode().SetScale(LengthScale(text->GetText()) / full);
        co_await NextFrame();
    }
}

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

int TriggerPulses(const Edition& edition, int scatters) {
    if (edition.pulsesOnceAtTrigger) {
        return 1;
    }
    const int pulses = std::max(scatters - 2, 1);
    return edition.mostTriggerPulses > 0 && pulses > edition.mostTriggerPulses ? 0 : pulses;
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
    const int pulses = TriggerPulses(edition, LastScatters().Count(edition.tiles));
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
    triggerWinForgotten_ = false;
    freeGame.Begin(FeatureWin(), FeatureWin());
    freeGame.bonusTime = false;  // until the sweep has passed, or the panel opens
    if (edition.sweeps) {
        co_await Sweep(true);
    }
    OpenPanel(FreeSpinsWonText(PanelSpins(freeGame.total)));
    GameAudio().PlaySound(edition.sounds.freeSpinsVoice);
    const std::optional<float> dressing = edition.sweeps ? std::nullopt : edition.panelTimes.dressedAfterOpen;
    if (!edition.sweeps && !dressing) {
        Dress(true);
    }
    if (dressing) {
        co_await Seconds(*dressing);
        Dress(true);
    }
    co_await Seconds(FreeSpinsPanelTime() - dressing.value_or(0));
    co_await ClosePanel();
    const std::optional<float> dressed = edition.panelTimes.dressedAfterClose;
    co_await Seconds(dressed.value_or(edition.panelTimes.afterFreeSpins));
    // The middle reel turns gold in the first free spin, as it is shown to: it spins with the usual tiles until then.
    firstFreeSpin = edition.goldReel;
    freeGameOpen_ = true;
    LocalUpdate();
    CheckBGM();
    if (dressed) {
        co_await Seconds(edition.panelTimes.afterFreeSpins);
    }
}

Routine TileCascadeGame::ShowRetrigger() {
    co_await ScatterHit();
    co_await ShowAward();
    if (edition.retriggerAsIntro) {
        PlayIntroSound();
        banner->Open(FreeSpinsWonText(PanelSpins(freeGame.NewSpins())));
        FadeInCard();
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
        OpenPanel(edition.retriggerOnIntroPanel ? FreeSpinsWonText(PanelSpins(freeGame.NewSpins()))
                                                : MoreFreeSpinsText(freeGame.NewSpins()));
        // Its own panel holds from the count on.
        if (const std::optional<float> counted = edition.panelTimes.retriggerCounted) {
            co_await Seconds(*counted);
            freeGame.Recount();
            LocalUpdate();
        }
        co_await Seconds(kRetriggerTime);
    }
    freeGame.Recount();
    LocalUpdate();
    co_await ClosePanel();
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
    OpenPanel(total);
    if (Text* headline = banner->Headline(); headline && edition.totalFollowsDisplay) {
        NumberLabel::AddTo(*headline).Follow([totalWin] { return totalWin; });
    }
    if (Text* headline = banner->Headline(); headline && !edition.totalSymbol.empty()) {
        AddTotalSymbol(*headline);
    }
    if (Text* headline = banner->Headline(); headline && edition.totalScalesByWidth) {
        headline->StartRoutine(ScaleByWidth(*headline));
    }
    if (Text* headline = banner->Headline(); headline && edition.totalScalesByLength) {
        headline->StartRoutine(ScaleByLength(*headline));
    }
    co_await Seconds(edition.panelTimes.settlement);
    GameAudio().PlaySound(edition.sounds.gong);
    co_await ClosePanel();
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
    if (edition.roundGoesOnUnderCelebration) {
        closingCelebration_ = StartRoutine(Celebration(MainUser().ArtWinCredit()));
    } else {
        co_await Celebration(MainUser().ArtWinCredit());
    }
}

void TileCascadeGame::OpenPanel(const BannerText& text) {
    banner->Open(text);
    FadeInCard();
    Text* figure = banner->Headline();
    if (const float fade = edition.panelTimes.figureFade; fade > 0 && figure) {
        figure->GetNode().alpha = 0;
        Tweens::Fade(figure->GetNode(), 1, fade).SetEase(Ease::Linear);
    }
}

void TileCascadeGame::FadeInCard() {
    const float fade = edition.panelTimes.cardFadeIn;
    Text* headline = banner->Headline();
    if (fade <= 0 || headline == nullptr) {
        return;
    }
    Node& card = *headline->GetNode().Parent();
    card.alpha = 0;
    Tweens::Fade(card, 1, fade).SetEase(Ease::Linear);
}

Routine TileCascadeGame::ClosePanel() {
    Text* figure = banner->Headline();
    if (const float fade = edition.panelTimes.figureFade; fade > 0 && figure) {
        Tweens::Kill(figure->GetNode());
        Tweens::Fade(figure->GetNode(), 0, fade).SetEase(Ease::Linear);
        co_await Seconds(fade / 2);
    }
    banner->Close();
}

void TileCascadeGame::AddTotalSymbol(Text& total) {
    const float side = total.style.size * 0.8f;
    Node& symbol = AddImage(total.GetNode(), "TotalSymbol", edition.totalSymbol, {}, {side, side}).GetNode();
    symbol.SetActive(!UserInterfaceInfo().IsRate);
    total.StartRoutine(KeepBesideTotal(total, symbol));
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
        triggerWinForgotten_ = edition.resumeForgetsTriggerWin;
        if (triggerWinForgotten_) {
            freeGame.FeatureWin = 0;
        }
        freeGame.bonusWin += freeGame.FeatureWin;
        if (Round().IndepGameMode > 0) {
            IndepGameLevel = std::max(IndepGameLevel, 1);
            ringing_ = true;
        }
        firstFreeSpin = edition.goldReel && Round().FreeGameRound == 0;
        goldReel = edition.goldReel && !firstFreeSpin;
        freeGameOpen_ = true;
        steps.clear();
        spinScatters_.reset();
        heldBack = 0;
    }
    ladder->Set(0, freeGame.bonusTime);
    MainUser().SetArtWinCredit(freeGame.bonusTime ? freeGame.bonusWin : 0);
    LocalUpdate();
}

}  // namespace gh::tile_cascade
