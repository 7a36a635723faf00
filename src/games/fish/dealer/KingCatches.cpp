/*
 * Prices the catches of the kings and answers the hits of the awakenings that follow. AddKing
 * turns a king's row in Kings into a species with a price function, and into its scenarios. On a
 * catch that function returns the win, the text for the client and, for an awakening, the gun
 * whose show opens. Some kings also leave a multiplier with the seat, which AnswerAwakening reads
 * when the strike's hits come in, so their table needs AddAwakeningAnswers too. CountOctopusByOnes
 * changes a species that is already there and has to come after AddKing.
 */
#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/fish/dealer/BigCatches.h"
#include "games/fish/rules/CatchTexts.h"

namespace gh::server::fishing {
namespace {

using enum EFishType;

// The full award, in bets: Striker pays it when nothing awakens, and a super red dragon gets it on
// top of kAwakenedOdds.
constexpr int kAwardOdds = 300;
// What the king itself pays when its awakening goes on to catch more.
constexpr int kAwakenedOdds = 100;
// Used as the octopus's path count. RaiseOctopuses names holes up to 6 by hand, so the two have to
// agree.
constexpr int kOctopusHoles = 6;

// What a seat's awakened king multiplies its catches by.
struct KingMultiplier {
    // 1 until a king with multipliers awakens for this seat. Each such awakening overwrites it,
    // and it is read only while a show is open.
    int value = 1;
};

// Pays the king itself and names the show that follows. The "2;" in front marks the awakening,
// where Striker's plain award has "1;", so callers pass only what comes after it.
Catch Awakens(FishDealer& dealer, const Shot& shot, int multiple, const std::string& text) {
    Catch caught = Pays(dealer, shot, multiple, "2;" + text);
    caught.show = fish::WeaponOfKing(shot.fish.type);
    return caught;
}

// Takes a catch that is already priced, since it appends to the finished text: "2;3" becomes
// "2;3;1". The text and the specialAward field are set together so that both tell the same.
Catch WithSpecialAward(FishDealer& dealer, const Shot& shot, Catch caught) {
    if (!Wants(dealer, shot, "special", 20)) return caught;
    caught.info += ";1";
    caught.specialAward = 1;
    return caught;
}

// Poseidon awakens every time, and the test for it comes first, so Wants isn't asked about it. An
// awakened king pays 100 bets instead of 300, because its show goes on to catch more.
Catch Striker(FishDealer& dealer, const Shot& shot) {
    const bool awakens = shot.fish.type == King_Poseidon || Wants(dealer, shot, "awakening", 2);
    return WithSpecialAward(dealer, shot,
                            awakens ? Awakens(dealer, shot, kAwakenedOdds, std::to_string(dealer.chance().Range(2, 5)))
                                    : Pays(dealer, shot, kAwardOdds, "1;"));
}

// Their awakening's one strike multiplies what it catches by the last of its steps' multipliers.
bool Multiplies(WeaponType gun) {
    // These have to be the kings whose price functions set KingMultiplier. One that is added here
    // without setting it would pay with 1 or with what an earlier king left.
    return gun == WeaponType::ThunderDragon || gun == WeaponType::SpiderCrab || gun == WeaponType::Octopus;
}

// The spider crab and the octopus: a multiplier for each step, from 2 up by `rise`.
Catch RisingMultiplier(FishDealer& dealer, const Shot& shot, int rise) {
    // A scenario has four steps, a random round two to five, as Range leaves out its upper end.
    // With a rise of 2, four steps give 2,4,6,8; with a rise of 1 they give 2,3,4,5.
    std::vector<int> multipliers;
    for (int step = shot.scenario.empty() ? dealer.chance().Range(2, 6) : 4; step > 0; --step) {
        multipliers.push_back(rise * static_cast<int>(multipliers.size()) + 2);
    }
    // The seat keeps the last multiplier for AnswerAwakening, since the Catch has no field for it.
    // There is at least one step, so back() has something to return.
    shot.player.State<KingMultiplier>().value = multipliers.back();
    return Awakens(dealer, shot, kAwakenedOdds, Join(multipliers, ","));
}

Catch Multiplier(FishDealer& dealer, const Shot& shot) {
    return RisingMultiplier(dealer, shot, 2);
}

// The multipliers rise by one from 2, and each attack also gets a pattern from 1 to 6. Both lists
// must have the same length. Four attacks give "2,3,4,5;" and then four patterns, and 5 is what
// the seat keeps.
Catch ThunderDragon(FishDealer& dealer, const Shot& shot) {
    std::vector<int> multipliers, patterns;
    for (int attack = shot.scenario.empty() ? dealer.chance().Range(1, 6) : 4; attack > 0; --attack) {
        multipliers.push_back(static_cast<int>(multipliers.size()) + 2);
        patterns.push_back(dealer.chance().Range(1, 7));
    }
    shot.player.State<KingMultiplier>().value = multipliers.back();
    return Awakens(dealer, shot, kAwakenedOdds, Join(multipliers, ",") + ";" + Join(patterns, ","));
}

Catch RedDragon(FishDealer& dealer, const Shot& shot) {
    if (Wants(dealer, shot, "star", 2)) return StarAward(dealer, shot);
    const bool isSuper = Wants(dealer, shot, "super", 4);
    // The number of attacks tells a super awakening from an ordinary one: ordinary ones stay below
    // kRedDragonSuperFrom. A super one pays 300 + 100 = 400 bets, so at a bet of 0.5 the text ends
    // with 200.
    const int attacks = isSuper ? fish::kRedDragonSuperFrom : dealer.chance().Range(2, fish::kRedDragonSuperFrom);
    const int multiple = isSuper ? kAwardOdds + kAwakenedOdds : kAwakenedOdds;
    std::vector<int> heads(attacks);
    for (int& head : heads) head = dealer.chance().Range(1, fish::kRedDragonHeads + 1);
    return Awakens(dealer, shot, multiple,
                   fmt::format("{},{},{}", attacks, Join(heads, "_"), FormatNumber(shot.bet * multiple)));
}

// Pays for the hits of all waves at once, 5 bets each. Waves of 12, 20 and 30 hits make 62 hits
// and 310 bets, which is 31 at a bet of 0.1. The text lists each wave with its own win and then
// the total, and the total has to be the sum of the waves.
Catch IcePhoenix(FishDealer& dealer, const Shot& shot) {
    constexpr int kOddsEachHit = 5;
    if (Wants(dealer, shot, "star", 2)) return StarAward(dealer, shot);
    const int waves = dealer.chance().Range(3, 5);
    std::string text = std::to_string(waves);
    int totalHits = 0;
    for (int wave = 0; wave < waves; ++wave) {
        const int hits = dealer.chance().Range(12, 40);
        totalHits += hits;
        text +=
            fmt::format(",{}_{}_{}", dealer.chance().Range(0, 4), hits, FormatNumber(shot.bet * hits * kOddsEachHit));
    }
    const int multiple = totalHits * kOddsEachHit;
    Catch caught =
        Awakens(dealer, shot, multiple, fmt::format("{},{}_{}", text, totalHits, FormatNumber(shot.bet * multiple)));
    caught.heldBack = true;
    return caught;
}

Catch FireDragon(FishDealer& dealer, const Shot& shot) {
    if (Wants(dealer, shot, "star", 3)) return StarAward(dealer, shot);
    return Awakens(dealer, shot, kAwakenedOdds, std::to_string(dealer.chance().Range(2, 5)));
}

// The award of these awakenings is the catch's own win, which the client keeps from the credit until they end.
Catch HeldBack(FishDealer& dealer, const Shot& shot, int multiple, const std::string& text) {
    Catch caught = Awakens(dealer, shot, multiple, text);
    caught.heldBack = true;
    return caught;
}

// "100" in the scenario's name: a run of a hundred hits. The award comes with the last of them.
Catch Phoenix(FishDealer& dealer, const Shot& shot) {
    // At 10 bets a hit, the run of a hundred pays 1000 bets; a random run has 10 to 59 hits.
    constexpr int kOddsEachHit = 10;
    const int hits = Contains(shot.scenario, "100") ? 100 : dealer.chance().Range(10, 60);
    const int multiple = hits * kOddsEachHit;
    return HeldBack(dealer, shot, multiple, fmt::format("{},{}", hits, FormatNumber(shot.bet * multiple)));
}

// Works like IcePhoenix with two or three waves and 3 bets a hit: waves of 8 and 20 hits make 28
// hits and pay 84 bets.
Catch RockSkull(FishDealer& dealer, const Shot& shot) {
    constexpr int kOddsEachHit = 3;
    if (Wants(dealer, shot, "star", 3)) return StarAward(dealer, shot);
    const int waves = dealer.chance().Range(2, 4);
    std::string text = std::to_string(waves);
    int totalHits = 0;
    for (int wave = 0; wave < waves; ++wave) {
        const int hits = dealer.chance().Range(8, 30);
        totalHits += hits;
        text += fmt::format(",{}_{}", hits, FormatNumber(shot.bet * hits * kOddsEachHit));
    }
    const int multiple = totalHits * kOddsEachHit;
    return HeldBack(dealer, shot, multiple,
                    fmt::format("{},{}_{}", text, totalHits, FormatNumber(shot.bet * multiple)));
}

// "fail" in the scenario's name: the vampire's multiplier is 0, and only the odds are paid.
// A vampire swims in one of its three forms with its odds on its sign, "form,odds", and pays those odds.
constexpr int kVampireForms = 3, kVampireLeastOdds = 60, kVampireMostOdds = 119;

std::string VampireSign(FishDealer& dealer) {
    return fmt::format("{},{}", dealer.chance().Range(0, kVampireForms),
                       dealer.chance().Range(kVampireLeastOdds, kVampireMostOdds + 1));
}

Catch Vampire(FishDealer& dealer, const Shot& shot) {
    if (Wants(dealer, shot, "star", 3)) return StarAward(dealer, shot);
    // The odds come from the second field of the sign that VampireSign wrote, so the player is
    // paid what the fish showed. Without a readable sign they are drawn from the same range. The
    // fallback is drawn in either case, because value_or evaluates its argument first.
    const int odds = ParseInt(fish::FieldOf(shot.fish.info, ',', 1))
                         .value_or(dealer.chance().Range(kVampireLeastOdds, kVampireMostOdds + 1));
    const int multiplier = shot.scenario.empty()             ? dealer.chance().Range(0, 4)
                           : Contains(shot.scenario, "fail") ? 0
                                                             : 3;
    // A multiplier of 0 still pays the odds once, but the text keeps the 0. With the sign "1,80",
    // a multiplier of 3 pays 240 bets with "80,3", and 0 pays 80 bets with "80,0".
    return HeldBack(dealer, shot, odds * std::max(multiplier, 1), fmt::format("{},{}", odds, multiplier));
}

Catch GhostShip(FishDealer& dealer, const Shot& shot) {
    constexpr int kOddsEachHit = 4;
    if (Wants(dealer, shot, "star", 3)) return StarAward(dealer, shot);
    const int hits = dealer.chance().Range(10, 40);
    return HeldBack(dealer, shot, hits * kOddsEachHit,
                    fmt::format("{}_{}", hits, FormatNumber(shot.bet * hits * kOddsEachHit)));
}

Catch IceDragon(FishDealer& dealer, const Shot& shot) {
    return Pays(dealer, shot, kAwardOdds, "1");
}

// Two cuts take it through a level, and the second cut of the last level catches it.
Catch GoldenCrab(FishDealer& dealer, const Shot& shot) {
    // The sign is "level,state", where "1" is a fresh level and "0.5" one that is cut once. From
    // "0,1" the cuts lead through "0,0.5", "1,1", "1,0.5" and "2,1" to "2,0.5", and the sixth cut
    // catches the crab.
    constexpr int kLastLevel = 2;
    const int level = ParseInt(fish::FieldOf(shot.fish.info, ',', 0)).value_or(0);
    const bool isFresh = fish::FieldOf(shot.fish.info, ',', 1) == "1";
    if (level == kLastLevel && !isFresh) {
        Catch caught = Awakens(dealer, shot, 2 * kAwakenedOdds, "");
        // Replaces the text with the "2;" that Awakens puts in front; this king's final catch is
        // told by "1" alone.
        caught.info = "1";
        caught.heldBack = true;
        return caught;
    }
    // Stored on the fish, so that the next cut goes on from here. It has to change before the text
    // is built, which carries the new sign: "3;;0,0.5,0" after the first cut.
    shot.fish.info = isFresh ? fmt::format("{},0.5", level) : fmt::format("{},1", level + 1);
    return StarAward(dealer, shot, fmt::format("3;;{},0", shot.fish.info));
}

// The scenario's own catch is the first cut, and the five that are timed here bring the crab to
// its sixth, 6.5 seconds later.
void WearCrabDown(FishDealer& dealer, Player& player, double bet) {
    constexpr double kCutGap = 1.3;
    const std::vector<SeaFish*> kings = dealer.InSight(fish::BossRange);
    const auto crab = std::ranges::find(kings, King_GoldenSpiderCrab, &SeaFish::type);
    if (crab == kings.end()) return;
    for (int cut = 1; cut <= 5; ++cut) {
        // Keeps the fish's number and looks it up again at each cut, since the crab may have left
        // the sea by then and a pointer to it would dangle.
        dealer.After(cut * kCutGap, player, [&dealer, bet, fishNo = (*crab)->no](Player& winner) {
            SeaFish* fish = dealer.Find(fishNo);
            if (fish == nullptr) return;
            const Shot shot{winner, *fish, WeaponType::Normal, bet, "golden-crab"};
            dealer.Award(shot, GoldenCrab(dealer, shot));
        });
    }
}

// Three more come up out of their holes.
void RaiseOctopuses(FishDealer& dealer, Player&, double) {
    // Spawn's own choice of path is overwritten before the script goes out. One SendScript after
    // the loop is enough for all three.
    for (const int hole : {2, 4, 6}) dealer.Spawn(King_Octopus, 0.2).path = hole;
    dealer.SendScript();
}

// A row of Kings: what AddKing needs to make the species and its scenarios.
struct King {
    EFishType type;
    int odds;
    Catch (*price)(FishDealer&, const Shot&);
    std::vector<std::string> scenarios;
};

// Scenario names are more than labels: Phoenix looks for "100" in them and Vampire for "fail", so
// a new name can change what is paid.
std::vector<King> Kings() {
    return {{King_Crocodile, 300, Striker, {"crocodile", "crocodile-awakening"}},
            {King_DragonTurtle, 300, Striker, {"dragon-turtle", "dragon-turtle-awakening"}},
            {King_AnglerFish, 350, Striker, {"angler-fish", "angler-fish-awakening", "angler-fish-special"}},
            {King_SpiderCrab, 300, Multiplier, {"spider-crab"}},
            {King_Octopus, 400, Multiplier, {"octopus"}},
            {King_Phoenix, 500, Phoenix, {"phoenix", "phoenix-100"}},
            {King_Mermaid, 400, Striker, {"mermaid", "mermaid-awakening", "mermaid-special"}},
            {King_Poseidon, 500, Striker, {"poseidon"}},
            {King_ThunderDragon, 600, ThunderDragon, {"thunder-dragon"}},
            {King_RedDragon, 300, RedDragon, {"red-dragon", "red-dragon-super", "red-dragon-star"}},
            {King_IcePhoenix, 250, IcePhoenix, {"ice-phoenix", "ice-phoenix-star"}},
            {King_IceDragon, kAwardOdds, IceDragon, {"ice-dragon"}},
            {King_FireDragon, 300, FireDragon, {"fire-dragon", "fire-dragon-star"}},
            {King_RockSkull, 250, RockSkull, {"rock-skull", "rock-skull-star"}},
            {King_Vampire, 250, Vampire, {"vampire", "vampire-fail", "vampire-star"}},
            {King_GhostShip, 250, GhostShip, {"ghost-ship", "ghost-ship-star"}},
            {King_GoldenSpiderCrab, 55, GoldenCrab, {"golden-crab"}}};
}

bool AnswerAwakening(FishDealer& dealer, Player& player, CommandType kind, const GunActionInfo& action) {
    const WeaponType gun = dealer.table().numbering.Weapon(action.GunType);
    const auto& shows = player.State<SeatState>().shows;
    const auto show = shows.find(gun);
    // Without an open show for this gun an SFRES is dropped, while other actions go on to the
    // dealer's usual handling.
    if (show == shows.end()) return kind == CommandType::SFRES;
    if (kind == CommandType::SFRES) {
        GunActionInfo reply = dealer.Action(player, kind, gun);
        reply.Win = show->second.win;
        player.Send(reply);
        return true;
    }
    // Hits of the other awakenings are left to the dealer, which has no multiplier to apply.
    if (kind != CommandType::Hit || !Multiplies(gun)) return false;
    SeaFish* fish = dealer.Find(action.FishNo);
    // True here means that the hit is used up: a fish that is gone or out of bounds for area
    // weapons pays nothing, and the dealer doesn't price it a second time.
    if (fish == nullptr || !dealer.table().groups.area(fish->type)) return true;
    const int multiplier = player.State<KingMultiplier>().value;
    // Counts with the bet that opened the show, not with one from the action. At a bet of 0.5, a
    // fish with odds of 20 and a multiplier of 8 pays 80.
    const double win = show->second.bet * dealer.SpeciesOf(fish->type).odds * multiplier;
    const int number = dealer.table().numbering.Number(fish->type);
    dealer.Award({player, *fish, gun, show->second.bet, ""},
                 {.win = win, .result = fmt::format("2;{};{},1,{}", multiplier, number, FormatNumber(win))});
    return true;
}

}  // namespace

// A type without a row in Kings adds nothing and reports nothing. The weight stays 0, so the king
// isn't part of the random spawning.
void AddKing(Table& table, EFishType type) {
    for (const King& king : Kings()) {
        if (king.type != type) continue;
        const bool isCrab = type == King_GoldenSpiderCrab;
        Species species{.type = type, .odds = king.odds, .time = fish::kKingFlightTime, .price = king.price};
        species.pathCount = type == King_Octopus ? kOctopusHoles : fish::kKingPaths.count;
        // Level 0 and fresh, the state from which GoldenCrab counts its cuts.
        if (isCrab) species.spawnInfo = [](FishDealer&) { return "0,1"; };
        if (type == King_Vampire) species.spawnInfo = VampireSign;
        table.species.push_back(species);
        for (const std::string& name : king.scenarios) {
            AddScenario(table, {.name = name, .target = type, .then = isCrab ? WearCrabDown : nullptr});
        }
        if (type == King_Octopus) AddScenario(table, {.name = "octopuses", .then = RaiseOctopuses});
    }
}

void AddLateKing(Table& table) {
    // What a player finds who comes in then: the king of the scene with only a few seconds of its run left.
    table.scenarios.push_back({.name = "late-king", .then = [](FishDealer& dealer, Player&, double) {
                                   constexpr double kSecondsLeft = 6;
                                   const EFishType king = dealer.stage().king;
                                   // InSight returns a list of its own, so taking fish out of the
                                   // sea doesn't disturb the loop.
                                   for (const SeaFish* fish : dealer.InSight(fish::BossRange)) {
                                       if (fish->type == king) dealer.Remove(fish->no);
                                   }
                                   // Spawn wants the part that is already behind the king: for a
                                   // run of 60 seconds, 1 - 6 / 60 = 0.9.
                                   dealer.Spawn(king, 1 - kSecondsLeft / dealer.SpeciesOf(king).time);
                                   dealer.SendScript();
                               }});
}

void AddAwakeningAnswers(Table& table) {
    table.onAction.push_back(AnswerAwakening);
}

// Four steps then give 2,3,4,5 instead of 2,4,6,8. The odds stay as they are. On a table without
// the octopus it does nothing.
void CountOctopusByOnes(Table& table) {
    const auto octopus = std::ranges::find(table.species, King_Octopus, &Species::type);
    if (octopus == table.species.end()) return;
    octopus->price = [](FishDealer& dealer, const Shot& shot) { return RisingMultiplier(dealer, shot, 1); };
}

}  // namespace gh::server::fishing
