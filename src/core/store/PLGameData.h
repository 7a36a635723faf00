// The signed-in player (reach it as MainUser()), and the seat record of the multi-player betting games.
#pragma once

#include <array>
#include <map>
#include <string>

#include "base/Enum.h"
#include "net/protocol/Codes.h"
#include "net/protocol/GameKind.h"

namespace gh {

GH_ENUM(SeatStatus, NoneSeat, Seat, Lock);
// Singapore and Vietnam.
GH_ENUM(CountryCode, Unknow, 新加坡, 越南);

// The values of PLGameData::InGameServer.
namespace Place {
inline constexpr int SignedOut = 0;
inline constexpr int Hall = 1;
inline constexpr int Lobby = 2;
inline constexpr int Seated = 3;
}  // namespace Place

// The stake on each bet field, keyed from 1 to kBetFieldCount.
using BetForm = std::map<int, double>;
inline constexpr int kBetFieldCount = 15;
inline constexpr int kBankerField = 13;
inline constexpr int kPlayerField = 14;
inline constexpr int kTieField = 15;

// Every field at 0.
BetForm BlankBetForm();

struct PLGameClassBase {
    int RoomIndex = -1;
    int SeatID = 0;
    SeatStatus mSeatStatus = SeatStatus::NoneSeat;
    BetForm EastwardTrek_BetForm = BlankBetForm();

    // Takes back every stake, and tells the server.
    void BetDataReset();
    void QuitRoom();
};

class PLGameData : public PLGameClassBase {
public:
    // Seconds that the reel controllers pick by index.
    static constexpr std::array<float, 7> StepTimeUnite{0, 0.1f, 0.5f, 1, 2, 5, 10};
    // Seconds the reels run before they stop, by InterfaceInfomation::QuickSpeedLevel.
    static constexpr std::array<float, 4> RollStopTimeUnite{2, 1.5f, 1, 0.5f};
    // Seconds of each kind of win celebration: normal, then turbo.
    static constexpr std::array<std::array<float, 7>, 2> CelebrateTimeUnite{
        {{0, 0.5f, 0.5f, 10, 15, 20, 30}, {0, 0.5f, 0.5f, 3, 5, 8, 10}}};
    // The ratio of win to total bet at which each kind starts.
    static constexpr std::array<double, 7> CelebrateBet{0, 0.01, 8, 50, 100, 200, 500};

    bool LoginStatus = false;
    int InGameServer = Place::SignedOut;
    int UniquelID = 0;
    std::string PlayerID;
    std::string Nickname;
    std::string PhoneNumber;
    CountryCode Country = CountryCode::Unknow;
    int DayCheck = -1;  // -1 not asked yet, 0 not checked in today, 1 checked in
    int sex = 0;
    int Star = 0;
    int Energy = 0;

    GameKind PlayGameKind = GameKind::None;
    BetForm EastwardTrek_BeforeBetForm = BlankBetForm();
    int LineCount = 1;  // in the level games, the position of the level, from 1
    int FreeType = 0;
    double TotalBet = 0;
    int BetUnitIndex = 0;
    int ExtraBetUnitIndex = 0;
    int IndepUnitIndex = 0;

    JpAward JPKind = JpAward::None;
    bool JPAllOut = false;  // the whole jackpot was won, not half
    double JPWinCredit = 0;
    int JPCommandType = 0;
    bool isInJP = false;

    // Credit and win as the server reported them. A negative amount, or one that is no number, is stored as 0.
    double CurCredit() const { return curCredit_; }
    void SetCurCredit(double credit);
    double WinCredit() const { return winCredit_; }
    void SetWinCredit(double win);
    // The round's win without its jackpot and sub-game bonus.
    double GameWinCredit() const;

    // Credit and win as shown. A good amount also refreshes the money texts on screen.
    double ArtCredit() const;
    void SetArtCredit(double credit);
    // To the credit as held, not as read: adding to a rounded credit frame after frame would drift.
    void AddArtCredit(double amount) { SetArtCredit(artCredit_ + amount); }
    double ArtWinCredit() const { return artWinCredit_; }
    void SetArtWinCredit(double win);
    void AddArtWinCredit(double amount) { SetArtWinCredit(artWinCredit_ + amount); }

    // Clears the wins and picks the bet for a game being entered: the restored seat's, or else the one nearest to the
    // player's last, raised to the room's minimum.
    void ResetAllInfo();
    void DefaultBetSetting();
    // Plays all lines at the bet unit whose total is nearest to the target; of two equally near, the smaller.
    void ClosestLastBetSetting(double targetTotalBet);
    // Raises the bet to that of the restored seat, or else to the room's minimum.
    void 自動押至最低押注要求();

    // The arcade games' round: clears the wins and keeps the stakes as the previous ones.
    void ResetInfo();
    void ResetBetForm();
    // Sets TotalBet from the stakes.
    void CheckAllBet();
    double CalTotalBet() const;
    double CalTotalBeforeBet() const;

private:
    void ClearRoundAmounts();
    void RaiseBetUnitTo(double totalBet);

    double curCredit_ = 0;
    double winCredit_ = 0;
    double artCredit_ = 0;
    double artWinCredit_ = 0;
};

}  // namespace gh
