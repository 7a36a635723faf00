/*
 * Copies a received round into the shared store behind Round(), some fields directly and the rest
 * through the decode helpers. Both entry points run the same steps in the same order and differ
 * only in how they take the fire ways and the final board.
 */
#include "games/slots/super_wild/Room.h"

#include "rooms/DecoderSteps.h"

namespace gh::super_wild {
namespace {

void Decode(const GameData& round, bool asSent) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.IndepGameRestRound = info.IndepGameRestRound;
    store.PlayerFightMove = asSent ? decode::Sent(info.PlayerFightMove, "PlayerFightMove") : info.PlayerFightMove;
    store.RightRollActor = info.RightRollActor;
    store.Prize = info.GameMode;
    store.BankerPlayer = info.BankerPlayer;
    store.IndepGameThisRound = info.IndepGameThisRound;
    store.SlotInfo_Frist = decode::ToCells(decode::Sent(info.MagnificationForm, "MagnificationForm"));
    decode::LogFreeGame(round);
    decode::FreeGame(round, decode::kFull.WithBetCheck());
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    // Nothing may be stored after this step, since the game it releases reads the fields set
    // above.
    if (asSent) {
        decode::SentCells(round);
    } else {
        decode::Cells(round);
    }
}

}  // namespace

void DecodeRound(const GameData& round) {
    Decode(round, false);
}

void DecodeRoundAsSent(const GameData& round) {
    Decode(round, true);
}

}  // namespace gh::super_wild
