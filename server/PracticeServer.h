// The practice server: login and game servers in one, with the real wire format, accounts in memory and play money.
// It has no sockets and no thread. gamehall-server feeds it from TCP in real time; tests and the driver connect through
// InProcessTransport and call Advance once per frame.
#pragma once

#include <deque>
#include <filesystem>
#include <list>

#include "net/protocol/Transport.h"
#include "server/Dealer.h"
#include "server/Jackpots.h"
#include "server/Session.h"

namespace gh::server {

class Loopback;

struct ServerOptions {
    std::uint64_t seed = 1;
    // The packed download tree, whose versions.json names the version of each archive.
    std::filesystem::path content{};
    std::vector<DealerDescriptor> dealers{};  // usually BuiltDealers()
    DateTime startDate = DateTime::SystemNow();
    Cipher cipher = Cipher::Reference();

    // What the server tells clients about where things are.
    std::string address = "127.0.0.1";
    int gamePort = kLoginServerPort + 1;
    std::string downloadAddress = "http://127.0.0.1/";

    bool keepRequests = true;
};

// What the version and sign-in replies say about the hall. Features fill it when installed; tests may change it.
struct HallProfile {
    std::string appVersion = "1.0.0";
    std::string announcement;
    // Rate; history in scores; history money rate; history score rate; money decimals; score decimals; rate type;
    // credit display limit in ten thousands; country.
    std::string displaySettings = "100;0;1;100;2;0;1;1000;0";
    // Telegram; WhatsApp; LiveChat; Zalo; Line; Skype; WeChat.
    std::string serviceLinks;
    OrderedMap<std::string, std::string> switches;       // "PaymentFg", "QDXAdFg", the linked games
    OrderedMap<std::string, std::string> features;       // "LotteryFg", the rebate and ranking keys, ...
    OrderedMap<std::string, SystemTextColor> greetings;  // nine pairs: Chinese, then English
    OrderedMap<int, int> gameStatus;                     // by GameServerCode; not 0: under maintenance
};

// What a test has the server do instead of answering a request.
struct Failure {
    enum Kind { ErrorReply, Silence, CloseLink };

    Kind kind = ErrorReply;
    ErrorCode error = ErrorCode::CustomError;
    std::string text{};  // the error reply's DebugMessage; for Registered, its Status
    int times = 1;
};

// Functions that are called in the order they were added.
template <class... Args>
class Hooks {
public:
    void Add(std::function<void(Args...)> hook) { hooks_.push_back(std::move(hook)); }
    void operator()(Args... args) const {
        for (const auto& hook : hooks_) hook(args...);
    }

private:
    std::vector<std::function<void(Args...)>> hooks_;
};

class PracticeServer : public Attachments {
public:
    static constexpr const char* kDefaultAccount = "player01";  // also its password
    static constexpr double kOpeningBalance = 10'000;

    explicit PracticeServer(ServerOptions options);
    ~PracticeServer();

    // --- Running ---

    // Moves the clock, and carries the bytes of in-process links both ways until all is quiet.
    void Advance(double seconds);
    // Connects a client in this process: to the game server on options().gamePort, else to the login server. The client
    // may outlive the server.
    std::shared_ptr<Transport> InProcessTransport();
    // Takes a new connection. The server owns the session until it closes.
    std::weak_ptr<Session> Accept(LinkKind kind, std::shared_ptr<Channel> channel);

    const ServerOptions& options() const { return options_; }
    ServerClock& clock() { return clock_; }
    Chance& chance() { return chance_; }
    Jackpots jackpots;
    HallProfile hall;
    // By "Hall", "Ads" or a GameKind name.
    std::map<std::string, std::string> versions;

    // --- Accounts and games ---

    Account& AddAccount(const std::string& name, const std::string& password, double balance = kOpeningBalance);
    Account* FindAccount(const std::string& name);
    Account* FindAccount(int uid);
    // Throws if there is none.
    Account& account(const std::string& name = kDefaultAccount);
    std::list<Account>& accounts() { return accounts_; }
    // Changes the balance as an operator would, and tells the client.
    void SetBalance(Account& account, double balance);

    // Empty if the game is not in the build.
    const DealerDescriptor* Describe(GameKind kind) const;
    // A game's rooms in the order of their index, made on first use; none if the game is not in the build.
    const std::vector<std::unique_ptr<Dealer>>& Rooms(GameKind kind);
    // Has the account's game deal that next. Throws std::invalid_argument if the game has no such scenario.
    void Deal(Account& account, const std::string& scenario);

    // --- For features (Features.h) ---

    using Handler = std::function<void(Session&, const GameData&)>;
    // SignedIn: session.account() is set, and anybody else is refused with IllegalUser. Use that account, whatever
    // player the request names.
    enum class Access { SignedIn, Anyone };

    // One handler per operation; a later one replaces an earlier.
    void OnLogin(OperationCode operation, Handler handler, Access access = Access::SignedIn);
    void OnGame(OperationCode operation, Handler handler, Access access = Access::SignedIn);
    // A Web request, by its WebCommand up to the first comma.
    void OnWebCommand(const std::string& command, Handler handler, Access access = Access::SignedIn);
    // Every message of another class than GameData, from either link; each handler picks out its own commands.
    template <class T>
    void OnMessage(std::function<void(Session&, const T&)> handler, Access access = Access::SignedIn) {
        otherMessages_.Add([handler, access](Session& session, const AnyMessage& message) {
            const T* typed = std::get_if<T>(&message);
            if (typed && (access == Access::Anyone || session.account())) handler(session, *typed);
        });
    }

    Hooks<Account&, GameData&> SigningIn;  // may add to the sign-in reply
    Hooks<Account&> SignedIn;              // after the reply went out
    Hooks<Account&, Dealer&, const RoundRecord&> RoundRecorded;
    Hooks<Dealer&> SeatsChanged;

    // To every signed-in player, on the login link.
    void Broadcast(const AnyMessage& message);
    // A Web reply with its command and results.
    static GameData WebReply(const std::string& command, std::vector<std::string> results = {});

    // --- For tests ---

    // What clients have sent, oldest first and without heartbeats; only the latest few thousand are kept.
    const std::deque<AnyMessage>& requests() const { return requests_; }
    // The envelopes among them with that operation.
    std::vector<GameData> Requests(OperationCode operation) const;

    // Serves only these games from now on. Call it before any room is made.
    void ReplaceDealers(std::vector<DealerDescriptor> dealers) { options_.dealers = std::move(dealers); }

    // Applies to the next requests of that operation, whatever their class.
    void Fail(OperationCode operation, Failure failure = {});
    // The links of that kind that are open now neither hear nor say anything more; new ones work.
    void FallSilent(LinkKind kind);
    void CloseLinks(LinkKind kind);
    // While set, in-process connects fail.
    bool refusesConnections = false;
    // While set, every client gets the maintenance notice and loses its links, and so does every new one.
    void SetMaintenance(bool maintenance);

    // --- For Session ---

    void Receive(Session& session, const AnyMessage& message);

private:
    struct Route {
        Handler handler;
        Access access;
    };

    bool PlayFailure(Session& session, const AnyMessage& request);
    void Dispatch(Session& session, const GameData& request);
    const Route* FindRoute(const Session& session, const GameData& request) const;

    ServerOptions options_;
    ServerClock clock_;
    Chance chance_;
    std::list<Account> accounts_;
    std::map<GameKind, std::vector<std::unique_ptr<Dealer>>> rooms_;
    std::vector<std::shared_ptr<Session>> sessions_;
    std::shared_ptr<Loopback> loopback_;

    std::map<std::pair<LinkKind, OperationCode>, Route> routes_;
    std::map<std::string, Route> webRoutes_;
    Hooks<Session&, const AnyMessage&> otherMessages_;

    std::deque<AnyMessage> requests_;
    std::map<OperationCode, Failure> failures_;
    bool maintenance_ = false;
};

}  // namespace gh::server
