/*
 * Answers questions about the current round from the shared stores and works out how its win is
 * shown. The free-game checks all rest on one flag and two counters, the spins granted and the
 * spins played. A count-up takes its step from CountUpStride and calls CountUpStep until that
 * returns true; this changes the shown amounts, not the real credit.
 */
#include "slot/RoundChecks.h"

#include "base/Numbers.h"
#include "net/SocketController.h"

namespace gh {

bool CheckFreeGame() {
    return Round().FreeGameAction;
}

bool FreeGameEnd() {
    return Round().FreeGameAction && Round().FreeGameRoundTotal == Round().FreeGameRound;
}

// The count is still 0 on the winning spin. With 10 spins granted, 1 to 10 are free spins and 10
// is also the last.
bool IsTriggerSpin() {
    return Round().FreeGameAction && Round().FreeGameRound == 0;
}

bool IsFreeSpin() {
    return Round().FreeGameAction && Round().FreeGameRound != 0;
}

// The flag isn't asked, so this holds for as long as the counters stand. The test for 0 keeps a
// round without free spins, 0 of 0, from counting as a last one.
bool IsLastFreeSpin() {
    return Round().FreeGameRoundTotal != 0 && Round().FreeGameRoundTotal == Round().FreeGameRound;
}

bool CheckJackPocket() {
    return MainUser().JPKind != JpAward::None;
}

bool CheckSmallGame() {
    return Round().SubGameInfo != 0;
}

bool CheckQuick() {
    return UserInterfaceInfo().IsQuick;
}

bool AutoPlayGoesOn() {
    const int type = UserInterfaceInfo().CheckAutoType();
    return Room().確認押注金額() &&
           (type == kAutoEndless || (type == kAutoCounted && UserInterfaceInfo().AutoTime > 0));
}

double GetWinCredit_OnlySlot() {
    return MainUser().GameWinCredit();
}

double CalculateAwardRate(double win) {
    return MainUser().TotalBet > 0 ? RoundHalfEven(win / MainUser().TotalBet, 2) : 0;
}

int GetAwardShowType(double win) {
    const double rate = CalculateAwardRate(win);
    int type = static_cast<int>(PLGameData::CelebrateBet.size()) - 1;
    // Walks down from the highest type and stops at 0 without a comparison, so a rate below every
    // threshold still gets a type.
    while (type > 0 && rate < PLGameData::CelebrateBet[type]) {
        --type;
    }
    return type;
}

float GetAwardShowTime(int type) {
    return PLGameData::CelebrateTimeUnite[CheckQuick() ? 1 : 0].at(type);
}

// The share of the win keeps big wins to about a hundred steps, and the bet units hurry small ones
// along.
double CountUpStride(double slowTime) {
    constexpr double kSteps = 100;
    return GetWinCredit_OnlySlot() / kSteps + Room().GetBetUnitValue() * slowTime;
}

bool CountUpStep(bool end, double target, double stride, double finalCredit) {
    PLGameData& user = MainUser();
    // A stride may carry the shown win past the target; the next call puts it right. With a target
    // of 100 and strides of 1.5, the 67th shows 100.5 and the call after it sets 100.
    if (!end && target > user.ArtWinCredit()) {
        user.AddArtWinCredit(stride);
        user.AddArtCredit(stride);
        return false;
    }
    user.SetArtWinCredit(target);
    user.SetArtCredit(finalCredit);
    return true;
}

double CreditBeforeShows() {
    return MainUser().CurCredit() - MainUser().JPWinCredit - Round().SubGameBonus;
}

void 單局初始化() {
    UserInterfaceInfo().IsPlaying = false;
    MainUser().SetArtCredit(MainUser().CurCredit());
}

void SendTime_GameEnd() {
    SocketController::SendActorGameEnd(false);
}

std::vector<int> SymbolsOf(const CellMap& cells) {
    std::vector<int> symbols;
    for (const auto& [key, symbol] : cells) {
        symbols.push_back(symbol);
    }
    return symbols;
}

}  // namespace gh
