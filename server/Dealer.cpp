/*
 * Keeps the seats of one room and moves its players' money. A round goes through TakeBet, Pay and
 * Record in that order, since Record works the starting balance back from the one after payment. A
 * jackpot is either paid at once by AwardJackpot or noted on the player until CollectJackpot takes
 * it from the server's shared jackpots. Unseat settles such a jackpot and stores unfinished play
 * on the account, from where Seat brings it back.
 */
#include "server/Dealer.h"

#include <cmath>

#include "base/Numbers.h"
#include "server/PracticeServer.h"

namespace gh::server {
namespace {

using Kind = GameData::ClassType;

constexpr std::size_t kKeptHistoryRows = 1000;

// What an account stood up owed, by game: the seat it left and the dealer's data of that seat.
struct OwedSeat {
    int room = 0;
    int seat = 0;
    Attachments state;
};
// Kept on the account through State, so it outlives the Player, which is destroyed on leaving.
// There is one entry for a game, whichever room it came from.
struct OwedSeats {
    std::map<GameKind, OwedSeat> byGame;
};
constexpr std::size_t kKeptWinners = 50;

void WriteJackpot(UserGameAccountData& row, JpAward level, double amount) {
    row.JPType = level == JpAward::None ? "" : EnumName(level);
    row.JPWin = FormatNumber(amount);
}

}  // namespace

RoomInfo DefaultRoom(int lines) {
    constexpr int kBuyPrice = 100;
    // Rounded because 0.01 has no exact binary form. For 20 lines the limits are 0.2 and 200, and
    // IndepMaxRateLimit is 20000.
    const double smallest = RoundMoney(0.01 * lines);
    const double largest = 10.0 * lines;
    return {.ConversionRaito = 100,  // scores have no decimals, so one is a cent
            .MinRateLimit = smallest,
            .MaxRateLimit = largest,
            .LineMinLimit = lines,
            .LineMaxLimit = lines,
            .MinStartRateLimit = smallest,
            .BetUnit = "0.01_0.02_0.05_0.1_0.2_0.5_1_2_5_10",
            .LevelUnit = "1_2_3_4_5_6_7_8_9_10",
            .ExtData1 = kPresent,
            .ExtData2 = kPresent,
            .IndepMinRateLimit = smallest,
            .IndepMaxRateLimit = largest * kBuyPrice,
            .IndepGameBetMulti = kBuyPrice,
            .DefaultBet = 0.1};
}

void Player::Send(const GameData& message) const {
    // A seat can outlast its link, and messages are dropped in the meantime.
    if (account.gameLink) account.gameLink->Send(message);
}

void Player::Send(const GunActionInfo& message) const {
    if (account.gameLink) account.gameLink->Send(message);
}

Dealer::Dealer(const DealerContext& context)
    : settings(context.descriptor.room),
      context_(context),
      chance_(context.server.chance().Next()),
      seats_(context.descriptor.seatCount) {}

Dealer::~Dealer() = default;

ServerClock& Dealer::clock() const {
    return server().clock();
}

RoomInfo Dealer::Room() const {
    // A copy of the fixed settings, to which the live values are added. SeatArray gets one entry
    // for each seat in seat order, so its positions tell the seats apart: a free one reads "-1,0".
    RoomInfo room = settings;
    room.RoomIndex = roomIndex() + 1;
    room.RoomName = fmt::format("{} {}", kind(), roomIndex() + 1);
    room.Limit = static_cast<int>(seats_.size());
    room.RoomUserCount = static_cast<int>(players().size());
    for (const auto& player : seats_) {
        room.SeatArray.push_back(player ? fmt::format("{},{}", player->account.uid, player->account.sex) : "-1,0");
    }
    return room;
}

// Raw pointers in seat order, each valid until that player is unseated.
std::vector<Player*> Dealer::players() const {
    std::vector<Player*> seated;
    for (const auto& player : seats_) {
        if (player) seated.push_back(player.get());
    }
    return seated;
}

Player* Dealer::PlayerAt(int seat) const {
    // Seats count from 1, so seat 1 is seats_[0]. Numbers out of range give null, like a free
    // seat.
    return seat >= 1 && seat <= std::ssize(seats_) ? seats_[seat - 1].get() : nullptr;
}

Player* Dealer::PlayerOf(const Account& account) const {
    for (Player* player : players()) {
        // Compares addresses, which works because accounts never move.
        if (&player->account == &account) return player;
    }
    return nullptr;
}

int Dealer::FirstFreeSeat() const {
    for (int seat = 1; seat <= std::ssize(seats_); ++seat) {
        if (!PlayerAt(seat)) return seat;
    }
    // Not a valid seat, so Seat refuses it; SeatOwed relies on that for full rooms.
    return 0;
}

Player* Dealer::Seat(Account& account, int seat) {
    // Refuses before anything changes, so the player keeps the old seat when the new one can't be
    // had.
    if (seat < 1 || seat > std::ssize(seats_) || PlayerAt(seat)) return nullptr;
    // An account with a dealer must have a Player there, as the result is dereferenced. This also
    // covers a move within the same room.
    if (account.dealer) account.dealer->Unseat(*account.dealer->PlayerOf(account));
    Player& player = *(seats_[seat - 1] = std::make_unique<Player>(account, seat));
    account.dealer = this;
    // Before OnSeated, so that it finds the data of the unfinished game already in place.
    GiveBackOwed(player);
    OnSeated(player);
    server().SeatsChanged(*this);
    return &player;
}

Player* Dealer::SeatBot(const std::string& name, int seat, double balance) {
    Account& bot = server().AddAccount(name, "", balance);
    bot.isBot = true;
    bot.sex = chance_.Range(0, 2);
    bot.game = kind();
    return Seat(bot, seat);
}

void Dealer::Unseat(Player& player) {
    // These three steps need the player still seated. The jackpot is settled first, so it is never
    // part of what is kept as owed.
    OnLeft(player);
    if (player.jackpotOwed != JpAward::None) CollectJackpot(player);
    if (Owes(player)) KeepOwed(player);

    GameData notice(OperationCode::RoomBroadcastActorQuit);
    // Filled in before the reset below, which destroys `player` and leaves the reference dangling.
    notice.roomActorQuitData.Make().memberUniquelID = descriptor().quitNamesSeat ? player.seat : player.account.uid;
    player.account.dealer = nullptr;
    seats_.at(player.seat - 1).reset();
    // After the seat is cleared, so the one who left is not among the receivers.
    Broadcast(notice);
    server().SeatsChanged(*this);
}

void Dealer::KeepOwed(Player& player) {
    // Moves the dealer's data out of the player and replaces an earlier entry for the same game.
    player.account.State<OwedSeats>().byGame[kind()] = {
        .room = roomIndex(), .seat = player.seat, .state = std::move(static_cast<Attachments&>(player))};
}

void Dealer::GiveBackOwed(Player& player) {
    auto& owed = player.account.State<OwedSeats>().byGame;
    if (const auto found = owed.find(kind()); found != owed.end()) {
        static_cast<Attachments&>(player) = std::move(found->second.state);
        // Erased once handed over, so it can't be restored twice.
        owed.erase(found);
    }
}

bool HasOwedSeat(Account& account, GameKind kind) {
    // State makes an empty record on first use, which is why the account is not const.
    return account.State<OwedSeats>().byGame.contains(kind);
}

// Tries the old seat, then the first free one in each room. Returns null if nothing is owed or no
// seat is free; what is owed then stays on the account.
Player* SeatOwed(PracticeServer& server, Account& account) {
    const auto& owed = account.State<OwedSeats>().byGame;
    const auto found = owed.find(account.game);
    if (found == owed.end()) return nullptr;
    const auto& rooms = server.Rooms(account.game);
    if (found->second.room < std::ssize(rooms)) {
        // Returns at once on success, because Seat has then erased the entry behind `found`. A
        // refusal leaves it intact.
        if (Player* player = rooms[found->second.room]->Seat(account, found->second.seat)) return player;
    }
    for (const auto& room : rooms) {
        if (Player* player = room->Seat(account, room->FirstFreeSeat())) return player;
    }
    return nullptr;
}

GameData Dealer::SeatReply(Player& player, OperationCode operation) {
    // Broadcasts pass the player by until `ready` is set again.
    player.ready = false;
    GameData reply(operation, {Kind::gameInfo, Kind::betInfo, Kind::gameTimeInfo});
    reply.gameServerCode = GameServerCodeOf(kind());
    reply.userData = player.account.VerifiedUserData();
    reply.mRoomInfo.push_back(Room());
    FillSeatReply(player, reply);
    return reply;
}

std::string Dealer::NextScenario(Player& player) {
    auto& queue = player.account.scenarios;
    // An empty string means that no scenario is queued.
    if (queue.empty()) return "";
    std::string next = std::move(queue.front());
    queue.pop_front();
    return next;
}

std::string Dealer::NextScenario() {
    // For a round shared by the table: the first player in seat order with a queued scenario
    // supplies it, and the other queues stay as they are.
    for (Player* player : players()) {
        if (!player->account.scenarios.empty()) return NextScenario(*player);
    }
    return "";
}

bool Dealer::TakeBet(Player& player, double totalBet) {
    // Rounded before the test, so a bet of 0.0000004 becomes 0 and is refused. A refusal changes
    // nothing.
    const double stake = RoundMoney(totalBet);
    const bool payable = stake > 0 && stake <= player.account.balance;
    if (!payable) return false;
    player.account.AddCredit(-stake);
    // The player's copy decides the share of a jackpot; the account's copy, by game, is what
    // VerifiedUserData reports.
    player.lastTotalBet = stake;
    player.account.lastTotalBet[kind()] = stake;
    server().jackpots.Feed(stake);
    return true;
}

void Dealer::Pay(Player& player, double win) {
    player.account.AddCredit(win);
}

void Dealer::Record(Player& player, const RoundRecord& round) {
    Account& account = player.account;
    account.lastWin = round.win;
    ++account.roundsPlayed;
    ++roundCount;
    if (round.win > 0) ++winCount;

    // The balance already includes bet and wins: 103 after a bet of 2 and a win of 5 gives a start
    // of 100. SerialNo joins the uid to a six-digit count, so round 42 of uid 7 is "7000042".
    UserGameAccountData row{
        .SerialNo = fmt::format("{}{:06}", account.uid, account.roundsPlayed),
        .LogTime = clock().DateText(),
        .startBalance = RoundMoney(account.balance + round.bet - round.win - round.jackpotWin),
        .TotalBet = RoundMoney(round.bet),
        .TotalWin = RoundMoney(round.win),
        .EndBalance = account.balance,
        .Result = round.result,
        .PlayInfo = round.playInfo,
    };
    WriteJackpot(row, round.jackpot, round.jackpotWin);
    auto& rows = account.history[kind()];
    // Drops the oldest row to make room, so the list never exceeds its limit.
    if (rows.size() == kKeptHistoryRows) rows.erase(rows.begin());
    rows.push_back(std::move(row));
    server().RoundRecorded(account, *this, round);
}

bool Dealer::WinsWholeJackpot(const Player& player) const {
    // The last bet taken decides, both on award and on collection.
    return player.lastTotalBet >= server().jackpots.info.AllJPGetMinBet;
}

double Dealer::AwardJackpot(Player& player, JpAward level, GameInfo& round) {
    // A player can have one jackpot waiting, so an earlier one is paid out before it would be
    // overwritten.
    if (player.jackpotOwed != JpAward::None) CollectJackpot(player);
    round.JPType = level;
    round.AllGetJP = WinsWholeJackpot(player);
    // Other levels are just noted here and return 0; the money follows in CollectJackpot. BONUS is
    // paid now, and a prize of 10 gives 5 to a player whose bet was too small for the whole.
    if (level != JpAward::BONUS) {
        player.jackpotOwed = level;
        return 0;
    }
    const double prize = chance_.Pick(server().jackpots.smallPrizes);
    round.JPPoint = round.AllGetJP ? prize : prize / 2;
    Pay(player, round.JPPoint);
    return round.JPPoint;
}

GameData Dealer::CollectJackpot(Player& player) {
    // Cleared as it is read, so a second call pays 0 and still returns a reply.
    const JpAward level = std::exchange(player.jackpotOwed, JpAward::None);
    const bool whole = WinsWholeJackpot(player);
    Jackpots& jackpots = server().jackpots;
    const double amount = level == JpAward::None ? 0 : jackpots.Take(level, whole);
    Pay(player, amount);

    if (amount > 0) {
        // The prize is added to the newest row, which should be that of the winning round, so
        // record the round before collecting.
        if (auto& rows = player.account.history[kind()]; !rows.empty()) {
            WriteJackpot(rows.back(), level, amount);
            rows.back().EndBalance = RoundMoney(rows.back().EndBalance + amount);
        }
        // Newest first; the oldest winner falls off the end.
        jackpots.winners.insert(jackpots.winners.begin(), {.JPType = level,
                                                           .GameNmae = EnumName(GameServerCodeOf(kind())),
                                                           .TotalWin = amount,
                                                           .User = player.account.name,
                                                           .DateTime = clock().DateText()});
        if (jackpots.winners.size() > kKeptWinners) jackpots.winners.pop_back();
    }

    // Made after the payment, so its user data shows the new balance.
    GameData reply = Reply(player, OperationCode::GetJP);
    reply.gameInfo = GameInfo{.JPType = level, .JPPoint = amount, .AllGetJP = whole};
    return reply;
}

GameData Dealer::Reply(const Player& player, OperationCode operation) const {
    GameData reply(operation);
    reply.gameServerCode = GameServerCodeOf(kind());
    reply.userData = player.account.ToUserData();
    return reply;
}

void Dealer::Broadcast(const GameData& message) const {
    for (const Player* player : players()) {
        if (player->ready) player->Send(message);
    }
}

void Dealer::Broadcast(const GunActionInfo& message) const {
    for (const Player* player : players()) {
        if (player->ready) player->Send(message);
    }
}

void Dealer::AnnounceArrival(const Player& player) const {
    GameData notice(OperationCode::RoomBroadcastActorAction);
    RoomActionInfo& action = notice.roomActionInfo.Make();
    action.memberUniquelID = player.account.uid;
    action.Nickname = player.account.name;
    action.Sex = static_cast<std::int16_t>(player.account.sex);
    // Here 0 means "no room", so rooms count from 1.
    action.Roomindx = static_cast<std::int16_t>(roomIndex() + 1);
    action.Seatindex = static_cast<std::int16_t>(player.seat);
    // Lists each seated player, including the one arriving if already seated, so that receivers
    // get the full table at once.
    for (const Player* seated : players()) {
        action.RoomPlayerInfos.push_back({.Seatindex = static_cast<std::int16_t>(seated->seat),
                                          .memberUniquelID = seated->account.uid,
                                          .Nickname = seated->account.name,
                                          .Sex = static_cast<std::int16_t>(seated->account.sex)});
    }
    Broadcast(notice);
}

}  // namespace gh::server
