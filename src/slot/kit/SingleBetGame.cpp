/*
 * Adds purchases and the return to an unfinished free game to the common slot flow. Resume and
 * StartRound bring freeGame into line with the round's data, and awaitsTap_ holds back automatic
 * spins from a resume until the next round starts.
 */
#include "slot/kit/SingleBetGame.h"

#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/TestDraws.h"

namespace gh {
namespace {

constexpr float kResumeDelay = 0.5f;

}  // namespace

int SpeedLevel() {
    // A stored level of 7 gives 3, and -1 gives 0.
    return std::clamp(UserInterfaceInfo().QuickSpeedLevel, 0, kSpeedLevels - 1);
}

Routine SingleBetGame::WaitServer() {
    if (const auto mixed = EBIFMixTest::Instance()) {
        mixed->RandomMixed();
        // The option is tested first, so games without it leave the flag uncleared.
        const bool flagged = buysOnTheBuyFlag && std::exchange(UserInterfaceInfo().IsBuyIndepGame, false);
        if (mixed->TestIndepActive || flagged) {
            ArmPurchase(MainUser().TotalBet * Room().IndepGameBetMulti);
        }
    }
    return SlotGame::WaitServer();
}

void SingleBetGame::SendBet() {
    const std::vector<double> bets{Room().GetBetUnitValue()};
    SocketController::SendActorBetUpdate(bets, purchase > 0 ? 1 : 0, purchase);
}

void SingleBetGame::LocalUpdate() {
    SlotGame::LocalUpdate();
    UserInterfaceInfo().FreeAutoStart(freeGame.bonusTime);
}

void SingleBetGame::Resume() {
    GameInfoGlobal& round = Round();
    const bool running = round.FreeGameAction;
    // Needs rounds left: an unfinished game at 3 of 10 goes on, one at 10 of 10 does not.
    round.FreeGameAction = (running || round.PreGameUnFinished) && round.FreeGameRound < round.FreeGameRoundTotal;
    if (!freeGame.Resume()) {
        return;
    }
    MainPlaneManager::Instance()->LockExit(true);
    awaitsTap_ = true;
    ReConnect();
    if (running && !resumedFreeSpinWaitsForTap) {
        After(kResumeDelay, [this] {
            // A round started within the delay has cleared this, and no second start follows.
            if (awaitsTap_) {
                發出開始訊號();
            }
        });
    }
}

void SingleBetGame::StartRound() {
    awaitsTap_ = false;
    if (freeGame.bonusTime != IsFreeSpin()) {
        // Begins with what was won before this spin: a total of 50 with 20 from this spin gives
        // 30.
        freeGame.Begin(Round().FeatureWin, std::max(Round().FreeGameTotalWin - GetWinCredit_OnlySlot(), 0.0));
        freeGame.bonusTime = IsFreeSpin();
        MainPlaneManager::Instance()->LockExit(CheckFreeGame());
        ReConnect();
    }
    SlotGame::StartRound();
}

}  // namespace gh
