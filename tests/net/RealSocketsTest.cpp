// The client's network layer over TCP: against the practice server, and against a peer that sends whatever it likes.
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <thread>

#include "net/protocol/Packers.h"
#include "net/tcp/TcpChannel.h"
#include "server/NetworkServer.h"
#include "tests/support/WireTest.h"

namespace gh {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

class OverTcp : public WireTest {
protected:
    // The host was given port 0 and so listens on a port the system chose. Members are built
    // before this body runs, so the real number can be read here.
    OverTcp() { net.Port = std::to_string(host.loginPort()); }

    // The server has no thread of its own in this fixture: it moves only when polled here. The
    // short sleep gives bytes time to cross between the sockets.
    void Frame() override {
        std::this_thread::sleep_for(2ms);
        host.Poll();
        engine.Step();
    }

    server::NetworkServer host{{.dealers = CoinTossDealer::Games()}, 0, 0};
};

TEST_F(OverTcp, RegistersChangesThePasswordAndIsRestoredToASeat) {
    Connect();
    Net::SendUserRegisteredData("annlee", "secret", "secret", "", "", "");
    EXPECT_EQ(*Await(net.UserRegisteredDataCompleted).Status, "0");
    SignIn("annlee", "secret");
    Net::SendModifyPassWord(uid, "wrong", "better1");
    EXPECT_NE(Await(net.ModifyPassWordCompleted).errorCode, ErrorCode::Ok);
    Net::SendModifyPassWord(uid, "secret", "better1");
    EXPECT_EQ(Await(net.ModifyPassWordCompleted).errorCode, ErrorCode::Ok);

    server::Account& account = host.server().account("annlee");
    EnterGame(CoinTossDealer::kSlot);
    Await(net.VerificationCompleted);
    host.server().Rooms(CoinTossDealer::kSlot).at(2)->Seat(account, 1);
    Net::resetConnect();
    // The server learns of the closed link only as frames pass. Signing in before that would meet
    // an account that still holds its old link.
    RunUntil([&] { return !account.loginLink; });

    EXPECT_EQ(SignIn("annlee", "better1").errorCode, ErrorCode::Ok);
    EnterGame(CoinTossDealer::kSlot);
    EXPECT_EQ(Await(net.VerificationNoLobbyCompleted).mRoomInfo.at(0).RoomIndex, 3);
}

TEST_F(OverTcp, ASilentLoginLinkIsReplaced) {
    SignIn();
    // One heartbeat has to get through first, because a link that has not yet been probed is not
    // taken for silent.
    host.server().Advance(5);
    EXPECT_EQ(Await(net.HeartBeatCompleted).Port, kLoginServerPort);
    host.server().FallSilent(server::LinkKind::Login);
    // The fourth check reports the link as reconnecting and the replacement is then confirmed,
    // which makes the two health reports awaited next.
    for (int check = 0; check < 5; ++check) Net::CheckListen();
    RunUntil([&] { return health.size() == 2; });
    EXPECT_EQ(health.back(), LinkHealth::Confirmed);
    Net::SendAskUserCreditServerRequest(uid);
    EXPECT_EQ(Await(net.UpdateUserBalanceCompleted).userData->Balnce, 10'000);
}

TEST_F(OverTcp, TheMaintenanceNoticeArrivesBeforeTheLinkCloses) {
    host.server().SetMaintenance(true);
    Net::Connect();
    Await(net.ServerMaintenanceCompleted);
    RunUntil([] { return !Net::LoginConnected(); });
}

TEST_F(OverTcp, ATakenPortIsAnError) {
    // The other port is 0 in both calls, so only the taken one can be the cause.
    EXPECT_THROW(server::NetworkServer({}, host.loginPort(), 0), std::runtime_error);
    EXPECT_THROW(server::NetworkServer({}, 0, host.httpPort()), std::runtime_error);
}

class RawPeer : public WireTest {
protected:
    RawPeer() {
        net.Port = std::to_string(acceptor.local_endpoint().port());
        net.ServerStopEvent.Subscribe([this] { ++stops; });
    }

    void Frame() override {
        std::this_thread::sleep_for(2ms);
        engine.Step();
    }

    void Accept() {
        Connect();
        // The system completes the connection from the listen queue, so Connect can finish before
        // this call picks it up. Without no_delay, small writes could be held back and joined.
        peer = acceptor.accept();
        peer.set_option(tcp::no_delay(true));
    }

    static Payload FrameOf(const AnyMessage& message) {
        return MakeFrame(Message::SerializrToStream(message, Cipher::Reference()).value());
    }

    void Write(const Payload& bytes) { asio::write(peer, asio::buffer(bytes)); }

    asio::io_context context;
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    tcp::socket peer{context};
    int stops = 0;
};

TEST_F(RawPeer, FramesInAnyPiecesArriveInOrderAndCorruptOnesAreSkipped) {
    Accept();
    std::vector<std::size_t> sizes;
    net.CommonInfoDataCompleted.Subscribe([&](const CommonInfoData& reply) { sizes.push_back(reply.Message.size()); });

    for (const std::uint8_t byte : FrameOf(CommonInfoData{.Message = "a"})) Write({byte});
    Payload joined;
    // The first three frames have a correct length around contents that do not decode, so the
    // reader can step over each to the next. The peer closes straight after the write, and the
    // stop may be raised only when both good messages have been delivered.
    for (const Payload& frame :
         {MakeFrame(Payload(10)), MakeFrame({}), MakeFrame(Payload(64, 0x5a)),
          FrameOf(CommonInfoData{.Message = std::string(100'000, 'b')}), FrameOf(CommonInfoData{.Message = "cc"})}) {
        joined.insert(joined.end(), frame.begin(), frame.end());
    }
    Write(joined);
    peer.close();

    RunUntil([&] { return stops > 0; });
    EXPECT_THAT(sizes, testing::ElementsAre(1, 100'000, 2));
}

TEST_F(RawPeer, AfterAnImpossibleLengthTheLinkStaysOpenButDeafUntilTheWatchdogActs) {
    int delivered = 0;
    net.CommonInfoDataCompleted.Subscribe([&](const CommonInfoData&) { ++delivered; });
    // The leading four bytes stand where a frame's length belongs. The second row reads as
    // 16'777'217 in either byte order. With no believable length there is no telling where the
    // next frame starts, so the good frame behind must stay undelivered.
    for (Payload bytes : {Payload{0xff, 0xff, 0xff, 0xff}, Payload{1, 0, 0, 1}}) {
        stops = 0;
        health.clear();
        Accept();
        const Payload behind = FrameOf(CommonInfoData{.Message = "a"});
        bytes.insert(bytes.end(), behind.begin(), behind.end());
        Write(bytes);
        for (int frame = 0; frame < 100; ++frame) Frame();

        EXPECT_TRUE(Net::LoginConnected());
        EXPECT_EQ(stops, 0);
        EXPECT_EQ(delivered, 0);
        for (int look = 0; look < 4; ++look) Net::CheckListen();
        EXPECT_THAT(health, testing::ElementsAre(LinkHealth::Reconnecting)) << "pending at the fourth look";
        Net::Disconnect(ServerType::Login);
    }
}

// The developers' test log hears what the last receive got and the socket's error.
TEST_F(RawPeer, ALinkThatThePeerEndsSaysHowToTheTestLog) {
    std::vector<std::string> reasons;
    net.LinkBrokenReason.Subscribe([&](const std::string& reason) { reasons.push_back(reason); });
    for (const bool reset : {false, true}) {
        stops = 0;
        Accept();
        for (int frame = 0; frame < 20; ++frame) Frame();
        // A plain close ends the stream in order, which the client sees as a receive of 0 bytes
        // without an error. Lingering for 0 seconds makes the close a reset instead.
        if (reset) peer.set_option(asio::socket_base::linger(true, 0));
        peer.close();
        RunUntil([&] { return stops > 0; });
    }
    EXPECT_THAT(reasons, testing::ElementsAre("BytesTransferred:0 SocketError:Success",
                                              "BytesTransferred:0 SocketError:ConnectionReset"));
    Accept();
    for (int frame = 0; frame < 20; ++frame) Frame();
    Net::Disconnect(ServerType::Login);
    // These frames leave time for a wrongly reported reason to turn up.
    for (int frame = 0; frame < 50; ++frame) Frame();
    EXPECT_EQ(reasons.size(), 2u) << "a close by this side is not a break";
}

TEST_F(RawPeer, AProbeIsAnsweredWhileTheMainThreadIsBusy) {
    Accept();
    Write(FrameOf(Message::PackHeartBeatData(OperationCode::HeartBeat, kLoginServerPort)));
    const Payload expected = FrameOf(Message::PackHeartBeatData(OperationCode::HeartBeat));
    Payload answer(expected.size());
    // No frame runs from here on, so the answer has to come from a thread other than this one. The
    // read is asynchronous so that run_for can bound it: it returns as soon as the read completes,
    // and after ten seconds the buffer would still differ from the expected bytes.
    asio::async_read(peer, asio::buffer(answer), [](asio::error_code, std::size_t) {});
    context.run_for(10s);
    EXPECT_EQ(answer, expected);
}

TEST_F(RawPeer, AConnectThatFailsSaysSo) {
    acceptor.close();
    // One address is a literal and the other a name that must be resolved first; both ways of
    // failing have to be reported.
    for (const char* address : {"127.0.0.1", "localhost"}) {
        const Object owner;
        std::optional<bool> connected;
        net.ConnectFinished.Subscribe(owner, [&](ServerType, bool result) { connected = result; });
        net.IP = address;
        Net::Connect();
        RunUntil([&] { return connected.has_value(); });
        EXPECT_FALSE(*connected || Net::LoginConnected());
    }
    EXPECT_EQ(stops, 0);
}

// A server that does not answer holds the connect open: the game entry's own time-out, not the link, ends the wait.
TEST_F(RawPeer, AConnectThatIsNotAnsweredIsNotGivenUpByTheLink) {
    // A full queue of a listener that never accepts drops every further request to connect.
    tcp::acceptor deaf(context, tcp::v4());
    deaf.bind({asio::ip::address_v4::loopback(), 0});
    deaf.listen(0);
    tcp::socket queued(context);
    queued.connect(deaf.local_endpoint());

    const Object owner;
    std::optional<bool> connected;
    net.ConnectFinished.Subscribe(owner, [&](ServerType, bool result) { connected = result; });
    net.Port = std::to_string(deaf.local_endpoint().port());
    Net::Connect();
    // The loop runs the client for the full nine seconds and breaks off early only on a result,
    // which the next check would then refuse.
    const auto until = std::chrono::steady_clock::now() + 9s;
    while (std::chrono::steady_clock::now() < until && !connected) Frame();
    EXPECT_FALSE(connected.has_value());
    EXPECT_FALSE(Net::LoginConnected());
}

}  // namespace
}  // namespace gh
