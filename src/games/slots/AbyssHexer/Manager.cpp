#include "games/slots/AbyssHexer/Manager.h"

#include "core/Stores.h"
#include "games/slots/AbyssHexer/Sounds.h"
#include "platform/Device.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"

namespace gh::abyss_hexer {
namespace {

using enum AbyssHexer_Sound;

constexpr float kStopGap = 0.13f;
constexpr float kAfterStop = 0.1f;
constexpr float kScatterDelay = 1;
constexpr float kTurboWait = 0.1f;
constexpr float kScatterWait = 1;
constexpr float kOrbCountUpLimit = 30;
constexpr float kOpening = 2.635f;
constexpr float kOpeningHold = 5.5f;
constexpr float kEnding = 9;
constexpr int kLargestFiller = BBall;  // the blur shows no purple orb
constexpr int kTestRoomLines = 10;

AbyssHexer_Sound NthScatter(int n) {
    return static_cast<AbyssHexer_Sound>(ToInt(snd_scatter_appear_1) + n);
}

}  // namespace

AbyssHexer_QvGM::AbyssHexer_QvGM() {
    cues = {.normalSong = AbyssHexer_Song::bgm_normal_reel, .anticipation = snd_reel_spin_delay_1};
    tick = Tick::FixedStep;
    // The last spin's lines and veil stand through the free game's opening and end, and the total's celebration after
    // it, until the next spin closes them.
    freeGameStateCloses = false;
    // Each free spin moves on only the spins played; the spins granted stand as the opening wrote them.
    freeSpinKeepsTotal = true;
    // The greeting plays at every start of the scene, offline too.
    greetsInTestMode = true;
    symbols = {.first = J,
               .lastPlain = Wild,
               .last = PBall,
               .lastFiller = kLargestFiller,
               .largestMultiplier = kLargestMultiplier,
               .cells = kCells};
}

// Offline, the game plays in a room of its own: bet units 1 to 20, one to ten lines.
void AbyssHexer_QvGM::OnCreate() {
    RingGame::OnCreate();
    if (TsetStaticVar) {
        offline::UseTestRoom(kTestRoomLines);
    }
}

void AbyssHexer_QvGM::OnStart() {
    RingGame::OnStart();
    crl_Panel->Play(6, "stay", true);
    Welcome(snd_welcome);
    Vibrate();
}

// --- When the scene starts ---

void AbyssHexer_QvGM::ShowFirstBoard() {
    RingGame::ShowFirstBoard();
    ShowGrid();
}

void AbyssHexer_QvGM::FreeLook() {
    crl_Panel->free->SetActive(true);
}

// Orbs and scatters in front, with the orbs' multipliers.
void AbyssHexer_QvGM::PaintFront(CellView& front, int symbol, int multiplier) {
    AbyssHexer_BingoArtControl::PaintSpecial(front, symbol, multiplier);
}

bool AbyssHexer_QvGM::CheckBGM() {
    if (GameAudio().IsSpecialSongPlaying(AbyssHexer_Song::bgm_bonus)) {
        return false;
    }
    GameAudio().PlaySong(AbyssHexer_Song::bgm_normal_reel);
    return true;
}

// --- The free-game state ---

// Three scatters open a free game that the server runs, and during one they settle it at once, as its last round
// does. Settled by scatters while the server still owes free spins, the free game then opens again on those scatters
// and plays the rest. The scatters of the screen are cleared after that, so that none is taken twice.
Routine AbyssHexer_QvGM::BeforeSpin() {
    const bool bonus = freeGame.bonusTime;
    const bool scatters = count_Scatter >= kFewestScatters;
    const bool opens = !bonus && scatters && CheckFreeGame() && !FreeGameEnd();
    const bool ends = bonus && (scatters || FreeGameEnd());
    if (opens || ends) {
        co_await AsFreeGameState(opens ? OpenFreeGame() : EndFreeGame());
        if (ends && scatters && Round().FreeGameRound < Round().FreeGameRoundTotal) {
            co_await AsFreeGameState(OpenFreeGame());
        }
        count_Scatter = 0;
        bingoArtController->grid.scatters.clear();
    }
}

Routine AbyssHexer_QvGM::OpenFreeGame() {
    AbyssHexer_BingoArtControl& art = *bingoArtController;
    co_await StateSeconds(kOpening);
    freeGame.Begin(GetWinCredit_OnlySlot(), Round().FreeGameTotalWin);
    // Also where it opens again after the scatters settled it, which put the round store's free-game flag down.
    freeGame.bonusTime = true;
    shownRound = Round().FreeGameRound;
    art.StillScatter();
    art.PlaySC(art.Trans1());
    co_await StateSeconds(kOpeningHold);
}

Routine AbyssHexer_QvGM::EndFreeGame() {
    AbyssHexer_BingoArtControl& art = *bingoArtController;
    const double total = Round().FreeGameTotalWin;
    co_await StateSeconds(1);
    crl_Panel->Win->SetActive(false);
    crl_Panel->freeWin->SetText(ScoreText(total));
    art.PlaySC(art.Trans2());
    co_await StateSeconds(kEnding);
    freeGame.bonusTime = false;
    co_await CelebrateFreeGames(total, ring::CelebrationOf(art));
    EndFreeRun();
}

// --- The round ---

void AbyssHexer_QvGM::StartRound() {
    if (crl_Panel->Shown(1) || crl_Panel->Shown(2)) {
        addSlot->SetActive(false);
        bingoArtController->BackPlay();
    }
    crl_Panel->Win->SetActive(false);
    StartSpin();
    ReadMailRoom();
    reels->mResult = ResultBoard();
}

void AbyssHexer_QvGM::ShowGrid() {
    GridOnShow& grid = bingoArtController->grid;
    grid.symbols = ResultBoard();
    grid.multipliers = fResult;
    grid.wins = outcome.wins;
    grid.scatters = CellsWith(grid.symbols, Scatter);
    grid.orbs = orbInfo;
    grid.bonusTime = freeGame.bonusTime;
}

// The orbs' award of the feature comes with the grid, from the server.
Outcome AbyssHexer_QvGM::Evaluate(const Board& board) {
    Outcome won = abyss_hexer::Evaluate(board, stake);
    orbInfo = OrbCal(board, fResult);
    axis_Scatter = ScatterAxis(board);
    won.scatters = CountScatters(board, kGrid, Scatter);
    count_Scatter = won.scatters.Count();
    LogInfo("ScatterCal:{}", count_Scatter);
    if (orbInfo.StartsFeature()) {
        won.extra = GetWinCredit_OnlySlot() - won.Total();
    }
    times.settle = 步驟時間單位[2] + (count_Scatter > 0 ? kScatterWait : 0);
    outcome = won;
    ShowGrid();
    return won;
}

// --- Reels ---

// Each reel after the third scatter is held behind its frame for a second, outside free games.
Routine AbyssHexer_QvGM::ReelStop() {
    ScatterNumber = 0;
    EffectMusic(snd_reel_fast_1);
    if (CheckQuick() && !freeGame.bonusTime) {
        co_await Seconds(kTurboWait);
        reels->StopAll();
        AppearSound();
        co_await Seconds(kTurboWait);
        EffectMusic(snd_reel_stop);
        co_return;
    }
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        co_await Seconds(kStopGap);
        if (axis_Scatter[reel] < kFewestScatters || freeGame.bonusTime) {
            reels->Stop(reel);
            co_await Seconds(kAfterStop);
            EffectMusic(snd_reel_stop, false);
        } else {
            reels->ShowHint(reel, true);
            co_await Seconds(kScatterDelay);
            reels->Stop(reel);
            co_await Seconds(kAfterStop);
            EffectMusic(snd_reel_stop, false);
            co_await Seconds(kAfterStop);
        }
    }
}

void AbyssHexer_QvGM::QuickResult() {
    reels->QuickResult();
    EffectMusic(snd_reel_stop, false);
    if (GameAudio().IsSoundPlaying(snd_reel_spin_delay_1)) {
        GameAudio().StopSound(snd_reel_spin_delay_1);
    }
    AppearSound();
}

// Outside free games a skip or turbo hears the grid's sound at once instead.
void AbyssHexer_QvGM::OnReelLanded(int reel) {
    bool scatter = false;
    bool purple = false;
    bool orb = false;
    for (int cell : reels->CellsOf(reel)) {
        bingoArtController->Appear(cell);
        const int symbol = reels->mResult.at(cell);
        scatter = scatter || symbol == Scatter;
        purple = purple || symbol == PBall;
        orb = orb || symbol == BBall;
    }
    if (!freeGame.bonusTime && (Flags().跳過滾動紀錄 || CheckQuick())) {
        return;
    }
    if (scatter) {
        if (ScatterNumber < 5) {
            GameAudio().PlaySound(NthScatter(ScatterNumber));
        }
        ++ScatterNumber;
    } else if (purple) {
        GameAudio().PlaySound(snd_orb_appear_2);
    } else if (orb) {
        GameAudio().PlaySound(snd_orb_appear_1);
    }
}

void AbyssHexer_QvGM::AppearSound() {
    if (count_Scatter >= 1 && count_Scatter <= 5) {
        EffectMusic(NthScatter(count_Scatter - 1));
    } else if (count_Scatter == 0 && orbInfo.purplePostion >= 0) {
        EffectMusic(snd_orb_appear_2);
    } else if (count_Scatter == 0 && orbInfo.orbCount() > 0) {
        EffectMusic(snd_orb_appear_1);
    }
}

// --- Score ---

// Aims at the free games' total in a free game and on the grid that wins one; nothing is held back.
bool AbyssHexer_QvGM::CountWinUp(bool end, double slowTime) {
    const double win = GetWinCredit_OnlySlot();
    const double target = freeGame.bonusTime || count_Scatter >= kFewestScatters ? Round().FreeGameTotalWin : win;
    return CountUpStep(end, target, win / 100 + Room().GetBetUnitValue() * slowTime, CreditBeforeShows());
}

void AbyssHexer_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    bingoArtController->Allclose();
}

Routine AbyssHexer_QvGM::ShowScore() {
    ShowGrid();
    co_await (orbInfo.StartsFeature() ? OrbShow() : ScoreShow());
    co_await EachTick([&] { return AnimRunTime > 0.1 || Flags().跳過滾動紀錄; });
}

Routine AbyssHexer_QvGM::ScoreShow() {
    AbyssHexer_BingoArtControl& art = *bingoArtController;
    art.AwardAnimationStart();
    Flags().跳過滾動紀錄 = false;
    if (freeGame.bonusTime) {
        co_await EachTick([&] { return CountWinUp(false, 0.5) && (!art.bingoAnimPlay || Flags().按鈕點擊紀錄); });
    } else {
        co_await EachTick([&] { return CountWinUp(false, 0.5) || !art.bingoAnimPlay; });
    }
    CheckWinCredit();
    CountWinUp(true, 1);
    if (GameAudio().IsSoundPlaying(snd_payout_1)) {
        GameAudio().StopSound(snd_payout_1);
        EffectMusic(snd_payout_1_end, false);
    }
    LogInfo("算分結束{}", SeverTotalWin);
    co_await CelebrateRound(true, ring::CelebrationOf(art));
}

// The extra reel, the count-up (at most half a minute), the orbs' end.
Routine AbyssHexer_QvGM::OrbShow() {
    AbyssHexer_BingoArtControl& art = *bingoArtController;
    AnimRunTime = 0;
    art.StopAllRoutines();
    art.PlayAddAnimation();
    co_await Until([&] { return !art.bingoAnimPlay; });
    AnimRunTime = 0;
    co_await EachTick([&] { return CountWinUp(false, 0.1) || AnimRunTime > kOrbCountUpLimit; });
    CountWinUp(true, 1);
    CheckWinCredit();
    art.PlayOrbEnd();
    co_await Until([&] { return !art.bingoAnimPlay; });
    co_await CelebrateRound(false, ring::CelebrationOf(art));
}

}  // namespace gh::abyss_hexer
