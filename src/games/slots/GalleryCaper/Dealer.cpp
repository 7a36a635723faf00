#include "games/slots/GalleryCaper/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace gallery_caper;

// A window lands once a reel at most, so the windows of a spin are as many as the reels they open.
const std::vector<SymbolOdds> kOdds{
    {J, 16},
    {Q, 16},
    {K, 15},
    {A, 15},
    {painting, 11},
    {statue, 11},
    {crown, 8},
    {dog, 6},
    {guard, 5},
    {logo, 3},
    {ruby, 8},
    {Wild, 3},
    {.symbol = Scatter, .weight = 2, .oncePerReel = true},
};

// The odds a ruby may carry: the common ones, and each band of the ruby show by its largest odds.
const int kCommonOdds[] = {1, 2, 2, 3, 3, 5, 5, 5, 6, 9, 10, 10, 15, 20, 25, 50};
struct Band {
    std::string_view scenario;
    std::vector<int> top;  // one ruby carries one of these, the others the small odds
};
const Band kBands[] = {
    {"rubies-up-to-10", {5, 6, 9, 10}},
    {"rubies-up-to-20", {15, 20}},
    {"rubies-up-to-50", {25, 30, 50}},
    {"rubies-over-50", {60, 90, 100, 150}},
};
const int kSmallOdds[] = {1, 2, 3, 5};

std::string Joined(const std::vector<int>& numbers) {
    std::string text = ListText(numbers);
    if (!text.empty()) text.pop_back();
    return text;
}

bool Named(const Spin& spin, std::string_view name) {
    return spin.scenario == name;
}

class GalleryCaperDealer : public SlotDealer {
public:
    explicit GalleryCaperDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

    // The free game's last spin stands until its end comes back: a seat taken up before that finds the free game
    // with no spins left, and closes it. The closing tells the server nothing, so the round is handed over once.
    bool Owes(Player& player) override {
        return SlotDealer::Owes(player) || player.State<LastSpin>().broadcast.has_value();
    }

    void FillSeatReply(Player& player, GameData& reply) override {
        const LastSpin last = std::exchange(player.State<LastSpin>(), {});
        if (!last.broadcast) {
            SlotDealer::FillSeatReply(player, reply);
            return;
        }
        reply.gameInfo = *last.broadcast;
        reply.betInfo->LevelInfo = last.lines;
        reply.betInfo->PlayInfo = last.betUnit;
    }

    void OnGameEnd(Player& player, bool isGameEnd) override {
        player.State<LastSpin>() = {};
        SlotDealer::OnGameEnd(player, isGameEnd);
    }

private:
    struct LastSpin {
        std::optional<GameInfo> broadcast;
        int lines = 0;
        double betUnit = 0;
    };

    std::vector<int> DrawOdds(const Spin& spin, int rubies) {
        std::vector<int> odds;
        for (const Band& band : kBands) {
            if (Named(spin, band.scenario) && rubies > 0) {
                for (int k = 0; k < rubies; ++k) {
                    odds.push_back(chance().Pick(kSmallOdds));
                }
                odds[chance().Range(0, rubies)] = chance().Pick(band.top);
                return odds;
            }
        }
        for (int k = 0; k < rubies; ++k) {
            odds.push_back(chance().Pick(kCommonOdds));
        }
        return odds;
    }

    void Judge(Player&, Spin& spin) override {
        const int rubies = static_cast<int>(std::ranges::count(spin.board, static_cast<int>(ruby)));
        const std::vector<int> odds = DrawOdds(spin, rubies);
        spin.info.WildMultiplier = odds;
        // The multiple of the free game as this spin began; its windows raise it for the spins after it.
        const double multiple = spin.free ? spin.freeGame.multiplier : 1;
        spin.outcome = Evaluate(spin.board, spin.stake, odds, spin.free, multiple);
        const Scatters& windows = spin.outcome.scatters;
        if (!spin.free) {
            if (windows.Count() >= kScattersForFreeGame) {
                Windows open{};
                OpenReelsOf(open, windows.cells);
                spin.freeSpinsWon = kFreeSpinsAtStart;
                spin.freeGame.multiplier = RubyMultipleFor(windows.Count());
                spin.freeGame.type = TypeOfWindows(open);
            }
            return;
        }
        if (windows.Count() > 0) {
            Windows open = WindowsOfType(spin.freeGame.type);
            OpenReelsOf(open, windows.cells);
            spin.freeSpinsWon = kFreeSpinsPerScatterSpin;
            spin.freeGame.type = TypeOfWindows(open);
            if (OpenCount(open) >= kScattersForFreeGame) {
                spin.freeGame.multiplier = RubyMultipleFor(OpenCount(open));
            }
        }
    }

    // The free game's total win counts its spins alone; the spin that opened it is its feature win.
    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        if (spin.freeGame.total > 0) {
            broadcast.FreeGameTotalWin = spin.freeGame.totalWin - spin.freeGame.featureWin;
        }
        const bool lastFreeSpin = spin.free && !spin.freeGame.HasSpinsLeft();
        player.State<LastSpin>() =
            lastFreeSpin ? LastSpin{.broadcast = broadcast, .lines = spin.stake.lines, .betUnit = spin.stake.betUnit}
                         : LastSpin{};
    }

    // "cells;ruby values_ruby odds_ruby win;windows;lines;free game", a line "number_key_odds_win" and the free game
    // "multiple_played_total".
    std::string RecordText(const Spin& spin) const override {
        const std::vector<int> odds = spin.info.WildMultiplier;
        const gallery_caper::Rubies rubies = FindRubies(spin.board, odds);
        std::vector<int> values(kCells, 0);
        for (std::size_t k = 0; k < rubies.cells.size(); ++k) {
            values[rubies.cells[k]] = rubies.odds[k];
        }
        const double multiple = spin.free ? spin.freeGame.multiplier : 1;
        const bool paid = spin.outcome.extra > 0;
        std::vector<std::string> lines;
        for (const Win& win : spin.outcome.wins) {
            lines.push_back(fmt::format("{}_{}_{}_{}", win.line, AwardKey(win.symbol, win.count), FormatNumber(win.pay),
                                        FormatNumber(win.amount)));
        }
        // A free spin's multiple is the one it was played at, before its own windows raised it.
        const int playedAt = spin.free ? static_cast<int>(multiple) : 0;
        const std::string free =
            spin.free ? fmt::format("{}_{}_{}", playedAt, spin.freeGame.played, spin.freeGame.total) : "";
        return fmt::format("{};{}_{}_{};{};{};{}", Joined(spin.board), Joined(values),
                           paid ? FormatNumber(rubies.Sum() * multiple) : "0", FormatNumber(spin.outcome.extra),
                           spin.freeGame.type, Join(lines, ","), free);
    }
};

Scenario::Fits OpensWindows(int count) {
    return [count](const Spin& spin) {
        const Scatters& windows = spin.outcome.scatters;
        return windows.Count() == count && windows.Reels() == count;
    };
}

// Scatters that share reels open fewer reels than they are: the free game then runs with one or two open reels,
// whose windows the thief teases.
Scenario::Fits OpensWindowsOnReels(int count, int reels) {
    return [count, reels](const Spin& spin) {
        const Scatters& windows = spin.outcome.scatters;
        return windows.Count() == count && windows.Reels() == reels;
    };
}

bool PlainWithRubies(const Spin& spin) {
    return spin.IsPlain() && std::ranges::count(spin.board, static_cast<int>(ruby)) >= kRubiesToPayInMainGame;
}

bool FreeSpinWithRubies(const Spin& spin) {
    return spin.IsPlain() && std::ranges::count(spin.board, static_cast<int>(ruby)) > 0;
}

bool FreeSpinWithRubiesAndAWindow(const Spin& spin) {
    return std::ranges::count(spin.board, static_cast<int>(ruby)) > 0 && spin.outcome.scatters.Count() > 0;
}

bool LineAndRubies(const Spin& spin) {
    const auto rubies = std::ranges::count(spin.board, static_cast<int>(ruby));
    return spin.IsPlain() && !spin.outcome.wins.empty() && rubies > 0 && rubies < kRubiesToPayInMainGame;
}

bool TwoWindows(const Spin& spin) {
    return spin.outcome.scatters.Count() == 2;
}

bool Quiet(const Spin& spin) {
    return spin.IsPlain();
}

}  // namespace

DealerDescriptor DescribeGalleryCaperDealer() {
    const auto windows = [](int count) {
        constexpr int kCellsOf[] = {1, 6, 11, 12, 17};  // one a reel
        return Put(Scatter, Cells(std::begin(kCellsOf), std::begin(kCellsOf) + count));
    };
    const Scenario quiet{.fits = Quiet};
    const Scenario windowOnClosedReel{.arrange = Put(Scatter, {15}), .fits = WinsFreeSpins};
    const Scenario rubiesInFreeSpin{.arrange = Put(ruby, {0, 9, 18}), .fits = FreeSpinWithRubies};
    Scenarios own{
        {.name = "line", .arrange = Put(logo, {0, 4, 8}), .fits = IsPlain},
        {.name = "line-and-rubies", .arrange = Both(Put(logo, {0, 4, 8}), Put(ruby, {2, 19})), .fits = LineAndRubies},
        {.name = "two-windows", .arrange = Put(Scatter, {13, 17}), .fits = TwoWindows},
        {.name = "free-games", .arrange = windows(3), .fits = OpensWindows(3), .then = {quiet}},
        {.name = "free-spin-rubies", .arrange = windows(3), .fits = OpensWindows(3), .then = {rubiesInFreeSpin}},
        {.name = "free-spin-rubies-and-window",
         .arrange = windows(3),
         .fits = OpensWindows(3),
         .then = {{.arrange = Both(Put(ruby, {0, 9}), Put(Scatter, {15})), .fits = FreeSpinWithRubiesAndAWindow}}},
        {.name = "retrigger", .arrange = windows(3), .fits = OpensWindows(3), .then = {quiet, windowOnClosedReel}},
        {.name = "omens", .arrange = windows(3), .fits = OpensWindows(3), .then = {quiet, quiet, quiet}},
        {.name = "free-game-jackpot",
         .arrange = windows(4),
         .fits = OpensWindows(4),
         .then = {quiet, quiet, quiet, quiet, {.fits = Quiet, .jackpot = JpAward::MINOR}}},
    };
    own.push_back({.name = "tease-one-open-reel",
                   .arrange = Put(Scatter, {0, 1, 2}),
                   .fits = OpensWindowsOnReels(3, 1),
                   .then = {quiet, quiet, quiet, quiet, quiet}});
    own.push_back({.name = "tease-two-open-reels",
                   .arrange = Put(Scatter, {4, 5, 13}),
                   .fits = OpensWindowsOnReels(3, 2),
                   .then = {quiet, quiet, quiet, quiet, quiet}});
    // Six windows, two of them on the first reel: a count that names no level.
    own.push_back({.name = "six-windows",
                   .arrange = Put(Scatter, {1, 2, 6, 11, 12, 17}),
                   .fits = OpensWindowsOnReels(6, kReels)});
    for (int count = kScattersForFreeGame; count <= kReels; ++count) {
        own.push_back(
            {.name = fmt::format("free-games-{}", count), .arrange = windows(count), .fits = OpensWindows(count)});
    }
    for (const Band& band : kBands) {
        own.push_back({.name = std::string(band.scenario),
                       .arrange = Put(ruby, {0, 5, 10, 13, 16, 19}),
                       .fits = PlainWithRubies});
    }
    return DescribeSlot<GalleryCaperDealer>({GameKind::GalleryCaper}, DefaultRoom(std::ssize(kLines)),
                                            StockScenarios() + own);
}

}  // namespace gh::server
