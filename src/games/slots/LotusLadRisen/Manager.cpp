#include "games/slots/LotusLadRisen/Manager.h"

#include "games/slots/LotusLadRisen/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"

namespace gh::lotus_lad {
namespace {

using enum LotusLad_Song;
using enum LotusLad_Sound;

constexpr float kStopGap = 0.2f;
constexpr float kWarningHold = 4;
constexpr float kTurboWait = 0.5f;
constexpr float kBigLotusTurboWait = 2;
constexpr float kFreeRoundPause = 0.5f;

// The round's cell map holds the first board under keys 0 to 14 and the final one under 15 to 29; a seat's last
// result holds the final board alone.
std::pair<Board, Board> Boards(const CellMap& cells) {
    const Board all = SymbolsOf(cells);
    const int count = kGrid.CellCount();
    if (std::ssize(all) < 2 * count) return {all, Settled(all)};
    return {Board(all.begin(), all.begin() + count), Settled(Board(all.begin() + count, all.begin() + 2 * count))};
}

int MultiplierOfServer() {
    const int multiplier = Round().FreeGameMultiplier;
    return multiplier == 2 || multiplier == 4 ? multiplier : 1;
}

}  // namespace

Board LastResultBoard(const CellMap& cells) {
    const Board all = SymbolsOf(cells);
    const int count = kGrid.CellCount();
    if (std::ssize(all) < 2 * count) return all;
    return {all.begin() + count, all.begin() + 2 * count};
}

LotusLad_QvGM::LotusLad_QvGM() {
    cues = {.normalSong = LotusLad_BGM_Normal,
            .freeSong = LotusLad_BGM_Freegame,
            .reelStart = LotusLad_SlotStart,
            .reelStop = LotusLad_ReelStop,
            .celebration = LotusLad_MegaWin};
    times.settle = 0.1f;
    times.countUpSlow = 0.5;
    times.guardOnStateClock = true;
}

void LotusLad_QvGM::OnStart() {
    reels->spinSymbol = [](int) { return Random::Range(Boy, Lotus_Red + 1); };
    // A running strip shows one lotus at most: a lotus is drawn again while the strip holds one.
    reels->spinPasser = [this](int reel, int passer) {
        int symbol = reels->spinSymbol(reel);
        while (IsLotus(symbol) && std::ranges::any_of(reels->ReelAt(reel).ColumnBeside(passer), IsLotus)) {
            symbol = reels->spinSymbol(reel);
        }
        return symbol;
    };
    // A held reel's warning goes out as the reel lands.
    reels->hintsUntilLanded = true;
    // The free games' multiplier reads "x1" too.
    freeGamePanel->multiplierText = [](int multiplier) { return fmt::format("x{}", multiplier); };
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) { return game.bonusTime && bonusUiUp_; };
    SlotGame::OnStart();
}

// Everything the last round lit goes out.
void LotusLad_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    GameAudio().StopSound(LotusLad_MegaWin);
    for (const Ref<Node>& fire : reelFire) fire->SetActive(false);
    for (const Ref<Node>& fall : waterfalls) fall->SetActive(false);
    titleHit->SetActive(false);
    allOfKind->SetActive(false);
    character->SetActive(false);
    fireballHit_ = frostHit_ = particleEnd_ = false;
}

bool LotusLad_QvGM::CheckBGM() {
    if (Round().FreeGameAction || GameAudio().IsSpecialSongPlaying(LotusLad_BGM_Normal)) return false;
    GameAudio().PlaySong(LotusLad_BGM_Normal);
    return true;
}

void LotusLad_QvGM::ShowFirstBoard() {
    const Board last = LastResultBoard(Round().SlotInfo);
    const bool known = std::ssize(last) == kGrid.CellCount() && std::ranges::all_of(last, [](int symbol) {
                           return symbol >= Boy && symbol <= Lotus_Red_to_Glod;
                       });
    if (known) {
        reels->Show(last);
    } else {
        reels->ShowRandom();
    }
}

// Free games left unfinished go on with the multiplier the server kept, after their opening has played again.
void LotusLad_QvGM::Resume() {
    SlotGame::Resume();
    if (freeGame.bonusTime) {
        freeOdd_ = MultiplierOfServer();
        reconnected_ = true;
        bonusUiUp_ = false;
        baffle->SetActive(true);  // until the opening that plays again has ended
        LocalUpdate();
    }
}

// A round that won lines while free games are counted, from the spin that opened them on, is seen a moment longer
// before the free games' shows; frost still in flight then holds the next spin.
Routine LotusLad_QvGM::BeforeSpin() {
    if (FreeGamesCounted() && !evaluation.outcome.wins.empty()) co_await Seconds(kFreeRoundPause);
    if (std::exchange(reconnected_, false)) {
        if (freeGame.bonusTime && !FreeGameEnd()) {
            FreeRunStart();
            co_await StartRoutine(EntryShow());
            _S->NextStep();
        }
        baffle->SetActive(false);
    }
    co_await SlotGame::BeforeSpin();
    co_await Until([this] { return BallCount == 0; });
}

bool LotusLad_QvGM::FreeGamesCounted() const {
    const bool opens = !freeGame.bonusTime && lotuses_.triggers && Round().FreeGameAction && Round().FreeGameRound == 0;
    return freeGame.bonusTime || opens;
}

// In a free round a third lotus brings the show of more free games, though it held no red lotus and so won none.
bool LotusLad_QvGM::WonFreeSpins() const {
    return SlotGame::WonFreeSpins() || (freeGame.bonusTime && lotuses_.triggers);
}

Routine LotusLad_QvGM::OpenFreeGame() {
    bonusUiUp_ = false;
    freeGame.Begin(SeverTotalWin, SeverTotalWin);
    freeGame.mutiplier = freeOdd_;
    co_await EntryShow();
}

// The new games, 7 for each red lotus of the third lotus, come up at once; the backdrop plays "FreeGaming" 0.5 s
// later, the box counts them 0.2 s after it, and the free spins go on 2 s after that.
Routine LotusLad_QvGM::ShowRetrigger() {
    constexpr int kMostRedLotuses = 5;
    const bool counted = lotuses_.red >= 1 && lotuses_.red <= kMostRedLotuses;
    const int added = counted ? kSpinsPerRedLotus * lotuses_.red : 0;
    BannerText text = MoreFreeSpinsText(added);
    if (!counted) text.headline = {};
    GameAudio().PlaySound(LotusLad_FreeGameBoom);
    banner->Open(text);
    // The spins left gain the new games alone, none for a count of red lotuses out of reach; the total is the server's.
    const int left = freeGame.spins;
    freeGame.Recount();
    freeGame.spins = left + added;
    freeGame.mutiplier = freeOdd_;
    co_await Seconds(0.5f);
    if (bgController) bgController->Play("FreeGaming");
    co_await Seconds(0.2f);
    LocalUpdate();
    co_await Seconds(2);
    banner->Close();
}

void LotusLad_QvGM::StartRound() {
    const auto [first, final] = Boards(Round().SlotInfo);
    first_ = first;
    final_ = final;
    lotuses_ = CountLotuses(first_);
    SlotGame::StartRound();
    // The gold lotuses of a spin that shows three outside the free rounds fix the free games' multiplier.
    if (lotuses_.FixesMultiplier(Round().FreeGameRound != 0)) freeOdd_ = lotuses_.Multiplier();
}

Board LotusLad_QvGM::ResultBoard() const {
    return first_;
}

Outcome LotusLad_QvGM::Evaluate(const Board&) {
    const bool freeRound = Round().FreeGameAction && Round().FreeGameRound != 0;
    stake.multiplier = freeRound ? freeOdd_ : 1;
    evaluation = lotus_lad::Evaluate(final_, stake);
    return evaluation.outcome;
}

// The big gold lotus rings its tip as it comes up.
void LotusLad_QvGM::ReelRoll() {
    bigLotusGold->SetActive(Round().Prize == 1);
    if (bigLotusGold->ActiveSelf()) GameAudio().PlaySound(LotusLad_LotusTip);
    SlotGame::ReelRoll();
}

// A reel every 0.2 s; the second lotus on reel 1, 2 or 3 lights the reels after it and holds them 4 s more. Turbo
// stops every reel together outside free games.
Routine LotusLad_QvGM::ReelStop() {
    GameAudio().PlaySound_Loop(LotusLad_Spin);
    if (CheckQuick() && !freeGame.bonusTime) {
        co_await Seconds(bigLotusGold->ActiveSelf() ? kBigLotusTurboWait : kTurboWait);
        bigLotusGold->SetActive(false);
        reels->StopAll();
        co_return;
    }
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        co_await Seconds(kStopGap);
        reels->Stop(reel);
        if (reel >= 1 && reel <= 3 && lotuses_.warns.at(reel - 1)) {
            GameAudio().PlaySound(LotusLad_WarringAxis);
            for (int held = reel + 1; held < kGrid.Reels(); ++held) reels->ShowHint(held, true);
            co_await Seconds(kWarningHold);
        }
    }
}

// The spin's loop goes out as soon as the reels are at rest and no ball flies, 0.1 s ahead of the score.
void LotusLad_QvGM::TickStates(float dt) {
    if (_S && _S->Is<Slot_State_RollRun>() && ReelsAtRest()) GameAudio().StopSound(LotusLad_Spin);
    SlotGame::TickStates(dt);
}

void LotusLad_QvGM::OnReelLanded(int reel) {
    if (Flags().按鈕點擊紀錄 || CheckQuick()) {
        PlayOnce(LotusLad_ReelStop);
    } else {
        GameAudio().PlaySound(LotusLad_ReelStop);
    }
    StartRoutine(FireLotuses(reel));
}

// Once the free rounds have begun, the box shows what they have won, without the spin that won them.
void LotusLad_QvGM::LocalUpdate() {
    freeGame.mutiplier = freeOdd_;
    FreeGameTracker shown = freeGame;
    if (Round().FreeGameRound >= 1) shown.bonusWin = freeGame.GameWin();
    freeGamePanel->LocalUpdate(shown);
}

}  // namespace gh::lotus_lad
