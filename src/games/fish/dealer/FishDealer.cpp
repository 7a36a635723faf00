// The seats: shots, hits, catches and scenarios.
#include "games/fish/dealer/FishDealer.h"

#include "base/Numbers.h"
#include "server/PracticeServer.h"

namespace gh::server::fishing {
namespace {

constexpr double kTickTime = 0.25;
// Hits pay back this much of their bets.
constexpr double kReturn = 0.96;
// A show's free hit catches a fish of these odds for sure, and a dearer one less often.
constexpr double kSureOdds = 5;
// Drawn on a hit that caught nothing, and only while the seat may be shown something.
constexpr int kJackpotOneIn = 20000;
// Beyond this the oldest bet is forgotten, which bounds the queue for a client that fires without
// reporting hits.
constexpr std::size_t kMostShotsInFlight = 200;
// A credit that the client may have got wrong is reported again once the seat has been quiet this long.
constexpr double kSettleTime = 0.5;
// A scenario's fish is put this far along its path, which the client makes up at ten times the speed.
constexpr double kScenarioProgress = 0.45, kCatchUpSpeed = 10, kArrivalTime = 0.7;
// A king further along its run than this share is replaced instead of used for a scenario, as it
// might leave too soon.
constexpr double kKingFitUntil = 0.6;
constexpr double kStageChangeTime = 5;

SeatState& StateOf(Player& player) {
    return player.State<SeatState>();
}

// The balance already holds what open shows have won, but the client hasn't shown it yet. With a
// balance of 1000 and 120 held in a show, it reports 880.
double ReportedCredit(Player& player) {
    double credit = player.account.balance;
    for (const auto& [gun, show] : StateOf(player).shows) credit -= show.held;
    return RoundMoney(credit);
}

}  // namespace

// Neighbouring room numbers start on different stages, wrapping round at the end of the list. The
// table needs at least one stage, or the modulo divides by zero.
FishDealer::FishDealer(const DealerContext& context, std::shared_ptr<const Table> table)
    : Dealer(context), table_(std::move(table)), stageIndex_(roomIndex() % table_->stages.size()) {
    stage_ = table_->stages.at(stageIndex_);
    timer_ = clock().Every(kTickTime, [this] { Tick(); });
}

// The repeating timer captures a bare `this`, so it must not outlive the dealer. The single waits
// of After check `alive_` instead.
FishDealer::~FishDealer() {
    clock().Cancel(timer_);
}

// Runs the action later if both the dealer and the player are still there, and drops it silently
// otherwise. It keeps the account, not the Player, because the seat may have been left by then.
// `alive` is tested first, since PlayerOf already needs the dealer.
void FishDealer::After(double seconds, Player& player, std::function<void(Player&)> action) {
    clock().After(seconds,
                  [this, alive = std::weak_ptr(alive_), account = &player.account, action = std::move(action)] {
                      if (Player* still = alive.expired() ? nullptr : PlayerOf(*account)) action(*still);
                  });
}

// ---- Coming and going

void FishDealer::FillRoomReply(GameData& reply) {
    FishingGameInit& init = reply.mFishingGameInit.Make();
    // Two numbers in one: background 3 with king 7 gives 307. King numbers therefore have to stay
    // below 100.
    init.ScenesType = ToInt(stage_.background) * 100 + table_->numbering.Number(stage_.king);
    init.mFishPathInfoList = Script();
    for (Player* player : players()) {
        init.mGunPlatformInfoList.push_back({.GunPlatformNo = player->seat,
                                             .PlayerID = player->account.name,
                                             .Credit = ReportedCredit(*player),
                                             .GunAngle = StateOf(*player).angle,
                                             .GunType = table_->numbering.Number(StateOf(*player).gun),
                                             .BetCoin = player->lastTotalBet});
    }
}

// Whatever a returning player was being shown is paid already, and is not shown again.
void FishDealer::FillSeatReply(Player& player, GameData& reply) {
    if (player.jackpotOwed != JpAward::None) CollectJackpot(player);
    // Must come before FillRoomReply: with the shows gone nothing is held back, and the reply
    // tells the whole balance.
    StateOf(player) = {};
    reply.userData = player.account.VerifiedUserData();
    FillRoomReply(reply);
}

void FishDealer::OnReady(Player& player) {
    // Remembers the connection, so that Settle doesn't take this one for a reconnect.
    StateOf(player).link = player.account.gameLink;
    Relay(player, CommandType::New, WeaponType::Normal, 0);
    SendScript();
}

// ---- Messages

GunActionInfo FishDealer::Action(Player& player, CommandType kind, WeaponType gun) const {
    GunActionInfo action;
    action.operationCode = OperationCode::RoomBroadcastActorGunAction;
    action.GunNum = player.seat;
    action.Action = EnumName(kind);
    action.GunType = table_->numbering.Number(gun);
    action.GunAngle = StateOf(player).angle;
    action.Credit = ReportedCredit(player);
    action.Energy = player.account.energy;
    action.Star = player.account.star;
    action.GameRedEnvelope = player.account.redEnvelope;
    return action;
}

// Passes an action on to the whole table. Info carries the player's name except on Fire.
void FishDealer::Relay(Player& player, CommandType kind, WeaponType gun, double bet, int fishNo) {
    GunActionInfo action = Action(player, kind, gun);
    action.BetCoin = bet;
    action.FishNo = fishNo;
    if (kind != CommandType::Fire) action.Info = player.account.name;
    Broadcast(action);
}

// Reports the end of a shot along with the credit and the palm's gauge. The credit counts as
// settled only when no show is open and the last catch is at least half a second old; otherwise it
// stays marked as stale and Settle sends it again.
void FishDealer::SendHit(Player& player, int fishNo, const std::string& info) {
    SeatState& state = StateOf(player);
    GunActionInfo hit = Action(player, CommandType::GetHit, state.gun);
    hit.FishNo = fishNo;
    hit.Info = info;
    hit.ExtData2 = state.palmEnergy;
    Broadcast(hit);
    // The client may pass over it during a show, or take it before a catch that was sent earlier.
    state.creditIsStale = !state.shows.empty() || clock().Now() - state.lastCatchAt < kSettleTime;
}

// Cleans up after a changed connection, then corrects a stale credit once the seat is quiet. Quiet
// means no show, no pending scenario and no shot or hit for half a second.
void FishDealer::Settle(Player& player) {
    SeatState& state = StateOf(player);
    if (!player.ready) return;
    // The exchange stores the new link at once, so one reconnect is handled a single time. The new
    // connection won't finish the old shows, which would otherwise hold back credit and block
    // further ones.
    if (std::exchange(state.link, player.account.gameLink) != player.account.gameLink) {
        if (player.jackpotOwed != JpAward::None) CollectJackpot(player);
        state.shows.clear();
        state.pending.reset();
        state.creditIsStale = true;
    }
    const bool isQuiet = state.shows.empty() && !state.pending && clock().Now() - state.lastActionAt >= kSettleTime;
    if (state.creditIsStale && isQuiet) SendHit(player);
}

void FishDealer::OnGunAction(Player& player, const GunActionInfo& action) {
    const CommandType kind = EnumFromName<CommandType>(*action.Action).value_or(CommandType::None);
    const WeaponType gun = table_->numbering.Weapon(action.GunType);
    SeatState& state = StateOf(player);
    if (kind == CommandType::Move || kind == CommandType::Fire) state.angle = action.GunAngle;
    if (kind == CommandType::Fire || kind == CommandType::Hit) state.lastActionAt = clock().Now();
    // Hooks see the action first and may consume it by returning true. The angle and the time of
    // the last action are already noted by then.
    for (const auto& hook : table_->onAction) {
        if (hook(*this, player, kind, action)) return;
    }
    switch (kind) {
        case CommandType::Move:
            // Weapons of a show don't become the seat's gun, which SendHit reports and new clients
            // are told.
            if (fish::IsBasicGun(gun)) state.gun = gun;
            return Relay(player, kind, gun, action.BetCoin);
        case CommandType::Fire: return OnFire(player, action);
        case CommandType::Hit:
            return fish::IsBasicGun(gun) ? OnHit(player, action) : OnShowHit(player, gun, action.FishNo);
        case CommandType::SFOk: return CloseShow(player, gun);
        default: return;
    }
}

// ---- Paid shots

void FishDealer::OnFire(Player& player, const GunActionInfo& action) {
    const WeaponType gun = table_->numbering.Weapon(action.GunType);
    // This kind of shot is passed on without a charge and adds no bet to the queue.
    const bool isRelease = gun == WeaponType::Lightning && action.FishNo == 0;
    if (fish::IsBasicGun(gun) && !isRelease) {
        SeatState& state = StateOf(player);
        const double bet = RoundMoney(action.BetCoin);
        // Set before the checks, so that a client whose shot is refused also gets its credit
        // corrected.
        state.creditIsStale = true;
        if (bet < settings.MinRateLimit || bet > settings.MaxRateLimit || !TakeBet(player, bet)) return;
        if (state.shots.size() == kMostShotsInFlight) state.shots.pop_front();
        // OnHit looks for this bet; a hit without one earns nothing.
        state.shots.push_back(bet);
        if (!state.pending && state.shows.empty()) BeginScenario(player, gun, bet);
    }
    Relay(player, CommandType::Fire, gun, action.BetCoin, action.FishNo);
}

void FishDealer::OnHit(Player& player, const GunActionInfo& action) {
    SeatState& state = StateOf(player);
    const WeaponType gun = table_->numbering.Weapon(action.GunType);
    // A lock shot packs several bets into one, and Energy says how many. The clamp keeps the
    // divisor at 1 or more and within the room's limit.
    const int multiple = gun == WeaponType::Lock ? std::clamp(action.Energy, 1, std::max(1, settings.LineMaxLimit)) : 1;
    // Rounded just as in OnFire, because the search below compares for equality. With a BetCoin of
    // 10 and a multiple of 5 it looks for a paid bet of 2; the other 8 are taken below. If the
    // fish has gone or the balance is short, the shot counts as a bet of 2.
    double bet = RoundMoney(action.BetCoin / multiple);
    const auto paid = std::ranges::find(state.shots, bet);
    if (paid == state.shots.end()) return SendHit(player, action.FishNo);
    state.shots.erase(paid);
    // The rest of a lock shot's bet is due when it hits.
    if (multiple > 1 && Find(action.FishNo) != nullptr && TakeBet(player, bet * (multiple - 1))) bet *= multiple;

    // The first hit during a scenario is kept for its ending, and waits until the fish has
    // arrived. Further hits meanwhile are resolved in the usual way.
    if (!state.pending || state.pending->isHit) return Resolve(player, gun, bet, action.FishNo);
    state.pending->isHit = true;
    After(std::max(0.0, state.pending->readyAt - clock().Now()), player,
          [this, gun, bet, fishNo = action.FishNo](Player& shooter) { FinishScenario(shooter, gun, bet, fishNo); });
}

// Decides a paid hit by chance. The hit is reported first, so the shot has ended for the client
// before any catch arrives.
void FishDealer::Resolve(Player& player, WeaponType gun, double bet, int fishNo) {
    SendHit(player, fishNo);
    SeaFish* fish = Find(fishNo);
    if (fish == nullptr) return;
    const Shot shot{player, *fish, gun, bet, ""};
    const SeatState& state = StateOf(player);
    // One show at a time, and none for the neighbours.
    const bool mayShow = state.shows.empty() && !state.pending && !player.account.isBot;
    // A fish that some seat's scenario is waiting for can't be caught by others, or that scenario
    // would end without its target.
    const bool isAwaited = std::ranges::any_of(players(), [fishNo](Player* other) {
        return StateOf(*other).pending && StateOf(*other).pending->fishNo == fishNo;
    });
    const bool mayBeCaught = (mayShow || fish->type <= EFishType::Shark) && !isAwaited;
    // The chance falls as the odds rise, which keeps the return level: odds of 40 are caught in
    // 2.4% of hits and pay 40 bets, 0.96 of a bet per hit on average.
    if (mayBeCaught && chance().Unit() * SpeciesOf(fish->type).odds < kReturn) return Award(shot, Price(shot), bet);
    Note(shot, {}, bet);
    if (mayShow && chance().OneIn(kJackpotOneIn)) WinJackpot(player, JpAward::MINOR, fishNo);
}

// A species without a price function pays its odds.
Catch FishDealer::Price(const Shot& shot) {
    const Species& species = SpeciesOf(shot.fish.type);
    return species.price ? species.price(*this, shot) : Catch{.win = shot.bet * species.odds};
}

// `stake` is what the record counts as bet, while the shot's bet appears in playInfo; the two can
// differ for hits that cost nothing. Bots leave no record.
void FishDealer::Note(const Shot& shot, const Catch& caught, double stake) {
    if (shot.player.account.isBot) return;
    const bool isPlain = caught.result.empty() && table_->plainResult;
    Record(shot.player, {.bet = stake,
                         .win = RoundMoney(caught.win),
                         .result = isPlain ? table_->plainResult(shot, caught.win) : caught.result,
                         .playInfo = fmt::format("{};{};{}", table_->numbering.Number(shot.gun), FormatNumber(shot.bet),
                                                 caught.specialAward)});
}

void FishDealer::Award(const Shot& shot, const Catch& caught, double stake) {
    Player& player = shot.player;
    const double win = RoundMoney(caught.win);
    // Paid before the action is built, so that its Credit includes the win.
    Pay(player, win);
    Note(shot, caught, stake);
    // A hit sent soon after this leaves the credit stale, to be repeated later.
    StateOf(player).lastCatchAt = clock().Now();

    GunActionInfo action = Action(player, CommandType::GetWin, shot.gun);
    action.FishNo = shot.fish.no;
    action.BetCoin = shot.bet;
    action.Win = win;
    action.Info =
        fish::BossRange(shot.fish.type) ? table_->numbering.WireCatch(shot.fish.type, caught.info) : caught.info;
    // A show's catches don't reach the shown credit this way, so they can tell the whole balance.
    if (!fish::IsBasicGun(shot.gun) && shot.gun != WeaponType::JellyFish) action.Credit = player.account.balance;
    Broadcast(action);
    if (caught.show != WeaponType::None) OpenShow(player, caught.show, shot.bet).held += caught.heldBack ? win : 0;
    // Comes last, since `shot.fish` refers to the fish being removed.
    if (!caught.staysAlive) Remove(action.FishNo);
}

// ---- Shows

SeatState::Show& FishDealer::OpenShow(Player& player, WeaponType gun, double bet) {
    // Opening a show for a gun that has one replaces it, with what it held.
    if (player.account.isBot) PlayShowFor(player, gun, bet);
    return StateOf(player).shows[gun] = {.bet = bet};
}

// What the show caught reached the seat's panel as the show's own score, not as credit, so the credit is sent again.
void FishDealer::CloseShow(Player& player, WeaponType gun) {
    // With the entry goes the amount it held, so ReportedCredit rises to include it.
    StateOf(player).shows.erase(gun);
    StateOf(player).creditIsStale = true;
}

void FishDealer::OnShowHit(Player& player, WeaponType gun, int fishNo) {
    auto& shows = StateOf(player).shows;
    // The bomb's hits belong to the show of its drill and are paid at that show's bet.
    const auto show = shows.find(gun == WeaponType::DrillBomb ? WeaponType::Drill : gun);
    SeaFish* fish = Find(fishNo);
    if (show == shows.end() || fish == nullptr || fish->type > EFishType::Shark) return;
    // Odds of 5 or less pass every time; odds of 40 pass in one hit of eight.
    if (chance().Unit() * SpeciesOf(fish->type).odds >= kSureOdds) return;

    const Shot shot{player, *fish, gun, show->second.bet, ""};
    const Catch caught = Price(shot);
    Award(shot, caught);
    show->second.win = RoundMoney(show->second.win + caught.win);
    // The jellyfish's catches reach the credit directly, as in Award, so holding them back would
    // make the reported credit too low.
    if (gun != WeaponType::JellyFish) show->second.held = RoundMoney(show->second.held + caught.win);
}

// ---- Jackpots

void FishDealer::WinJackpot(Player& player, JpAward level, int fishNo) {
    GameInfo unused;
    AwardJackpot(player, level, unused);
    SendHit(player, fishNo, fmt::format("JP:{}", ToInt(level)));
    // A bot sends no GetJP request, so its jackpot is collected and announced here. A player's
    // waits for OnRequest.
    if (player.account.isBot) AnnounceJackpot(player, *CollectJackpot(player).gameInfo);
}

bool FishDealer::OnRequest(Player& player, const GameData& request) {
    if (request.operationCode != OperationCode::GetJP) return false;
    const GameData reply = CollectJackpot(player);
    player.Send(reply);
    AnnounceJackpot(player, *reply.gameInfo);
    return true;
}

void FishDealer::AnnounceJackpot(Player& winner, const GameInfo& jackpot) {
    GunActionInfo news = Action(winner, CommandType::HitJP, WeaponType::None);
    // The type and the amount travel in the fields for gun and angle. The winner is left out
    // below, having had the amount in the reply.
    news.GunType = ToInt(jackpot.JPType);
    news.GunAngle = jackpot.JPPoint;
    for (const Player* other : players()) {
        if (other != &winner && other->ready) other->Send(news);
    }
}

// ---- Scenarios

void FishDealer::BeginScenario(Player& player, WeaponType gun, double bet) {
    const std::string name = NextScenario(player);
    const auto& all = table_->scenarios;
    // Searched from the back, so a scenario added later overrides an earlier one of the same name.
    const auto scenario = std::find_if(all.rbegin(), all.rend(), [&](const Scenario& one) { return one.name == name; });
    if (scenario == all.rend()) return;

    SeatState::Pending pending{.scenario = &*scenario, .readyAt = clock().Now()};
    if (scenario->byNeighbour) Neighbour();
    bool changesStage = false;
    if (scenario->target != EFishType::None) {
        const auto stage = std::ranges::find(table_->stages, scenario->target, &Stage::king);
        // True only for a king that has a stage of its own other than the current one.
        changesStage = stage != table_->stages.end() && stage_.king != stage->king;
        if (changesStage) ChangeStage(*stage);
        // A client may show the change behind a screen of its own, which clears the shot, before the king swims in.
        if (changesStage) pending.readyAt += kStageChangeTime;
        // A table has one king at a time.
        SeaFish* fish = nullptr;
        for (SeaFish* king : InSight(fish::BossRange)) {
            // With a run of 30 seconds, a king born less than 18 seconds ago is used as it is.
            if (king->type == scenario->target && clock().Now() - king->bornAt < kKingFitUntil * king->totalTime)
                fish = king;
        }
        if (fish == nullptr) {
            // The old kings go before the new one is spawned, or it would be erased with them.
            if (fish::BossRange(scenario->target))
                std::erase_if(sea_, [](const auto& entry) { return fish::BossRange(entry.second.type); });
            fish = &Spawn(scenario->target, kScenarioProgress);
            SendScript();
        }
        pending.fishNo = fish->no;
        if (scenario->gather) {
            scenario->gather(*this, *fish);
            SendScript();
        }
        // Time for the client to catch up, plus the arrival: a run of 28 seconds gives 0.45 x 28 /
        // 10 + 0.7 = 1.96 seconds.
        pending.readyAt += kScenarioProgress * fish->totalTime / kCatchUpSpeed + kArrivalTime;
    }
    StateOf(player).pending = pending;
    // Nor does it wait for the shot's hit.
    if (changesStage) {
        // Marked as hit, so that a real hit doesn't schedule a second ending.
        StateOf(player).pending->isHit = true;
        After(pending.readyAt - clock().Now(), player,
              [this, gun, bet](Player& shooter) { FinishScenario(shooter, gun, bet, 0); });
    }
}

void FishDealer::FinishScenario(Player& player, WeaponType gun, double bet, int hitFishNo) {
    // Taken out first, so the seat is free again and a second call finds nothing to award.
    const auto pending = std::exchange(StateOf(player).pending, std::nullopt);
    SendHit(player, hitFishNo);
    if (!pending) return;
    const Scenario& scenario = *pending->scenario;
    Player* neighbour = scenario.byNeighbour ? Neighbour() : nullptr;
    Player& hero = neighbour != nullptr ? *neighbour : player;

    SeaFish* target = Find(pending->fishNo);
    // The player's own bet is recorded as a miss here when the award below goes to the neighbour
    // or there is no target.
    if (SeaFish* hit = Find(hitFishNo); hit != nullptr && (target == nullptr || &hero != &player)) {
        Note({player, *hit, gun, bet, scenario.name}, {}, bet);
    }
    if (target != nullptr) {
        const Shot shot{hero, *target, gun, bet, scenario.name};
        // No draw is made: a scenario's catch is certain.
        Award(shot, Price(shot), bet);
    }
    // Runs without a target too, as the palm's scenarios need.
    if (scenario.then) scenario.then(*this, hero, bet);
}

}  // namespace gh::server::fishing
