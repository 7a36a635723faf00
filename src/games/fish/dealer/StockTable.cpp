// What swims at every fish table, what it pays, and the scenarios that show it.
#include <set>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/fish/dealer/FishDealer.h"

namespace gh::server::fishing {
namespace {

using enum EFishType;

constexpr int kHighestLockMultiple = 5;
constexpr int kCrabBounty = 10;  // what the crab itself pays, in bets
// The cap holds for the whole list, with what was in it before the sweep. A carried weapon's own
// fish takes one of the six places, and the free gun has all six for its sweep.
constexpr std::size_t kListLength = 6;
constexpr int kFreeGunOneIn = 500;
constexpr int kLanes = 3;  // the small paths run side by side in threes

// Keys count through the rings from 1, so that the inner ring's last is the top prize's 17. 0 is an arrow inwards.
const std::vector<int> kWheelRings[] = {
    {50, 100, 0, 60, 120, 80, 0, 150}, {200, 0, 160, 250, 180, 300}, {400, 600, 1000}};

// The number that ends a scenario's name, as in "bomb-crab-6".
std::optional<int> NumberOf(const Shot& shot) {
    // The dash itself is skipped. Where the text after the last dash is no number, as in
    // "bomb-crab", the caller falls back on chance.
    const std::size_t dash = shot.scenario.rfind('-');
    return dash == std::string::npos ? std::nullopt : ParseInt(std::string_view(shot.scenario).substr(dash + 1));
}

// Common fish differ in their numbers alone: no price function is set here, and they swim on any
// of the small paths.
Species Small(EFishType type, int odds, int weight, double time, int shoal = 1) {
    return {type, odds, weight, time, fish::kSmallPaths.count, shoal};
}

// It pays anything from `least` to `most`.
Species Golden(EFishType type, int least, int most, fish::PathSet paths) {
    return {.type = type,
            .odds = (least + most) / 2,
            .weight = 5,
            .time = 30,
            .pathCount = paths.count,
            .price = [least, most](FishDealer& dealer, const Shot& shot) {
                // Range leaves out its upper end, hence the 1 added to let the highest prize come
                // up. The species' odds are the middle of the span, 55 for 30 to 80.
                return Catch{.win = shot.bet * dealer.chance().Range(least, most + 1)};
            }};
}

Species Armed(EFishType type, WeaponType weapon, int odds, fish::PathSet paths = fish::kCrabPaths) {
    return {.type = type,
            .odds = odds,
            .weight = 2,
            .time = 28,
            .pathCount = paths.count,
            .price = [weapon](FishDealer& dealer, const Shot& shot) {
                // A bomb bursts as often as the scenario's number says, or else 2 to 6 times by
                // chance. The other weapons send an empty info.
                const std::string bursts = weapon == WeaponType::Bomb
                                               ? std::to_string(NumberOf(shot).value_or(dealer.chance().Range(2, 7)))
                                               : "";
                // The win here is the bounty alone, 5 for a bet of 0.5. The species' odds play no
                // part in it.
                return Catch{.win = shot.bet * kCrabBounty, .info = bursts, .show = weapon};
            }};
}

// Spins from the outer ring inwards. An arrow leaves the odds at 0, which lets the next ring be
// spun, and the first prize ends the spin. The inner ring holds no 0, so the spin always ends on a
// prize. All rings are still written into the info, entered or not, because the whole wheel is
// described there.
Catch SpinWheel(FishDealer& dealer, const Shot& shot) {
    const bool toTheTop = shot.scenario == "wheel-top-prize";
    // "wheel-keys-N" goes N rings in, and stops there on the ring's first prize.
    const std::optional<int> keys = shot.scenario.starts_with("wheel-keys-") ? NumberOf(shot) : std::nullopt;
    int ringIndex = 0;
    std::vector<std::string> fields;
    std::vector<int> stops;
    int firstKey = 1;
    int odds = 0;
    for (const std::vector<int>& ring : kWheelRings) {
        std::vector<std::string> slots;
        for (const int prize : ring) {
            // The size is read before the slot is pushed, so the first slot of a ring gets
            // firstKey itself.
            slots.push_back(
                fmt::format("{}:{}", firstKey + slots.size(), prize == 0 ? "Arrow" : std::to_string(prize)));
        }
        fields.push_back(Join(slots, ","));
        if (odds == 0) {
            const int count = static_cast<int>(ring.size());
            // The search stops one short of the end, so a ring without an arrow gives its last
            // slot. For the top prize this leads over keys 3 and 10 to 17, which pays 1000.
            const int arrowOrLast = static_cast<int>(std::find(ring.begin(), ring.end() - 1, 0) - ring.begin());
            const int firstPrize =
                static_cast<int>(std::ranges::find_if(ring, [](int prize) { return prize != 0; }) - ring.begin());
            int stop = toTheTop ? arrowOrLast : dealer.chance().Range(0, count);
            // With "wheel-keys-2" the first ring stops on its arrow at key 3, and the second on
            // its first prize, key 9 for 200. With "wheel-keys-1" the spin ends at once on key 1
            // for 50.
            if (keys) stop = ++ringIndex < *keys && ring[arrowOrLast] == 0 ? arrowOrLast : firstPrize;
            stops.push_back(firstKey + stop);
            odds = ring[stop];
        }
        // The keys move on for rings that were not entered too, or the slots listed after the stop
        // would repeat earlier keys.
        firstKey += static_cast<int>(ring.size());
    }
    const double win = RoundMoney(shot.bet * odds);
    // The parts are the three rings, the keys where the wheel stopped, and the win, parted by
    // semicolons.
    const std::string info = fmt::format("{};{};{}", Join(fields, ";"), Join(stops, ","), FormatNumber(win));
    return {.win = win, .info = info, .show = WeaponType::Wheel, .heldBack = true};
}

// Fish that one catch takes together: for the wire as "number_type_odds", and for the history as
// "type,count,win", one entry for each type, or for each fish where the history counts none.
struct Haul {
    struct Kill {
        int type = 0;
        int count = 0;
        int odds = 0;
    };
    std::vector<std::string> entries;
    std::vector<Kill> kills;
    int odds = 0;
    bool isCounted = true;  // the history shows how many of a type were caught

    // The fish is listed under its own type but pays as pricedAs, which differ for a fish that
    // carries a weapon. A vortex whose info names the LionFish adds 6 to the odds, and not the 35
    // of its own species.
    void Add(FishDealer& dealer, const SeaFish& fish, EFishType pricedAs) {
        const int pays = dealer.SpeciesOf(pricedAs).odds;
        const int type = dealer.table().numbering.Number(fish.type);
        entries.push_back(fmt::format("{}_{}_{}", fish.no, type, pays));
        // Without counting, the search is skipped and each fish gets an entry of its own, even
        // beside another of its type.
        auto kill = isCounted ? std::ranges::find(kills, type, &Kill::type) : kills.end();
        if (kill == kills.end()) kill = kills.insert(kill, {.type = type});
        ++kill->count;
        kill->odds += pays;
        odds += pays;
    }

    std::string KillList(double bet) const {
        std::vector<std::string> list;
        for (const Kill& kill : kills) {
            // Two LionFish at a bet of 0.5 make one entry with count 2 and win 6, from odds of 6
            // each.
            list.push_back(fmt::format("{},{},{}", kill.type, kill.count, FormatNumber(RoundMoney(bet * kill.odds))));
        }
        return Join(list, "_");
    }

    // Takes fish in sight until the list is full, and removes them from the sea. InSight has
    // shuffled them, so which ones go is chance. Kinds beyond MantaRay are left out, so no king or
    // armed crab is swept up. Each fish is added before its removal, as the pointer is of no use
    // afterwards.
    void Sweep(FishDealer& dealer) {
        for (const SeaFish* fish : dealer.InSight([](EFishType type) { return type <= MantaRay; })) {
            if (entries.size() == kListLength) return;
            Add(dealer, *fish, fish->type);
            dealer.Remove(fish->no);
        }
    }
};

// The species' odds of 35 are not what the catch pays: that is the sum of the haul, which starts
// with the fish itself and goes on with what Sweep finds.
Species Carried(EFishType type, WeaponType weapon) {
    Species species = Small(type, 35, 3, 24);
    species.spawnInfo = [](FishDealer& dealer) {
        constexpr EFishType kCarriers[] = {PufferFish, LionFish, FlatFish, AnglerFish};
        // The number written here travels as the fish's info and is read back by the price
        // function, so both must use the same table's numbering.
        return std::to_string(dealer.table().numbering.Number(dealer.chance().Pick(kCarriers)));
    };
    species.price = [weapon](FishDealer& dealer, const Shot& shot) {
        Haul haul{.isCounted = weapon == WeaponType::Vortex};
        // The value() call throws when the info holds no number. A fish made by Spawn has it from
        // spawnInfo.
        haul.Add(dealer, shot.fish, dealer.table().numbering.Fish(ParseInt(shot.fish.info).value()));
        haul.Sweep(dealer);
        const std::string info =
            fmt::format("{},{},{}", FormatNumber(shot.bet), haul.entries.size(), Join(haul.entries, ","));
        // These are the kinds by which FishRecord.cpp tells a vortex from a chain. There the chain
        // shows one of each entry, which is why its haul is not counted.
        const char* kind = weapon == WeaponType::Vortex ? "4;" : "3;";
        return Catch{
            .win = shot.bet * haul.odds, .info = info, .show = weapon, .result = kind + haul.KillList(shot.bet)};
    };
    return species;
}

// Nothing is paid, recorded or shown when no fish was in sight. Otherwise the win is paid first,
// then recorded for a guest but not for a bot, and then broadcast to the table.
void FireFreeGun(FishDealer& dealer, Player& player, double bet) {
    Haul haul;
    haul.Sweep(dealer);
    if (haul.entries.empty()) return;
    const double win = RoundMoney(bet * haul.odds);
    dealer.Pay(player, win);
    const std::string list = Join(haul.entries, ",");
    if (!player.account.isBot) {
        const int gun = dealer.table().numbering.Number(WeaponType::FreeGun);
        // The result begins with kind 2, a special weapon, whose list of kills the history expects
        // in the third field. The 1 fills the field before it.
        dealer.Record(player, {.win = win,
                               .result = "2;1;" + haul.KillList(bet),
                               .playInfo = fmt::format("{};{};0", gun, FormatNumber(bet))});
    }
    GunActionInfo fire = dealer.Action(player, CommandType::SFire, WeaponType::FreeGun);
    fire.Info = fmt::format("{},{},{},{}", FormatNumber(bet), FormatNumber(win), haul.entries.size(), list);
    dealer.Broadcast(fire);
    player.State<SeatState>().creditIsStale = true;
}

void WinMajor(FishDealer& dealer, Player& player, double) {
    const std::vector<SeaFish*> fish = dealer.InSight();
    // With no fish in sight the jackpot is still won, under fish number 0.
    dealer.WinJackpot(player, JpAward::MAJOR, fish.empty() ? 0 : fish.front()->no);
}

// The present stage is found by its king, and the step wraps round from the last stage to the
// first. A table with a single stage starts that one anew.
void NextStage(FishDealer& dealer, Player&, double) {
    const std::vector<Stage>& stages = dealer.table().stages;
    const auto current = std::ranges::find(stages, dealer.stage().king, &Stage::king);
    dealer.ChangeStage(stages.at((current - stages.begin() + 1) % stages.size()));
}

void NextBackground(FishDealer& dealer, Player&, double) {
    const int last = ToInt(std::ranges::max(dealer.table().stages, {}, &Stage::background).background);
    // Backgrounds count from 1, so the remainder is taken before the 1 is added: with 3 as the
    // highest, 1, 2, 3 lead to 2, 3, 1. The king stays, so ChangeStage leaves him in the sea.
    dealer.ChangeStage({dealer.stage().king, static_cast<BackgroundType>(ToInt(dealer.stage().background) % last + 1)});
}

void LeaveThreeShots(FishDealer& dealer, Player& player, double bet) {
    // The balance is replaced and not reduced, whatever it was before: 1.5 for a bet of 0.5.
    player.account.balance = RoundMoney(3 * bet);
    dealer.SendHit(player);
}

void SeeNeighbourOff(FishDealer& dealer, Player& neighbour, double) {
    // The callback may be handed a guest as well, who must keep the seat.
    if (neighbour.account.isBot) dealer.Unseat(neighbour);
}

// A hammer crab that a bullet still in flight catches while the bomb crab's weapon runs: its hammer waits for the bomb.
void CatchSecondCrab(FishDealer& dealer, Player& player, double bet) {
    constexpr double kSeen = 1, kCaught = 2;
    dealer.After(kSeen, player, [&dealer, bet](Player& winner) {
        // At 0.45 the crab is 12.6 of its 28 seconds along, in the middle of its sight. When it is
        // caught 2 seconds later, it has come to about 0.52 and is still in view.
        const int fishNo = dealer.Spawn(HammerCrab, 0.45).no;
        // Sent at once, so that the crab is announced well before its catch and does not wait for
        // the next regular script.
        dealer.SendScript();
        dealer.After(kCaught, winner, [&dealer, bet, fishNo](Player& catcher) {
            // The number is kept and not a reference, because the crab may have gone in the
            // meantime. Then nothing is awarded.
            SeaFish* crab = dealer.Find(fishNo);
            if (crab == nullptr) return;
            const Shot shot{catcher, *crab, WeaponType::Normal, bet, "second-crab"};
            // The price is asked for directly, with no draw on whether the bullet catches, so the
            // crab is sure to fall if it is still there.
            dealer.Award(shot, dealer.SpeciesOf(HammerCrab).price(dealer, shot));
        });
    });
}

// Small fish that swim in step with the jellyfish, along every small path that goes its way and a little before and
// behind it, so that its discharge strikes more fish than it draws bolts to.
void GatherAroundJellyFish(FishDealer& dealer, const SeaFish& jelly) {
    constexpr int kLanesPerWay = fish::kSmallPaths.count / 2;
    constexpr double kOffsets[] = {-0.6, 0.6};
    // Jelly paths 1 and 2 go right, like the small paths of the even threes.
    const bool goesRight = jelly.path <= fish::kJellyPaths.count / 2;
    for (int lane = 0; lane < kLanesPerWay; ++lane) {
        // Threes alternate between the two ways, hence the step of two. Lane 4 gives path 8 for a
        // jellyfish that goes right, and path 11 for one that goes left.
        const int three = lane / kLanes * 2 + (goesRight ? 0 : 1);
        for (const double offset : kOffsets) {
            // Spawn picks a path, a time and a birth of its own, and all three are replaced.
            // Without the jellyfish's total time the Gurnard would cross in 17 seconds and leave
            // it behind.
            SeaFish& fish = dealer.Spawn(Gurnard);
            fish.path = three * kLanes + lane % kLanes + 1;
            fish.totalTime = jelly.totalTime;
            fish.bornAt = jelly.bornAt + offset;
        }
    }
}

// Once for the player, and once for a neighbour.
void AddForBoth(Table& table, Scenario scenario) {
    // The first push copies, as the scenario is renamed and used again for the neighbour.
    table.scenarios.push_back(scenario);
    scenario.name = "neighbour-" + scenario.name;
    scenario.byNeighbour = true;
    table.scenarios.push_back(std::move(scenario));
}

}  // namespace

Table StockTable() {
    Table table;
    // After the type come odds, weight, seconds to cross and the size of a shoal. Thus a Gurnard
    // pays 2 bets, crosses in 17 seconds and arrives 5 to 9 at a time.
    table.species = {
        Small(Gurnard, 2, 22, 17, 9),
        Small(ClownFish, 3, 22, 19, 6),
        Small(WingdancerFish, 4, 20, 20, 4),
        Small(PufferFish, 5, 18, 23, 2),
        Small(LionFish, 6, 18, 24, 2),
        Small(FlatFish, 7, 15, 22),
        Small(Lobster, 8, 14, 25),
        Small(SailFish, 9, 14, 15),
        Small(Octopus, 10, 12, 27),
        Small(AnglerFish, 12, 11, 26),
        Small(SeaTurtle, 15, 10, 30),
        Small(SawtoothShark, 18, 8, 21),
        Small(MantaRay, 20, 8, 27),
        Golden(GoldenClownFish, 30, 80, fish::kSmallPaths),
        Golden(GoldenWingdancerFish, 30, 80, fish::kSmallPaths),
        Golden(GoldenPufferFish, 30, 80, fish::kSmallPaths),
        Golden(Shark, 30, 100, fish::kBigPaths),
        Armed(BoomCrab, WeaponType::Bomb, 130),
        Armed(RainbowGunCrab, WeaponType::RainbowGun, 70),
        Armed(DrillCrab, WeaponType::Drill, 200),
        Armed(HammerCrab, WeaponType::Hammer, 140),
        Armed(JellyFish, WeaponType::JellyFish, 70, fish::kJellyPaths),
        {.type = WheelCrab,
         .odds = 145,
         .weight = 2,
         .time = 28,
         .pathCount = fish::kCrabPaths.count,
         .price = SpinWheel},
    };
    // This king is not among the species above. FollowStages checks for that, so no king comes
    // until a table adds him.
    table.stages = {{King_Mermaid, BackgroundType::SpiderCrab}};
    table.scenarios = {
        {.name = "lose"},
        {.name = "golden-fish", .target = GoldenClownFish},
        {.name = "wheel-top-prize", .target = WheelCrab},
        {.name = "scene-change", .then = NextStage},
        {.name = "background-change", .then = NextBackground},
        {.name = "low-credit", .then = LeaveThreeShots},
        {.name = "neighbour-leaves", .target = BoomCrab, .byNeighbour = true, .then = SeeNeighbourOff},
    };
    AddForBoth(table, {.name = "win", .target = SeaTurtle});
    AddForBoth(table, {.name = "jackpot", .then = WinMajor});
    AddForBoth(table, {.name = "bomb-crab", .target = BoomCrab});
    AddForBoth(table, {.name = "rainbow-crab", .target = RainbowGunCrab});
    AddForBoth(table, {.name = "drill-crab", .target = DrillCrab});
    AddForBoth(table, {.name = "hammer-crab", .target = HammerCrab});
    AddForBoth(table, {.name = "wheel-crab", .target = WheelCrab});
    AddForBoth(table, {.name = "jellyfish", .target = JellyFish});
    AddForBoth(table, {.name = "second-crab", .target = BoomCrab, .then = CatchSecondCrab});
    // Chance gives 2 to 6 bursts, so 1 and 9 can be seen through these scenarios alone.
    for (const char* bursts : {"1", "6", "9"})
        table.scenarios.push_back({"bomb-crab-" + std::string(bursts), BoomCrab});
    for (const char* keys : {"1", "2", "3"}) table.scenarios.push_back({"wheel-keys-" + std::string(keys), WheelCrab});
    // The player leaves the drill to fire by itself when its count runs out.
    table.scenarios.push_back({.name = "drill-crab-unaimed", .target = DrillCrab});
    table.scenarios.push_back({.name = "jellyfish-crowd", .target = JellyFish, .gather = GatherAroundJellyFish});
    table.scenarios.push_back({.name = "shark", .target = Shark});
    return table;
}

// Adds to a table before it goes to DescribeTable, which moves it into shared constant storage.
// The same holds for AddChainFish.
void AddGiantFish(Table& table) {
    for (const EFishType type : {GaintClownFish, GaintWingdancerFish, GaintPufferFish})
        table.species.push_back(Golden(type, 20, 60, fish::kSmallPaths));
    AddForBoth(table, {.name = "giant-fish", .target = GaintPufferFish});
}

void AddChainFish(Table& table) {
    table.species.push_back(Carried(Special_Vortex, WeaponType::Vortex));
    table.species.push_back(Carried(Special_LigntningChain, WeaponType::LigntningChain));
    AddForBoth(table, {.name = "vortex", .target = Special_Vortex});
    AddForBoth(table, {.name = "lightning-chain", .target = Special_LigntningChain});
    AddForBoth(table, {.name = "free-gun", .then = FireFreeGun});
    table.onAction.emplace_back([](FishDealer& dealer, Player& player, CommandType kind, const GunActionInfo&) {
        const SeatState& state = player.State<SeatState>();
        // The gun needs a bet to fire with, which is that of the latest shot, so a hit without
        // shots is passed over, as is one while something is pending.
        const bool mayFire = kind == CommandType::Hit && !state.shots.empty() && !state.pending;
        // Chance is drawn for hits that may fire and for no others, one in 500 of them.
        if (mayFire && dealer.chance().OneIn(kFreeGunOneIn)) FireFreeGun(dealer, player, state.shots.back());
        return false;
    });
}

DealerDescriptor DescribeTable(std::vector<GameKind> kinds, Entry entry, Table table) {
    DealerDescriptor descriptor{
        .kinds = std::move(kinds), .entry = entry, .seatCount = fish::kMaxPlayer, .quitNamesSeat = true};
    std::set<std::string> named;
    for (const Scenario& scenario : table.scenarios) {
        // A name that occurs twice is listed once, at its first place, while the table keeps both
        // scenarios.
        if (named.insert(scenario.name).second) descriptor.scenarios.push_back(scenario.name);
    }
    RoomInfo& room = descriptor.room;
    room.BetUnit = "0.1_0.2_0.5_1_1.5_2_3_5_10_20";
    // The limits repeat the ends of the bet list above, 0.1 and 20, and have to change with it.
    room.MinRateLimit = room.MinStartRateLimit = 0.1;
    room.MaxRateLimit = 20;
    room.LineMaxLimit = kHighestLockMultiple;
    room.ExtData2 = {1};         // the default bet
    room.IndepMaxRateLimit = 1;  // the palm's bet
    for (const Species& species : table.species) {
        if (fish::ActivyFishRange(species.type)) room.ExtData1.push_back(table.numbering.Number(species.type));
    }
    // The table is moved away here, so everything that reads it must come before. All dealers made
    // from this descriptor share the one constant table and keep it alive.
    descriptor.make = [shared = std::make_shared<const Table>(std::move(table))](const DealerContext& context) {
        return std::make_unique<FishDealer>(context, shared);
    };
    return descriptor;
}

}  // namespace gh::server::fishing
