/*
 * Copies a round broadcast into the player and round stores, one step at a time. The steps share
 * nothing but those stores, and the whole decoders only chain them in a fixed order. Nothing is
 * undone when a step throws, so whatever ran before it stays stored; that is why a round refused
 * for its board has already brought its credit.
 */
#include "rooms/DecoderSteps.h"

#include <stdexcept>

#include "base/Log.h"

namespace gh::decode {
namespace {

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

// The cells step is the only difference between the two kinds of decoder: Cells refuses an empty
// board, while SentCells publishes it.
void PlainRoundWith(const GameData& round, void (*cells)(const GameData&)) {
    Credit(round);
    Jackpot(round);
    RedEnvelope(round);
    cells(round);
}

void CountingRoundWith(const GameData& round, void (*cells)(const GameData&)) {
    Credit(round);
    // The line is written after the stores are updated but shows the values as sent, and only
    // while a free game runs.
    if (FreeGame(round, kCounting)) {
        LogFreeGame(round);
    }
    Jackpot(round);
    RedEnvelope(round);
    cells(round);
}

}  // namespace

void Credit(const GameData& round) {
    const UserData& user = *round.userData;
    MainUser().SetCurCredit(user.Balnce);
    MainUser().SetWinCredit(user.WinCredit);
    MainUser().Star = user.Star;
    MainUser().Energy = user.Energy;
}

bool FreeGame(const GameData& round, FreeGameForm form) {
    // Any other value, 2 for instance, counts as no free game and clears the counters.
    const bool running = round.gameInfo->FreeGameAction == 1;
    if (running) {
        InFreeGame(round, form);
    } else {
        OutOfFreeGame(form);
    }
    return running;
}

void InFreeGame(const GameData& round, FreeGameForm form) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    store.FreeGameAction = true;
    store.FreeGameRoundTotal = info.FreeGameTotalRound;
    store.FreeGameRound = info.FreeGameRound;
    // A field that the form leaves out is not touched and keeps whatever the store held before.
    if (form.multiplier) store.FreeGameMultiplier = info.FreeGameMultiplier;
    if (form.roundsAdded) store.FreeGameRoundAdd = info.LeftRollActor;
    if (form.wins) {
        store.FreeGameTotalWin = info.FreeGameTotalWin;
        store.FeatureWin = info.FreeGameFeatureWin;
    }
    // With 10 rounds in total and 3 played the flag is true; at 10 of 10 it is false, although the
    // free game is still running.
    if (form.betCheck) store.IgnoreBetCheck = info.FreeGameTotalRound != info.FreeGameRound;
    if (form.indepMode) store.IndepGameMode = info.FreeGameMode == 1 ? 1 : 0;
}

void OutOfFreeGame(FreeGameForm form) {
    GameInfoGlobal& store = Round();
    store.FreeGameAction = false;
    store.FreeGameRoundTotal = 0;
    store.FreeGameRound = 0;
    if (form.multiplier) store.FreeGameMultiplier = 0;
    if (form.roundsAdded) store.FreeGameRoundAdd = 0;
    // FreeGameTotalWin and FeatureWin are left standing, so the wins can still be read after the
    // free game has ended.
    if (form.wins || form.betCheck) store.IgnoreBetCheck = false;
    if (form.wins || form.indepMode) store.IndepGameMode = 0;
}

void PlainRound(const GameData& round) {
    PlainRoundWith(round, Cells);
}

void CountingRound(const GameData& round) {
    CountingRoundWith(round, Cells);
}

void PlainRoundAsSent(const GameData& round) {
    PlainRoundWith(round, SentCells);
}

void CountingRoundAsSent(const GameData& round) {
    CountingRoundWith(round, SentCells);
}

// Stores neither credit nor free game, so a decoder that uses it has to run those steps first.
void RestWithBonus(const GameData& round) {
    Round().Bonus = round.gameInfo->JpGamePoint;
    JackpotWithoutCommand(round);
    RedEnvelope(round);
    Cells(round);
}

void ScreensRound(const GameData& round) {
    Credit(round);
    // Logged in every round, running free game or not, unlike in the counting decoders.
    LogFreeGame(round);
    Round().LeftWild_X = round.gameInfo->LeftWild_X;
    Round().FreeType = round.gameInfo->FreeGameType;
    Round().Bonus = round.gameInfo->Bonus;
    // Switches on all five fields of the form.
    FreeGame(round, kFull.WithBetCheck().WithIndepMode());
    Jackpot(round);
    RedEnvelope(round);
    Cells(round);
}

// Does not look at isInJP, so these values change even while the jackpot fields are held.
void PoolShows(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    store.JpGameType = info.JpGameType;
    store.JPGameGrandShow = info.JpGrand;
    store.JPGameMajorShow = info.JpMajor;
    store.JPGameMinorShow = info.JpMinor;
    store.JPGameMiniShow = info.JpMini;
}

void JackpotWithoutCommand(const GameData& round) {
    PLGameData& player = MainUser();
    // During a show the stored jackpot must not change. The one in this round is skipped, not kept
    // for later.
    if (player.isInJP) return;
    player.JPKind = round.gameInfo->JPType;
    player.JPWinCredit = round.gameInfo->JPPoint;
    player.JPAllOut = round.gameInfo->AllGetJP;
}

void Jackpot(const GameData& round) {
    JackpotWithoutCommand(round);
    // The early return above ends only JackpotWithoutCommand, so the flag has to be tested again
    // here.
    if (!MainUser().isInJP) MainUser().JPCommandType = round.gameInfo->JPCommandType;
}

void RedEnvelope(const GameData& round) {
    // Set anew each round: a count of 2 gives true, and 0 turns it off again.
    Round().GameRedEnvelopeActor = round.userData->GameRedEnvelope > 0;
}

std::string FreeGameLine(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    return fmt::format("FreeGame[{}] 中獎局數={}, 已玩局數={}, 總局數={}", info.FreeGameAction, info.LeftRollActor,
                       info.FreeGameRound, info.FreeGameTotalRound);
}

void LogFreeGame(const GameData& round) {
    LogInfo("{}", FreeGameLine(round));
}

void LogStoredFreeGame() {
    const GameInfoGlobal& store = Round();
    // The store keeps a flag and not the number sent, so this prints FreeGame[True] where
    // LogFreeGame prints FreeGame[1].
    LogInfo("FreeGame[{}] 中獎局數={}, 已玩局數={}, 總局數={}", FlagText(store.FreeGameAction), store.FreeGameRoundAdd,
            store.FreeGameRound, store.FreeGameRoundTotal);
}

void LogStoredFreeGameShort() {
    const GameInfoGlobal& store = Round();
    // The total comes before the rounds played here, the reverse of the longer line.
    LogInfo("FreeGame[{}]  總局數={}, 已玩局數={}", FlagText(store.FreeGameAction), store.FreeGameRoundTotal,
            store.FreeGameRound);
}

void ThrowMissingList(const char* name) {
    throw std::invalid_argument(fmt::format("a round without its {}", name));
}

// Symbols 4, 7 become {0: 4, 1: 7}, or {1: 4, 2: 7} with firstKey 1. No symbols give an empty map.
CellMap ToCells(const std::vector<int>& symbols, int firstKey) {
    CellMap cells;
    int key = firstKey;
    for (const int symbol : symbols) cells[key++] = symbol;
    return cells;
}

// The reference points into the round, so it must not outlive it.
const std::vector<int>& Board(const GameInfo& info) {
    if (info.SlotIcon.empty()) throw std::invalid_argument("a round without its board (SlotIcon)");
    return info.SlotIcon;
}

void Cells(const GameData& round) {
    // Board throws before the assignment, so a refused round leaves the previous map in place.
    Round().SlotInfo = ToCells(Board(*round.gameInfo));
}

const std::vector<int>& SentBoard(const GameInfo& info) {
    return Sent(info.SlotIcon, "board (SlotIcon)");
}

void SentCells(const GameData& round) {
    Round().SlotInfo = ToCells(SentBoard(*round.gameInfo));
}

}  // namespace gh::decode
