// The small records of the player store: what the servers offer this account, and how the app was opened.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "core/notices/AnnouncePost.h"

namespace gh {

// The outside providers' game groups. The sign-in reply switches them on by name.
GH_ENUM(LinkedGameFg, PgGameFg, JILIGameFg, FCGameFg, AceWinGameFg, JDBGameFg, HABAGameFg, FastSpinGameFg, DCTRAWFg,
        DCTOPFg, DCTSMFg, DCTTKFg, DCTWFFg, DCTPSFg, DCTEVOFg, DCTTEQFg, DCTTGFg, DCTSPRFg, PTSlotFg, PTLiveFg,
        PTOtherFg, SpadeGameFg, QVSlotFg, QVMiniFg, DCTHSGSlotFg, DCTHSGInstFg, DCTLMFg);

struct LinkedGameInfomation {
    std::map<gh::LinkedGameFg, int> LinkedGameFg;  // a group without an entry is off

    bool IsOpen(gh::LinkedGameFg group) const { return LinkedGameFg.contains(group) && LinkedGameFg.at(group) != 0; }
};

struct PaymentInfomation {
    int PaymentFg = 0;
    int PayOutFg = 0;
    double PayOutLimit_Bet = 0;
    double PayOutLimit_MinValue = 0;
    double PayOutLimit_MaxValue = 0;
};

// The pages of the player-data panel; non-zero is on.
struct MyPlayerDataInfomation {
    int CheckDayFg = 1;
    int QuestFg = 1;
    int LotteryFg = 1;
    int MachineInfoFg = 1;
};

struct CustomServiceInfomation {
    std::string SignInPlaneCustomerLink;
    std::string TelegramLink;
    std::string WhatsappLink;
    std::string LivechatLink;
    std::string ZaloLink;
    std::string LineLink;
    std::string SkypeLink;
    std::string WechatLink;

    // Empties all but the sign-in form's link.
    void Reset();
};

struct AnnouncementInfo {
    int SerialNumber = -1;
    bool CarouseMarqueeFg = true;
    bool BigWinMarqueeFg = true;
    std::map<int, AnnoPostInfo> AnnoPostInfoes;  // by type
    std::optional<AnnouncePostTable> announcePostTable;

    // Does nothing for the serial number already held.
    void SetAnnouncementInfo(std::string_view info, int DataSerialNumber);
};

struct DownLoadPathInfo {
    std::string APKDownLoadADD;
    std::string iOSDownLoadUrlADD;
    std::string ResourceDownloadAdd;
    std::string TestAdsDownLoadUrl;  // the setting of that name
};

GH_ENUM(DeepLinkModeState, Disable, Enable, Enable_MainPlane);

struct DeepLinkMode {
    bool IsInit = false;      // the link that started the app has been taken
    std::string deeplinkURL;  // waits for the hall; may hold a password, so it is never logged
    DeepLinkModeState State = DeepLinkModeState::Disable;
};

GH_ENUM(DemoModeState, Disable, DemoSignIn, DemoReSignIn, DemoGameEnter, DemoGame, DemoGameEnd, RealGameEnter,
        RealGame);

struct DemoMode {
    DemoModeState State = DemoModeState::Disable;
    std::string DemoAccount;
    std::string DemoPassword;
    std::string RealAccount;
    std::string RealPassword;
    int GameType = 0;  // the GameServerCode that a deep link asks for
};

}  // namespace gh
