/*
 * Moves a round's values from the message into the shared store that Round() returns. The
 * free-game and jackpot-show steps read through round.gameInfo, so it must be set before
 * ClosingSteps runs.
 */
#include "games/slots/heist/Decoding.h"

#include "rooms/DecoderSteps.h"

namespace gh::heist {

void FreeGameStep(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    // Only the exact value 1 counts as a free game; any other value takes the clearing branch.
    if (info.FreeGameAction == 1) {
        decode::InFreeGame(round, {.roundsAdded = true, .wins = true, .betCheck = true});
        Round().LeftRollActor = info.LeftRollActor;
    } else {
        decode::OutOfFreeGame(decode::kFull.WithBetCheck());
    }
}

void JackpotShowStep(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    store.JpGamePoint = info.JpGrand;
    store.JPGameMajorShow = info.JpMajor;
    store.JPGameMinorShow = info.JpMinor;
    store.Bonus = info.Bonus;
}

void ClosingSteps(const GameData& round) {
    FreeGameStep(round);
    JackpotShowStep(round);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

}  // namespace gh::heist
