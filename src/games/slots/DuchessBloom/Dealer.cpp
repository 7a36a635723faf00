/*
 * Deals DuchessBloom's spins on the server: it builds the chain of respin screens, prices it and
 * describes the game's test scenarios. Deal starts from the spin's board and lets Respun append a
 * screen for as long as the last one respins. Judge turns the result into the outcome and the
 * client's reply, then stores the Screens in spin.detail. RecordText and the scenario predicates
 * read them back from there, so they need a spin that has been judged; otherwise the any_cast
 * throws.
 */
#include "games/slots/ring/Dealer.h"
#include "base/Numbers.h"
#include "games/slots/DuchessBloom/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace duchess_bloom;

// The weights are relative and sum to 161, not 100, so changing one shifts the odds of the other
// symbols too.
const std::vector<SymbolOdds> kOdds{
    {Q, 26},
    {K, 26},
    {A, 26},
    {Witch, 20},
    {Beast, 16},
    {Beauty, 12},
    {Logo, 8},
    {Wild, 7, {1, 2, 3}},
    {.symbol = Scatter, .weight = 5, .oncePerReel = true},
    {Hight, 12},
    {Respin, 2},
    {Hight_s, 1},
};

// Times the total bet, for 5 to 11 roses and for 12 or more; entry 0 is not a pool.
const std::vector<int> kPools{0, 8, 12, 18, 25, 40, 60, 100, 200};

// Multipliers by band: most small, a few middle, rarely large.
constexpr int kBandWeights[] = {70, 25, 5};
// Counts the first screen too, so at most five respins follow it and a result holds at most six
// screens of cells.
constexpr int kMostScreens = 6;
constexpr int kRaisedReelOneIn = 2;
constexpr int kMostRaise = 5;

// Cells and multipliers lie end to end, kCellsPerScreen for each screen, and must grow together.
// The size of outcomes is the number of screens. The two awards are sums of money, already
// rounded, and stay 0 when not won.
struct Screens {
    std::vector<int> cells;
    std::vector<int> multipliers;
    std::vector<Outcome> outcomes;  // their lines, screen by screen
    Roses roses;                    // of the last
    double roseAward = 0;
    double goldAward = 0;
};

class DuchessBloomDealer : public SlotDealer {
public:
    explicit DuchessBloomDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds) {}

    // The pools are on show from the moment the player sits down.
    void FillSeatReply(Player& player, GameData& reply) override {
        // The base fills the reply first, so game info it has set is kept and just the gap is
        // filled. The pools travel in LeftWild_X, which is where the client decodes them from.
        SlotDealer::FillSeatReply(player, reply);
        if (!reply.gameInfo) {
            reply.gameInfo = GameInfo{};
        }
        if (reply.gameInfo->LeftWild_X.empty()) {
            reply.gameInfo->LeftWild_X = kPools;
        }
    }

private:
    int DrawMultiplier() { return ring::DrawMultiplier(chance(), kBandWeights, kLargestMultiplier); }

    // A scenario of a multiplier gives every rose of the first screen that one.
    static std::optional<int> ScenarioMultiplier(const Spin& spin) {
        // "multiplier-30" gives 30. The number is taken as written, without the cap that Respun
        // puts on raised multipliers; a name with no number after the prefix makes stoi throw.
        constexpr std::string_view kPrefix = "multiplier-";
        if (!spin.scenario.starts_with(kPrefix)) return std::nullopt;
        return std::stoi(spin.scenario.substr(kPrefix.size()));
    }

    // Roses and scatters stay; the respin rose that rolled becomes a rose; the rest is drawn again. The roses of a
    // reel may grow their multipliers.
    void Respun(Screens& screens, int screenIndex, bool mayRespin, bool mustRespin) {
        const Board last = ScreenOf(screens.cells, screenIndex - 1);
        const auto lastMultipliers = ScreenOf(screens.multipliers, screenIndex - 1);
        // One raise is drawn for each reel before its cells are walked, so the roses kept on a
        // reel all rise by the same amount, or by nothing. Newly drawn roses get no raise.
        std::vector<int> raise(kGrid.Reels());
        for (int& by : raise) {
            by = chance().OneIn(kRaisedReelOneIn) ? chance().Range(1, kMostRaise + 1) : 0;
        }
        int firstRose = -1;
        for (int cell = 0; cell < kCellsPerScreen; ++cell) {
            int symbol = last[cell];
            int multiplier = lastMultipliers[cell];
            if (IsRose(symbol)) {
                // Without this change the old respin rose would set off another respin from the
                // next screen. A gold rose keeps its symbol.
                symbol = symbol == Respin ? Hight : symbol;
                multiplier = std::min(multiplier + raise[kGrid.ReelOf(cell)], kLargestMultiplier);
            } else if (symbol != Scatter) {
                symbol = DrawSymbol(kGrid.ReelOf(cell));
                // On the last screen allowed, a drawn respin rose becomes a plain one, so that the
                // screen does not promise a respin that will not be dealt.
                if (symbol == Respin && !mayRespin) symbol = Hight;
                multiplier = IsRose(symbol) ? DrawMultiplier() : 1;
            }
            // Just a plain rose qualifies: turning a gold rose into a respin rose would take it
            // off the screen.
            if (firstRose < 0 && symbol == Hight) firstRose = cell;
            screens.cells.push_back(symbol);
            screens.multipliers.push_back(multiplier);
        }
        // The forced respin rose replaces a rose already there and keeps its multiplier. If the
        // screen has no plain rose, it is left as drawn.
        if (mustRespin && firstRose >= 0) {
            screens.cells[screenIndex * kCellsPerScreen + firstRose] = Respin;
        }
    }

    Screens Deal(const Spin& spin) {
        Screens screens;
        screens.cells = spin.board;
        const std::optional<int> fixed = ScenarioMultiplier(spin);
        for (int symbol : spin.board) {
            // The random multiplier is drawn even when the scenario fixes one, because value_or
            // evaluates its argument first.
            screens.multipliers.push_back(IsRose(symbol) ? fixed.value_or(DrawMultiplier()) : 1);
        }
        // With 3, the second screen is made to respin (0 + 2 < 3), while the third is left to
        // chance (1 + 2 < 3 fails). So the chain has at least three screens, and may have more.
        const int chained = spin.scenario == "respin-chain" ? 3 : 0;
        for (int index = 0;; ++index) {
            const Board screen = ScreenOf(screens.cells, index);
            screens.outcomes.push_back(Evaluate(screen, spin.stake));
            // Overwritten on each pass, so after the loop these are the roses of the last screen,
            // the one the awards are priced on.
            screens.roses = FlowerCal(screen, ScreenOf(screens.multipliers, index));
            if (!screens.roses.Respins() || index + 1 == kMostScreens) break;
            Respun(screens, index + 1, index + 2 < kMostScreens, index + 2 < chained);
        }
        const Roses& roses = screens.roses;
        if (roses.Awards()) {
            screens.roseAward = RoundMoney(roses.TotalRate * spin.stake.LineBet());
        }
        // From kFewestPoolRoses up, the gold award is a pool times the total bet: six roses at a
        // bet of 2 pay 12 * 2 = 24. With fewer, it repeats the rose award, so a rose award of 3
        // pays 6 in all.
        if (roses.GoldAwards()) {
            screens.goldAward = roses.count_Flowe >= kFewestPoolRoses
                                    ? RoundMoney(spin.stake.totalBet * kPools.at(PoolEntry(roses.count_Flowe)))
                                    : screens.roseAward;
        }
        return screens;
    }

    void Judge(Player&, Spin& spin) override {
        Screens screens = Deal(spin);
        const Board last = ScreenOf(screens.cells, std::ssize(screens.outcomes) - 1);
        // The outcome is built afresh, with the line wins of all screens. Scatters are counted on
        // the last screen alone: they stay in place through respins, so adding up the screens
        // would count them again.
        spin.outcome = {};
        for (const Outcome& outcome : screens.outcomes) {
            spin.outcome.wins.insert(spin.outcome.wins.end(), outcome.wins.begin(), outcome.wins.end());
        }
        spin.outcome.scatters = CountScatters(last, kGrid, Scatter);
        spin.outcome.extra = screens.roseAward + screens.goldAward;
        spin.freeSpinsWon = FreeSpinsFor(spin.outcome.scatters.Count(), spin.free);
        spin.feature = screens.roses.Awards() || std::ssize(screens.outcomes) > 1;
        spin.info.SlotIcon = screens.cells;
        spin.info.WildMultiplier = screens.multipliers;
        spin.info.LeftWild_X = kPools;
        // The order matters: the client reads entry 0 as the rose award and entry 1 as the
        // gold-rose award.
        spin.info.ExtData2 = std::vector<double>{screens.roseAward, screens.goldAward};
        // Moved last, since the lines above still read from screens.
        spin.detail = std::move(screens);
    }

    // "screen?screen...;free game"; see the game's History.h.
    std::string RecordText(const Spin& spin) const override {
        const auto& screens = std::any_cast<const Screens&>(spin.detail);
        const auto list = [](const std::vector<int>& values) {
            std::string text = ListText(values);
            // ListText leaves a separator at the end, which must not stand before the '!'.
            text.pop_back();
            return text;
        };
        std::string text;
        for (int index = 0; index < std::ssize(screens.outcomes); ++index) {
            text += index > 0 ? "?" : "";
            text += list(ScreenOf(screens.cells, index)) + '!' + list(ScreenOf(screens.multipliers, index)) + '!';
            for (const Win& win : screens.outcomes[index].wins) {
                text += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount);
            }
        }
        // Written after the loop, so the award entries join the last screen's, whose roses earned
        // them.
        const Roses& roses = screens.roses;
        if (screens.roseAward > 0) {
            text += WinText(kRoseAwardLine, 0, roses.TotalRate, screens.roseAward);
        }
        if (screens.goldAward > 0) {
            // Odds of 0 mark a gold award that repeated the rose award instead of paying a pool.
            const int pool = roses.count_Flowe >= kFewestPoolRoses ? kPools.at(PoolEntry(roses.count_Flowe)) : 0;
            text += WinText(kGoldAwardLine, 0, pool, screens.goldAward);
        }
        const FreeGame& free = spin.freeGame;
        // The ';' is written even without a free game. With 10 games in all and 3 played, "1_10_3"
        // follows it.
        return text + ';' + (free.total > 0 ? fmt::format("1_{}_{}", free.total, free.played) : "");
    }
};

bool HasRoseAward(const Spin& spin) {
    return std::any_cast<const Screens&>(spin.detail).roses.Awards();
}

int ScreenCount(const Spin& spin) {
    return std::ssize(std::any_cast<const Screens&>(spin.detail).outcomes);
}

bool RoseAwardAlone(const Spin& spin) {
    const auto& screens = std::any_cast<const Screens&>(spin.detail);
    return ScreenCount(spin) == 1 && screens.roses.Awards() && !screens.roses.GoldAwards() && !WinsFreeSpins(spin);
}

// A spin of one screen that wins on its lines alone, or that wins nothing.
bool LineWinAlone(const Spin& spin) {
    // The check on wins turns away a spin that pays nothing on its lines.
    return IsSmallWin(spin) && !spin.outcome.wins.empty() && ScreenCount(spin) == 1 && !HasRoseAward(spin);
}

// Keeps a free game from adding rounds or respinning, so a scripted run of spins keeps its length.
bool OpensNothing(const Spin& spin) {
    return !WinsFreeSpins(spin) && ScreenCount(spin) == 1;
}

// Free games whose last spin wins on its lines, and only there.
Scenario LastFreeSpinWins() {
    const int spins = FreeSpinsFor(3, false);
    Scenario scenario{.name = "free-games-last-win",
                      .arrange = Put(Scatter, {1, 4, 7}),
                      .fits = [spins](const Spin& spin) { return spin.freeSpinsWon == spins; }};
    // For n free games, n - 1 losing spins come first and the line win falls on the n-th. The
    // first spin must win exactly n, or the script would end on the wrong one.
    scenario.then.assign(spins - 1,
                         Scenario{.fits = [](const Spin& spin) { return IsLoss(spin) && OpensNothing(spin); }});
    scenario.then.push_back({.fits = LineWinAlone});
    return scenario;
}

}  // namespace

DealerDescriptor DescribeDuchessBloomDealer() {
    // Cells run down each reel in threes, so 1, 4 and 7 are the middle cells of the first three
    // reels.
    const Scenario::Arrange roses = Put(Hight, {1, 4, 7});
    const auto multiplier = [&](int value) {
        return Scenario{.name = fmt::format("multiplier-{}", value), .arrange = roses, .fits = RoseAwardAlone};
    };
    const Scenario::Arrange respin = Both(Put(Respin, {1}), Put(Hight, {4, 7}));
    // Deal reads the names "respin-chain" and "multiplier-" itself, so renaming one here alone
    // would lose its effect. "gold-rose" places four roses and "gold-pool" six, on either side of
    // the fewest that win a pool; the rest of the board may add more.
    const Scenarios own{
        {.name = "anticipation", .arrange = Put(Scatter, {0, 4, 14}), .fits = WinsFreeSpins},
        {.name = "rose-award", .arrange = roses, .fits = RoseAwardAlone},
        {.name = "gold-rose",
         .arrange = Both(roses, Put(Hight_s, {10})),
         .fits = [](const Spin& spin) { return ScreenCount(spin) == 1 && HasRoseAward(spin); }},
        {.name = "gold-pool",
         .arrange = Both(Put(Hight, {0, 1, 4, 5, 7}), Put(Hight_s, {9})),
         .fits = [](const Spin& spin) { return ScreenCount(spin) == 1 && !WinsFreeSpins(spin); }},
        {.name = "respin", .arrange = respin, .fits = [](const Spin& spin) { return ScreenCount(spin) == 2; }},
        {.name = "respin-chain", .arrange = respin, .fits = [](const Spin& spin) { return ScreenCount(spin) >= 3; }},
        multiplier(1),
        multiplier(5),
        multiplier(6),
        multiplier(30),
        multiplier(101),
        LastFreeSpinWins(),
    };
    return DescribeSlot<DuchessBloomDealer>({GameKind::DuchessBloom}, DefaultRoom(std::ssize(kLines)),
                                            StockScenarios() + FreeGameScenarios(Put(Scatter, {1, 4, 7})) + own);
}

}  // namespace gh::server
