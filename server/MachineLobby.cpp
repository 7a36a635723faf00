/*
 * Answers the requests a player makes between choosing a game and playing it, and remembers
 * notable wins. Recorded rounds go to NoteRound, and those worth an award on to NoteAward, which
 * writes them both under the machine and under the account; SendMachineInfo and SendMemberInfo
 * read those two back. Seating itself is left to the Dealer. Changes of seats come back as an
 * event, after which the players of that game who have no seat are sent a fresh list.
 */
#include "server/MachineLobby.h"

#include <algorithm>
#include <set>

#include "server/Features.h"
#include "server/PracticeServer.h"

namespace gh::server {
namespace {

constexpr int kFirstGameAward = 5;  // the kinds below it are the shared jackpots
constexpr std::size_t kRecordsKept = 5;

// The stock awards, by the win that earns them.
struct AwardTier {
    double timesBet;
    int award;
};
// The largest multiple comes first because NoteRound stops at the first tier that is met. A win of
// 120 on a bet of 2 misses 200, meets 100 and earns award 2.
constexpr AwardTier kAwardTiers[] = {{100, 3}, {50, 2}, {8, 1}};

// A regular sits at every few machines, so that the lobby has somebody to look at.
constexpr std::size_t kFirstRegular = 2;
constexpr std::size_t kRegularEvery = 4;
constexpr const char* kRegulars[] = {"Mei", "Arthur", "Linh", "Somchai", "Nora", "Kenji"};

struct MachineRecords {
    std::map<const Dealer*, std::vector<MachineRankStru>> byMachine;
    std::set<GameKind> withRegulars;
    std::set<GameKind> withNews;  // their lobbies have yet to hear of a change of seats
};

struct PlayerRecords {
    std::vector<UserRankStru> newestFirst;
};

// Counts the award on the machine, where equal awards share a row, and puts it at the front of the
// player's own list. On a shared table award 3 turns kind 5 into 7; on a slot the kind stays 5 and
// the data reads "3,0".
void NoteAward(Account& account, Dealer& dealer, int type, int award) {
    // The shared tables name an award by its kind, the slots by the number in its data.
    if (dealer.descriptor().seatCount > 1 && type == kFirstGameAward) type += award - 1;
    const std::string data = fmt::format("{},0", award);

    auto& ranks = dealer.server().State<MachineRecords>().byMachine[&dealer];
    auto rank = std::find_if(ranks.begin(), ranks.end(), [&](const MachineRankStru& known) {
        return known.RankType == type && *known.RankData == data;
    });
    if (rank == ranks.end()) rank = ranks.emplace(ranks.end());
    rank->RankType = type;
    rank->RankData = data;
    ++rank->RankCount;

    auto& own = account.State<PlayerRecords>().newestFirst;
    UserRankStru& record = *own.emplace(own.begin());
    record.GameName = EnumName(dealer.kind());
    record.RankType = type;
    record.RankData = data;
    record.BuildTime = dealer.clock().DateText();
    // Drops the oldest beyond five. The min keeps a shorter list from being padded with blank
    // records.
    own.resize(std::min(own.size(), kRecordsKept));
}

// A round can leave two records, one for its jackpot and one for the size of its win.
void NoteRound(Account& account, Dealer& dealer, const RoundRecord& round) {
    if (round.jackpot != JpAward::None && round.jackpot != JpAward::BONUS) {
        NoteAward(account, dealer, ToInt(round.jackpot), 0);
    }
    // With a bet of 0 every threshold would be 0, and any such round would earn the highest award.
    if (round.bet <= 0) return;
    for (const AwardTier& tier : kAwardTiers) {
        if (round.win >= tier.timesBet * round.bet) return NoteAward(account, dealer, kFirstGameAward, tier.award);
    }
}

void SeatRegulars(PracticeServer& server, GameKind kind) {
    // The insert succeeds once per game, so the regulars are seated on the first request for its
    // list and not again.
    if (!server.State<MachineRecords>().withRegulars.insert(kind).second) return;
    const auto& rooms = server.Rooms(kind);
    for (std::size_t index = kFirstRegular; index < rooms.size(); index += kRegularEvery) {
        Dealer& dealer = *rooms[index];
        if (dealer.descriptor().seatCount > 1) return;  // tables bring their own neighbours
        // Indexes 2, 6 and 10 give turns 0, 1 and 2, hence Mei, Arthur and Linh; after six the
        // names start over.
        const std::size_t turn = index / kRegularEvery;
        Player* regular = dealer.SeatBot(kRegulars[turn % std::size(kRegulars)], 1, PracticeServer::kOpeningBalance);
        if (regular == nullptr) continue;
        regular->account.sex = static_cast<int>(turn % 2);
        dealer.roundCount += dealer.chance().Range(400, 900);
        dealer.winCount += dealer.chance().Range(100, 250);
        for (const AwardTier& tier : kAwardTiers) NoteAward(regular->account, dealer, kFirstGameAward, tier.award);
    }
}

GameData RoomList(PracticeServer& server, GameKind kind) {
    GameData reply(OperationCode::GetAllRoomInfo);
    reply.mRoomInfo = kPresent;
    for (const auto& dealer : server.Rooms(kind)) {
        // Only in this list are rooms counted from 0.
        RoomInfo room = dealer->Room();
        room.RoomIndex = static_cast<int>(reply.mRoomInfo.size());
        reply.mRoomInfo.push_back(std::move(room));
    }
    return reply;
}

// Numbers count from 1, so 1 is rooms[0]. Anything outside the list, 0 and negatives included,
// gives null, and the callers turn that into an error or an answer without details.
Dealer* Machine(PracticeServer& server, GameKind kind, int number) {
    const auto& rooms = server.Rooms(kind);
    return number >= 1 && number <= std::ssize(rooms) ? rooms[number - 1].get() : nullptr;
}

void SendRoomList(PracticeServer& server, Session& session, const GameData&) {
    SeatRegulars(server, session.account()->game);
    session.Send(RoomList(server, session.account()->game));
}

void Join(PracticeServer& server, Session& session, const GameData& request) {
    Account& account = *session.account();
    // A missing room, an unknown number and a seat the Dealer won't give all end as the same null
    // player and the same error.
    Dealer* dealer = request.roomData ? Machine(server, account.game, request.roomData->roomIndex) : nullptr;
    Player* player = dealer != nullptr ? dealer->Seat(account, request.roomData->SeatIndex) : nullptr;
    if (player == nullptr) return session.SendError(OperationCode::JoinRoom, ErrorCode::CustomError, "Seat not free");
    session.Send(dealer->SeatReply(*player, OperationCode::JoinRoom));
}

void LeaveSeat(Account& account) {
    if (account.dealer != nullptr) account.dealer->Unseat(*account.dealer->PlayerOf(account));
}

void QuitRoom(PracticeServer& server, Session& session, const GameData&) {
    Account& account = *session.account();
    LeaveSeat(account);
    const DealerDescriptor* game = server.Describe(account.game);
    // A player who leaves owed a round is sent to the hall, not to the lobby: coming back to the game seats them again
    // with the round, which a seat taken from the lobby would not show.
    const bool toLobby = game != nullptr && game->entry == Entry::MachineLobby && !HasOwedSeat(account, account.game);
    session.Send(GameData(toLobby ? OperationCode::QuitRoom : OperationCode::QuitRoomNoLobby));
    // Going back to the lobby keeps the link, over which the room list is sent; going to the hall
    // ends it once the reply is sent.
    if (!toLobby) session.Close();
}

void QuitServer(Session& session, const GameData&) {
    LeaveSeat(*session.account());
    session.Close();
}

void SendRoom(PracticeServer& server, Session& session, const GameData& request) {
    Account& account = *session.account();
    // The player's own seat wins over the room named in the request, which counts only for someone
    // not seated.
    Dealer* dealer = account.dealer;
    if (dealer == nullptr && request.roomData) dealer = Machine(server, account.game, request.roomData->roomIndex);
    if (dealer == nullptr) return session.SendError(OperationCode::GetRoomInfo, ErrorCode::CustomError, "No such room");
    GameData reply(OperationCode::GetRoomInfo);
    reply.mRoomInfo.push_back(dealer->Room());
    dealer->FillRoomReply(reply);
    session.Send(reply);
}

void SendMachineInfo(PracticeServer& server, Session& session, const GameData& request) {
    GameData reply(OperationCode::GetMachineGameData);
    MachineGameData& counts = reply.machineGameData.Make();
    // An unknown machine is no error: the reply goes out with the counts untouched.
    if (const Dealer* dealer = Machine(server, session.account()->game, request.roomData->roomIndex)) {
        counts.AllRunCount = dealer->roundCount;
        counts.PrizeCount = dealer->winCount;
        reply.machineRankStru = server.State<MachineRecords>().byMachine[dealer];
    }
    session.Send(reply);
}

void SendMemberInfo(PracticeServer& server, Session& session, const GameData& request) {
    Account* member = server.FindAccount(request.userData->memberUniquelID);
    if (member == nullptr) return session.SendError(OperationCode::GetOtherGameData, ErrorCode::CustomError);
    GameData reply(OperationCode::GetOtherGameData);
    UserData& user = reply.userData.Make();
    user.Nickname = member->name;
    user.Sex = member->sex;
    reply.userRankStru = AwardsOf(*member);
    session.Send(reply);
}

void TellLobby(PracticeServer& server, GameKind kind) {
    // Cleared before the lists go out, so that a later change of seats schedules a new round of
    // them.
    server.State<MachineRecords>().withNews.erase(kind);
    for (Account& account : server.accounts()) {
        const bool inLobby = account.game == kind && account.gameLink != nullptr && account.dealer == nullptr;
        if (inLobby) account.gameLink->Send(RoomList(server, kind));
    }
}

}  // namespace

const std::vector<UserRankStru>& AwardsOf(Account& account) {
    return account.State<PlayerRecords>().newestFirst;
}

void InstallMachineLobby(PracticeServer& server) {
    server.OnGame(OperationCode::GetAllRoomInfo, std::bind_front(SendRoomList, std::ref(server)));
    server.OnGame(OperationCode::JoinRoom, std::bind_front(Join, std::ref(server)));
    server.OnGame(OperationCode::GetRoomInfo, std::bind_front(SendRoom, std::ref(server)));
    server.OnGame(OperationCode::GetMachineGameData, std::bind_front(SendMachineInfo, std::ref(server)));
    server.OnGame(OperationCode::GetOtherGameData, std::bind_front(SendMemberInfo, std::ref(server)));
    server.OnGame(OperationCode::QuitRoom, std::bind_front(QuitRoom, std::ref(server)));
    server.OnGame(OperationCode::QuitServer, QuitServer);

    server.RoundRecorded.Add(NoteRound);
    // Deferred, so that it follows the answer to the request and never runs while the rooms are being made.
    server.SeatsChanged.Add([&server](Dealer& dealer) {
        // The first change marks the game and schedules one call; more changes before it runs find
        // the mark and add none. Three seats taken in a row send one list to each player in the
        // lobby.
        if (!server.State<MachineRecords>().withNews.insert(dealer.kind()).second) return;
        server.clock().After(0, [&server, kind = dealer.kind()] { TellLobby(server, kind); });
    });
}

}  // namespace gh::server
