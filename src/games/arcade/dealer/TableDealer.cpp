/*
 * Runs a betting round for everybody at a table as a chain of timed steps: Prepare, CountDown,
 * CollectStakes, DealResult and AwaitGameEnds, which leads back to Prepare. A step books the next
 * through After, and timer_ at 0 means that the table sleeps until OnReady wakes it. Between steps
 * the players' messages change their Seated state: OnBet writes the stakes that CollectStakes
 * checks and PayOut books, and OnGameEnd clears the flag that AwaitGameEnds polls. Within a round
 * the game's own part comes in through OpenRound, Draw and Settle, in that order.
 */
#include "games/arcade/dealer/TableDealer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "server/PracticeServer.h"

namespace gh::server {
namespace {

constexpr int kTableCount = 6;
constexpr int kSeatCount = 16;
constexpr std::size_t kResultsKept = 10;
constexpr int kMostTries = 2'000;

// Seconds.
constexpr double kStep = 1;
constexpr double kLateBets = 1.5;
constexpr double kPoll = 0.25;
constexpr double kNeighboursWatch = 6;
constexpr double kLongestShow = 360;

constexpr const char* kNeighbours[] = {"Bao", "Priya", "Marco", "Yuki", "Omar", "Lena", "Tuan", "Ines"};
constexpr int kFewestNeighbours = 3;
constexpr int kNeighbourChips = 4;  // they keep to the smallest

JpAward JackpotOf(const std::string& scenario) {
    return scenario == "jackpot" ? JpAward::MAJOR : scenario == "jackpot-bonus" ? JpAward::BONUS : JpAward::None;
}

}  // namespace

double Total(const Stakes& stakes) {
    return RoundMoney(std::accumulate(stakes.begin(), stakes.end(), 0.0));
}

std::string AmountsText(const Stakes& amounts) {
    std::vector<std::string> texts;
    for (const double amount : amounts) texts.push_back(FormatNumber(amount));
    return Join(texts, ",");
}

double TableResult::BonusWin(const Stakes& stakes) const {
    return RoundMoney(bonusRate * Total(stakes));
}

// With 1 and 2 on the first two fields, pays of 5 and 0, a bonus rate of 2 and a seat prize of 3,
// the bonus is 6 and the win 5 + 0 + 6 + 3 = 14. A seat without a stake gets no prize, even if the
// map lists it.
double TableResult::Win(const Stakes& stakes, int seat) const {
    const auto prize = seatPrizes.find(seat);
    const double seatPrize = prize != seatPrizes.end() && Total(stakes) > 0 ? prize->second : 0;
    return RoundMoney(std::inner_product(stakes.begin(), stakes.end(), pays.begin(), BonusWin(stakes) + seatPrize));
}

struct TableDealer::Seated {
    Stakes stakes{};
    bool watching = false;  // has been sent the result, and has not reported the game end
};

TableDealer::TableDealer(const DealerContext& context, int fieldCount)
    : Dealer(context), fieldCount_(fieldCount), alwaysFast_(context.roomIndex == kTableCount - 1) {
    settings.IsFastGame = alwaysFast_;
    for (int count = chance().Range(kFewestNeighbours, std::ssize(kNeighbours)); count > 0; --count) AddNeighbour();
}

// --- The player ---

void TableDealer::FillSeatReply(Player& player, GameData& reply) {
    // The scene that is about to open shows no stakes and no result, so those not yet played for are taken back.
    player.State<Seated>() = {};
    // A new table has no past, so rounds are made up until ten are kept. OpenRound goes first
    // because Draw may use its odds; nothing is settled or paid.
    while (history_.size() < kResultsKept) {
        OpenRound();
        Remember(Draw(""));
    }
    reply.historyData = std::vector(history_.begin(), history_.end());
    reply.gameTimeInfo->isWait = state_ != GameStateCode::SetBetTime;
}

void TableDealer::OnReady(Player& player) {
    for (const Player* neighbour : players()) AnnounceArrival(*neighbour);
    if (timer_ == 0) return Wake();
    // The result message is made for each player in PayOut, and StateMessage leaves gameInfo
    // unset, so someone arriving at that moment gets state 4 instead.
    player.Send(StateMessage(state_ == GameStateCode::SetGameInfo ? GameStateCode::GetAllRoomPlayerDone : state_));
    BroadcastStakes();
}

void TableDealer::OnBet(Player& player, const BetInfo& bet) {
    // Still open for the 1.5 seconds after the count reaches 0, since the state changes in
    // CollectStakes.
    if (state_ != GameStateCode::SetBetTime) return;
    // The message replaces the earlier stakes as a whole, so a field it leaves out falls back to
    // 0, and 600 on a field with a limit of 500 counts as 500.
    Stakes stakes{};
    for (int field = 0; field < std::min<int>(fieldCount_, std::ssize(bet.Info)); ++field) {
        if (bet.Info[field] > 0) stakes[field] = std::min(bet.Info[field], settings.MaxRateLimit);
    }
    player.State<Seated>().stakes = stakes;
    BroadcastStakes();
}

void TableDealer::OnGameEnd(Player& player, bool) {
    player.State<Seated>().watching = false;
}

// --- The round ---

void TableDealer::After(double seconds, void (TableDealer::*step)()) {
    timer_ = clock().After(seconds, [this, step] { (this->*step)(); });
}

// Rooms 1 and 3 start as if a result had just been dealt: nobody is watching yet, so AwaitGameEnds
// holds for kNeighboursWatch before betting opens. The even rooms and the fast one begin a round
// at once.
void TableDealer::Wake() {
    if (roomIndex() % 2 == 0 || alwaysFast_) return Prepare();
    dealtAt_ = clock().Now();
    AwaitGameEnds();
}

void TableDealer::Prepare() {
    settings.IsFastGame = alwaysFast_;
    for (Player* player : players()) player->State<Seated>() = {};
    Enter(GameStateCode::None);
    timer_ = 0;
    // The timer id is cleared first, so returning here leaves the table asleep, with nothing
    // booked until OnReady calls Wake.
    if (!HasRealPlayer()) return;

    MoveNeighbours();
    BroadcastStakes();
    OpenRound();
    // One more than the betting time, since CountDown subtracts before it sends: with 20 the first
    // count shown is 20, a second from now.
    secondsLeft_ = settings.BetTime + 1;
    After(kStep, &TableDealer::CountDown);
}

void TableDealer::CountDown() {
    --secondsLeft_;
    Enter(GameStateCode::SetBetTime);
    if (secondsLeft_ == 0) return After(kLateBets, &TableDealer::CollectStakes);
    LetNeighboursBet();
    After(kStep, &TableDealer::CountDown);
}

void TableDealer::CollectStakes() {
    scenario_.clear();
    for (Player* player : players()) {
        // The first staked player whose NextScenario is not empty decides the scenario. While
        // scenario_ stays empty, askedBy_ may name some other staked seat or one from an earlier
        // round, so it means nothing without scenario_.
        if (scenario_.empty() && Total(player->State<Seated>().stakes) > 0) {
            scenario_ = NextScenario(*player);
            askedBy_ = player->seat;
        }
        const bool asked = askedBy_ == player->seat;
        Verify(*player, asked && scenario_ == "refused"        ? ErrorCode::InvalidMinStartRateLimit
                        : asked && scenario_ == "over-balance" ? ErrorCode::IllegalUser
                                                               : ErrorCode::Ok);
    }
    if (scenario_ == "fast") {
        // Settings travel only with state 0.
        settings.IsFastGame = true;
        Enter(GameStateCode::None);
    }
    Enter(GameStateCode::GetAllBetInfo);
    After(kStep, &TableDealer::DealResult);
}

// Clears stakes that do not pass, so later steps see the seat as one that did not bet. With a
// smallest start of 0.5, a total of 0.4 is refused and 0.5 passes; no stake at all gets the same
// error as too small a one.
void TableDealer::Verify(Player& player, ErrorCode refusal) {
    Stakes& stakes = player.State<Seated>().stakes;
    GameData verdict(OperationCode::VerificationUserBalance);
    if (refusal != ErrorCode::Ok) {
        verdict.errorCode = refusal;
    } else if (Total(stakes) <= 0 || Total(stakes) < settings.MinStartRateLimit) {
        verdict.errorCode = ErrorCode::InvalidMinStartRateLimit;
    } else if (Total(stakes) > player.account.balance) {
        verdict.errorCode = ErrorCode::IllegalUser;
    } else {
        return;
    }
    stakes = {};
    if (player.ready) player.Send(verdict);
}

// Redraws until the asker wins, or loses for "lose", and gives up after kMostTries with the last
// draw. Without a scenario, or when Verify has cleared the asker's stakes, the total is 0 and the
// first draw stands.
TableResult TableDealer::Search() {
    Player* asker = scenario_.empty() ? nullptr : PlayerAt(askedBy_);
    const Stakes stakes = asker ? asker->State<Seated>().stakes : Stakes{};
    for (int tries = 1;; ++tries) {
        TableResult result = Draw(scenario_);
        const bool fits = (result.Win(stakes, askedBy_) > 0) == (scenario_ != "lose");
        if (fits || Total(stakes) <= 0 || tries == kMostTries) return result;
    }
}

void TableDealer::Remember(const TableResult& result) {
    history_.push_front(result.history);
    history_.front().HistoryUID = ++historyUid_;
    if (history_.size() > kResultsKept) history_.pop_back();
}

void TableDealer::DealResult() {
    TableResult result = Search();
    // Settle may still alter the result, so it runs before the history keeps a copy and before the
    // payouts read it. Below, state_ is set without Enter because PayOut sends the players
    // messages of their own.
    Settle(result);
    Remember(result);
    state_ = GameStateCode::SetGameInfo;
    dealtAt_ = clock().Now();
    for (Player* player : players()) PayOut(*player, result);
    After(kStep, &TableDealer::AwaitGameEnds);
}

// Stake and win are booked together, so that leaving between the two states costs nothing.
void TableDealer::PayOut(Player& player, const TableResult& result) {
    if (player.account.isBot) return;
    Seated& seated = player.State<Seated>();
    GameData message = StateMessage(GameStateCode::SetGameInfo);
    message.gameInfo = result.info;

    double win = 0;
    // If the stake cannot be taken, nothing is paid or recorded, but a ready player still gets the
    // result, with win left at 0.
    if (TakeBet(player, Total(seated.stakes))) {
        win = result.Win(seated.stakes, player.seat);
        Pay(player, win);
        const JpAward jackpot = player.seat == askedBy_ ? JackpotOf(scenario_) : JpAward::None;
        const double jackpotWin = jackpot == JpAward::None ? 0 : AwardJackpot(player, jackpot, *message.gameInfo);
        Record(player, {.bet = Total(seated.stakes),
                        .win = win,
                        .result = result.record,
                        .playInfo = SeatPlayInfo(player.seat, result, seated.stakes, jackpotWin),
                        .jackpot = jackpot,
                        .jackpotWin = jackpotWin});
        // Enough is left to stake the same once more, and no more.
        if (player.seat == askedBy_ && scenario_ == "low-credit") {
            // Cuts the balance but never raises it: after a stake of 10, a balance of 80 becomes
            // 15 and one of 4 stays.
            player.account.balance = std::min(player.account.balance, RoundMoney(Total(seated.stakes) * 1.5));
        }
    }
    // Someone who is not ready is not marked as watching, and so does not hold up AwaitGameEnds.
    if (!player.ready) return;
    message.userData = player.account.ToUserData();
    message.userData->WinCredit = win + message.gameInfo->JPPoint;
    player.Send(message);
    seated.watching = true;
}

// Polls every quarter of a second. While a player with a gameLink is watching, the table waits up
// to 360 seconds from the deal; once none is, 6 seconds are enough. If the last one reports after
// 40 seconds, the next poll ends the round.
void TableDealer::AwaitGameEnds() {
    if (state_ != GameStateCode::GetAllRoomPlayerDone) Enter(GameStateCode::GetAllRoomPlayerDone);
    const bool watched = std::ranges::any_of(
        players(), [](Player* player) { return player->account.gameLink && player->State<Seated>().watching; });
    const double shownFor = clock().Now() - dealtAt_;
    if (shownFor >= (watched ? kLongestShow : kNeighboursWatch)) return Prepare();
    After(kPoll, &TableDealer::AwaitGameEnds);
}

std::string TableDealer::PlayInfo(const TableResult& result, const Stakes& stakes, double jackpotWin) const {
    return fmt::format("{};{};{}", AmountsText(result.odds), AmountsText(stakes), FormatNumber(jackpotWin));
}

std::vector<double> TableDealer::WinsBySeat(const TableResult& result) const {
    std::vector<double> wins(descriptor().seatCount);
    for (Player* player : players()) wins[player->seat - 1] = result.Win(player->State<Seated>().stakes, player->seat);
    return wins;
}

// --- Messages ---

GameData TableDealer::StateMessage(GameStateCode state) const {
    GameData message(OperationCode::GameProcessBroadcast);
    message.gameServerCode = GameServerCodeOf(kind());
    message.GameState = state;
    const bool betting = state == GameStateCode::SetBetTime;
    message.gameTimeInfo = GameTimeInfo{.Bettime = betting ? secondsLeft_ : 0, .isWait = !betting};
    if (state == GameStateCode::None || state == GameStateCode::SetGameInfo) {
        message.mRoomInfo.push_back(Room());
        message.historyData = std::vector(history_.begin(), history_.end());
    }
    return message;
}

void TableDealer::Enter(GameStateCode state) {
    state_ = state;
    Broadcast(StateMessage(state));
}

void TableDealer::BroadcastStakes() const {
    GameData message(OperationCode::RoomActorActionUpdate);
    message.actorUpdataCode = ActorUpdataCode::UpdateBetInfo;
    BetInfo& bets = message.betInfo.Make();
    for (Player* player : players()) {
        const Stakes& stakes = player->State<Seated>().stakes;
        bets.AllRoomActorBetinfo[player->seat] =
            Total(stakes) > 0 ? std::vector(stakes.begin(), stakes.end()) : std::vector<double>();
    }
    Broadcast(message);
}

bool TableDealer::HasRealPlayer() const {
    return std::ranges::any_of(players(), [](const Player* player) { return player->account.gameLink != nullptr; });
}

// --- Neighbours ---

void TableDealer::AddNeighbour() {
    // The first seat is left to whoever comes next.
    const int seat = chance().Range(2, descriptor().seatCount + 1);
    if (PlayerAt(seat)) return;
    // A regular who is away is seated again before a new one is made, and comes back with the same
    // account. A new one takes the next name, and once the eight names are given nobody is added.
    const auto away = std::ranges::find(regulars_, nullptr, &Account::dealer);
    const Player* arrived = nullptr;
    if (away != regulars_.end()) {
        arrived = Seat(**away, seat);
    } else if (regulars_.size() < std::size(kNeighbours)) {
        arrived = SeatBot(kNeighbours[regulars_.size()], seat, PracticeServer::kOpeningBalance);
        regulars_.push_back(&arrived->account);
    }
    if (arrived) AnnounceArrival(*arrived);
}

void TableDealer::MoveNeighbours() {
    const auto seated = std::ranges::count(regulars_, this, &Account::dealer);
    // Leaving is tried only above three, so it takes no table below that. The pick may be a
    // regular who is already away, and then nobody moves.
    if (seated > kFewestNeighbours && chance().OneIn(3)) {
        if (Player* leaving = PlayerOf(*chance().Pick(regulars_))) Unseat(*leaving);
    } else if (chance().OneIn(2)) {
        AddNeighbour();
    }
}

void TableDealer::LetNeighboursBet() {
    std::vector<std::string> chips = Split(*settings.BetUnit, '_');
    // resize would lengthen a short list with empty texts, hence the minimum. Of "0.1_0.5_1_10_50"
    // the bots use 0.1, 0.5, 1 and 10.
    chips.resize(std::min<std::size_t>(chips.size(), kNeighbourChips));
    for (Player* player : players()) {
        if (!player->account.isBot || !chance().OneIn(3)) continue;
        double& stake = player->State<Seated>().stakes.at(chance().Range(0, fieldCount_));
        stake = RoundMoney(stake + ParseDouble(chance().Pick(chips)).value_or(0));
    }
    BroadcastStakes();
}

RoomInfo DefaultTable() {
    RoomInfo room = DefaultRoom();
    room.BetTime = 20;
    room.MinRateLimit = 0.1;
    room.MaxRateLimit = 500;
    room.MinStartRateLimit = 0.5;
    room.BetUnit = "0.1_0.5_1_10_50";
    room.BackGroundIndex = 1;
    return room;
}

DealerDescriptor DescribeTable(GameKind kind, const std::vector<std::string>& scenarios,
                               std::function<std::unique_ptr<Dealer>(const DealerContext&)> make, RoomInfo room) {
    // These names are matched as text in CollectStakes, PayOut and JackpotOf; "win" needs no case
    // of its own, because Search looks for a win with whatever is not "lose".
    std::vector<std::string> all = {"lose", "win",     "jackpot",      "jackpot-bonus",
                                    "fast", "refused", "over-balance", "low-credit"};
    all.insert(all.end(), scenarios.begin(), scenarios.end());
    return {.kinds = {kind},
            .scenarios = std::move(all),
            .roomCount = kTableCount,
            .seatCount = kSeatCount,
            .room = std::move(room),
            .make = std::move(make)};
}

}  // namespace gh::server
