// What the pushed messages leave in the stores.
#include "core/Stores.h"
#include "core/link/ClientConnect.h"
#include "core/link/MyPlayerData_Enum.h"
#include "core/notices/Marquees.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "net/protocol/ServerPackers.h"
#include "tests/support/WireTest.h"

namespace gh {
namespace {

// Sends messages from an in-process server and checks what the client has stored once they are
// handled. The constructor adds the ClientConnect, signs in and sets the player's id to uid, which
// the tests use to address a message to this player or to another. Push waits for the client to
// settle, so expectations can follow it directly.
class AppWideReplies : public InProcessWireTest {
protected:
    AppWideReplies() {
        Scenes::AddPersistent("ClientConnect").Add<ClientConnect>();
        SignIn();
        MainUser().UniquelID = uid;
    }

    void Push(const AnyMessage& message) {
        server.Broadcast(message);
        Settle();
    }

    MyPlayerData_Enum& panel = MyPlayerData_Enum::Get();
};

// The shown credit moves by the change in the balance: 9,000 becomes 9,250, a step of 250. If the
// second ClientConnect counted the change too, it would be 9,500.
TEST_F(AppWideReplies, ACreditChangeCountsOnceHoweverOftenTheWatchdogIsCreated) {
    Scenes::AddPersistent("Another").Add<ClientConnect>();
    MainUser().SetArtCredit(9'000);
    server.SetBalance(server.account(), 10'250);
    Settle();
    EXPECT_EQ(MainUser().ArtCredit(), 9'250);
    EXPECT_EQ(MainUser().CurCredit(), 10'250);

    // Addressed to another player's id, so this player's credit must stay as it was.
    Push(Message::Pack(OperationCode::UpdateUserBalance, uid + 1));
    EXPECT_EQ(MainUser().CurCredit(), 10'250);
}

TEST_F(AppWideReplies, MarqueeTextsAlternateBetweenTheLanguages) {
    GameData notice(OperationCode::BroadcastMessage);
    // Texts are taken in pairs, Chinese first and then English. Three texts make two entries, the
    // last with its Chinese half alone.
    notice.userData.Make().SysTemText = {{"大奖", {}}, {"Big win", {}}, {"再来", {}}};
    Push(notice);
    const auto& queued = MarqueeManager::Queued();
    // An ASSERT, since the lines below index the queue and must not run on a shorter one.
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].chinese.value().text, "大奖");
    EXPECT_EQ(queued[0].english.value().text, "Big win");
    EXPECT_EQ(queued[1].chinese.value().text, "再来");
}

TEST_F(AppWideReplies, ABonusIsOfferedOnlyToTheListedPlayers) {
    // The id with a 0 appended: for 42 this lists 420. It begins with the player's digits but is
    // another player, so ids have to be compared whole.
    Push(server.WebReply("WebLobbyBonus", {fmt::format("7,{}0", uid)}));
    EXPECT_EQ(panel.Bonus, MyPlayerDataEnum::None);
    Push(server.WebReply("WebLobbyBonus", {fmt::format("7,{}", uid)}));
    EXPECT_EQ(panel.bonusRewardClass.rewardType, BonusRewardType::GetReward);
    Push(server.WebReply("ReceiveLobbyBonus", {"7,12.5"}));
    EXPECT_EQ(panel.bonusRewardClass.bonusReward, 12.5);
    EXPECT_EQ(panel.Bonus, MyPlayerDataEnum::GetDataEnd);
}

TEST_F(AppWideReplies, PayoutSettingsAreTakenWholeOrNotAtAll) {
    // Lacks the two limits at the end, so even the values that did arrive must not be stored. In
    // the full reply below the maximum, 500, comes before the minimum, 10.
    Push(server.WebReply("IntroducerPayOutFg,7,1,20"));
    EXPECT_EQ(panel.PayOutInfo, MyPlayerDataEnum::None);
    EXPECT_EQ(Players().PaymentInfo.PayOutFg, 0);
    Push(server.WebReply("IntroducerPayOutFg,7,1,20,500,10"));
    EXPECT_EQ(panel.PayOutInfo, MyPlayerDataEnum::GetData);
    EXPECT_EQ(Players().PaymentInfo.PayOutLimit_MaxValue, 500);
    EXPECT_EQ(Players().PaymentInfo.PayOutLimit_MinValue, 10);
}

TEST_F(AppWideReplies, MalformedNoticesAreNoErrorsAndSecretsStayOutOfTheLog) {
    std::string log;
    // Collects log lines for as long as it lives, so it has to be set up before the first push.
    const LogSink sink([&](LogLevel, std::string_view line) { log += line; });
    Push(GameData(OperationCode::BroadcastJP));
    Push(server.WebReply("WebLobbyBonus"));
    Push(Message::PackVnpayInfo(OperationCode::VnpayTransactionList, uid, R"({"mTransactionList":[]})"));
    // Not JSON, so no bank list may be taken from it. The word "secret" stands in this message and
    // the three after it; the stores may hold it, but the log checked at the end may not.
    Push(Message::PackVnpayInfo(OperationCode::VnpayBankList, uid, "secret"));
    Push(server.WebReply("GetJILILobby", {"https://provider/?token=secret"}));
    Push(Message::PackVnpayDepositRequest(OperationCode::VnpayDepositRequest, uid, "1", "ok", "https://pay/secret"));
    Push(Message::PackPhoneNumberData("GetPhoneNumber", uid, "0", "secret"));

    EXPECT_FALSE(ClientConnect::Instance()->GetBankList);
    EXPECT_THAT(ClientConnect::Instance()->keys, testing::ElementsAre("1", "ok", "https://pay/secret"));
    EXPECT_EQ(MainUser().PhoneNumber, "secret");
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret")));
}

}  // namespace
}  // namespace gh
