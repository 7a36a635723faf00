#include "account/LoginReply.h"

#include <gmock/gmock.h>

#include "core/Stores.h"
#include "core/notices/AdsSetting.h"
#include "engine/Engine.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Texts = std::vector<std::string>;

class LoginReply : public testing::Test {
protected:
    LoginReply() {
        reply.userData = UserData{.memberUniquelID = 7, .memberID = "ann", .NewPW = "1;2;3;4.5;9", .Balnce = 12.5};
        reply.userData->ExtInfo = "1;1;2;3;2;2;0;500#tg;wa;chat";
    }

    Engine engine;
    GameData reply;
};

TEST_F(LoginReply, FillsTheStore) {
    Players().CustomServiceInfo.ZaloLink = "of the last player";
    reply.webInfo.Make().CalculateInfo = Texts{"PaymentFg:1;JILIGameFg:1;QDXAdFg:1,0,70000,1,1,1,1;2:1;Unknown:1"};
    reply.extraData.Make().Data2 = Texts{"1,0.5,100", "2,1"};
    reply.extraData->Data4["LotteryFg"] = "0";
    ASSERT_TRUE(StoreLoginReply(reply));

    EXPECT_EQ(MainUser().InGameServer, Place::Hall);
    EXPECT_EQ(MainUser().Nickname, "ann");
    EXPECT_EQ(MainUser().CurCredit(), 12.5);
    EXPECT_TRUE(UserInterfaceInfo().IsRate);
    EXPECT_EQ(UserInterfaceInfo().CreditDisplay_MaxLimit, 500);
    EXPECT_EQ(Players().CustomServiceInfo.LivechatLink, "chat");
    EXPECT_EQ(Players().CustomServiceInfo.ZaloLink, "");
    EXPECT_EQ(Players().PaymentInfo.PaymentFg, 1);
    EXPECT_TRUE(Players().LinkedGameInfo.IsOpen(LinkedGameFg::JILIGameFg));
    EXPECT_TRUE(Players().LinkedGameInfo.IsOpen(LinkedGameFg::FCGameFg));
    EXPECT_THAT(AdsSetting::Get().MainGameAdsEnable, ElementsAre(1, 0, 70000, 1, 1));
    EXPECT_THAT(UserInterfaceInfo().GameBetRangeDict, ElementsAre(Pair(GameServerCode::Login, "0.5 - 100")));
    EXPECT_EQ(Players().MyPlayerDataInfo.LotteryFg, 0);
    EXPECT_EQ(Players().MyPlayerDataInfo.QuestFg, 1);
    EXPECT_THAT(SpRank().JpMoneyList, ElementsAre(1, 2, 3, 4.5));
}

TEST_F(LoginReply, UnreadableDisplaySettingsSignNobodyIn) {
    for (const char* settings : {"", "1;1;2;3;2;2;0", "1;1;2;x;2;2;0;500", "#1;1;2;3;2;2;0;500"}) {
        reply.userData->ExtInfo = settings;
        EXPECT_FALSE(StoreLoginReply(reply)) << settings;
    }
    EXPECT_FALSE(StoreLoginReply(GameData()));
    EXPECT_FALSE(MainUser().LoginStatus);
}

TEST_F(LoginReply, OtherBadEntriesAreSkipped) {
    reply.webInfo.Make().CalculateInfo = Texts{"NoColon;PgGameFg:70000;PaymentFg:1;"};
    reply.extraData.Make().Data2 = Texts{"x,1,2", "3,1,2", "3,5,6"};
    reply.extraData->Data4["TaskRewardsFg"] = "maybe";
    reply.userData->NewPW = "1;2;3";
    reply.jpInfo = JPInfo{.MinorBase = 9};
    ASSERT_TRUE(StoreLoginReply(reply));

    EXPECT_EQ(Players().PaymentInfo.PaymentFg, 1);
    EXPECT_FALSE(Players().LinkedGameInfo.IsOpen(LinkedGameFg::PgGameFg));
    EXPECT_THAT(UserInterfaceInfo().GameBetRangeDict, ElementsAre(Pair(GameServerCode::RoadeRushGame, "1 - 2")));
    EXPECT_EQ(Players().MyPlayerDataInfo.QuestFg, 1);
    EXPECT_THAT(SpRank().JpMoneyList, testing::Each(0));
    EXPECT_EQ(SpRank().MinorBase, 9);
}

TEST_F(LoginReply, VerificationForAnotherPlayerLeavesTheCredit) {
    StoreLoginReply(reply);
    reply.userData = UserData{.memberUniquelID = 8, .Balnce = 99, .ExtInfo = "LasTotBet:1:2; LasTotBet : 12.5 "};
    StoreVerifiedPlayer(reply);
    EXPECT_EQ(MainUser().CurCredit(), 12.5);
    EXPECT_EQ(Round().LastTotBet, 12.5);

    reply.userData = UserData{.memberUniquelID = 7, .Balnce = 99, .ExtInfo = ""};
    StoreVerifiedPlayer(reply);
    EXPECT_EQ(MainUser().ArtCredit(), 99);
    EXPECT_EQ(Round().LastTotBet, 0);
}

}  // namespace
}  // namespace gh
