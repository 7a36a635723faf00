/*
 * Judges from the shared round state and the automatic play setting whether the given rule lets
 * the player go.
 */
#include "lobby/tool/ExitLock.h"

#include "core/Stores.h"

namespace gh {

bool MayLeave(ExitRule rule) {
    const GameInfoGlobal& round = Round();
    const bool byHand = !UserInterfaceInfo().CheckAuto();
    const bool free = round.FreeGameAction;
    const bool bought = round.IndepGameMode == 1;
    switch (rule) {
        case ExitRule::Nothing: return true;
        case ExitRule::FreeGame: return byHand && !free;
        case ExitRule::BoughtGame: return byHand && !bought;
        case ExitRule::FreeOrBoughtGame: return byHand && !free && !bought;
        case ExitRule::FreeGameOrOpenPrize: return byHand && !free && !round.OpenPrizeType;
        // Unlike the other rules that can refuse, this one does not look at automatic play.
        case ExitRule::FreeGameOrBankerRound: return !free && round.BankerPlayer <= 0;
        case ExitRule::FreeGameOrPrize: return byHand && !free && round.Prize < 1;
        // A free game blocks the exit here only while its round total is not 0.
        case ExitRule::FreeGameWithRounds: return byHand && (!free || round.FreeGameRoundTotal == 0);
        case ExitRule::FreeGameOrRightRoll: return byHand && !free && round.RightRollActor < 1;
    }
    // Reached only by a value that is none of the listed rules; such a value does not hold the
    // player.
    return true;
}

}  // namespace gh
