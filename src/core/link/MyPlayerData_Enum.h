// What the player-data panel and the promotion page wait for. Their requests and the reply handlers, the app-wide ones
// among them, set these flags; the pages poll them.
#pragma once

#include <string>

#include "base/Enum.h"
#include "base/Shared.h"

namespace gh {

// NoResponse: a request is pending, or its reply reported an error. GetDataEnd: the page has shown the data.
GH_ENUM(MyPlayerDataEnum, None, GetData, GetDataEnd, NoResponse);
GH_ENUM(BonusRewardType, None, GetReward, GetRewardEnd);

// The one-time lobby bonus.
struct BonusRewardClass {
    BonusRewardType rewardType = BonusRewardType::None;
    std::string UserUID;
    double bonusReward = 0;
};

struct MyPlayerData_Enum : Shared<MyPlayerData_Enum> {
    enum class DayCheck { None, GetSignIN_Data, GetRewardResult, GetDataEnd, UpData, NoResponse };

    DayCheck dayCheck = DayCheck::None;
    DayCheck Star = DayCheck::None;
    MyPlayerDataEnum Quest = MyPlayerDataEnum::None;
    MyPlayerDataEnum Lottery = MyPlayerDataEnum::None;
    MyPlayerDataEnum Memebereck = MyPlayerDataEnum::None;
    MyPlayerDataEnum Reward = MyPlayerDataEnum::None;
    MyPlayerDataEnum Bonus = MyPlayerDataEnum::None;
    MyPlayerDataEnum PhoneNumber = MyPlayerDataEnum::None;
    MyPlayerDataEnum PayOutInfo = MyPlayerDataEnum::None;

    MyPlayerDataEnum cashback = MyPlayerDataEnum::None;  // the promotion page's rebate record
    BonusRewardClass bonusRewardClass;
};

}  // namespace gh
