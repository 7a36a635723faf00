/*
 * Deals the spins of a tile cascade: Judge plays a drawn board through its steps, and the other
 * overrides price the spin and write its record. Judge leaves the steps and the super scatter
 * prize in spin.detail, where the record text and many scenario checks read them, so those need a
 * judged spin. A TileHouse sets what differs between variants, such as the tiles, the pays, the
 * extra bets and the gold reel. DescribeTileCascade joins the room, the scenarios and the maker of
 * the dealer.
 */
#include "games/slots/TileCascade/Dealer.h"

#include <fmt/ranges.h>

#include <numeric>

#include "base/Numbers.h"
#include "server/slots/SingleBetRoom.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace tile_cascade;

constexpr int kBuyMultiple = 50;
// Bounds the loop in Judge: a cascade ends at this many steps even if the last one still wins.
constexpr int kMostSteps = 16;
// With an extra bet, one spin in this many on average tries to add a scatter to its first board.
constexpr int kExtraScatterOneIn = 3;
constexpr int kPaidMode = 0, kFreeMode = 1, kBoughtMode = 2;

// Reels count from 0. Gold tiles and wilds are kept to the inner reels, and super scatters off the
// first.
std::vector<SymbolOdds> OddsOf(const TileHouse& house) {
    const TileSet& tiles = house.tiles;
    std::vector<int> middle;
    for (int reel = 1; reel + 1 < tiles.grid.Reels(); ++reel) {
        middle.push_back(reel);
    }
    std::vector<SymbolOdds> odds;
    for (int tile = 1; tile <= tiles.plainTiles; ++tile) {
        // Higher tiles are rarer: tile 1 weighs 56 and tile 9 weighs 24. Tile 15 would weigh 0, so
        // the number of plain tiles has to stay below that.
        odds.push_back({.symbol = tile, .weight = 60 - 4 * tile});
        odds.push_back({.symbol = tile + TileSet::kGold, .weight = 3, .reels = middle});
    }
    odds.push_back({.symbol = tiles.wild, .weight = 3, .reels = middle});
    odds.push_back({.symbol = tiles.scatter, .weight = 8, .oncePerReel = true});
    if (tiles.superScatter != 0) {
        std::vector<int> notFirst(tiles.grid.Reels() - 1);
        std::iota(notFirst.begin(), notFirst.end(), 1);
        odds.push_back({.symbol = tiles.superScatter, .weight = 1, .reels = notFirst, .oncePerReel = true});
    }
    return odds;
}

// The client takes the table in tenths once it has enough entries.
gh::PayTable SentTable(const TileHouse& house) {
    constexpr double kTenths = 10;
    if (!house.sendsTenths) {
        return house.pays;
    }
    gh::PayTable sent;
    constexpr int kSuperKeys = 14;  // 146 to 149: one to four super scatters
    for (int tile = 1; tile <= house.tiles.plainTiles; ++tile) {
        for (int count = 1; count <= house.tiles.grid.Reels(); ++count) {
            // Only this copy is scaled; Judge evaluates the steps with house_.pays. Rounding
            // removes the small remainder that multiplying a decimal fraction can leave.
            sent.Set(tile, count, std::round(house.pays.Pay(tile, count) * kTenths));
        }
    }
    for (int count = 1; count <= 4; ++count) {
        // Counts beyond the number of reels hold the super scatters: with 5 reels, one of them is
        // stored under count 6 and four under count 9.
        sent.Set(kSuperKeys, house.tiles.grid.Reels() + count, std::round(SuperScatterRate(count) * kTenths));
    }
    return sent;
}

// What Judge works out for one spin. It holds at least one step, since the first board is
// evaluated whether it wins or not.
struct Cascade {
    std::vector<Step> steps;
    double superPrize = 0;
};

// Throws std::bad_any_cast if the spin's detail holds no Cascade. The reference is good only as
// long as that detail is kept.
const Cascade& CascadeOf(const Spin& spin) {
    return std::any_cast<const Cascade&>(spin.detail);
}

class TileDealer : public SlotDealer {
public:
    // The base class is built before `house_`, so its arguments have to come from the parameter.
    TileDealer(const DealerContext& context, const TileHouse& house)
        : SlotDealer(context, house.tiles.grid, OddsOf(house), SentTable(house)), house_(house) {}

private:
    void Judge(Player&, Spin& spin) override {
        const TileSet& tiles = house_.tiles;
        // A copy: the added scatter and the gold go into the steps and SlotIcon, while spin.board
        // stays as it was drawn.
        Board board = spin.board;
        if (HasExtraBet(spin) && chance().OneIn(kExtraScatterOneIn)) {
            AddScatter(board);
        }
        Gild(board, spin);
        Cascade cascade;
        std::vector<int> all = board;
        for (int index = 0;; ++index) {
            cascade.steps.push_back(EvaluateStep(tiles, house_.pays, board, index, spin.free, spin.stake.totalBet));
            // The last step is therefore either one without a win or the sixteenth, which may have
            // won.
            if (!cascade.steps.back().IsWin() || index + 1 == kMostSteps) {
                break;
            }
            board = NextBoard(tiles, cascade.steps.back(), [this](int reel) { return DrawSymbol(reel); });
            // Newly drawn tiles of the middle reel can be plain, so each board is gilded before
            // the next round evaluates it.
            Gild(board, spin);
            // The boards are sent one after another in a single list, in the order of the steps.
            all.insert(all.end(), board.begin(), board.end());
        }
        // Scatters are counted once per spin, on the board that the cascade ends on, so those that
        // fell in on the way count too.
        const ScatterCount& scatters = cascade.steps.back().scatters;
        if (tiles.superScatter != 0 && scatters.reels >= 3) {
            // The rate depends on how many super scatters there are and multiplies the total bet;
            // the prize is added to the wins of the steps.
            cascade.superPrize = SuperScatterRate(static_cast<int>(scatters.super.size())) * spin.stake.totalBet;
        }
        spin.outcome.extra = TotalWin(cascade.steps) + cascade.superPrize;
        if (scatters.Count(tiles) >= 3) {
            // Without a fixed number, scatters on 3, 4 or 5 reels give 10, 12 or 14 free spins.
            spin.freeSpinsWon = house_.fixedFreeSpins > 0 ? house_.fixedFreeSpins : 2 * scatters.reels + 4;
        }
        spin.info.SlotIcon = all;
        if (house_.sendsLeftWild) {
            spin.info.LeftWild_X = kPresent;
        }
        // Moved out last, because the lines above still read the steps and the prize.
        spin.detail = std::move(cascade);
    }

    // The free game's total leaves out the spin that won it.
    void Settle(Player&, const Spin& spin, GameInfo& broadcast) override {
        // With a total of 30, of which the winning spin itself brought 5, 25 is sent.
        broadcast.FreeGameTotalWin = spin.freeGame.totalWin - spin.freeGame.featureWin;
    }

    double Price(const Spin& spin) const override {
        const int level = HasExtraBet(spin) ? spin.bet.PlayMode : 0;
        // PlayMode counts from 1, and one past the list takes the last entry. With extra bets of
        // 0.25 and 0.5, mode 2 costs 1.5 times the base price, and so does mode 5. HasExtraBet has
        // made sure that the list is not empty.
        const double extra =
            level > 0 ? house_.extraBets.at(std::min<std::size_t>(level, house_.extraBets.size()) - 1) : 0;
        return SlotDealer::Price(spin) * (1 + extra);
    }

    // "tiles!multiplier!wins;" per step, then "mode_free spins_played".
    std::string RecordText(const Spin& spin) const override {
        const Cascade& cascade = CascadeOf(spin);
        std::string text;
        for (const Step& step : cascade.steps) {
            std::vector<std::string> wins;
            for (const Way& way : step.ways) {
                wins.push_back(fmt::format("{}_{}_{}_{}", PayKey(way.tile, way.reels), FormatNumber(way.pay), way.ways,
                                           FormatNumber(way.amount)));
            }
            // Comparing addresses picks out the last step, the one whose scatters earned the
            // prize. The entry has four parts like a way's, with a fixed 1 for the number of ways.
            if (&step == &cascade.steps.back() && cascade.superPrize > 0) {
                const int count = static_cast<int>(step.scatters.super.size());
                wins.push_back(fmt::format("SS{}_{}_1_{}", count, FormatNumber(SuperScatterRate(count)),
                                           FormatNumber(cascade.superPrize)));
            }
            text += fmt::format("{}!{}!{};", fmt::join(step.board, ","), step.multiplier, fmt::join(wins, ","));
        }
        const FreeGame& game = spin.freeGame;
        // A total of 0 means the paid mode, whatever `bought` says.
        const int mode = game.total == 0 ? kPaidMode : game.bought ? kBoughtMode : kFreeMode;
        return text + fmt::format("{}_{}_{}", mode, game.total, game.played);
    }

    std::string PlayInfo(const Spin& spin, double jackpotWin) const override {
        const std::string plain = SlotDealer::PlayInfo(spin, jackpotWin);
        // A house with extra bets gets this field on every spin, as 0 when none applies.
        return house_.extraBets.empty() ? plain
                                        : fmt::format("{}!{}", plain, HasExtraBet(spin) ? spin.bet.PlayMode : 0);
    }

    bool HasExtraBet(const Spin& spin) const {
        // Judge and Price both ask this, so the surcharge and the chance of an added scatter go
        // together. Bought and free spins have neither, even if their bet carries a PlayMode.
        return !house_.extraBets.empty() && spin.bet.PlayMode > 0 && !spin.bought && !spin.free;
    }

    // In a free game the middle reel may be all gold.
    void Gild(Board& board, const Spin& spin) const {
        const TileSet& tiles = house_.tiles;
        if (!house_.goldReel || !spin.free) {
            return;
        }
        // With 5 reels this is reel 2, counted from 0. Only tiles that count as plain are raised
        // by kGold.
        for (int cell : tiles.grid.CellsOf(tiles.grid.Reels() / 2)) {
            if (tiles.IsPlain(board[cell])) {
                board[cell] += TileSet::kGold;
            }
        }
    }

    // Tries as many random reels as there are and takes the first without a scatter, so that no
    // reel gets a second one. The same reel can come up twice, so the board may stay unchanged
    // although a free reel exists.
    void AddScatter(Board& board) {
        const TileSet& tiles = house_.tiles;
        for (int attempt = 0; attempt < tiles.grid.Reels(); ++attempt) {
            const int reel = chance().Range(0, tiles.grid.Reels());
            const Cells cells = tiles.grid.CellsOf(reel);
            if (std::ranges::none_of(cells, [&](int cell) { return tiles.IsScatter(board[cell]); })) {
                board[cells[chance().Range(0, std::ssize(cells))]] = tiles.scatter;
                return;
            }
        }
    }

    const TileHouse house_;
};

bool HasStep(const Spin& spin, const std::function<bool(const Step&)>& has) {
    return std::ranges::any_of(CascadeOf(spin).steps, has);
}

// The check is captured by value because the scenario outlives this call.
Scenario WithStep(std::string name, std::function<bool(const Step&)> has) {
    return {.name = std::move(name),
            .fits = [has](const Spin& spin) { return IsSmallWin(spin) && spin.IsPlain() && HasStep(spin, has); }};
}

// One scatter on each of the first `reels` reels, in rows that every reel has.
Scenario::Arrange ScattersOn(const TileSet& tiles, int reels, int superScatters = 0) {
    Cells plain, super;
    for (int reel = 0; reel < reels; ++reel) {
        // The rows go 0, 1, 2, 0, 1, so each reel needs at least three. The first reel gets a
        // plain scatter; super scatters fill the reels from the second on. Five reels with two
        // super scatters put them on reels 1 and 2, and plain ones on 0, 3 and 4.
        const int cell = tiles.grid.Cell(reel, reel % 3);
        (reel > 0 && std::ssize(super) < superScatters ? super : plain).push_back(cell);
    }
    return superScatters > 0 ? Both(Put(tiles.scatter, plain), Put(tiles.superScatter, super))
                             : Put(tiles.scatter, plain);
}

Scenarios OwnScenarios(const TileHouse& house) {
    const TileSet& tiles = house.tiles;
    // More than four steps means at least four wins in a row, since a further step comes only
    // after a win.
    constexpr int kLongCascade = 4;
    const Scenario::Arrange trigger = ScattersOn(tiles, 3);
    const Scenario win{.fits = IsSmallWin};
    const Scenario again{.arrange = trigger, .fits = WinsFreeSpins};
    Scenarios own{
        WithStep("step", [](const Step& step) { return step.IsWin(); }),
        WithStep("gold-to-wild", [](const Step& step) { return !step.turnsWild.empty(); }),
        {.name = "long-cascade",
         .fits = [](const Spin& spin) { return spin.IsPlain() && std::ssize(CascadeOf(spin).steps) > kLongCascade; }},
        {.name = "free-games", .arrange = trigger, .fits = WinsFreeSpins, .then = {win, win}},
        {.name = "free-games-paid",
         .arrange = trigger,
         .fits = [](const Spin& spin) { return WinsFreeSpins(spin) && spin.outcome.extra > 0; },
         .then = {win, win}},
        {.name = "retrigger", .arrange = trigger, .fits = WinsFreeSpins, .then = {win, again}},
        {.name = "buy", .arrange = trigger, .fits = WinsFreeSpins},
        // Two scatters on the first reel, which the tiles that run past never show.
        {.name = "stacked-scatters", .arrange = Put(tiles.scatter, {0, 1}), .fits = IsPlain},
    };
    if (house.goldReel) {
        // The turn to wild is looked for in the spin that follows the trigger, because Gild leaves
        // boards outside a free game as they are.
        own.push_back({.name = "gold-reel",
                       .arrange = trigger,
                       .fits = WinsFreeSpins,
                       .then = {WithStep("", [](const Step& step) { return !step.turnsWild.empty(); })}});
    }
    if (tiles.superScatter != 0) {
        // Scatters on the first two reels only; the check reads the first step, before any tiles
        // have dropped.
        own.push_back({.name = "tease", .arrange = ScattersOn(tiles, 2), .fits = [](const Spin& spin) {
                           return spin.IsPlain() && CascadeOf(spin).steps.front().scatters.secondReel == 1;
                       }});
        // ...one whose first board wins, so that its tiles drop under the teased scatters.
        own.push_back({.name = "tease-step", .arrange = ScattersOn(tiles, 2), .fits = [](const Spin& spin) {
                           const Step& first = CascadeOf(spin).steps.front();
                           return spin.IsPlain() && first.scatters.secondReel == 1 && first.IsWin();
                       }});
        // A super scatter stands landed as the tease begins, and another lands under it.
        own.push_back(
            {.name = "tease-super",
             .arrange = Both(Put(tiles.scatter, {tiles.grid.Cell(0, 0)}),
                             Put(tiles.superScatter, {tiles.grid.Cell(1, 1), tiles.grid.Cell(2, 2)})),
             .fits = [](const Spin& spin) { return CascadeOf(spin).steps.front().scatters.secondReel == 1; }});
        // Starts at 4 because the trigger used above already covers three reels.
        for (int reels = 4; reels <= tiles.grid.Reels(); ++reels) {
            own.push_back({.name = fmt::format("free-games-{}", reels),
                           .arrange = ScattersOn(tiles, reels),
                           .fits = [=](const Spin& spin) {
                               // Tiles that fall in can bring further scatters, so the number of
                               // reels is checked on the last step and not taken from the
                               // arrangement.
                               return WinsFreeSpins(spin) && CascadeOf(spin).steps.back().scatters.reels == reels;
                           }});
        }
        for (int count = 1; count <= 4; ++count) {
            // Scatters stand on all reels here, with `count` of them super. The last step must
            // show exactly that many, as a drop could add another.
            own.push_back({.name = fmt::format("super-scatter-{}", count),
                           .arrange = ScattersOn(tiles, tiles.grid.Reels(), count),
                           .fits = [count](const Spin& spin) {
                               return WinsFreeSpins(spin) &&
                                      std::ssize(CascadeOf(spin).steps.back().scatters.super) == count;
                           }});
        }
    }
    return own;
}

}  // namespace

DealerDescriptor DescribeTileCascade(const TileHouse& house) {
    RoomInfo room = SingleBetRoom(kBuyMultiple);
    if (!house.extraBets.empty()) {
        // The doubled braces are fmt's escape for single ones: extra bets of 0.25 and 0.5 give
        // {"EXBET":"0.25_0.5"}. The order matters, since PlayMode picks an entry by its place.
        room.ExtInfo = fmt::format(R"({{"EXBET":"{}"}})", fmt::join(house.extraBets, "_"));
    }
    return DescribeSlot({house.kind}, room, StockScenarios() + OwnScenarios(house),
                        [house](const DealerContext& context) { return std::make_unique<TileDealer>(context, house); });
}

}  // namespace gh::server
