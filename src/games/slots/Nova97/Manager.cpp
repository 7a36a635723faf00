#include "games/slots/Nova97/Manager.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Button.h"
#include "games/slots/Nova97/Sounds.h"
#include "lobby/PlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/jackpot/State_JPAward.h"
#include "slot/panel/BetController.h"

namespace gh::nova97 {
namespace {

using enum Nova97_Sound;

constexpr float kRollSoundGap = 0.1f;
constexpr float kJackpotRefresh = 0.3f;
constexpr float kSpecialTitleTime = 24;  // on the state's clock
constexpr float kMultiplierHold = 2;
constexpr float kBackdropFade = 0.8f;
constexpr std::string_view kFreeFace = "Bet_FreeGame";
constexpr std::array kAllAwardSounds{NV_All7Award, NV_AllBARAward, NV_AllFruitAward, NV_AllofakindAward};

double DrawFactor(const JackpotSetting& jackpot) {
    return Random::Between(jackpot.leastFactor, jackpot.greatestFactor);
}

void StopAllAwardSounds() {
    for (const Nova97_Sound sound : kAllAwardSounds) {
        GameAudio().StopSound(sound, true);
    }
}

}  // namespace

Phrase JackpotName(int jackpot) {
    constexpr std::array kNames{"nova97.all_sevens", "nova97.all_bars", "nova97.all_fruit"};
    return Tr(kNames.at(jackpot));
}

Nova97_QvGM::Nova97_QvGM() {
    cues = {.freeSong = Nova97_Song::NV_FreeGame_BGM,
            .reelStart = NV_reelstart,
            .win = NV_symbol_normal,
            .celebration = NV_megawin,
            .settlement = NV_FreeGame_settlement};
    tick = Tick::Both;
    rhythm = {.gap = 0.3f, .turboWait = 0, .order = {0, 3, 6, 1, 4, 7, 2, 5, 8}};
    times.afterMessage = 3;
    // A tap is taken once the score state's clock, restarted by a title or the settlement, has passed a second.
    times.guardOnStateClock = true;
    // A big win's show stops the free game's song at once, should it still be playing.
    celebrationSilencesSongs = true;
    celebrationFadesSongs = false;
}

void Nova97_QvGM::OnStart() {
    reels->spinSymbol = [this](int cell) {
        if (cell != 1 && cell != 3) {
            return Random::Range(Cherry, BlueBerry + 1);
        }
        return Random::Range(freeGame.bonusTime ? Watermelon : Orange, BlueBar + 1);
    };
    ClassicSlot::OnStart();
    // The spin button counts the free rounds and Text_Multi shows the multiplier, so the box stays down; the free
    // game's backdrop still comes with it.
    freeGamePanel->boxUp = [](const FreeGameTracker&) { return false; };
    InvokeRepeating("UpdatJpScore", 0, kJackpotRefresh, [this] { UpdatJpScore(); });
}

// The win so far leaves out the feature win, which the settlement shows as 0.
void Nova97_QvGM::Resume() {
    ClassicSlot::Resume();
    jackpotsMultiplied_ = freeGame.bonusTime;
    if (freeGame.bonusTime) {
        freeGame.FeatureWin = 0;
        freeGame.bonusWin = Round().FreeGameTotalWin - Round().FeatureWin;
        ShowMultiplier("text_Multi");
        FreeGameBetController(true, Round().FreeGameRoundTotal - Round().FreeGameRound);
    }
}

Routine Nova97_QvGM::OpenFreeGame() {
    jackpotsMultiplied_ = false;
    FreeGameBetController(true, Round().FreeGameRoundTotal);
    const int multiplier = Round().FreeGameMultiplier;
    co_await multiplierBoard->Roll(multiplier, Round().FreeGameRoundTotal);
    ShowMultiplier(multiplier == 5 ? "text_Multi_X5" : "text_Multi");
    GameAudio().PlaySong(cues.freeSong);
    co_await Seconds(kMultiplierHold);
    multiplierBoard->Close();
    jackpotsMultiplied_ = true;
    freeGame.Begin(0, SeverTotalWin);
}

void Nova97_QvGM::ShowMultiplier(std::string_view clip) {
    Node& text = Text_Multi->GetNode();
    Tweens::Kill(text);
    text.alpha = 1;
    Text_Multi->SetText(fmt::format("*{}", Round().FreeGameMultiplier));
    text.SetActive(true);
    text.Get<Animator>().Play(clip);
}

// The free rounds run as auto play of as many spins, shown on the spin button, which takes no taps meanwhile. Endless
// auto play that was on comes back after the free game; counted auto play ends with it.
void Nova97_QvGM::FreeGameBetController(bool on, int rounds) {
    InterfaceInfomation& ui = UserInterfaceInfo();
    if (on) {
        isAutoLoop = ui.CheckAutoType() == kAutoEndless;
        ui.AutoStart_Times(rounds);
        ui.IsAutoSetting = false;
    } else if (isAutoLoop) {
        ui.AutoStart_LOOP();
    } else {
        ui.AutoReset();
    }
    for (const Ref<BetController>& panel : BetControllerKind) {
        if (!panel) {
            continue;
        }
        if (panel->planeManager) {
            panel->planeManager->SwitchAutoSettingPlane(false);
        }
        panel->SetMode(on || isAutoLoop ? BetButtonMode::AutoStop : BetButtonMode::Nomal);
        if (Button* button = panel->GetNode().Find<Button>()) {
            button->dimsWhenLocked = false;
            button->interactable = !on;
        }
    }
    if (mBetController) {
        mBetController->切換自動圖片_按鈕();
    }
    WearFreeFace(on);
}

// While the free game plays, the spin button wears its face and writes the rounds in gold.
void Nova97_QvGM::WearFreeFace(bool on) {
    for (const Ref<BetController>& panel : BetControllerKind) {
        if (!panel) {
            continue;
        }
        panel->wornFace = on ? std::string(kFreeFace) : std::string();
        panel->ChangeBetSprite();
        if (Text* count = panel->mAutoPlayTime.Get()) {
            if (!countStyle_) {
                countStyle_ = count->style;
            }
            count->style = on ? look::kGoldValue.Sized(countStyle_->size) : *countStyle_;
        }
    }
}

// --- Roll ---

// Counted auto play loses a spin at every start, free rounds included, so the spin button counts the free rounds
// down; only the paid round takes the bet.
void Nova97_QvGM::局數計數() {
    if (UserInterfaceInfo().CheckAutoType() == kAutoCounted) {
        --UserInterfaceInfo().AutoTime;
    }
    if (Round().FreeGameRound == 0) {
        CreditDeducten();
    }
}

Outcome Nova97_QvGM::Evaluate(const Board& board) {
    const JackpotSettings jackpots = ReadJackpots(Round().JPGameInfo);
    std::ranges::transform(jackpots, FakeOdds.begin(), DrawFactor);
    Outcome result = CalAllBingoLines(board, stake, jackpots);
    result.extra = JackpotOf(SpecialAwardOf(result)) ? Round().Bonus : 0;
    return result;
}

// The round that brings a free game is not shown.
void Nova97_QvGM::ReelRoll() {
    if (!IsTriggerSpin()) {
        InvokeRepeating("PlayRollSound", 0, kRollSoundGap, [] { GameAudio().PlaySound(NV_reelroll); });
        ClassicSlot::ReelRoll();
    }
}

void Nova97_QvGM::OnReelLanded(int) {
    if (reels->rollEnd == classic::kCellCount) {
        CancelInvoke("PlayRollSound");
        PlayOnce(NV_reelstop);
    }
}

// --- Score ---

Routine Nova97_QvGM::ShowScore() {
    return IsTriggerSpin() ? HoldEnd() : ClassicSlot::ShowScore();
}

// A free round adds the server's win to the free game's, whatever the cells were reckoned to pay here.
void Nova97_QvGM::ShowWins() {
    winShow->ShowAll(outcome);
    freeGame.BonusWinAdd(SeverTotalWin);
    GameAudio().PlaySound(WinSound());
    winShow->HighlightFor(times.highlight);
}

AudioTag Nova97_QvGM::WinSound() const {
    const int award = SpecialAwardOf(outcome);
    const bool sevens = award != 0 && !JackpotOf(award) && !NineAlikeOf(award);
    const bool lines = !outcome.wins.empty() && outcome.wins.front().line > 0;
    return lines || sevens ? cues.win : AudioTag();
}

Routine Nova97_QvGM::ShowFeatures() {
    const int award = SpecialAwardOf(outcome);
    LightAward(award);
    LocalUpdate();
    if (JackpotOf(award) || NineAlikeOf(award)) {
        co_await ShowSpecialTitle();
    }
    co_await ClassicSlot::ShowFeatures();
}

Routine Nova97_QvGM::ShowSpecialTitle() {
    const int award = SpecialAwardOf(outcome);
    const std::optional<int> jackpot = JackpotOf(award);
    const double amount = jackpot ? Round().Bonus : MainUser().WinCredit();
    GameAudio().PlaySound(kAllAwardSounds.at(jackpot.value_or(kJackpotCount)));
    SettleWin();
    MainUser().SetArtWinCredit(amount);
    // The three jackpots' title writes the round's jackpot amount under their name; nine alike write the win under the
    // symbol's picture.
    if (jackpot) {
        banner->Open({.title = JackpotName(*jackpot), .headline = ScoreText(amount)});
    } else {
        banner->Open({.title = Tr("classic.nine_alike"),
                      .headline = ScoreText(amount),
                      .emblem = fmt::format("Symbol{}", reels->mResult.front())});
    }
    co_await StateSeconds(kSpecialTitleTime);
    banner->Close();
    AnimRunTime = 0;
}

// As the settlement turns back, the free game's backdrop and multiplier fade; the free game's song plays on through
// the closing, as the game has no other and only a big win's show stops it.
Routine Nova97_QvGM::ShowSettlement() {
    After(times.message, [this] {
        Text_Multi->GetNode().Get<Animator>().Play("text_Multi_fadeout");
        Tweens::Fade(*freeGamePanel->scenery, 0, kBackdropFade);
    });
    co_await ClassicSlot::ShowSettlement();
    Text_Multi->GetNode().SetActive(false);
    FreeGameBetController(false, 0);
    AnimRunTime = 0;
}

void Nova97_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    StopAllAwardSounds();
    ClassicSlot::CelebratAnim_Start(type, seconds, win);
}

void Nova97_QvGM::關閉中獎動畫() {
    StopAllAwardSounds();
    ClassicSlot::關閉中獎動畫();
}

// --- Jackpots ---

void Nova97_QvGM::UpdatJpScore() {
    const JackpotSettings jackpots = ReadJackpots(Round().JPGameInfo);
    // A spin runs from its start until its game end goes out, before a hall jackpot's show that may follow.
    const bool spinning = !_S->Is<Slot_State_Reset>() && !_S->Is<State_JPAward>();
    const double totalBet = MainUser().TotalBet;
    const int multiplier = Round().FreeGameAction && jackpotsMultiplied_ ? Round().FreeGameMultiplier : 1;
    for (int i = 0; i < kJackpotCount; ++i) {
        double value = jackpots[i].odds * totalBet * multiplier * (spinning ? FakeOdds[i] : DrawFactor(jackpots[i]));
        // A won jackpot shows the round's amount; all fruit's passes through single precision on its way.
        if (spinning && JackpotOf(SpecialAwardOf(outcome)) == i) {
            value = i == kAllFruit ? static_cast<double>(static_cast<float>(Round().Bonus)) : Round().Bonus;
        }
        jackpotTexts[i]->SetText(ScoreText(classic::Reaches(totalBet, jackpots[i].betLimit) ? value : 0));
    }
}

}  // namespace gh::nova97
