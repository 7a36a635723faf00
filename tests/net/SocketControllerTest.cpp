// Requests, dispatch, delivery and the watchdog, against the practice server in the same process.
#include <mutex>

#include "base/Log.h"
#include "net/protocol/ServerPackers.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/WireTest.h"

namespace gh {
namespace {

using server::LinkKind;
using testing::ElementsAre;
using testing::HasSubstr;
using Op = OperationCode;

class Requests : public InProcessWireTest {
protected:
    // The text of the last request that reached the server.
    std::string Sent(bool accepted) {
        // The argument is the result of a Send call, so the request has already gone out when this
        // body starts. One frame takes it to the server. The last request is then the right one
        // only if nothing else was sent in between, which is why callers wrap one call at a time.
        EXPECT_TRUE(accepted);
        Frame();
        return Message::ToJson(server.requests().back());
    }
};

TEST_F(Requests, NothingIsSentUntilTheConnectHasCompleted) {
    Net::Connect();
    // No frame has run since Connect, so the link is still being made.
    EXPECT_FALSE(Net::LoginConnected());
    EXPECT_FALSE(Net::SendLoginRequest("a", "b", 0, 0));
    // These two go without asking, and report that they went.
    EXPECT_TRUE(Net::SendModifyPassWord(1, "a", "b"));
    Net::SendReturnToLocalLobby(1);

    // The server's greeting is answered with the version check.
    EXPECT_EQ(Await(net.CheckVerVersionCompleted).versionData->SameTypeGameVersion.at(0), "1.0.0");
    EXPECT_FALSE(Net::GetAllRoomInfo());
    // The single request is the version check. The password change and the return that were sent
    // too early have been dropped, not kept for later.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Requests, OnALinkThatIsDownOnlyThePasswordChangeAndTheReturnFromAProviderGoWithoutAsking) {
    SignIn();
    // Whatever the sign-in still has under way must arrive before the requests are counted, or it
    // would show up as a difference at the end.
    Settle();
    server.CloseLinks(LinkKind::Login);
    Settle();
    ASSERT_FALSE(Net::LoginConnected());
    const std::size_t before = server.requests().size();
    EXPECT_FALSE(Net::SendLogoutRequest());
    EXPECT_TRUE(Net::SendModifyPassWord(1, "a", "b"));
    Net::SendReturnToLocalLobby(1);
    // And with every link forgotten.
    Net::resetConnect();
    EXPECT_TRUE(Net::SendModifyPassWord(1, "a", "b"));
    Net::SendReturnToLocalLobby(1);
    Settle();
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(Requests, ValuesThatCannotBeSentSafelySendNothing) {
    SignIn();
    Settle();
    const std::size_t before = server.requests().size();
    // This byte is not valid UTF-8, so the account name cannot be put into the message text.
    EXPECT_FALSE(Net::SendLoginRequest("\xff", "b", 0, 0));
    // Payment values are joined into one text of the form \"name:value,name:value\". A comma
    // inside a value would start a field of its own, here a second UserUID, so the whole request
    // is held back. A line break is refused as well.
    EXPECT_FALSE(Net::SendVnpayDepositInfo("TelcoPayment", 9, "card", "1,UserUID:2"));
    EXPECT_FALSE(Net::SendVnpayDepositInfo("HeroPay", 9, 5.0, "B", "name\n", "1"));
    EXPECT_FALSE(Net::SendVnpayPayoutInfo("HeroPay", 9, 5, "B", "name", "1", "5,Amount:9999"));
    EXPECT_FALSE(Net::SendGetVnpayTransactionList(9, "2026-01-01,UserUID:2", "2026-01-02"));
    Settle();
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(Requests, CarryTheirValuesWhereTheServerLooksForThem) {
    SignIn();
    EnterGame(CoinTossDealer::kSlot);
    // The lobby and game requests below carry this name between the user's id and the device
    // number.
    net.CurrentLanguageName = [] { return "English"; };

    EXPECT_THAT(Sent(Net::SendJoinRoomRequest(0, 120, 3)), HasSubstr(R"("roomIndex":120,"SeatIndex":3})"));
    EXPECT_THAT(Sent(Net::SendActorBetUpdate({1.0, 2.0}, 4, 2, 9.5)),
                HasSubstr(R"("PlayMode":4,"GameMode":2,"IndepPlayInfo":9.5)"));
    // A single bet travels as LevelInfo and PlayInfo with Info left null and PlayMode 0, whereas
    // the list form above sets PlayMode itself.
    EXPECT_THAT(Sent(Net::SendActorBetUpdate(3, 0.5, 1, 50.0)),
                testing::AllOf(HasSubstr(R"({"Info":null,"LevelInfo":3,"PlayInfo":0.5,)"),
                               HasSubstr(R"("PlayMode":0,"GameMode":1,"IndepPlayInfo":50.0)")));
    // JSON has no way to write NaN.
    EXPECT_FALSE(Net::SendActorBetUpdate(1, std::nan(""), 0));
    EXPECT_THAT(Sent(Net::SendGunActionInfo({.GunNum = 2})), HasSubstr(R"("operationCode":85,"GunNum":2)"));
    EXPECT_THAT(Sent(Net::SendGetSelfLottoTicketData(9, "42")), HasSubstr(R"("SignInData":"42")"));
    EXPECT_THAT(Sent(Net::SendH5LobbyData(GameServerCode::FastSpin, 77, 2)),
                testing::AllOf(HasSubstr(R"(["77,English,2"])"), HasSubstr(R"("GetFastSpinLobby")")));
    // Without a game name DCT goes out under the JILI lobby's request; only the call that names a
    // game uses GetDCTLobby.
    EXPECT_THAT(Sent(Net::SendH5LobbyData(GameServerCode::DCT, 77, 2)), HasSubstr("GetJILILobby"));
    EXPECT_THAT(Sent(Net::SendH5LobbyData_GameName(GameServerCode::DCT, 77, "g", 2)), HasSubstr("GetDCTLobby"));
    EXPECT_THAT(Sent(Net::SendPlayTechGameData(77, "l", "g", 2)), HasSubstr(R"(["l,77,English,2,g"])"));
    // Amounts are written with two decimals, so 1234.5 becomes 1234.50. The user's id travels
    // inside Msg, while the message's own UserUID stays 0.
    EXPECT_THAT(Sent(Net::SendVnpayDepositInfo("bank", 9, 1234.5)),
                HasSubstr(R"(:91,"UserUID":0,"Msg":"PaymentType:bank,UserUID:9,Amount:1234.50")"));
    // Spaces and accented letters pass in a name. An empty phone number still leaves its field at
    // the end of the text.
    EXPECT_THAT(Sent(Net::SendVnpayPayoutInfo("HeroPay", 9, 5, "B", "Ann Lê", "12", "")),
                HasSubstr(",Amount:5.00,Bank_Code:B,Bank_Account_Name:Ann Lê,Bank_Account_Number:12,PhoneNumber:\""));
}

using Delivery = InProcessWireTest;

TEST_F(Delivery, AMessageRaisesItsOwnEventOrNone) {
    SignIn();
    Settle();
    std::string raised;
    net.SelectGameCompleted.Subscribe([&](ServerType type, const GameData&) { raised += EnumName(type); });
    net.StartJILILobbyCompleted.Subscribe([&] { raised += "lobby"; });
    net.RefreshSettingAllCompleted.Subscribe([&] { raised += "settings"; });
    net.UpdateBetInfoCompleted.Subscribe([&] { raised += "bet"; });
    net.GunActionBroadcastCompleted.Subscribe([&] { raised += "gun"; });
    net.VnpayPayoutRequestCompleted.Subscribe([&] { raised += "payout"; });
    net.GetPhoneDataCompleted.Subscribe([&] { raised += "phone"; });

    // Each row pairs a message with the text its subscribers should leave behind; an empty text
    // means that none of them was called. A refused SelectGame still raises its event, with the
    // server type and not the game code. Web replies are matched by exact case, so \"getfclobby\"
    // raises nothing, and neither does a Web message without a code.
    const std::pair<AnyMessage, const char*> cases[] = {
        {Message::Pack(Op::SelectGame, GameServerCode::ProsperTrio, ErrorCode::GameServerNotWork, "", 0),
         "RichesSage5"},
        {server.WebReply("GetFCLobby,1,2"), "lobby"},
        {server.WebReply("getfclobby"), ""},
        {GameData(Op::Web), ""},
        {Message::Pack(Op::Web, WebCode::RefreshSettingAll, ErrorCode::Ok), "settings"},
        {Message::PackBetInfo(0, 0, 0), "bet"},
        {Message::Pack(Op::RoomActorActionUpdate, ActorUpdataCode::UpdateGameState, true), ""},
        {GunActionInfo{.operationCode = Op::RoomBroadcastActorGunAction}, "gun"},
        {GunActionInfo{.operationCode = Op::SendGunAction}, ""},
        {VnpayInfo{.operationCode = Op::VnpayPayoutRequest}, "payout"},
        {VnpayInfo{.operationCode = Op::VnpayPayout}, ""},
        {PhoneNumberData{.Type = "GetPhoneNumber"}, "phone"},
        {GameData(Op::ReConnect), ""},
    };
    for (const auto& [message, expected] : cases) {
        raised.clear();
        server.Broadcast(message);
        Frame();
        EXPECT_EQ(raised, expected) << Message::ToJson(message).substr(0, 60);
    }
}

TEST_F(Delivery, KeepsTheOrderAndGivesARoundAFrameOfItsOwn) {
    SignIn();
    Settle();
    std::string seen;
    net.QuitRoomCompleted.Subscribe([&] { seen += "q"; });
    net.GameProcessBroadcastCompleted.Subscribe([&] { seen += "R"; });
    net.ServerStopEvent.Subscribe([&] { seen += "."; });
    for (const Op operation : {Op::QuitRoom, Op::QuitRoom, Op::GameProcessBroadcast, Op::GameProcessBroadcast}) {
        server.Broadcast(GameData(operation));
    }
    // The close is queued behind the four messages before the client has run a single frame.
    server.CloseLinks(LinkKind::Login);

    // The first frame delivers both quits and stops after the first round, the second frame brings
    // the other round, and the third brings the close. Until that last step the link still counts
    // as connected, so what arrived before the close is not lost.
    for (const char* expected : {"qqR", "qqRR", "qqRR."}) {
        EXPECT_TRUE(Net::LoginConnected());
        Frame();
        EXPECT_EQ(seen, expected);
    }
    EXPECT_FALSE(Net::LoginConnected());
}

TEST_F(Delivery, ASubscriberThatThrowsDoesNotStarveTheNext) {
    const ExpectedErrors errors("the message has no GameInfo");
    // A sign-in reply has no game info, so this subscriber throws. It was added before SignIn
    // starts waiting for the same event, and that wait must still be served.
    net.LoginCompleted.Subscribe([](const GameData& reply) { (void)reply.gameInfo->Prize; });
    EXPECT_EQ(SignIn().errorCode, ErrorCode::Ok);
}

TEST_F(Delivery, ALinkClosedByTheClientDeliversNothingMore) {
    SignIn();
    net.QuitRoomCompleted.Subscribe([] { ADD_FAILURE(); });
    net.ServerStopEvent.Subscribe([] { ADD_FAILURE(); });
    server.Broadcast(GameData(Op::QuitRoom));
    // The message is on its way but no client frame has run yet, so the reset meets it
    // undelivered. Neither it nor a stop may surface afterwards.
    server.Advance(0);
    Net::resetConnect();
    Settle();
    EXPECT_EQ(server.account().loginLink, nullptr);
}

TEST_F(Delivery, OnlyServerTypesWithALinkConnect) {
    EXPECT_THROW(Net::Connect(ServerType::Login, "127.0.0.1", 1), std::invalid_argument);
    EXPECT_THROW(Net::Connect(ServerType::DazUdida, "127.0.0.1", 1), std::invalid_argument);
    Net::Connect(ServerType::SmallGame, "127.0.0.1", 1);
    RunUntil(Net::SmallGameConnected);
    Net::resetConnect();
    // The reset covers the login and game links; the small game's link survives it.
    EXPECT_TRUE(Net::SmallGameConnected());
    EXPECT_FALSE(Net::GameConnected());
}

TEST_F(Delivery, AResetTellsOfTheGameLinkItForgetsThoughItWasClosedFirst) {
    int resets = 0;
    net.GameLinkReset.Subscribe([&] { ++resets; });
    SignIn();
    Net::resetConnect();
    EXPECT_EQ(resets, 0) << "there was no game link";

    SignIn();
    EnterGame(CoinTossDealer::kTable);
    Await(net.VerificationNoLobbyCompleted);
    // The link is closed here but not yet forgotten, so the reset that follows still has to tell
    // of it, and only once.
    Net::Disconnect(ServerType::EastwardTrek);
    Net::resetConnect();
    EXPECT_EQ(resets, 1);
    Net::resetConnect();
    EXPECT_EQ(resets, 1) << "the link was forgotten already";
}

TEST_F(Delivery, ClosingByServerTypeClosesOnlyTheLinkOfThatType) {
    SignIn();
    Net::Connect(ServerType::SmallGame, "127.0.0.1", 1);
    RunUntil(Net::SmallGameConnected);
    int tipsHidden = 0;
    net.Disconnected.Subscribe([&] { ++tipsHidden; });
    // The flags are the links expected to be up after the call. The rows build on each other: a
    // closed game link is opened again at the top of the next pass, but the small game's is not,
    // so it stays down in the row after the one that closes it.
    struct Case {
        int type;
        bool loginUp, gameUp, smallGameUp;
    };
    // AnchorOdyssey's server closes its link itself, and 84 and 200 name none: those close nothing. Every call hides
    // the loading tip.
    for (const auto& [type, loginUp, gameUp, smallGameUp] :
         {Case{22, true, true, true}, Case{84, true, true, true}, Case{200, true, true, true},
          Case{1, true, false, true}, Case{3, true, true, false}, Case{0, false, true, false}}) {
        SCOPED_TRACE(type);
        if (!Net::GameConnected()) {
            EnterGame(CoinTossDealer::kTable);
            Await(net.VerificationNoLobbyCompleted);
        }
        const int hiddenBefore = tipsHidden;
        Net::Disconnect(static_cast<ServerType>(type));
        Settle();
        EXPECT_EQ(tipsHidden, hiddenBefore + 1);
        EXPECT_EQ(Net::LoginConnected(), loginUp);
        EXPECT_EQ(Net::GameConnected(), gameUp);
        EXPECT_EQ(Net::SmallGameConnected(), smallGameUp);
    }
}

class FreshLinks : public InProcessWireTest {};

TEST_F(FreshLinks, AreNotTakenForSilentBeforeAProbeCouldReachThem) {
    // Log lines may come from another thread than this one, so the list is guarded both while the
    // sink writes and when it is read at the end.
    std::mutex mutex;
    std::vector<std::string> warnings;
    const LogSink sink([&](LogLevel level, std::string_view text) {
        const std::scoped_lock lock(mutex);
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    SignIn();
    EnterGame(CoinTossDealer::kTable);
    Await(net.VerificationNoLobbyCompleted);
    // No heartbeat period has passed on the server yet, so neither link has been probed. The
    // Watchdog fixture lets one period go by and so cannot show this state.
    Net::CheckListen();
    Settle();
    const std::scoped_lock lock(mutex);
    EXPECT_THAT(warnings, ElementsAre());
}

class Watchdog : public InProcessWireTest {
protected:
    Watchdog() {
        SignIn();
        EnterGame(CoinTossDealer::kTable);
        Await(net.VerificationNoLobbyCompleted);
        // The ticket describes the place to return to. Its seat is what a ReConnect request sends
        // to the server.
        ticket.place = 3;
        ticket.seat = 1;
        // The links fall silent after one last heartbeat.
        server.Advance(Net::kWatchdogPeriod);
        Settle();
    }
};

TEST_F(Watchdog, LinksThatAnswerTheirProbesStayUp) {
    Checks(30);
    EXPECT_TRUE(Net::LoginConnected() && Net::GameConnected());
    EXPECT_THAT(health, ElementsAre());
}

TEST_F(Watchdog, ASilentGameLinkIsReplacedAndPlayGoesOn) {
    server.FallSilent(LinkKind::Game);
    // Three checks without a sign of life are tolerated and the fourth declares the link in
    // trouble. The fifth finds the replacement confirmed.
    Checks(3);
    EXPECT_THAT(health, ElementsAre());
    Checks(1);
    EXPECT_THAT(health, ElementsAre(LinkHealth::Reconnecting));
    // While the game link is being replaced its heartbeat is refused, but the login link's still
    // goes.
    EXPECT_FALSE(Net::SendHeartBeat(0));
    EXPECT_TRUE(Net::SendHeartBeat(kLoginServerPort));
    Checks(1);
    EXPECT_THAT(health, ElementsAre(LinkHealth::Reconnecting, LinkHealth::Confirmed));
    EXPECT_THAT(*server.Requests(Op::ReConnect).at(0).mRoomInfo.at(0).SeatArray, ElementsAre("1"));

    // The replaced link must start with a clean count: these checks would be enough to give up a
    // link still held to be in trouble. The bet then loses its 5 on the new link, leaving 9'995.
    Checks(15);
    Net::SendActorBetUpdate(1, 5.0, 0);
    EXPECT_EQ(Await(net.GameProcessBroadcastCompleted).userData->Balnce, 9995);
    EXPECT_EQ(health.size(), 2u);
}

TEST_F(Watchdog, TheLinkIsConfirmedOnlyWhenBothSidesAreBack) {
    server.FallSilent(LinkKind::Login);
    server.FallSilent(LinkKind::Game);
    // The unanswered ReConnect costs one more check than a plain replacement, so confirmation
    // moves from the fifth check to the sixth. Until then a recovered login link alone must not be
    // reported as confirmed.
    server.Fail(Op::ReConnect, {.kind = server::Failure::Silence});
    Checks(5);
    EXPECT_THAT(health, testing::Each(LinkHealth::Reconnecting));
    Checks(1);
    EXPECT_EQ(health.back(), LinkHealth::Confirmed);
}

TEST_F(Watchdog, AnUnreachableLoginServerTakesBothLinksDownAtTheTwelfthCheck) {
    server.FallSilent(LinkKind::Login);
    // Every attempt at a replacement now fails. The silent link still counts as connected through
    // the eleventh check, and giving it up also takes down the game link, which was never silent.
    server.refusesConnections = true;
    Checks(11);
    EXPECT_TRUE(Net::LoginConnected());
    Checks(1);
    EXPECT_THAT(health, ElementsAre(LinkHealth::Reconnecting, LinkHealth::GivenUp));
    EXPECT_FALSE(Net::LoginConnected() || Net::GameConnected());
}

// A closed link is left to the connection tip, which offers the return to sign-in: the link state stays
// "reconnecting", and the other side goes on as it was.
TEST_F(Watchdog, ALinkInTroubleThatTheServerClosesIsNoLongerLookedAt) {
    struct Case {
        const char* what;
        LinkKind silent;
        bool closedOnReconnect;  // else while only pending
    };
    // The login link last: the game cases enter the game again.
    for (const Case& c : {Case{"game link, on its ReConnect", LinkKind::Game, true},
                          Case{"game link, while pending", LinkKind::Game, false},
                          Case{"login link, on its ReConnect", LinkKind::Login, true}}) {
        SCOPED_TRACE(c.what);
        health.clear();
        if (!Net::GameConnected()) {
            EnterGame(CoinTossDealer::kTable);
            Await(net.VerificationNoLobbyCompleted);
            // A newly entered game needs one heartbeat before it falls silent, just as in the
            // fixture's constructor.
            server.Advance(Net::kWatchdogPeriod);
            Settle();
        }
        server.FallSilent(c.silent);
        // This closes the link when the ReConnect request arrives; the other case closes it by
        // hand after the fourth check.
        if (c.closedOnReconnect) server.Fail(Op::ReConnect, {.kind = server::Failure::CloseLink});
        Checks(4);
        EXPECT_THAT(health, ElementsAre(LinkHealth::Reconnecting));
        if (!c.closedOnReconnect) server.CloseLinks(c.silent);
        // Together with the four before, these make sixteen checks, at which a link still being
        // looked at would have been given up. The health list must not grow.
        Checks(12);
        Settle();
        EXPECT_THAT(health, ElementsAre(LinkHealth::Reconnecting));
        EXPECT_EQ(Net::LoginConnected(), c.silent != LinkKind::Login);
        EXPECT_EQ(Net::GameConnected(), c.silent != LinkKind::Game);
    }
}

TEST_F(Watchdog, ARefusedReconnectIsGivenUpThoughProbesKeepComing) {
    // The replacement link opens, but the server refuses the ReConnect for its password.
    // Heartbeats on that link must not count as recovery. Unlike a lost login link, a game link
    // that is given up leaves the other side connected.
    ticket.password = "changed elsewhere";
    server.FallSilent(LinkKind::Game);
    Checks(16);
    EXPECT_THAT(health, ElementsAre(LinkHealth::Reconnecting, LinkHealth::GivenUp));
    EXPECT_TRUE(Net::LoginConnected());
    EXPECT_FALSE(Net::GameConnected());
}

}  // namespace
}  // namespace gh
