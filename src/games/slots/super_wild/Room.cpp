#include "games/slots/super_wild/Room.h"

#include "rooms/DecoderSteps.h"

namespace gh::super_wild {

void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.IndepGameRestRound = info.IndepGameRestRound;
    store.PlayerFightMove = info.PlayerFightMove;
    store.RightRollActor = info.RightRollActor;
    store.Prize = info.GameMode;
    store.BankerPlayer = info.BankerPlayer;
    store.IndepGameThisRound = info.IndepGameThisRound;
    store.SlotInfo_Frist = decode::ToCells(info.MagnificationForm);
    decode::LogFreeGame(round);
    decode::FreeGame(round, decode::kFull.WithBetCheck());
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

}  // namespace gh::super_wild
