/*
 * Judges ProsperOak's rounds on top of the shared level-ways dealer, and writes each as the text
 * that ReadRecord takes apart again. Judge works in a fixed order: it dresses a free board, counts
 * the awards on it, then adds the egg prize. The scenarios lower down shape a Spin through the
 * board or the JpGameType that Judge reads, and test the judged Spin with their conditions. TypeOf
 * settles the animal for all of these steps, so the arranged boards and the dressed ones agree.
 */
#include "games/slots/level_ways/Dealer.h"
#include "base/Numbers.h"
#include "games/slots/ProsperOak/Rules.h"
#include "server/slots/RecordTexts.h"

namespace gh::server {
namespace {

using namespace prosper_oak;

// No big form is listed: those reach a board through DressFreeBoard or an arranged scenario.
const std::vector<SymbolOdds> kOdds{
    {SCATTER, 6}, {Wild, 4},    {FeatureWild, 2}, {Eight, 30},    {J, 26},       {K, 26},
    {Q, 26},      {A, 24},      {Monkey, 14},     {Horse, 12},    {Tiger, 12},   {Phoenix, 10},
    {Dragon, 10}, {GDHorse, 5}, {GDTiger, 4},     {GDPhoenix, 3}, {GDDragon, 2},
};

// Mini to grand, in credits.
constexpr std::array kEggPrizes{20.0, 60.0, 200.0, 800.0};
// Applies only to rounds outside a scenario with a stake of two lines or more.
constexpr int kJackpotOneIn = 300;
// Asked for each reel separately, so about 13% of undressed free boards, (2/3)^5 on five reels,
// get no big animal.
constexpr int kBigAnimalOneIn = 3;
// The ways a big animal may stand on a reel, top to bottom; 0 for a blank.
constexpr std::array<std::array<int, 3>, 5> kBigPatterns{{{1, 1, 1}, {1, 1, 0}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1}}};

struct Dressing {
    PO_FreeType type = PO_FreeType::None;
};

// The type stored in the free game wins over the bet's PlayMode, which counts only while that type
// is still 0. The clamp keeps the result a real animal: a PlayMode of 0 gives 1 and one of 9 gives
// 5, so None never comes out.
PO_FreeType TypeOf(const Spin& spin) {
    const int type = spin.freeGame.type != 0 ? spin.freeGame.type : spin.bet.PlayMode;
    return static_cast<PO_FreeType>(std::clamp(type, 1, 5));
}

class ProsperOakDealer : public LevelWaysDealer {
public:
    explicit ProsperOakDealer(const DealerContext& context) : LevelWaysDealer(context, kGrid, kOdds, {}, kEggPrizes) {}

    // The pay table as the game reads it: the pay of each key at the key's position.
    std::vector<int> PayTable() override {
        // Fifteen groups of three keys, 1 to 45, and position 0, which belongs to no group.
        constexpr int kKeys = 46;
        std::vector<int> pays(kKeys, 0);
        for (const auto& [key, pay] : kPays) {
            // A key beyond the table throws here, so a new symbol group needs a larger kKeys.
            pays.at(key) = static_cast<int>(pay);
        }
        return pays;
    }

private:
    void Judge(Player&, Spin& spin) override {
        if (spin.free) {
            // The first free spin brings the animal the player chose, and with it the number of spins.
            if (spin.freeGame.type == 0) {
                // Stored before the total is asked for, and kept for the later free spins, which
                // then no longer depend on their own PlayMode.
                spin.freeGame.type = static_cast<int>(TypeOf(spin));
                spin.freeGame.total = FreeSpinsOf(TypeOf(spin));
            }
            // Must come before the awards are counted, since it replaces symbols and whole reels.
            DressFreeBoard(spin);
        }
        // Replaces the whole outcome, so the extra has to be set after this.
        spin.outcome = AwardCal(spin.board, spin.stake, spin.free, kPays);
        // The free spins are counted once the animal is chosen; until then the game holds one.
        spin.freeSpinsWon = !spin.free && spin.outcome.scatters.isWin ? 1 : 0;
        // A tier that Egg has already arranged is kept; only a round without one may draw its own.
        int tier = spin.info.JpGameType;
        if (tier == 0 && spin.scenario.empty() && spin.stake.lines >= 2 && chance().OneIn(kJackpotOneIn)) {
            // The stake's lines cap the tier: with two lines, tiers above 2 are out of reach.
            tier = chance().Range(1, std::min(spin.stake.lines, kTopLevel));
        }
        spin.info.JpGameType = tier;
        spin.info.JpGamePoint = Prize(tier);
        // Without an egg no bonus may remain, as the next line adds it to the win.
        if (tier == 0) spin.info.Bonus = 0;
        spin.outcome.extra = spin.info.JpGamePoint + spin.info.Bonus;
        spin.feature = tier >= 1;
    }

    // Animals that the free game does not have become its own, and its big animal stands on some reels.
    void DressFreeBoard(Spin& spin) {
        const PO_FreeType type = TypeOf(spin);
        // Looked up before any reel is dressed: a board that already holds a big form was
        // arranged, and gets no random ones over it.
        const bool arranged = std::ranges::any_of(spin.board, [](int symbol) { return symbol >= MonkeyBig; });
        for (int& symbol : spin.board) {
            // Takes in plain and golden animals alike; scatters, wilds, eights and letters lie
            // below the range and stay.
            if (symbol >= Monkey && symbol <= GDDragon) symbol = AnimalOf(type);
        }
        for (int reel = 0; !arranged && reel < kGrid.Reels(); ++reel) {
            if (!chance().OneIn(kBigAnimalOneIn)) continue;
            const auto& pattern = chance().Pick(kBigPatterns);
            for (int row = 0; row < 3; ++row) {
                // All three cells are overwritten, so a scatter or wild drawn on this reel is
                // lost. The pattern 0, 1, 1 gives an eight over two cells of the big form, which
                // DrawBigAnimals reads as an animal standing one row low.
                spin.board[kGrid.Cell(reel, row)] = pattern[row] ? BigFormOf(type) : Eight;
            }
        }
    }

    void Settle(Player&, const Spin& spin, GameInfo& info) override {
        info.JpMini = kEggPrizes[0];
        info.JpMinor = kEggPrizes[1];
        info.JpMajor = kEggPrizes[2];
        info.JpGrand = kEggPrizes[3];
        info.BankerPlayer = std::clamp((spin.stake.lines - 1) / 2, 0, 2);
    }

    // "cells;key_ways_odds_win,...;kind_amount_bonus;key_odds_win;total_played_type"
    std::string RecordText(const Spin& spin) const override {
        // The semicolons are written even when a section is empty, because ReadRecord finds the
        // sections by position.
        std::string text = ListText(spin.board) + ';';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(PayKeyOf(win.symbol, win.count), win.ways, win.pay, win.amount);
        }
        text += ';';
        if (spin.info.JpGameType >= 1) {
            text += fmt::format("{}_{}_{}", spin.info.JpGameType, FormatNumber(spin.info.JpGamePoint),
                                FormatNumber(spin.info.Bonus));
        }
        text += ';';
        if (const Scatters& scatters = spin.outcome.scatters; scatters.isWin) {
            // The number of scatters is told back from their pay: 50 for five, 10 for four,
            // anything else counts as three. ReadRecord relies on the same pays.
            const int reels = static_cast<int>(scatters.pay == 50 ? 5 : scatters.pay == 10 ? 4 : 3);
            text += fmt::format("{}_{}_{}", PayKeyOf(SCATTER, reels), FormatNumber(scatters.pay),
                                FormatNumber(scatters.amount));
        }
        text += ';';
        // Outside a free game the section stays empty. A free game of 8 spins with 3 played and
        // animal 2 writes "8_3_2".
        if (spin.freeGame.total > 0) {
            text += fmt::format("{}_{}_{}", spin.freeGame.total, spin.freeGame.played, spin.freeGame.type);
        }
        return text;
    }

    std::string PlayInfo(const Spin& spin, double jackpotWin) const override {
        return fmt::format("{};{};{}", spin.stake.lines, FormatNumber(spin.stake.betUnit), FormatNumber(jackpotWin));
    }
};

// Sets the tier before the round is judged, so that Judge skips its draw and looks up the prize.
// The bonus is five times the total bet: 10 on a bet of 2.
Scenario::Arrange Egg(int tier, bool bonus) {
    return [tier, bonus](Spin& spin) {
        spin.info.JpGameType = tier;
        spin.info.Bonus = bonus ? 5 * spin.stake.totalBet : 0;
    };
}

bool HasEgg(const Spin& spin) {
    return spin.info.JpGameType >= 1;
}

// An egg round whose own win, the prize left out, is from `from` times the total bet up to `below` times.
Scenario::Fits EggPaysBetween(double from, double below) {
    return [from, below](const Spin& spin) {
        // With a total bet of 2, an own win of 1 gives a rate of 0.5, whatever the egg paid.
        const double rate = (spin.Win() - spin.outcome.extra) / spin.stake.totalBet;
        return HasEgg(spin) && spin.freeSpinsWon == 0 && rate >= from && rate < below;
    };
}

// The chosen animal on the first reel and its big form on the next two, one or two rows off the window.
Scenario::Arrange Nudge(int rowsOff) {
    return [rowsOff](Spin& spin) {
        // On the first free spin the type is still 0, so this reads PlayMode, just as Judge will a
        // moment later.
        const PO_FreeType type = TypeOf(spin);
        spin.board[kGrid.Cell(0, 1)] = AnimalOf(type);
        for (int reel = 1; reel <= 2; ++reel) {
            for (int row = 0; row < 3; ++row) {
                // With rowsOff 1 the reel reads eight, big, big; with 0 the animal fills it.
                spin.board[kGrid.Cell(reel, row)] = row >= rowsOff ? BigFormOf(type) : Eight;
            }
        }
    };
}

// Three scatters over the chosen animal on the first three reels, and its big form on the fourth, two rows off the
// window.
void NudgeUnderScatters(Spin& spin) {
    const PO_FreeType type = TypeOf(spin);
    for (int reel = 0; reel < 3; ++reel) {
        spin.board[kGrid.Cell(reel, 0)] = SCATTER;
        spin.board[kGrid.Cell(reel, 1)] = AnimalOf(type);
    }
    for (int row = 0; row < 3; ++row) {
        // Only the bottom cell holds the big form. Its presence also keeps DressFreeBoard from
        // adding others.
        spin.board[kGrid.Cell(3, row)] = row == 2 ? BigFormOf(type) : Eight;
    }
}

// A plain round whose only scatters are those arranged.
Scenario::Fits OnlyScattersAt(std::vector<int> cells) {
    return [cells](const Spin& spin) {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            // Fails both ways: on a scatter outside the list and on a listed cell without one.
            if ((spin.board[cell] == SCATTER) != (std::ranges::count(cells, cell) > 0)) return false;
        }
        return spin.IsPlain();
    };
}

// A feature wild merely on the board is not enough; it must stand in a cell of a win.
bool HasFeatureWildWin(const Spin& spin) {
    return spin.IsPlain() && std::ranges::any_of(spin.outcome.wins, [&spin](const Win& win) {
               return std::ranges::any_of(win.cells, [&spin](int cell) { return spin.board[cell] == FeatureWild; });
           });
}

RoomInfo ProsperOakRoom() {
    RoomInfo room = DefaultRoom();
    room.LevelUnit = "48_68_88_108_128";
    room.DefaultLevel = 48;
    room.BetUnit = "0.01_0.02_0.05_0.1_0.2";
    room.DefaultBet = 0.02;
    // Equals the smallest level at the smallest unit, 48 × 0.01; the largest, 128 × 0.2 = 25.6,
    // stays under the upper limit.
    room.MinRateLimit = room.MinStartRateLimit = 0.48;
    room.MaxRateLimit = 26;
    return room;
}

}  // namespace

DealerDescriptor DescribeProsperOakDealer() {
    // The middle cells of the first three reels, as cells are numbered down each reel in turn.
    const auto trigger = Put(SCATTER, {1, 4, 7});
    const Scenario freeWin{.fits = IsSmallWin};
    // Each entry in `then` shapes a round that follows the trigger, and an empty one leaves its
    // round as dealt; the last scenario uses those to put its egg late in the free game.
    Scenarios own{
        {.name = "free-games", .arrange = trigger, .fits = WinsFreeSpins, .then = {freeWin}},
        {.name = "feature-wild", .arrange = Put(FeatureWild, {4}), .fits = HasFeatureWildWin},
        {.name = "gold-animals", .arrange = Put(GDTiger, {0, 4, 7}), .fits = IsPlain},
        {.name = "nudge-1", .arrange = trigger, .fits = WinsFreeSpins, .then = {{.arrange = Nudge(1)}}},
        {.name = "nudge-2", .arrange = trigger, .fits = WinsFreeSpins, .then = {{.arrange = Nudge(2)}}},
        {.name = "nudge-under-scatters",
         .arrange = trigger,
         .fits = WinsFreeSpins,
         .then = {{.arrange = NudgeUnderScatters}}},
        {.name = "big-animal-whole", .arrange = trigger, .fits = WinsFreeSpins, .then = {{.arrange = Nudge(0)}}},
        {.name = "scatter-pair", .arrange = Put(SCATTER, {1, 4}), .fits = OnlyScattersAt({1, 4})},
        {.name = "scatter-stray", .arrange = Put(SCATTER, {7}), .fits = OnlyScattersAt({7})},
        {.name = "eggs", .arrange = Egg(2, false), .fits = HasEgg},
        {.name = "eggs-bonus", .arrange = Egg(4, true), .fits = HasEgg},
        {.name = "eggs-alone", .arrange = Egg(2, false), .fits = EggPaysBetween(0, 0.001)},
        {.name = "eggs-small-win", .arrange = Egg(2, false), .fits = EggPaysBetween(0.01, 50)},
        {.name = "eggs-grand-small-win", .arrange = Egg(4, false), .fits = EggPaysBetween(0.01, 50)},
        {.name = "eggs-grand-alone", .arrange = Egg(4, false), .fits = EggPaysBetween(0, 0.001)},
        {.name = "eggs-big-win", .arrange = Egg(2, false), .fits = EggPaysBetween(50, 1e9), .rich = true},
        {.name = "scatter-eggs", .arrange = Both(trigger, Egg(1, false)), .fits = WinsFreeSpins},
        {.name = "eggs-jackpot", .arrange = Egg(2, false), .fits = HasEgg, .jackpot = JpAward::MINOR},
        {.name = "last-free-eggs",
         .arrange = trigger,
         .fits = WinsFreeSpins,
         .then = {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {.arrange = Egg(3, false)}}},
    };
    return DescribeSlot<ProsperOakDealer>({GameKind::ProsPerOak}, ProsperOakRoom(), StockScenarios() + own);
}

}  // namespace gh::server
