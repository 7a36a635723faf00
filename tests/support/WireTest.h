// A fixture for the network layer and the practice server alone: no scenes, no stores, and one small game of each kind.
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "net/SocketController.h"
#include "server/PracticeServer.h"

namespace gh {

// Takes the bet; "win" pays three times that, "jackpot" the minor jackpot.
class CoinTossDealer : public server::Dealer {
public:
    using Dealer::Dealer;

    static constexpr GameKind kSlot = GameKind::LadRegentHoard;
    static constexpr GameKind kTable = GameKind::Corvane;

    // One dealer class serves both kinds: the slot with four named scenarios, the table with one
    // room of two seats.
    static std::vector<server::DealerDescriptor> Games() {
        const auto make = server::MakeDealer<CoinTossDealer>;
        return {{.kinds = {kSlot}, .scenarios = {"lose", "win", "jackpot", "free-games"}, .make = make},
                {.kinds = {kTable}, .entry = server::Entry::Table, .roomCount = 1, .seatCount = 2, .make = make}};
    }

    // A bet that TakeBet refuses stops here, with nothing recorded or sent by this method.
    // Otherwise the next scenario sets the win: a bet of 100 on "win" pays 300, while the other
    // scenarios, "jackpot" included, hand Pay a 0.
    void OnBet(server::Player& player, const BetInfo& bet) override {
        if (!TakeBet(player, bet.PlayInfo)) return;
        const std::string scenario = NextScenario(player);
        const double win = scenario == "win" ? 3 * bet.PlayInfo : 0;
        Pay(player, win);
        Record(player, {.bet = bet.PlayInfo, .win = win});
        GameData round = Reply(player);
        if (scenario == "jackpot") AwardJackpot(player, JpAward::MINOR, round.gameInfo.Make());
        // Written on each accepted bet, so a bet with another scenario clears the debt: 3 after
        // "free-games", then 0.
        player.State<FreeSpins>().owed = scenario == "free-games" ? kFreeSpins : 0;
        player.Send(round);
    }

    // "free-games" owes three spins, which the next bet stands for: a seat taken up again before it shows them.
    bool Owes(server::Player& player) override { return player.State<FreeSpins>().owed > 0; }
    void FillSeatReply(server::Player& player, GameData& reply) override {
        // Replaces the whole gameInfo, and leaves the reply alone when nothing is owed.
        if (Owes(player)) reply.gameInfo = GameInfo{.FreeGameAction = 1, .FreeGameTotalRound = kFreeSpins};
    }

private:
    static constexpr int kFreeSpins = 3;
    struct FreeSpins {
        int owed = 0;
    };
};

class WireTest : public testing::Test {
protected:
    using Net = SocketController;

    WireTest() {
        net.IP = "127.0.0.1";
        net.Port = "10256\n";
        // Reads the member at each call, so the ticket that SignIn fills in later is the one
        // handed out.
        net.CurrentTicket = [this] { return ticket; };
        net.LinkHealthChanged.Subscribe([this](LinkHealth now) { health.push_back(now); });
    }

    // One frame of both sides.
    virtual void Frame() = 0;

    // The condition is tried before the first frame, so one that already holds runs none. After
    // 5000 frames in vain it throws, which fails the test instead of hanging it.
    void RunUntil(const std::function<bool()>& done) {
        constexpr int kMostFrames = 5000;
        for (int frame = 0; !done(); ++frame) {
            if (frame == kMostFrames) throw std::runtime_error("what the test waits for never happened");
            Frame();
        }
    }

    // The next message of that event.
    template <class Reply>
    Reply Await(Event<const Reply&>& event) {
        // Listening starts only here, so no frame may run between sending a request and this call,
        // or its reply could pass unheard. SignIn keeps to that.
        const Object owner;
        std::optional<Reply> reply;
        event.Once(owner, [&](const Reply& message) { reply = message; });
        RunUntil([&] { return reply.has_value(); });
        return *reply;
    }

    void Connect() {
        Net::Connect();
        RunUntil(Net::LoginConnected);
    }

    GameData SignIn(const std::string& account = "player01", const std::string& password = "player01") {
        Connect();
        Net::SendLoginRequest(account, password, 0, 0);
        const GameData reply = Await(net.LoginCompleted);
        if (reply.userData) uid = reply.userData->memberUniquelID;
        // Filled in even if the reply has no userData, whereas uid then keeps its former value, 0
        // at first.
        ticket = {.account = account, .password = password, .place = 1};
        return reply;
    }

    // Does the work of Await by hand, because this event passes two arguments.
    GameData SelectGame(GameServerCode code) {
        const Object owner;
        std::optional<GameData> reply;
        net.SelectGameCompleted.Once(owner, [&](ServerType, const GameData& message) { reply = message; });
        Net::SendSelectGameRequest(code);
        RunUntil([&] { return reply.has_value(); });
        return *reply;
    }

    // Up to sending the code.
    void EnterGame(GameKind kind) {
        // Call SignIn first, since the code sent below is the uid it stored. The selection's reply
        // must hold serverData.
        const ServerData address = *SelectGame(GameServerCodeOf(kind)).serverData;
        Net::Connect(ServerTypeOf(kind), address.IP, address.Port);
        RunUntil(Net::GameConnected);
        Net::SendCodeToGameServer(uid);
    }

    Engine engine;
    SocketController& net = SocketController::Get();
    ReconnectTicket ticket;
    std::vector<LinkHealth> health;
    int uid = 0;
};

class InProcessWireTest : public WireTest {
protected:
    explicit InProcessWireTest(std::vector<server::DealerDescriptor> dealers = CoinTossDealer::Games())
        : server({.dealers = std::move(dealers), .startDate = {2026, 6, 15, 12}}) {
        net.UseTransport(server.InProcessTransport());
    }

    // Gives the server a turn but no time, so however long RunUntil waits, the server's clock is
    // moved only by explicit calls such as those in Checks.
    void Frame() override {
        server.Advance(0);
        engine.Step();
    }

    void Settle() {
        // A fixed number of frames, for when there is no single reply to wait for.
        for (int frame = 0; frame < 4; ++frame) Frame();
    }

    // Lets that many of the watchdog's periods pass.
    void Checks(int count) {
        // The first Settle lets whatever the passing time set off reach the client before it
        // checks, and the second lets the check's own effects play out. Checks(2) thus advances
        // two periods and runs 16 frames.
        for (int i = 0; i < count; ++i) {
            server.Advance(Net::kWatchdogPeriod);
            Settle();
            Net::CheckListen();
            Settle();
        }
    }

    server::PracticeServer server;
};

}  // namespace gh
