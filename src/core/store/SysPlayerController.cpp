/*
 * Handles the player's sign-in, the resets between screens and the game configuration text. The
 * resets differ in reach: one replaces whole records, one only returns the player to the hall with
 * fresh seats, and one readies the bet and display state for a game.
 */
#include "core/store/SysPlayerController.h"

#include "base/Strings.h"
#include "core/UIManager.h"
#include "platform/AppResources.h"

namespace gh {
namespace {

std::map<int, PLGameClassBase> FreshSeats() {
    std::map<int, PLGameClassBase> seats;
    // Seat 0 starts out taken and seats 1 to 16 empty.
    for (int seat = 0; seat < SysPlayerController::kSeatRecordCount; ++seat) {
        seats[seat].mSeatStatus = seat == 0 ? SeatStatus::Seat : SeatStatus::NoneSeat;
    }
    return seats;
}

}  // namespace

SysPlayerController::SysPlayerController() {
    DownLoadPath.TestAdsDownLoadUrl = TextSetting("TestAdsDownLoadUrl");
}

void SysPlayerController::NomalSignin(std::string memberID) {
    // The seats must exist before WriteInfo, whose at() throws on an empty map. Seats already
    // present keep their state.
    if (NeighborBetInfo.empty()) {
        NeighborBetInfo = FreshSeats();
    }
    WriteInfo(0, SeatStatus::Seat);
    MainUser.PlayerID = std::move(memberID);
}

void SysPlayerController::WriteInfo(int Index, SeatStatus mSeatStatus) {
    NeighborBetInfo.at(Index).mSeatStatus = mSeatStatus;
}

// AccountID, PassWord and GameConfig are not touched here.
void SysPlayerController::ReseatAllData() {
    SpRank = {};
    MainUser = {};
    UserInterfaceInfo = {};
    NeighborBetInfo = FreshSeats();
}

void SysPlayerController::ReseatCustomData() {
    MainUser.InGameServer = Place::Hall;
    MainUser.RoomIndex = 0;
    NeighborBetInfo = FreshSeats();
}

void SysPlayerController::ResetInfoData() {
    MainUser.ResetAllInfo();
    UserInterfaceInfo.AutoReset();
    UserInterfaceInfo.FreeAutoReset();
    UserInterfaceInfo.IsExtraBet = false;
    UserInterfaceInfo.IsExtraBetLock = false;
}

void SysPlayerController::GameConfigSetting(std::string_view config) {
    if (config.empty()) {
        return;
    }
    GameConfig.clear();
    for (const std::string_view pair : SplitNonEmpty(config, ";")) {
        // Splits at the first '=', so "a=1;b=x=y;c" gives a as "1" and b as "x=y", and skips c. A
        // repeated key keeps its last value.
        if (const std::size_t equals = pair.find('='); equals != std::string_view::npos) {
            GameConfig[std::string(Trim(pair.substr(0, equals)))] = Trim(pair.substr(equals + 1));
        }
    }
}

void SysPlayerController::RefreshMoneyTexts() const {
    if (mUIManager) {
        mUIManager->MoneyUnitChange();
    }
}

}  // namespace gh
