/*
 * Keeps the player's credits, wins and stakes, and picks the bet with which a game is entered.
 * Amounts given to the credit and win setters are first held at 0 or above, and the shown ones
 * also refresh the money texts. On entry ResetAllInfo clears the round and then runs the bet steps
 * in order, all of them working on the shared LineCount and BetUnitIndex. The stakes on bet fields
 * live in separate maps with sums of their own.
 */
#include "core/store/PLGameData.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Numbers.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/traits/Families.h"
#include "net/SocketController.h"

namespace gh {
namespace {

// Written so that NaN gives 0 too.
double AtLeastZero(double amount) {
    return amount >= 0 ? amount : 0;
}

// The field is written before the refresh, so that texts drawn from it show the new amount.
void StoreShown(double& field, double amount) {
    field = AtLeastZero(amount);
    if (amount >= 0) {
        Players().RefreshMoneyTexts();
    }
}

double SumOfFields(const BetForm& form) {
    double sum = 0;
    for (const auto& [field, stake] : form) {
        // A key outside 1 to 15 adds nothing.
        sum += field >= 1 && field <= kBetFieldCount ? stake : 0;
    }
    return sum;
}

// The position from 1, or 0 when the room has no such level.
int FindEqualLevelIndex(int level) {
    const std::vector<int>& levels = Room().LevelUnit;
    const auto found = std::ranges::find(levels, level);
    return found == levels.end() ? 0 : static_cast<int>(found - levels.begin()) + 1;
}

// Both sides pass through CorrectionPrecision, since raw doubles can differ by rounding noise. The
// index counts from 0, and 0 also answers for a bet that is not listed.
int FindEqualBetIndex(double betUnit) {
    const std::vector<double>& units = Room().BetUnit;
    const auto found = std::ranges::find(units, CorrectionPrecision(betUnit), CorrectionPrecision);
    return found == units.end() ? 0 : static_cast<int>(found - units.begin());
}

}  // namespace

BetForm BlankBetForm() {
    BetForm form;
    for (int field = 1; field <= kBetFieldCount; ++field) {
        form[field] = 0;
    }
    return form;
}

void PLGameClassBase::BetDataReset() {
    EastwardTrek_BetForm = BlankBetForm();
    SocketController::SendActorBetUpdate(std::vector<double>(kBetFieldCount, 0), 0, 0.0);
}

void PLGameClassBase::QuitRoom() {
    RoomIndex = 0;
    SeatID = 0;
}

void PLGameData::SetCurCredit(double credit) {
    curCredit_ = AtLeastZero(credit);
}

void PLGameData::SetWinCredit(double win) {
    winCredit_ = AtLeastZero(win);
}

double PLGameData::GameWinCredit() const {
    // A win of 100 with a jackpot of 60 and a bonus of 15 leaves 25. The result is not held at 0.
    return winCredit_ - JPWinCredit - Round().SubGameBonus;
}

double PLGameData::ArtCredit() const {
    return RoundHalfEven(artCredit_, UserInterfaceInfo().CreditRound);
}

void PLGameData::SetArtCredit(double credit) {
    StoreShown(artCredit_, credit);
}

void PLGameData::SetArtWinCredit(double win) {
    StoreShown(artWinCredit_, win);
}

void PLGameData::ResetAllInfo() {
    BetUnitIndex = 0;
    ExtraBetUnitIndex = 0;
    IndepUnitIndex = 0;
    ClearRoundAmounts();
    EastwardTrek_BeforeBetForm = BlankBetForm();

    LineCount = Room().LineMaxLimit;
    DefaultBetSetting();
    ClosestLastBetSetting(Round().LastTotBet);
    自動押至最低押注要求();
    // Taken last, because the steps above can still change the line count and the bet unit.
    TotalBet = SetLineAndResult(LineCount, BetUnitIndex).totalBet;
}

void PLGameData::DefaultBetSetting() {
    const RoomGlobal& room = Room();
    if (room.DefaultLevel != 0 && Round().BetLine == 0) {
        // With levels 10, 20 and 50, a default of 20 gives position 2 in a level game and 20
        // itself elsewhere.
        LineCount = kLevelGames.Contains(Sys().mGameKind) ? FindEqualLevelIndex(room.DefaultLevel) : room.DefaultLevel;
    }
    if (room.DefaultBet != 0 && Round().BetValue == 0) {
        BetUnitIndex = FindEqualBetIndex(room.DefaultBet);
    }
}

void PLGameData::ClosestLastBetSetting(double targetTotalBet) {
    const int unitCount = static_cast<int>(Room().BetUnit.size());
    const double target = CorrectionPrecision(targetTotalBet);
    LineCount = std::max(1, Room().LineMaxLimit);
    // The inner max keeps the upper bound from falling to -1 when the room has no bet units, which
    // std::clamp does not allow.
    BetUnitIndex = std::clamp(BetUnitIndex, 0, std::max(0, unitCount - 1));

    // Pairs compare by distance first, then by total: for a target of 15, totals 10 and 20 give
    // (5, 10) and (5, 20), so 10 wins.
    const auto distanceThenTotal = [&](int index) {
        const double total = SetLineAndResult(LineCount, index).totalBet;
        return std::pair(std::abs(total - target), total);
    };
    for (int index = 0; index < unitCount; ++index) {
        if (distanceThenTotal(index) < distanceThenTotal(BetUnitIndex)) {
            BetUnitIndex = index;
        }
    }
}

void PLGameData::自動押至最低押注要求() {
    const GameInfoGlobal& restored = Round();
    if (restored.BetValue == 0) {
        RaiseBetUnitTo(Room().MinRateLimit);
        return;
    }
    if (restored.BetLine != 0) {
        LineCount = restored.BetLine;
    }
    RaiseBetUnitTo(CalculateTotalBet(LineCount, restored.BetValue));
}

void PLGameData::RaiseBetUnitTo(double totalBet) {
    // Stops at the last unit even if its total is still too small. With totals 10, 20 and 50 and a
    // wanted 30, it climbs to 50. It never lowers the bet.
    while (SetLineAndResult(LineCount, BetUnitIndex).totalBet < totalBet &&
           BetUnitIndex + 1 < std::ssize(Room().BetUnit)) {
        ++BetUnitIndex;
    }
}

void PLGameData::ClearRoundAmounts() {
    winCredit_ = 0;
    artWinCredit_ = 0;
    JPWinCredit = 0;
    TotalBet = 0;
}

// Call this before ResetBetForm, or the blank stakes are kept as the previous ones.
void PLGameData::ResetInfo() {
    ClearRoundAmounts();
    EastwardTrek_BeforeBetForm = EastwardTrek_BetForm;
}

void PLGameData::ResetBetForm() {
    EastwardTrek_BetForm = BlankBetForm();
}

// Adds up every key in the map, without the field range that CalTotalBet applies.
void PLGameData::CheckAllBet() {
    TotalBet = 0;
    for (const auto& [field, stake] : EastwardTrek_BetForm) {
        TotalBet += stake;
    }
}

double PLGameData::CalTotalBet() const {
    return SumOfFields(EastwardTrek_BetForm);
}

double PLGameData::CalTotalBeforeBet() const {
    return SumOfFields(EastwardTrek_BeforeBetForm);
}

}  // namespace gh
