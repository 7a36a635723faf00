#include "games/slots/DuchessBloom/Manager.h"

#include "core/Stores.h"
#include "games/slots/DuchessBloom/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"

namespace gh::duchess_bloom {
namespace {

using enum DuchessBloom_Sound;

constexpr float kStopGap = 0.13f;
constexpr float kScatterHold = 2.001f;
constexpr float kTurboWait = 0.1f;
constexpr float kFifthReelScatterWait = 1;
constexpr int kLargestFiller = Respin;  // the blur shows no gold rose
constexpr int kOfflineMultiplier = 2;
constexpr int kTestRoomLines = 10;

// The sound of the n-th reel in a roll that brought a rose or a scatter, from the first of five.
DuchessBloom_Sound NthOf(DuchessBloom_Sound first, int n) {
    return static_cast<DuchessBloom_Sound>(ToInt(first) + (n >= 1 && n <= 4 ? n : 0));
}

}  // namespace

DuchessBloom_QvGM::DuchessBloom_QvGM() {
    // snd_bigwin is the rose award's own cue, not a loop of the celebration.
    cues = {.normalSong = DuchessBloom_Song::bgm_normal_reel, .anticipation = snd_reel_delay};
    tick = Tick::FixedStep;
    symbols = {.first = Q,
               .lastPlain = Wild,  // a first screen shows no scatter or rose
               .last = Hight_s,
               .lastFiller = kLargestFiller,
               .largestMultiplier = kLargestMultiplier,
               .cells = kCellsPerScreen,
               .missingMultiplier = 1};
    // The round's lines, scatters and veil stay up through the free game's opening, notice and end.
    freeGameStateCloses = false;
    freeSpinKeepsTotal = true;
}

// Without the server: a room of its own, with bet units 1 to 20 and ten lines, and 20,000 credits.
void DuchessBloom_QvGM::OnCreate() {
    RingGame::OnCreate();
    if (TsetStaticVar) {
        offline::UseTestRoom(kTestRoomLines);
    }
}

void DuchessBloom_QvGM::OnStart() {
    RingGame::OnStart();
    // While a respin rolls, the plain symbols that run past look switched off, as those that land do.
    reels->dressPasser = [this, dress = std::move(reels->dressPasser)](int reel, int passer, int symbol) {
        dress(reel, passer, symbol);
        reels->ReelAt(reel).PasserAt(passer).GetNode().color =
            Respin && symbol <= Scatter ? CellDimming{}.picture : kWhite;
    };
    // A rose whose multiplier is above the largest has no caption of its own: it keeps the one its cell showed. The
    // respin rose shows its own tag, whatever its multiplier (the symbol, not the flag of a respin rolling).
    reels->paintFront = [this, paint = std::move(reels->paintFront)](CellView& front, int cell) {
        paint(front, cell);
        const int symbol = reels->mResult.at(cell);
        if (IsRose(symbol) && symbol != duchess_bloom::Respin && fResult.at(cell) > kLargestMultiplier) {
            front.SetLabel(captionsShown_.at(cell));
        }
        captionsShown_.at(cell) = front.label->GetText();
    };
    Welcome(snd_welcome);
    Vibrate();
}

// --- When the scene starts ---

void DuchessBloom_QvGM::ShowFirstBoard() {
    RingGame::ShowFirstBoard();
    ShowScreen();
}

void DuchessBloom_QvGM::FreeLook() {
    crl_Panel->FreeLook(true);
}

bool DuchessBloom_QvGM::CheckBGM() {
    if (freeGame.bonusTime) {
        if (GameAudio().IsSpecialSongPlaying(DuchessBloom_Song::bgm_normal_reel)) {
            return false;
        }
        GameAudio().PlaySong(DuchessBloom_Song::bgm_bonus);
        return true;
    }
    if (GameAudio().IsSpecialSongPlaying(DuchessBloom_Song::bgm_bonus)) {
        return false;
    }
    GameAudio().PlaySong(DuchessBloom_Song::bgm_normal_reel);
    return true;
}

// --- The spin button ---

// Nothing happens through a respin's award; its roll stops at a tap, as any roll does, up to the score: a tap after
// the reels have landed sounds their stop and landings again.
void DuchessBloom_QvGM::點擊命令() {
    if (respinRolls_) {
        QuickResult();
        Flags().跳過滾動紀錄 = true;
        Flags().準備完成 = false;
        return;
    }
    if (!Respin) {
        RingGame::點擊命令();
    }
}

// --- The free-game state ---

// Three scatters open a free game that the server runs; two or more during one bring more rounds; the last round
// closes it, and so does a round after which the server counts no rounds left, whether or not it still calls the
// free game running. The scatters of the screen are cleared as each ends, so that none is taken twice.
Routine DuchessBloom_QvGM::BeforeSpin() {
    const bool bonus = freeGame.bonusTime;
    const bool opens = !bonus && count_Scatter >= 3 && CheckFreeGame() && !FreeGameEnd();
    const bool ends = bonus && Round().FreeGameRoundTotal == Round().FreeGameRound;
    const bool more = bonus && !ends && count_Scatter >= 2;
    if (opens || ends || more) {
        co_await AsFreeGameState(opens ? OpenFreeGame() : more ? ShowRetrigger() : EndFreeGame());
    }
}

Routine DuchessBloom_QvGM::OpenFreeGame() {
    DuchessBloom_BingoArtControl& art = *bingoArtController;
    co_await StateSeconds(1);
    Vibrate();
    crl_Panel->Win->SetActive(false);
    freeGame.Begin(RoundWin(), Round().FreeGameTotalWin);
    art.StillScatter();
    art.PlayTransitions(4);
    EffectMusic(snd_bonus_opening_1);
    co_await StateSeconds(2);
    crl_Panel->FreeLook(true);
    ShowFreeCounter(Round().FreeGameRound);
    co_await StateSeconds(2.5f);
    ShowScreen();
    count_Scatter = 0;
    art.screen.scatters.clear();
}

Routine DuchessBloom_QvGM::ShowRetrigger() {
    DuchessBloom_BingoArtControl& art = *bingoArtController;
    co_await StateSeconds(1);
    Vibrate();
    crl_Panel->Win->SetActive(false);
    art.StillScatter();
    art.PlayTransitions(7);
    EffectMusic(snd_bonus_retrigger);
    co_await StateSeconds(2);
    freeGame.Recount();
    ShowFreeCounter(Round().FreeGameRound);
    count_Scatter = 0;
    art.screen.scatters.clear();
}

// The free games' total counts up from half, is celebrated, and the exit opens again.
Routine DuchessBloom_QvGM::EndFreeGame() {
    DuchessBloom_BingoArtControl& art = *bingoArtController;
    const double total = Round().FreeGameTotalWin;
    co_await StateSeconds(1);
    crl_Panel->Win->SetActive(false);
    EffectMusic(DuchessBloom_Sound::bgm_bonus_payout);
    crl_Panel->FreeScore->SetText(ScoreText(total * 0.5));
    art.PlayTransitions(5);
    AnimRunTime = 0;
    co_await EachTick([&] {
        crl_Panel->FreeScore->SetText(ScoreText(total * std::min(AnimRunTime / 6 + 0.5, 1.0)));
        return AnimRunTime >= 3;
    });
    crl_Panel->FreeScore->SetText(ScoreText(total));
    GameAudio().StopSound(DuchessBloom_Sound::bgm_bonus_payout);
    EffectMusic(snd_bonus_ending_1);
    crl_Panel->FreeLook(false);
    co_await StateSeconds(3);
    GameAudio().StopSound(snd_bonus_ending_1);
    co_await CelebrateFreeGames(total, ring::CelebrationOf(art));
    freeGame.bonusTime = false;
    Round().FreeGameAction = false;
    ShowScreen();
    count_Scatter = 0;
    art.screen.scatters.clear();
    // The last free spin's show stays until the next spin, unless a jackpot's show comes first.
    if (CheckJackPocket()) {
        關閉中獎動畫();
    }
    HoldIdleState();
    MainPlaneManager::Instance()->LockExit(false);
}

// --- The round ---

void DuchessBloom_QvGM::StartRound() {
    for (int sound = ToInt(snd_rose_appear_5); sound >= ToInt(snd_rose_appear_1); --sound) {
        GameAudio().StopSound(static_cast<DuchessBloom_Sound>(sound));
    }
    crl_Panel->Win->SetActive(false);
    for (const DuchessBloom_Sound sound : {snd_mid_hit_a2, snd_mid_hit_b2, snd_mid_hit_c2}) {
        GameAudio().StopSound(sound);
    }
    for (int view = 0; view < DuchessBloom_PanelControl::kViews; ++view) {
        crl_Panel->Hide(view);
    }
    StartSpin();
    // The free game's multiplier prices the lines as the server sends it, 0 as well.
    stake.multiplier = Round().FreeGameAction ? Round().FreeGameMultiplier : 1;
    ReadMailRoom();
    if (TsetStaticVar) {
        fResult.assign(mResult.size(), kOfflineMultiplier);
    }
    SpinSound();
    reels->mResult = ResultBoard();
}

// One of three, at every roll, the respin's too.
void DuchessBloom_QvGM::SpinSound() {
    const DuchessBloom_Sound spins[] = {snd_reel_fast_1, snd_reel_spin_2, snd_reel_spin_3};
    EffectMusic(spins[Random::Range(0, 3)]);
}

// Sets the screen on show from the mail room's first fifteen cells.
void DuchessBloom_QvGM::ShowScreen() {
    ScreenOnShow& screen = bingoArtController->screen;
    screen.symbols = ResultBoard();
    screen.multipliers = FirstMultipliers();
    screen.roses = FlowerAwardInfo;
    screen.wins = outcome.wins;
    screen.scatters = CellsWith(screen.symbols, Scatter);
    screen.respin = Respin;
    screen.bonusTime = freeGame.bonusTime;
}

Outcome DuchessBloom_QvGM::Evaluate(const Board& board) {
    Outcome won = duchess_bloom::Evaluate(board, stake);
    FlowerAwardInfo = FlowerCal(board, FirstMultipliers());
    axis_Scatter = ScatterAxis(board);
    won.scatters = CountScatters(board, kGrid, Scatter);
    count_Scatter = won.scatters.Count();
    LogInfo("ScatterCal:{}", count_Scatter);
    // The rose and gold-rose awards belong to the last screen of the result.
    const bool respins = FlowerAwardInfo.Respins() && std::ssize(mResult) >= 2 * kCellsPerScreen;
    if (!respins) {
        won.extra = Round().LBonus + Round().RBonus;
    }
    waitScatter_ = axis_Scatter[4] >= 1 ? kFifthReelScatterWait : 0;
    times.settle = 步驟時間單位[2] + waitScatter_;
    outcome = won;
    ShowScreen();
    return won;
}

// --- Reels ---

Routine DuchessBloom_QvGM::ReelStop() {
    FlowerNumber = ScatterNumber = 0;
    if (CheckQuick() && !freeGame.bonusTime && !Respin) {
        co_await Seconds(kTurboWait);
        reels->StopAll();
        EffectMusic(snd_reel_stop, false);
        AppearSound();
        co_return;
    }
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        co_await Seconds(kStopGap);
        if (axis_Scatter[reel] >= 3 && !freeGame.bonusTime) {
            reels->ShowHint(reel, true);
            co_await Seconds(kScatterHold);
        }
        reels->Stop(reel);
        EffectMusic(snd_reel_stop, false);
    }
}

void DuchessBloom_QvGM::QuickResult() {
    reels->QuickResult();
    if (GameAudio().IsSoundPlaying(snd_reel_delay)) {
        GameAudio().StopSound(snd_reel_delay);
    }
    AppearSound();
    EffectMusic(snd_reel_stop, false);
}

// Plain symbols look switched off while a respin rolls.
void DuchessBloom_QvGM::PaintCell(CellView& view, int cell) {
    const int symbol = reels->mResult.at(cell);
    view.Show(symbol);
    view.Dim(Respin && symbol <= Scatter);
}

// Roses in front, with their multipliers; a rose that runs past carries one of its own.
void DuchessBloom_QvGM::PaintFront(CellView& front, int symbol, int multiplier) {
    DuchessBloom_BingoArtControl::PaintRose(front, symbol, multiplier);
}

// The landing of each special symbol, and the sounds of the reels that bring roses and scatters, counted in the roll.
// The player who skipped, or turbo, hears them at once instead, outside free games.
void DuchessBloom_QvGM::OnReelLanded(int reel) {
    bool flower = false;
    bool scatter = false;
    for (int cell : reels->CellsOf(reel)) {
        bingoArtController->Appear(cell);
        flower = flower || IsRose(reels->mResult.at(cell));
        scatter = scatter || reels->mResult.at(cell) == Scatter;
    }
    if (!freeGame.bonusTime && (Flags().跳過滾動紀錄 || CheckQuick())) {
        return;
    }
    flower = flower && (!Respin || FlowerBools.at(reel));
    if (flower) {
        EffectMusic(NthOf(snd_rose_appear_1, FlowerNumber++));
    }
    if (scatter) {
        EffectMusic(NthOf(snd_scatter_appear_1, ScatterNumber++));
    }
}

// All at once: by the number of reels with a rose, and the number of scatters.
void DuchessBloom_QvGM::AppearSound() {
    const auto roseReels = std::ranges::count(FlowerAwardInfo.bools, true);
    if (roseReels >= 1) {
        EffectMusic(NthOf(snd_rose_appear_1, static_cast<int>(roseReels) - 1));
    }
    if (count_Scatter >= 1 && count_Scatter <= 5) {
        EffectMusic(NthOf(snd_scatter_appear_1, count_Scatter - 1));
    }
}

// --- Score ---

double DuchessBloom_QvGM::RoundWin() const {
    return GetWinCredit_OnlySlot();
}

// The line and scatter win first, then the rose award, then the gold-rose award: `held` is what is still to come. In
// a free game, and on the screen that wins one, it aims at the free games' total.
bool DuchessBloom_QvGM::CountWinUp(bool end, double slowTime, double held) {
    const double win = RoundWin();
    const double target = (freeGame.bonusTime || count_Scatter >= 3 ? Round().FreeGameTotalWin : win) - held;
    const double stride = (win - held) / 100 + Room().GetBetUnitValue() * slowTime;
    return CountUpStep(end, target, stride, CreditBeforeShows() - held);
}

void DuchessBloom_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    bingoArtController->Allclose();
}

Routine DuchessBloom_QvGM::ShowScore() {
    DuchessBloom_BingoArtControl& art = *bingoArtController;
    const double rose = Round().LBonus;
    const double gold = Round().RBonus;
    Respin = false;
    ShowScreen();
    art.AwardAnimationStart(RoundWin() - rose - gold);
    // The lines' cue: the rose and gold-rose awards counted in the local win have cues of their own.
    if (LocalTotalWin - outcome.extra > 0) {
        EffectMusic(snd_payout_1);
    }
    Flags().跳過滾動紀錄 = false;
    co_await EachTick([&] { return CountWinUp(false, 0.5, rose + gold) || !art.bingoAnimPlay; });
    CountWinUp(true, 1, rose + gold);
    if (GameAudio().IsSoundPlaying(snd_payout_1)) {
        GameAudio().StopSound(snd_payout_1);
        EffectMusic(snd_payout_1_end);
    }
    LogInfo("算分結束{}", SeverTotalWin);

    // A respin rolls onto the next screen for as long as the result holds one; its lines are not shown again.
    while (FlowerAwardInfo.Respins() && std::ssize(mResult) >= 2 * kCellsPerScreen) {
        co_await PlayRespin();
    }

    float awardTime = 0;
    const Roses& roses = FlowerAwardInfo;
    if (roses.Awards()) {
        EffectMusic(snd_rose_hit_1);
        EffectMusic(snd_rose_hit_2);
        art.FlowerAwardAnimationStart();
        co_await Until([&] { return !art.bingoAnimPlay; });

        LogDebug("rose award {}", rose);
        EffectMusic(snd_payout_1);
        art.FlowerAwardAnimationWait();
        art.PlayTransitions(2);
        AnimRunTime = 0;
        crl_Panel->ShowWin(rose);
        co_await EachTick([&] { return CountWinUp(false, 1, gold) && !art.bingoAnimPlay && AnimRunTime > 4; });
        CountWinUp(true, 1, gold);

        if (roses.GoldAwards()) {
            EffectMusic(snd_yellow_hit);
            art.GoldFlowerAwardAnimationStart();
            AnimRunTime = 0;
            co_await EachTick([&] { return !art.bingoAnimPlay && AnimRunTime > 3; });
            LogDebug("gold-rose award {}", gold);
            EffectMusic(DuchessBloom_Sound::bgm_yellow_payout);
            art.GoldFlowerAwardAnimationWait();
            art.PlayTransitions(3);
            // In the shown unit, as every other amount on the screen: a bare amount would read wrong beside them.
            crl_Panel->GoldFlowerScore->SetText(ScoreText(gold));
            if (roses.count_Flowe >= 13) {
                crl_Panel->Transitions(13, "hit", true);
            } else if (roses.count_Flowe >= 6) {
                crl_Panel->Transitions(roses.count_Flowe + 1, "hit", true);
            }
            crl_Panel->ShowWin(gold);
        } else {
            EffectMusic(snd_bigwin);
        }
        co_await EachTick([&] { return CountWinUp(false, 1, 0) && !art.bingoAnimPlay; });
        CountWinUp(true, 1, 0);
        crl_Panel->Win->SetActive(false);
        if (!roses.PoolFinale()) {
            art.PlayTransitions(6);
        } else {
            crl_Panel->Transitions(1, "hit", false);
            crl_Panel->Transitions(2, std::to_string(roses.count_Flowe), false);
            GameAudio().StopSound(DuchessBloom_Sound::bgm_yellow_payout);
            EffectMusic(snd_yellow_payout_end);
            EffectMusic(snd_yellow_popup_1);
        }
        AnimRunTime = 0;
        awardTime = gold > 0 ? 4 : 3;
    }
    co_await EachTick([&] { return !art.bingoAnimPlay || AnimRunTime > awardTime; });

    // No celebration inside free games or on a screen that wins them: the end of the free games has its own.
    art.StillAnimation();
    awardTime = outcome.wins.empty() ? 0 : 0.05f;
    if (!freeGame.bonusTime && count_Scatter <= 2) {
        const int rank = GetAwardShowType(RoundWin());
        awardTime += GetAwardShowTime(rank);
        if (rank <= 2 && !UserInterfaceInfo().Auto && !UserInterfaceInfo().AutoLoop) {
            awardTime = 0;
        }
        art.CelebrateAnimation_Start(rank, awardTime, RoundWin());
    }
    CheckWinCredit();
    EndStep();
    if (awardTime > 0) {
        co_await HoldCelebration(1, [&art] { return art.AwardEnd; });
        EndStep();
    }
    co_await EachTick([&] { return AnimRunTime > 0.1 || Flags().跳過滾動紀錄; });
}

// The respin's award, then the reels roll onto the next screen of the result.
Routine DuchessBloom_QvGM::PlayRespin() {
    DuchessBloom_BingoArtControl& art = *bingoArtController;
    Respin = true;
    ShowScreen();
    art.Allclose();
    crl_Panel->Win->SetActive(false);
    art.PlayTransitions(1);
    EffectMusic(snd_respin_hit, false);
    art.RespinAwardAnimationStart();
    co_await Until([&] { return !art.bingoAnimPlay; });
    art.HoldRespinRoses();

    FlowerBools = {};
    for (int cell = 0; cell < kCellsPerScreen; ++cell) {
        if (fResult.at(cell) != fResult.at(cell + kCellsPerScreen)) {
            FlowerBools.at(kGrid.ReelOf(cell)) = true;
        }
    }
    mResult.erase(mResult.begin(), mResult.begin() + kCellsPerScreen);
    fResult.erase(fResult.begin(), fResult.begin() + kCellsPerScreen);

    Flags().跳過滾動紀錄 = false;
    const Board next = ResultBoard();
    LocalTotalWin += Evaluate(next).Total();
    SpinSound();
    respinRolls_ = true;
    co_await RollTo(next);
    co_await StateSeconds(times.settle);
    respinRolls_ = false;
    Respin = false;
    ShowScreen();
}

}  // namespace gh::duchess_bloom
