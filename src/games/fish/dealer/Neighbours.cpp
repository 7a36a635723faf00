// The neighbours that the dealer plays: they join, fire with one gun or another, and leave.
#include "games/fish/dealer/FishDealer.h"
#include "server/PracticeServer.h"

namespace gh::server::fishing {
namespace {

constexpr const char* kNames[] = {"Mei", "Nora", "Kenji", "Linh", "Omar", "Sofia"};
// PlayNeighbours stops inviting at this number. Neighbour doesn't look at it and may seat more.
constexpr int kBots = 2;
constexpr double kShortestStay = 60, kLongestStay = 150, kJoinGap = 20;
constexpr float kWidestAim = 65;
constexpr double kBets[] = {0.1, 0.2, 0.5, 1};
// On average, in ticks.
constexpr int kAimChangeOneIn = 5, kGunChangeOneIn = 80;

// When a neighbour's special weapon is fired, and when its catches come, in seconds from the crab's catch.
struct ShowTimes {
    WeaponType gun;
    double fire;
    double catches;
    double end;
};
// A gun that isn't listed gets no strike, just an end after kOtherShowTime. A fire time of 0 means
// that no separate Fire is sent.
constexpr ShowTimes kShowTimes[] = {
    {WeaponType::Bomb, 0, 2.6, 19},    {WeaponType::RainbowGun, 4, 4.2, 11}, {WeaponType::Drill, 4, 6, 24},
    {WeaponType::Hammer, 0, 11.7, 16}, {WeaponType::JellyFish, 0, 0.3, 3},
};
constexpr double kOtherShowTime = 35;
constexpr std::size_t kShowCatches = 8;

bool IsPrey(EFishType type) {
    // Relies on the order of EFishType: whatever is declared after Shark is not aimed at.
    return fish::LockFishRange(type) && type <= EFishType::Shark;
}

// Seats 3 and 4 look down the table.
double Ahead(const Player& player) {
    return player.seat > fish::kMaxPlayer / 2 ? 180 : 0;
}

}  // namespace

// Returns null when the table is full. Balance, bet and leaving time are set anew, also for an
// account that has played before.
Player* FishDealer::InviteNeighbour(double seconds) {
    std::vector<int> free;
    for (int seat = 1; seat <= fish::kMaxPlayer; ++seat) {
        if (PlayerAt(seat) == nullptr) free.push_back(seat);
    }
    if (free.empty()) return nullptr;
    const int seat = chance().Pick(free);
    Player* bot = nullptr;
    if (idleBots_.empty()) {
        // The index wraps around the six names: room 1 with three players seated gives (1 + 3) % 6
        // = 4, "Omar".
        bot = SeatBot(kNames[(roomIndex() + players().size()) % std::size(kNames)], seat, 0);
    } else {
        bot = Seat(*idleBots_.back(), seat);
        idleBots_.pop_back();
    }
    bot->account.balance = chance().Range(2000, 9000);
    bot->lastTotalBet = chance().Pick(kBets);
    bot->State<SeatState>().leavesAt = clock().Now() + seconds;
    bot->State<SeatState>().angle = Ahead(*bot);
    Relay(*bot, CommandType::New, WeaponType::Normal, 0);
    return bot;
}

Player* FishDealer::Neighbour() {
    for (Player* player : players()) {
        SeatState& state = player->State<SeatState>();
        // A seat with a show in play is passed over, so that a scenario doesn't start in the
        // middle of it.
        if (!player->account.isBot || !state.shows.empty()) continue;
        // Gives the scenario at least 60 seconds, and never shortens a longer stay.
        state.leavesAt = std::max(state.leavesAt, clock().Now() + kShortestStay);
        return player;
    }
    return InviteNeighbour(kShortestStay);
}

void FishDealer::OnLeft(Player& player) {
    // The account is kept for the next InviteNeighbour, so it has to outlive the seat.
    if (player.account.isBot) idleBots_.push_back(&player.account);
}

void FishDealer::PlayNeighbours() {
    const double now = clock().Now();
    const bool hasGuests = HasGuests();
    int bots = 0;
    for (Player* player : players()) {
        if (!player->account.isBot) continue;
        const SeatState& state = player->State<SeatState>();
        // Without guests the neighbours leave at once, even during a show. Otherwise one whose
        // time is up stays until its show is closed.
        if (!hasGuests || (now >= state.leavesAt && state.shows.empty())) {
            Unseat(*player);
            nextNeighbourAt_ = now + kJoinGap;
            continue;
        }
        ++bots;
        if (state.shows.empty()) PlayNeighbour(*player);
    }
    if (!hasGuests || bots >= kBots || now < nextNeighbourAt_) return;
    InviteNeighbour(chance().Between(kShortestStay, kLongestStay));
    // The second neighbour may follow after 5 seconds; after a departure the seat stays empty for
    // 20.
    nextNeighbourAt_ = now + kJoinGap / 4;
}

// The dealer doesn't follow bullets, so a normal shot hits whichever fish is in sight.
void FishDealer::PlayNeighbour(Player& bot) {
    SeatState& state = bot.State<SeatState>();
    const double bet = bot.lastTotalBet;
    if (chance().OneIn(kGunChangeOneIn)) {
        constexpr WeaponType kGuns[] = {WeaponType::Normal, WeaponType::Normal, WeaponType::Lightning,
                                        WeaponType::Lock};
        state.gun = chance().Pick(kGuns);
        Relay(bot, CommandType::Move, state.gun, bet);
    }
    if (chance().OneIn(kAimChangeOneIn) && state.gun == WeaponType::Normal) {
        state.angle = Ahead(bot) + chance().Between(-kWidestAim, kWidestAim);
    }

    const bool seeks = state.gun != WeaponType::Normal;
    const std::vector<SeaFish*> prey = InSight(seeks ? IsPrey : nullptr);
    if (prey.empty() || bot.account.balance < bet) return;
    // A seeking gun keeps its target as long as that is in sight. A normal one takes the first of
    // the shuffled list, a new pick for each shot.
    if (!seeks || std::ranges::count(prey, state.targetNo, &SeaFish::no) == 0) state.targetNo = prey.front()->no;
    // The bet is paid before Resolve decides on the catch, in the order of a real shot.
    bot.account.AddCredit(-bet);
    Relay(bot, CommandType::Fire, state.gun, bet, seeks ? state.targetNo : 0);
    Resolve(bot, state.gun, bet, state.targetNo);
}

void FishDealer::PlayShowFor(Player& bot, WeaponType gun, double bet) {
    const auto times = std::ranges::find(kShowTimes, gun, &ShowTimes::gun);
    const bool isKnown = times != std::end(kShowTimes);
    // Comes before the return for unlisted guns, because every show must be closed: PlayNeighbours
    // lets a seat with an open show neither fire nor leave while there are guests. A drill fires
    // after 4 seconds, catches after 6 and ends after 24.
    After(isKnown ? times->end : kOtherShowTime, bot, [this, gun](Player& player) { CloseShow(player, gun); });
    if (!isKnown) return;
    if (times->fire > 0) {
        After(times->fire, bot, [this, gun, bet](Player& player) { Relay(player, CommandType::Fire, gun, bet); });
    }
    After(times->catches, bot, [this, gun](Player& player) {
        // Looks at the sea when the strike lands, not when it is planned, and takes eight fish at
        // most.
        std::vector<SeaFish*> struck = InSight();
        struck.resize(std::min(struck.size(), kShowCatches));
        for (const SeaFish* fish : struck) OnShowHit(player, gun, fish->no);
    });
}

}  // namespace gh::server::fishing
