#include "games/slots/LotusLadRisen/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace lotus_lad;

const std::vector<SymbolOdds> kOdds{
    {Boy, 6},
    {Boss, 8},
    {Miss_Cai, 9},
    {Motorcycle, 10},
    {Firehalberd, 12},
    {Satin, 14},
    {Whisky, 16},
    {Bottle, 18},
    {Mr_Lee, 4},
    {.symbol = Lotus_Glod, .weight = 2, .oncePerReel = true},
    {.symbol = Lotus_Red, .weight = 2, .oncePerReel = true},
    {.symbol = Lotus_Red_to_Glod, .weight = 1, .oncePerReel = true},
};

constexpr int kLotusCodes = 100;      // + lotuses, in the record
constexpr int kGoldLotusCodes = 110;  // + gold lotuses
constexpr int kMostLotusCodes = 5;
constexpr int kMostGoldCodes = 2;
constexpr double kChanceOfChange = 0.25;  // when the first board has a lotus
constexpr double kChanceOfBigLotus = 0.03;
constexpr int kFirstFreeGames = 10;

// Which cells of the first board turn into the wild, by the scenario.
Cells Turned(const std::string& scenario, const Board& first, Chance& chance) {
    const auto reels = [](int from, int count) {
        Cells cells;
        for (int reel = from; reel < from + count; ++reel) {
            for (const int cell : kGrid.CellsOf(reel)) cells.push_back(cell);
        }
        return cells;
    };
    if (scenario == "change-reel") return reels(chance.Range(1, 4), 1);
    if (scenario == "change-two-reels") return reels(chance.Range(0, 4), 2);
    if (scenario == "change-three-reels") return reels(chance.Range(0, 3), 3);
    if (scenario == "run-of-four") return reels(0, 3);
    if (scenario == "opening-all-of-a-kind") {
        Cells lotuses;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (IsLotus(first[cell])) lotuses.push_back(cell);
        }
        return lotuses;
    }
    const bool hasLotus = std::ranges::any_of(first, IsLotus);
    if (scenario == "red-turns-gold" || !hasLotus) return {};
    if (scenario != "change-cells" && chance.Unit() >= kChanceOfChange) return {};
    Cells open;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (!IsLotus(first[cell]) && first[cell] != Mr_Lee) open.push_back(cell);
    }
    Cells turned;
    for (int count = chance.Range(1, 4); count > 0 && !open.empty(); --count) {
        const auto at = open.begin() + chance.Range(0, static_cast<int>(open.size()));
        turned.push_back(*at);
        open.erase(at);
    }
    return turned;
}

struct Round {
    Evaluation evaluation;
    Lotuses lotuses;
};

class LotusLadDealer : public SlotDealer {
public:
    explicit LotusLadDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    // The drawn board is the one the reels stop on; the final one is what it changes into.
    void Judge(Player&, Spin& spin) override {
        const Board first = spin.board;
        Board final = Settled(first);
        // Lotuses keep their cells, but for the scenario whose lotuses all turn.
        const bool lotusesTurn = spin.scenario == "opening-all-of-a-kind";
        for (const int cell : Turned(spin.scenario, first, chance())) {
            if (lotusesTurn || !IsLotus(final[cell])) final[cell] = Mr_Lee;
        }
        spin.info.WildMultiplier = first;
        spin.info.SlotIcon = final;
        spin.info.Prize = spin.scenario == "big-gold-lotus" || chance().Unit() < kChanceOfBigLotus ? 1 : 0;

        Round round{.evaluation = Evaluate(final, spin.stake), .lotuses = CountLotuses(first)};
        // The client's own reckoning leaves a free round's all-of-a-kind award unmultiplied and multiplies it as it
        // shows it; the award paid is multiplied, and its record is read back before the multiplier.
        if (spin.free && round.evaluation.allOfKind != none) round.evaluation.outcome.extra *= spin.stake.multiplier;
        spin.outcome = round.evaluation.outcome;
        if (round.lotuses.triggers) {
            if (spin.free) {
                spin.freeSpinsWon = kSpinsPerRedLotus * round.lotuses.red;
            } else {
                spin.freeSpinsWon = kFirstFreeGames;
                spin.freeGame.multiplier = round.lotuses.Multiplier();
            }
        }
        spin.detail = round;
    }

    // "final board;left wins;right wins;lotuses;free game". A win is "line_key_odds_win", line 0 for an all-of-a-kind
    // board; the lotuses are 100 + their number, then 110 + the gold ones, ended by 0; the free game is
    // "total_played_multiplier" in a free game and "won_0_multiplier" on the spin that won it.
    std::string RecordText(const Spin& spin) const override {
        const Round& round = std::any_cast<const Round&>(spin.detail);
        const Evaluation& evaluation = round.evaluation;
        std::string left;
        std::string right;
        if (evaluation.allOfKind != none) {
            left = WinText(0, PayKey(evaluation.allOfKind, kAllOfAKind), kPays.Pay(evaluation.allOfKind, kAllOfAKind),
                           evaluation.outcome.extra);
        } else {
            for (std::size_t index = 0; index < evaluation.outcome.wins.size(); ++index) {
                const Win& win = evaluation.outcome.wins[index];
                (evaluation.fromLeft[index] ? left : right) +=
                    WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount);
            }
        }
        std::string lotuses;
        if (round.lotuses.count > 0) {
            lotuses += fmt::format("{}_", kLotusCodes + std::min(round.lotuses.count, kMostLotusCodes));
        }
        if (round.lotuses.gold > 0) {
            lotuses += fmt::format("{}_", kGoldLotusCodes + std::min(round.lotuses.gold, kMostGoldCodes));
        }
        lotuses += "0";
        std::string free;
        if (spin.free) {
            free = fmt::format("{}_{}_{}", spin.freeGame.total, spin.freeGame.played, spin.freeGame.multiplier);
        } else if (spin.freeSpinsWon > 0) {
            free = fmt::format("{}_0_{}", spin.freeSpinsWon, spin.freeGame.multiplier);
        }
        return fmt::format("{};{};{};{};{}", ListText(*spin.info.SlotIcon), left, right, lotuses, free);
    }
};

bool ChangesOnly(const Spin& spin) {
    return spin.IsPlain() && Changes(*spin.info.WildMultiplier, *spin.info.SlotIcon);
}

bool TurnsWithoutChange(const Spin& spin) {
    return spin.IsPlain() && !Changes(*spin.info.WildMultiplier, *spin.info.SlotIcon);
}

}  // namespace

DealerDescriptor DescribeLotusLadRisenDealer() {
    // Three lotuses on the middle row of the first three reels, so many of them red and the rest gold.
    const auto lotuses = [](int red) {
        return [red](Spin& spin) {
            const Cells cells{1, 4, 7};
            for (int index = 0; index < 3; ++index) spin.board[cells[index]] = index < red ? Lotus_Red : Lotus_Glod;
        };
    };
    const auto multiplies = [](int multiplier) {
        return [multiplier](const Spin& spin) { return WinsFreeSpins(spin) && spin.freeGame.multiplier == multiplier; };
    };
    const Scenario small{.fits = IsSmallWin};
    const Scenario redAgain{.arrange = Put(Lotus_Red, {2, 5, 8}), .fits = WinsFreeSpins};
    // A third lotus without a red one: it wins no more free games.
    const Scenario goldAgain{.arrange = Put(Lotus_Glod, {2, 5, 8}), .fits = [](const Spin& spin) {
                                 const Lotuses& lotuses = std::any_cast<const Round&>(spin.detail).lotuses;
                                 return lotuses.triggers && lotuses.red == 0 && spin.freeSpinsWon == 0;
                             }};
    const Scenario allOfAKind{.arrange = PutBoard(Board{Boss, Boss, Mr_Lee, Boss, Boss, Boss, Boss, Mr_Lee, Boss, Boss,
                                                        Boss, Boss, Boss, Mr_Lee, Boss}),
                              .fits = IsPlain};
    const Scenarios own{
        {.name = "change-cells", .arrange = Put(Lotus_Glod, {0}), .fits = ChangesOnly},
        {.name = "change-reel", .arrange = Put(Lotus_Glod, {0}), .fits = ChangesOnly},
        {.name = "change-two-reels", .arrange = Put(Lotus_Glod, {0}), .fits = ChangesOnly},
        {.name = "change-three-reels", .arrange = Put(Lotus_Glod, {0}), .fits = ChangesOnly},
        // The first three reels turn beside a fourth of one symbol.
        {.name = "run-of-four",
         .arrange =
             [](Spin& spin) {
                 spin.board[13] = Lotus_Glod;
                 for (const int cell : kGrid.CellsOf(3)) spin.board[cell] = Boss;
             },
         .fits = ChangesOnly},
        {.name = "red-turns-gold", .arrange = Put(Lotus_Red_to_Glod, {4}), .fits = TurnsWithoutChange},
        {.name = "all-of-a-kind", .arrange = allOfAKind.arrange, .fits = IsPlain},
        {.name = "warning", .arrange = Put(Lotus_Glod, {1, 4}), .fits = IsPlain},
        {.name = "big-gold-lotus", .fits = IsPlain},
        {.name = "free-games-x1", .arrange = lotuses(3), .fits = multiplies(1), .then = {small}},
        {.name = "free-games-x2", .arrange = lotuses(2), .fits = multiplies(2), .then = {small}},
        {.name = "free-games-x4", .arrange = lotuses(1), .fits = multiplies(4), .then = {small}},
        {.name = "free-all-of-a-kind", .arrange = lotuses(2), .fits = multiplies(2), .then = {small, allOfAKind}},
        // Free games opened by a spin whose three lotuses all turn wild, leaving a board of one symbol.
        {.name = "opening-all-of-a-kind",
         .arrange = PutBoard(Board{Boss, Lotus_Glod, Boss, Boss, Lotus_Red, Boss, Boss, Lotus_Red, Boss, Boss, Boss,
                                   Boss, Boss, Boss, Boss}),
         .fits = WinsFreeSpins,
         .then = {small}},
        {.name = "red-retrigger", .arrange = lotuses(1), .fits = WinsFreeSpins, .then = {small, redAgain}},
        {.name = "gold-retrigger", .arrange = lotuses(1), .fits = WinsFreeSpins, .then = {small, goldAgain}},
        // Free games opened by a spin that wins big on its top and bottom rows.
        {.name = "big-opening",
         .arrange = PutBoard(
             Board{Boy, Lotus_Glod, Boy, Boy, Lotus_Red, Boy, Boy, Lotus_Red, Boy, Boy, Bottle, Boy, Boy, Bottle, Boy}),
         .fits = WinsFreeSpins,
         .then = {small}},
    };
    return DescribeSlot<LotusLadDealer>({GameKind::LotusLadRisen}, DefaultRoom(std::ssize(kLines)),
                                        StockScenarios() + FreeGameScenarios(lotuses(1)) + own);
}

}  // namespace gh::server
