/*
 * Deals the rounds of one table on the server. OpenRound turns the colours, Draw picks the prize
 * kind and the lamps, has MakeRecord and Pays work out the round from them, and fills in the
 * message, the history and the record text. Settle then adds the seats' wins and moves the ring's
 * resting lamp. PayTable feeds both the drawing weights and the pays, so colourShift_ must stay
 * the same from the opening of a round to its end. DescribeLamp24Table lists the scenarios and
 * makes the dealers.
 */
#include "games/arcade/lamp24/dealer/Lamp24Dealer.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/arcade/dealer/TableDealer.h"
#include "games/arcade/lamp24/rules/Round.h"

namespace gh::server {
namespace {

using namespace lamp24;
using GameType = lamp24::GameType;
using RoundRecord = lamp24::RoundRecord;
using ServerRound = lamp24::ServerRound;

// Divided by a field's odds to give each of its results a weight: odds of 4 give 2500, odds of 46
// give 217, as the division drops the rest. Odds must not be zero, and above 10,000 the weight
// would be 0.
constexpr int kWeightAtEvens = 10'000;
// One round in twelve goes to the weighted draw over kPrizes. With all of these kinds in the game
// the weights sum to 105, so the shoot light comes in 30/105 of those, or one round in 42.
constexpr int kSpecialEvery = 12;
constexpr int kFewestShots = 1, kMostShots = 4;
constexpr int kFewestExtra = 5, kMostExtra = 30;
constexpr int kFewestDoubling = 2, kMostDoubling = 3;
constexpr int kFewestAllPrizes = 2, kMostAllPrizes = 6;

struct Prize {
    const char* scenario;
    GameType kind;
    int weight;
};
// Normal has weight 0 because KindOf reaches it without the weighted draw. A scenario is matched
// by its beginning, so no name here may begin with another one's name.
constexpr Prize kPrizes[] = {{"normal", GameType::Normal, 0},
                             {"shoot-light", GameType::ShootLight, 30},
                             {"lightning", GameType::LightningBonus, 20},
                             {"all-prizes", GameType::AllPrizes, 5},
                             {"flame-doubled", GameType::FlameDoubled, 20},
                             {"super-bonus", GameType::SuperBonus, 20},
                             {"max-odds", GameType::MaxOdds, 10}};
constexpr std::string_view kTwoMainLamps = "two-main-lamps";

class Lamp24Dealer : public TableDealer {
public:
    Lamp24Dealer(const DealerContext& context, const Lamp24Table& table)
        : TableDealer(context, kResultKeys), table_(table) {}

    std::vector<int> PayTable() override {
        std::vector<int> odds;
        for (int field = 1; field <= kResultKeys; ++field) {
            // Fields count from 1, but their odds are stored from index 0. The shift turns the
            // colours within each figure: with three colours and a shift of 2, a field of colour 1
            // takes column (1 + 2) % 3 = 0.
            odds.push_back(table_.figureOdds.at(FigureOf24(field)).at((ColourOf(field) + colourShift_) % kColours));
        }
        return odds;
    }

private:
    void OpenRound() override { colourShift_ = chance().Range(0, kColours); }

    // A player who sits down sees the ring resting where the table's last run stopped.
    void FillSeatReply(Player& player, GameData& reply) override {
        TableDealer::FillSeatReply(player, reply);
        reply.gameInfo->BankerPlayer = restingLamp_;
    }

    TableResult Draw(const std::string& scenario) override {
        const GameType kind = KindOf(scenario);
        const int mainResult = DrawResult();
        // Max odds is not a prize number of its own: it goes out as the normal prize with the
        // maxOdds flag set.
        ServerRound round{.prize = NumberOf(kind == GameType::MaxOdds ? GameType::Normal : kind),
                          .maxOdds = kind == GameType::MaxOdds};
        // Written before the main result, so if both draws agree the entry below stands.
        if (scenario == kTwoMainLamps) round.main[DrawResult()] = 0;
        // The upper bound of Range is excluded, hence the + 1: all prizes carry a multiplier from
        // 2 to 6, other kinds 0.
        round.main[mainResult] = kind == GameType::AllPrizes ? chance().Range(kFewestAllPrizes, kMostAllPrizes + 1) : 0;
        if (kind == GameType::ShootLight) {
            for (const int shot : Shots(mainResult)) round.sub[shot] = 0;
        } else if (kind == GameType::AllPrizes) {
            for (int result = 1; result <= kLamps24; ++result) {
                round.sub[result] = table_.allPrizesOnLamps ? round.main[mainResult] : ToLampIndex24(result);
            }
        }
        if (kind == GameType::LightningBonus || kind == GameType::SuperBonus) {
            round.bonus = chance().Range(kFewestExtra, kMostExtra + 1);
        }
        if (kind == GameType::FlameDoubled) round.bonus = chance().Range(kFewestDoubling, kMostDoubling + 1);

        std::map<int, int> odds;
        const std::vector<int> table = PayTable();
        for (int key = 0; key < kResultKeys; ++key) odds[key] = table[key];
        const RoundRecord record = MakeRecord(round, odds, table_.kinds).value();

        TableResult result;
        GameInfo& info = result.info;
        info.Prize = round.prize;
        for (const auto& [key, value] : round.main) info.MainLamp[key] = value;
        for (const auto& [key, value] : round.sub) info.SubLamp[key] = value;
        // The lamp the ring rests on as the round is shown; its run then stops on the first main lamp.
        info.BankerPlayer = restingLamp_;
        // Kept apart from restingLamp_ until Settle, so a player who sits down before then still
        // sees the ring where the previous run left it.
        drawnStop_ = record.mainLamp.front();
        info.OpenPrizeType = round.maxOdds;
        info.RightRollActor = round.bonus;
        info.FreeGameMultiplier = SongOf(scenario);
        std::ranges::copy(table, result.odds.begin());
        const std::array<double, kResultKeys> pays = Pays(record, odds);
        std::ranges::copy(pays, result.pays.begin());
        result.history = {.BankPlayer = static_cast<int>(record.mSubLight.size()),
                          .MainLamp = {record.mMainLight},
                          .PrizType = round.prize,
                          .SubLamp = record.mSubLight,
                          .JP1 = record.ExtraBonus,
                          .JP2 = record.AllPrizeMagnificationan,
                          .JP3 = record.DoubleBonus};
        const auto named = [this](int result) { return table_.recordsField ? FieldOf24(result) : result; };
        std::vector<int> shots;
        for (const int shot : record.mSubLight) shots.push_back(named(shot));
        // The parts are prize, main lamp, shots, extra bonus and all-prizes multiplier. The values
        // 1, 7, shots 3 and 12, 0 and 0 read "1;7;3,12;0;0"; without shots the third part is
        // empty.
        result.record = fmt::format("{};{};{};{};{}", round.prize, named(record.mMainLight), Join(shots, ","),
                                    record.ExtraBonus, record.AllPrizeMagnificationan);
        // Depends on the game having the kind, not on this round's prize, so each record of a
        // table has the same number of parts.
        if (Has(GameType::FlameDoubled)) result.record += fmt::format(";{}", record.DoubleBonus);
        return result;
    }

    // Every seat's win goes out with the result, for the score board; and the ring will rest on the round's stop.
    void Settle(TableResult& result) override {
        result.info.ExtData2 = WinsBySeat(result);
        restingLamp_ = drawnStop_;
    }

    std::string PlayInfo(const TableResult& result, const Stakes& stakes, double) const override {
        const auto twelve = [](const Stakes& amounts) {
            std::vector<std::string> texts;
            for (int field = 0; field < kResultKeys; ++field) texts.push_back(FormatNumber(amounts[field]));
            return Join(texts, ",");
        };
        return fmt::format("{};{}", twelve(result.odds), twelve(stakes));
    }

    bool Has(GameType kind) const { return kind == GameType::MaxOdds || std::ranges::count(table_.kinds, kind) > 0; }
    // The number is the kind's place in the table's list. KindOf can return Normal without asking
    // Has, so kinds must list Normal; a kind that is absent would give the list's size.
    int NumberOf(GameType kind) const {
        return static_cast<int>(std::ranges::find(table_.kinds, kind) - table_.kinds.begin());
    }

    GameType KindOf(const std::string& scenario) {
        std::vector<int> weights;
        std::vector<GameType> kinds;
        for (const Prize& prize : kPrizes) {
            if (!Has(prize.kind)) continue;
            if (scenario.starts_with(prize.scenario)) return prize.kind;
            weights.push_back(prize.weight);
            kinds.push_back(prize.kind);
        }
        // A named scenario that matches no prize, such as "two-main-lamps", gives a normal round;
        // only an empty one leaves the kind to chance.
        if (!scenario.empty() || !chance().OneIn(kSpecialEvery)) return GameType::Normal;
        return kinds[chance().Weighted(weights)];
    }

    // "max-odds-2" plays the second song.
    int SongOf(const std::string& scenario) const {
        const std::string_view prefix = "max-odds-";
        if (!scenario.starts_with(prefix)) return 0;
        // Songs count from 1 in the name and from 0 in the message: "max-odds-2" gives 1. A suffix
        // that is not a number gives 0, as plain "max-odds" does.
        return ParseInt(scenario.substr(prefix.size())).value_or(1) - 1;
    }

    int DrawResult() {
        std::vector<int> weights;
        for (int result = 1; result <= kLamps24; ++result)
            weights.push_back(kWeightAtEvens / PayTable()[FieldOf24(result) - 1]);
        // Weighted returns an index from 0, while results count from 1.
        return chance().Weighted(weights) + 1;
    }

    // Lamps of other fields than the main one's, each field once.
    std::vector<int> Shots(int mainResult) {
        std::vector<int> others;
        for (int result = 1; result <= kLamps24; ++result) {
            if (FieldOf24(result) != FieldOf24(mainResult)) others.push_back(result);
        }
        // Shuffling first and then taking the first result of each new field makes the choice
        // random while no field comes twice.
        chance().Shuffle(others);
        std::vector<int> shots;
        const int count = chance().Range(kFewestShots, kMostShots + 1);
        for (const int result : others) {
            if (std::ssize(shots) == count) break;
            if (std::ranges::none_of(shots, [&](int shot) { return FieldOf24(shot) == FieldOf24(result); })) {
                shots.push_back(result);
            }
        }
        return shots;
    }

    // Held by reference, as in the factory of DescribeLamp24Table, so the table must outlive the
    // descriptor and its dealers.
    const Lamp24Table& table_;
    int colourShift_ = 0;
    // Where the last round's run stopped, the ring standing on lamp 0 before the first; and the stop of the round
    // drawn last, which is the one dealt once it is settled.
    int restingLamp_ = 0;
    int drawnStop_ = 0;
};

}  // namespace

DealerDescriptor DescribeLamp24Table(const Lamp24Table& table) {
    std::vector<std::string> scenarios;
    for (const Prize& prize : kPrizes) {
        // The same test as Has, made here before there is a dealer to ask.
        if (prize.kind == GameType::MaxOdds || std::ranges::count(table.kinds, prize.kind) > 0) {
            scenarios.emplace_back(prize.scenario);
        }
    }
    for (int song = 1; song <= table.maxOddsSongs; ++song) scenarios.push_back(fmt::format("max-odds-{}", song));
    scenarios.emplace_back(kTwoMainLamps);
    return DescribeTable(table.kind, scenarios, [&table](const DealerContext& context) {
        return std::make_unique<Lamp24Dealer>(context, table);
    });
}

}  // namespace gh::server
