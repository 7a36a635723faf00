// Everything the client knows about the signed-in player. Reach it as Players(), and its busiest records as
// MainUser(), UserInterfaceInfo() and SpRank().
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "base/Object.h"
#include "base/Shared.h"
#include "core/store/AccountFeatures.h"
#include "core/store/InterfaceInfomation.h"
#include "core/store/PLGameData.h"
#include "core/store/Promotions.h"
#include "core/store/SpecialRank.h"

namespace gh {

class UIManager;

// The hall's sign-in state.
GH_ENUM(Choice_State, Reset, SignIn, Create, MainPlane);

struct SysPlayerController : Shared<SysPlayerController> {
    static constexpr int kSeatRecordCount = 17;

    SysPlayerController();

    Choice_State mState = Choice_State::Reset;
    SpecialRank SpRank;
    PLGameData MainUser;
    std::map<int, PLGameClassBase> NeighborBetInfo;  // the arcade games' seats, keyed 0 to 16 once signed in
    std::map<int, int> AllGameStatus;                // GameServerCode to lock state; 0 is open
    InterfaceInfomation UserInterfaceInfo;
    LinkedGameInfomation LinkedGameInfo;
    PaymentInfomation PaymentInfo;
    MyPlayerDataInfomation MyPlayerDataInfo;
    CustomServiceInfomation CustomServiceInfo;
    AnnouncementInfo AnnoInfo;
    DownLoadPathInfo DownLoadPath;
    gh::PromoInfo PromoInfo;
    gh::RankInfo RankInfo;
    DeepLinkMode DeepLinkInfo;
    DemoMode DemoPlay;
    std::map<std::string, std::string> GameConfig;
    Ref<UIManager> mUIManager;  // the screen manager that shows the money texts now

    // Those of the last sign-in request, for reconnects; in memory only.
    std::string AccountID;
    std::string PassWord;
    std::string ChahgePassWord;  // the new password while a change is under way
    bool ModifyPwdOK = false;

    void NomalSignin(std::string memberID);
    // Throws std::out_of_range for a seat that does not exist.
    void WriteInfo(int Index, SeatStatus mSeatStatus);
    // On the way back to the sign-in form: a fresh player, jackpots, display settings and seats.
    void ReseatAllData();
    // On the way from a game straight to the hall.
    void ReseatCustomData();
    // When a game manager starts: picks the bet, and ends auto play and extra bets.
    void ResetInfoData();
    // Pairs of "key=value" joined by ";". An empty text changes nothing.
    void GameConfigSetting(std::string_view config);

    // Has the current screen manager, if there is one, redraw its money texts.
    void RefreshMoneyTexts() const;
};

inline SysPlayerController& Players() {
    return SysPlayerController::Get();
}

inline PLGameData& MainUser() {
    return Players().MainUser;
}

inline InterfaceInfomation& UserInterfaceInfo() {
    return Players().UserInterfaceInfo;
}

inline SpecialRank& SpRank() {
    return Players().SpRank;
}

// A bet or a win as the player reads it: ScoreConvertRatioForText.
inline std::string ScoreText(double amount, int ShowType = kShowInCurrentUnit) {
    return UserInterfaceInfo().ScoreConvertRatioForText(amount, ShowType);
}

// A credit as the player reads it: CreditConvertRatioForText in the current unit, formatted, with the money sign.
inline std::string CreditText(double amount) {
    return UserInterfaceInfo().CreditConvertRatioForText(amount, UserInterfaceInfo().IsRate, true, true);
}

// An amount of a history row: HistoryConvertRatioForText.
inline std::string HistoryText(double amount) {
    return UserInterfaceInfo().HistoryConvertRatioForText(amount);
}

}  // namespace gh
