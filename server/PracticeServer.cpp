/*
 * Runs the practice server: it takes connections, moves the clock, and routes what clients send. A
 * message enters at Receive, where it is recorded, may be used up by a planned failure, and then
 * goes to Dispatch if it is a GameData or to the message hooks if not. Dispatch offers a game
 * request to the player's dealer first and turns to the route tables afterwards, which the
 * features fill from the constructor. Links, accounts, rooms and planned failures are shared state
 * without any locking, so calls must not overlap.
 */
#include "server/PracticeServer.h"

#include <algorithm>

#include "base/Log.h"
#include "net/protocol/Packers.h"
#include "server/Features.h"
#include "server/Loopback.h"

namespace gh::server {
namespace {

constexpr int kFirstUid = 10001;
constexpr double kProbePeriod = 5;
constexpr std::size_t kKeptRequests = 4000;

// A message class without an operationCode field counts as Null, so a failure planned for Null
// strikes all such classes.
OperationCode OperationOf(const AnyMessage& message) {
    return std::visit(
        [](const auto& record) {
            if constexpr (requires { record.operationCode; }) {
                return static_cast<OperationCode>(record.operationCode);
            } else {
                return OperationCode::Null;
            }
        },
        message);
}

// The notice has to go out while the link is still open, hence before Close.
void TurnAway(Session& session) {
    session.Send(GameData(OperationCode::ServerMaintenance));
    session.Close();
}

}  // namespace

// options_ is declared ahead of clock_ and chance_, so it is already filled when they read it. The
// parameter has been moved from by then and must not be used in the body.
PracticeServer::PracticeServer(ServerOptions options)
    : options_(std::move(options)),
      clock_(options_.startDate),
      chance_(options_.seed),
      loopback_(std::make_shared<Loopback>(*this)) {
    AddAccount(kDefaultAccount, kDefaultAccount);
    // Installing in list order matters where two features register the same operation, since the
    // later handler replaces the earlier.
    for (const auto install : kFeatures) install(*this);
    clock_.Every(kProbePeriod, [this] {
        for (const auto& session : sessions_) session->Probe();
    });
}

// Clients may still hold the in-process transport after this, so it is cut off from the server
// before the sessions are closed.
PracticeServer::~PracticeServer() {
    loopback_->Detach();
    for (const auto& session : sessions_) session->Close();
}

void PracticeServer::Advance(double seconds) {
    // In slices, so that a long step still lets in-process clients answer the probes.
    do {
        // Advance(12) runs slices of 5, 5 and 2 seconds. Advance(0) still makes one pass, which
        // carries waiting bytes without moving time.
        const double slice = std::min(seconds, kProbePeriod);
        loopback_->Pump();
        clock_.Advance(slice);
        seconds -= slice;
    } while (seconds > 0);
    // Carries what the timers of the last slice have sent.
    loopback_->Pump();
    // Closed sessions leave the list only here. Elsewhere a loop over sessions_ can close links
    // without upsetting its own iteration.
    std::erase_if(sessions_, [](const auto& session) { return !session->IsOpen(); });
}

std::shared_ptr<Transport> PracticeServer::InProcessTransport() {
    return loopback_;
}

// A link that arrives during maintenance is still listed, then closed at once, and the next
// Advance drops it. Only login links are greeted; a game link hears nothing until it asks.
std::weak_ptr<Session> PracticeServer::Accept(LinkKind kind, std::shared_ptr<Channel> channel) {
    // This copies the shared pointer, so it stays good even if sessions_ grows and moves its
    // elements.
    const auto session = sessions_.emplace_back(std::make_shared<Session>(*this, kind, std::move(channel)));
    if (maintenance_) {
        TurnAway(*session);
    } else if (kind == LinkKind::Login) {
        session->Send(VerMessage::Pack(VerOperationCode::ConnectCompleted, VerErrorCode::Ok));
    }
    return session;
}

// Uids follow the list's size: the first account gets 10001, the second 10002. They stay unique
// only while no account is removed. Being list elements, accounts keep their addresses when others
// are added. The name is not checked for duplicates here; Register does that beforehand.
Account& PracticeServer::AddAccount(const std::string& name, const std::string& password, double balance) {
    const int uid = kFirstUid + static_cast<int>(accounts_.size());
    Account& added = accounts_.emplace_back();
    added.uid = uid;
    added.name = name;
    added.password = password;
    added.balance = balance;
    return added;
}

// Bots are passed over by name, but the lookup by uid below does find them.
Account* PracticeServer::FindAccount(const std::string& name) {
    const auto found = std::ranges::find_if(accounts_, [&](const Account& a) { return a.name == name && !a.isBot; });
    return found == accounts_.end() ? nullptr : &*found;
}

Account* PracticeServer::FindAccount(int uid) {
    const auto found = std::ranges::find(accounts_, uid, &Account::uid);
    return found == accounts_.end() ? nullptr : &*found;
}

Account& PracticeServer::account(const std::string& name) {
    Account* found = FindAccount(name);
    if (!found) throw std::invalid_argument("there is no account " + name);
    return *found;
}

void PracticeServer::SetBalance(Account& account, double balance) {
    GameData notice(OperationCode::ManagerChangeClientCridet);
    // The exchange stores the new balance and yields the old one: going from 100 to 130 gives a
    // change of 30.
    const double change = RoundMoney(balance - std::exchange(account.balance, balance));
    notice.userData = account.ToUserData();
    notice.userData->WinCredit = change;
    // Without a login link the balance still changes, just without a notice.
    if (account.loginLink) account.loginLink->Send(std::move(notice));
}

const DealerDescriptor* PracticeServer::Describe(GameKind kind) const {
    for (const DealerDescriptor& dealer : options_.dealers) {
        if (std::ranges::count(dealer.kinds, kind) > 0) return &dealer;
    }
    return nullptr;
}

// Only adds what is lacking: with a roomCount of 3, the first call makes rooms 0, 1 and 2, and
// later calls make none. Rooms that exist are never rebuilt, so dealers have to be replaced before
// this runs.
const std::vector<std::unique_ptr<Dealer>>& PracticeServer::Rooms(GameKind kind) {
    auto& rooms = rooms_[kind];
    const DealerDescriptor* descriptor = Describe(kind);
    while (descriptor && std::ssize(rooms) < descriptor->roomCount) {
        rooms.push_back(descriptor->make({*this, *descriptor, kind, static_cast<int>(rooms.size())}));
    }
    return rooms;
}

void PracticeServer::Deal(Account& account, const std::string& scenario) {
    const DealerDescriptor* descriptor = Describe(account.game);
    if (!descriptor) throw std::invalid_argument("the player is in no game");
    if (std::ranges::count(descriptor->scenarios, scenario) == 0) {
        throw std::invalid_argument(fmt::format("{} has no scenario \"{}\"", account.game, scenario));
    }
    // Scenarios queue up in the order they were asked for.
    account.scenarios.push_back(scenario);
}

// The link kind is part of the key, so one operation can have different handlers on the login and
// game links.
void PracticeServer::OnLogin(OperationCode operation, Handler handler, Access access) {
    routes_[{LinkKind::Login, operation}] = {std::move(handler), access};
}

void PracticeServer::OnGame(OperationCode operation, Handler handler, Access access) {
    routes_[{LinkKind::Game, operation}] = {std::move(handler), access};
}

void PracticeServer::OnWebCommand(const std::string& command, Handler handler, Access access) {
    webRoutes_[command] = {std::move(handler), access};
}

void PracticeServer::Broadcast(const AnyMessage& message) {
    for (const Account& account : accounts_) {
        if (account.loginLink) account.loginLink->Send(message);
    }
}

GameData PracticeServer::WebReply(const std::string& command, std::vector<std::string> results) {
    GameData reply(OperationCode::Web);
    reply.webInfo = WebInfo{.Type = WebCode::WebCommand, .CalculateInfo = std::move(results), .WebCommand = command};
    return reply;
}

void PracticeServer::Receive(Session& session, const AnyMessage& message) {
    // Recording comes before the planned failures, so Requests also shows those that were never
    // answered.
    if (options_.keepRequests) {
        if (requests_.size() == kKeptRequests) requests_.pop_front();
        requests_.push_back(message);
    }
    if (PlayFailure(session, message)) return;
    Guarded("practice server", [&] {
        // Returning here leaves the lambda, which keeps GameData away from the hooks for other
        // classes.
        if (const auto* envelope = std::get_if<GameData>(&message)) return Dispatch(session, *envelope);
        otherMessages_(session, message);
    });
}

void PracticeServer::Dispatch(Session& session, const GameData& request) {
    Account* account = session.account();
    // A dealer that returns false leaves the request to the routes. The account must be one of the
    // dealer's players, as the result of PlayerOf is dereferenced.
    if (session.kind() == LinkKind::Game && account && account->dealer) {
        if (account->dealer->OnRequest(*account->dealer->PlayerOf(*account), request)) return;
    }
    const Route* route = FindRoute(session, request);
    // The client gets no reply in this case, only the log does.
    if (!route) return LogInfo("The practice server has no answer to {}", request.operationCode);
    if (route->access == Access::SignedIn && !account) {
        return session.SendError(request.operationCode, ErrorCode::IllegalUser);
    }
    route->handler(session, request);
}

const PracticeServer::Route* PracticeServer::FindRoute(const Session& session, const GameData& request) const {
    if (request.operationCode == OperationCode::Web && request.webInfo) {
        const std::string& command = request.webInfo->WebCommand;
        // "Name,5" is looked up as "Name"; without a comma, find gives npos and substr keeps the
        // whole text. Web commands ignore the link kind.
        const auto found = webRoutes_.find(command.substr(0, command.find(',')));
        return found == webRoutes_.end() ? nullptr : &found->second;
    }
    const auto found = routes_.find({session.kind(), request.operationCode});
    return found == routes_.end() ? nullptr : &found->second;
}

std::vector<GameData> PracticeServer::Requests(OperationCode operation) const {
    std::vector<GameData> found;
    for (const AnyMessage& message : requests_) {
        const auto* envelope = std::get_if<GameData>(&message);
        if (envelope && envelope->operationCode == operation) found.push_back(*envelope);
    }
    return found;
}

void PracticeServer::Fail(OperationCode operation, Failure failure) {
    // Replaces an earlier plan for the operation, along with its remaining count.
    failures_[operation] = std::move(failure);
}

// Returns true if the request is used up. With times at 2, two requests fail and the third is
// handled normally; the spent entry stays in the map and does nothing.
bool PracticeServer::PlayFailure(Session& session, const AnyMessage& request) {
    const OperationCode operation = OperationOf(request);
    const auto found = failures_.find(operation);
    if (found == failures_.end() || found->second.times <= 0) return false;

    Failure& failure = found->second;
    --failure.times;
    if (failure.kind == Failure::CloseLink) session.Close();
    // Silence ends here too: the request vanishes without an answer.
    if (failure.kind != Failure::ErrorReply) return true;

    // Registration is answered in its own message class, which carries the error in Status.
    if (operation == OperationCode::Registered) {
        session.Send(UserRegisteredData{.operationCode = operation, .Status = failure.text});
    } else {
        // Errors for this operation go out under Verification instead.
        const bool isCode = operation == OperationCode::SendCodeToGameServer;
        session.SendError(isCode ? OperationCode::Verification : operation, failure.error, failure.text);
    }
    return true;
}

void PracticeServer::FallSilent(LinkKind kind) {
    for (const auto& session : sessions_) {
        if (session->kind() == kind) session->FallSilent();
    }
}

void PracticeServer::CloseLinks(LinkKind kind) {
    for (const auto& session : sessions_) {
        if (session->kind() == kind) session->Close();
    }
}

void PracticeServer::SetMaintenance(bool maintenance) {
    // Clearing the flag lets new links in but does not reopen those turned away.
    maintenance_ = maintenance;
    if (!maintenance) return;
    for (const auto& session : sessions_) TurnAway(*session);
}

}  // namespace gh::server
