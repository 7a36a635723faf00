/*
 * Fills a practice table with special fish and the Buddha palm, and prices what they pay.
 * AddBigFish puts a species, its price function and its scenarios into the Table;
 * FishDealer::Price calls that function once a hit has caught the fish or a scenario is due. The
 * price functions make their draws and end in Pays, which turns a multiple of the bet into the
 * win, the client's text and the record's text. The palm hangs on a gun action hook and keeps its
 * gauge in the seat's SeatState.
 */
#include "games/fish/dealer/BigCatches.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/fish/rules/CatchTexts.h"

namespace gh::server::fishing {
namespace {

using enum EFishType;
using Price = Catch (*)(FishDealer&, const Shot&);

// Shots that fill the palm's gauge, at the palm's own bet.
constexpr double kPalmCost = 1500;

// The mean payout stays near the species' odds, which set the chance of a catch: for KillerWhale
// three catches in four at 200 give 150, and the fourth, a small star award, brings that close to
// its 160. Change one and the other has to follow.
Catch Whale(FishDealer& dealer, const Shot& shot) {
    if (Wants(dealer, shot, "star", 4)) return StarAward(dealer, shot);
    return Pays(dealer, shot, shot.fish.type == KillerWhale ? 200 : 220, "");
}

// Draws between half and twice the odds, so a lobster of 140 pays from 70 up to about 280. The
// multiple also goes into the info text, where it must equal the one paid.
Catch Multiplied(FishDealer& dealer, const Shot& shot) {
    if (shot.fish.type != CritKingSquid && Wants(dealer, shot, "star", 4)) return StarAward(dealer, shot);
    const int odds = dealer.SpeciesOf(shot.fish.type).odds;
    const int multiple = dealer.chance().Range(odds / 2, odds * 2);
    return Pays(dealer, shot, multiple, fmt::format("1;{}", multiple));
}

// The dumpling is drawn after the star has failed, so it comes in 2/3 x 1/3 = 2/9 of ordinary
// catches. At a bet of 2 it pays 240, told to the client as 160 and 80.
Catch Boat(FishDealer& dealer, const Shot& shot) {
    constexpr int kBoat = 80, kDumpling = 40;
    if (Wants(dealer, shot, "star", 3)) return StarAward(dealer, shot);
    if (!Wants(dealer, shot, "dumpling", 3)) return Pays(dealer, shot, kBoat, "1");
    Catch caught = Pays(dealer, shot, kBoat + kDumpling,
                        fmt::format("2;{},{}", FormatNumber(shot.bet * kBoat), FormatNumber(shot.bet * kDumpling)));
    // Makes Award open this show for the seat, at the shot's bet.
    caught.show = WeaponType::DragonBoat;
    return caught;
}

// The first cake after the shuffle is the one paid, and the text lists them in that same order:
// 88, 40, 200, 60, 120 pays 88.
Catch Rabbit(FishDealer& dealer, const Shot& shot) {
    std::vector<int> cakes{40, 60, 88, 120, 200};
    dealer.chance().Shuffle(cakes);
    return Pays(dealer, shot, cakes.front(), "1;0," + Join(cakes, ","));
}

// The fish carries its own bonus from its spawnInfo: an info of 2 pays 60 + 40 = 100. Unreadable
// info counts as 0.
Catch Lion(FishDealer& dealer, const Shot& shot) {
    return Pays(dealer, shot, 60 + 20 * ParseInt(shot.fish.info).value_or(0), "1");
}

Catch LuckyBag(FishDealer& dealer, const Shot& shot) {
    using Draw = fish::BuddhaDraw;
    Chance& chance = dealer.chance();
    // Field 1 of the spawn text, the 45 of "0,45"; without it the draw starts from 1.
    const int startOdd = ParseInt(fish::FieldOf(shot.fish.info, ',', 1)).value_or(1);
    const int waves = shot.scenario.empty() ? chance.Range(2, 6) : 3;
    int totalOdd = startOdd, finalMult = 1;
    std::string drawn;
    for (int wave = 0; wave < waves; ++wave) {
        // A scenario shows three consecutive prizes, one per wave, instead of drawing them by
        // weight.
        const int prize = shot.scenario.empty() ? 1 + chance.Weighted(std::array{6, 3, 1}) : Draw::kCoins + wave;
        // A dragon raises the multiplier, which is applied after the last wave, so the order of
        // draws doesn't matter: a start of 45, a value of 20 and one dragon pay 65 x 2 = 130.
        const int value = prize == Draw::kDragon ? ++finalMult : chance.Range(10, 30) * prize;
        if (prize != Draw::kDragon) totalOdd += value;
        drawn += fmt::format(",{}_{}", prize, value);
    }
    // Each entry of `drawn` brings its own leading comma, hence none before the last placeholder.
    return Pays(dealer, shot, totalOdd * finalMult,
                fmt::format("{},{},{},{},{}{}", FormatNumber(shot.bet), startOdd, totalOdd, finalMult, waves, drawn));
}

// `odds` decides how often the fish is caught, `price` what it then pays. A variant is a word that
// the price function asks Wants for.
struct BigFish {
    EFishType type;
    const char* name;
    int odds;
    Price price;
    std::vector<std::string> variants{};
};

// A name must not itself contain a word such as "star", or its plain scenario would set off that
// variant.
std::vector<BigFish> BigFishes() {
    return {{KillerWhale, "killer-whale", 160, Whale, {"star"}},
            {GoldenWhale, "golden-whale", 175, Whale},
            {GaintClownFish, "giant-clownfish", 60, Multiplied, {"star"}},
            {GaintWingdancerFish, "giant-wingdancer", 70, Multiplied},
            {GaintPufferFish, "giant-puffer", 80, Multiplied},
            {GeneralLobster, "lobster", 140, Multiplied, {"star"}},
            {CritKingSquid, "squid", 120, Multiplied},
            {Buddha, "buddha", 230, LuckyBag},
            {Activy_DragonBoat, "dragon-boat", 90, Boat, {"star", "dumpling"}},
            {Activy_MoonRabbit, "moon-rabbit", 105, Rabbit},
            {Activy_DanceLion, "dance-lion", 95, Lion}};
}

double PalmBet(const FishDealer& dealer) {
    return dealer.settings.IndepMaxRateLimit;
}

// The energy is set before SendHit, which carries it to the client, and the show is opened before
// the client is told to fire.
void GrantPalm(FishDealer& dealer, Player& player) {
    player.State<SeatState>().palmEnergy = 1;
    dealer.OpenShow(player, WeaponType::BuddhaPalm, PalmBet(dealer));
    dealer.SendHit(player);
    player.Send(dealer.Action(player, CommandType::SFire, WeaponType::BuddhaPalm));
    // The same energy once more starts the client's countdown.
    dealer.After(0.5, player, [&dealer](Player& granted) { dealer.SendHit(granted); });
}

void PlayNeighboursPalm(FishDealer& dealer, Player& bot, double bet) {
    static constexpr std::size_t kCatches = 5;
    dealer.Broadcast(dealer.Action(bot, CommandType::Fire, WeaponType::BuddhaPalm));
    dealer.After(1.3, bot, [&dealer, bet](Player& striker) {
        std::vector<SeaFish*> struck = dealer.InSight();
        // The smaller of the two, since growing the list would add null pointers.
        struck.resize(std::min(struck.size(), kCatches));
        for (SeaFish* fish : struck) {
            dealer.Award({striker, *fish, WeaponType::BuddhaPalm, bet, ""}, {bet * dealer.SpeciesOf(fish->type).odds});
        }
    });
}

}  // namespace

// `info` goes to the client with the catch; `result` goes into the player's record.
Catch Pays(const FishDealer& dealer, const Shot& shot, int multiple, std::string info) {
    return {.win = shot.bet * multiple,
            .info = std::move(info),
            .result = fmt::format("1;{};{}", dealer.table().numbering.Number(shot.fish.type), multiple)};
}

// Relies on the order of WeaponType: guns after Lock get no extras. A scenario decides without a
// draw, so its outcome is certain.
bool Wants(FishDealer& dealer, const Shot& shot, std::string_view word, int oneIn) {
    if (shot.gun > WeaponType::Lock) return false;
    return shot.scenario.empty() ? dealer.chance().OneIn(oneIn) : Contains(shot.scenario, word);
}

// The fish survives this award and can be caught again.
Catch StarAward(FishDealer& dealer, const Shot& shot, std::string info) {
    Catch star = Pays(dealer, shot, dealer.chance().Range(10, 41), std::move(info));
    star.staysAlive = true;
    return star;
}

// Takes a copy, so the first entry is stored before the name changes. The "-neighbour" suffix
// comes last, which keeps a variant's word in the name for Wants.
void AddScenario(Table& table, Scenario scenario) {
    table.scenarios.push_back(scenario);
    scenario.name += "-neighbour";
    scenario.byNeighbour = true;
    table.scenarios.push_back(scenario);
}

void AddBigFish(Table& table, EFishType type) {
    for (const BigFish& big : BigFishes()) {
        if (big.type != type) continue;
        Species species{.type = type, .odds = big.odds, .weight = 1, .time = 28, .pathCount = fish::kBigPaths.count};
        species.price = big.price;
        if (type == Buddha) {
            species.pathCount = fish::kKingPaths.count;
            // Gives the start odd that LuckyBag reads back, a multiple of 5 from 30 up.
            species.spawnInfo = [](FishDealer& dealer) {
                return fmt::format("0,{}", dealer.chance().Range(6, 16) * 5);
            };
        } else if (type == Activy_DanceLion) {
            species.spawnInfo = [](FishDealer& dealer) { return std::to_string(dealer.chance().Range(0, 4)); };
        }
        table.species.push_back(species);
        AddScenario(table, {big.name, type});
        for (const std::string& variant : big.variants) AddScenario(table, {big.name + ("-" + variant), type});
    }
}

void AddBuddhaPalm(Table& table) {
    // Runs before the shot is charged, hence its own look at the balance. It returns false
    // throughout, so the action goes on to its usual handling.
    table.onAction.push_back([](FishDealer& dealer, Player& player, CommandType kind, const GunActionInfo& action) {
        double& energy = player.State<SeatState>().palmEnergy;
        const WeaponType gun = dealer.table().numbering.Weapon(action.GunType);
        if (kind != CommandType::Fire) return false;
        if (gun == WeaponType::BuddhaPalm && energy >= 1) energy = 0;
        if (fish::IsBasicGun(gun) && energy < 1 && action.BetCoin > 0 && action.BetCoin <= player.account.balance) {
            // At the palm's bet 1500 shots fill the gauge; at a tenth of it, 15000.
            energy += action.BetCoin / (kPalmCost * PalmBet(dealer));
            if (energy >= 1) GrantPalm(dealer, player);
        }
        return false;
    });
    table.scenarios.push_back(
        {.name = "palm", .then = [](FishDealer& dealer, Player& player, double) { GrantPalm(dealer, player); }});
    table.scenarios.push_back({.name = "palm-neighbour", .byNeighbour = true, .then = PlayNeighboursPalm});
}

// The numbering is captured by value, so the function can outlive the caller's. A miss comes out
// with a win of 0.
std::function<std::string(const Shot&, double win)> PlainResult(fish::Numbering numbering) {
    return [numbering](const Shot& shot, double win) {
        return fmt::format("{};1;{},1,{}", fish::IsBasicGun(shot.gun) ? 0 : 2, numbering.Number(shot.fish.type),
                           FormatNumber(win));
    };
}

}  // namespace gh::server::fishing
