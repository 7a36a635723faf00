/*
 * Deals this slot's spins on the server and defines the named scenarios that force chosen boards.
 * Judge reshapes the dealt board, scores it and puts its text in spin.detail; Settle then keeps
 * the bombs, win and text in the player's Burst, which the next Judge reads if that spin is a
 * respin. RecordText completes the detail into the history's record, and OnBet folds a respin's
 * row into the one before it. The scenarios depend on Judge's rules, since it still changes the
 * board they arrange.
 */
#include "games/slots/PayoutTorrent/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace payout_torrent;

// The weights add up to 200, so in a draw over all the symbols a bomb (PTA, 15) has a chance of
// 7.5 percent.
const std::vector<SymbolOdds> kOdds{
    {Grenade, 36},
    {Missile, 32},
    {TNT, 28},
    {BAR, 22},
    {BAR2, 18},
    {BAR3, 16},
    {R7, 13},
    {R777, 9},
    {PTA, 15},
    {Wild, 6},
    {.symbol = Scatter, .weight = 5, .oncePerReel = true},
};

// For five to ten bombs, and the same again for a bought game.
const std::vector<int> kBurstPays{3, 8, 20, 60, 200, 1000, 3, 8, 20, 60, 200, 1000};

// The spin that burst, while its respin is owed.
struct Burst {
    // Judge turns these cells into wilds on the respin's board.
    Cells bombs;
    double win = 0;
    std::string record;
    // Settle sets this after a respin and OnBet clears it, so a respin's row is folded in only
    // once.
    bool merges = false;
};

// The respin of a scenario by this name keeps the bombs it is dealt.
constexpr const char* kBombsAgain = "bombs-again";

class PayoutTorrentDealer : public SlotDealer {
public:
    explicit PayoutTorrentDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

    // A burst and its respin are one row of the history.
    void OnBet(Player& player, const BetInfo& bet) override {
        SlotDealer::OnBet(player, bet);
        if (std::exchange(player.State<Burst>().merges, false)) {
            auto& rows = player.account.history[GameKind::PayoutTorrent];
            // This has to be a copy, because pop_back destroys the row. A spin that won 20 and a
            // respin that won 30 leave one row with 50 and the respin's end balance.
            const UserGameAccountData respin = rows.back();
            rows.pop_back();
            rows.back().TotalWin += respin.TotalWin;
            rows.back().EndBalance = respin.EndBalance;
            rows.back().Result = respin.Result;
        }
    }

    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        reply.gameInfo->LeftWild_X = kBurstPays;
    }

private:
    void Judge(Player& player, Spin& spin) override {
        const Burst& burst = player.State<Burst>();
        // The spin that wins a free game already carries its type but has no free spin played, so
        // it is scored without buffs.
        const Buffs buffs = Buffs::Of(spin.freeGame.played > 0 ? spin.freeGame.type : 0);
        if (spin.respin) {
            // With nothing kept, an ordinary respin has no bombs left and so cannot burst again.
            Redraw(spin.board, PTA, spin.scenario == kBombsAgain ? kLargestBurst : 0);
            Put(Wild, burst.bombs)(spin);
        } else {
            // Room is left for the blast's own bombs: if the cap is ten and the blast fills, say,
            // two cells, eight dealt bombs may stay.
            Redraw(spin.board, PTA, kLargestBurst - kBlastCells.size() * buffs.blast);
            Put(PTA, buffs.blast ? kBlastCells : Cells())(spin);
        }
        if (spin.freeGame.total > 0) {
            // Without scatters, a spin inside a free game cannot win further free spins.
            Redraw(spin.board, Scatter, 0);
        }

        // The award is read from the finished board, so the redraws and forced cells above must
        // come first.
        const Award award = AwardCal(spin.board, spin.stake, buffs, kBurstPays);
        spin.outcome = award.outcome;
        spin.feature = award.Bursts();
        spin.respinFollows = award.EarnsRespin();
        if (spin.outcome.scatters.isWin) {
            spin.freeSpinsWon = FreeSpinsFor(spin.outcome.scatters.Count());
            // A type set by a scenario stands; with 0, chance picks one from 1 to kBuffTypes.
            spin.freeGame.type = spin.freeGame.type > 0 ? spin.freeGame.type : chance().Range(1, kBuffTypes + 1);
        }
        spin.info.LeftWild_X = kBurstPays;
        spin.info.Bonus = spin.respin ? burst.win + spin.Win() : 0;
        const std::string board = BoardText(spin, award, buffs);
        // Settle and RecordText cast this back to std::string, and std::any_cast throws if it
        // holds another type.
        spin.detail = spin.respin ? burst.record + ';' + board : board;
    }

    void Settle(Player& player, const Spin& spin, GameInfo&) override {
        // Plain spins are stored too, which replaces an older burst and leaves the merge mark
        // false.
        player.State<Burst>() = {CellsWith(spin.board, PTA), spin.Win(), std::any_cast<std::string>(spin.detail),
                                 spin.respin};
    }

    // Leaves at most `keep` of the symbol on the board.
    void Redraw(Board& board, int symbol, std::size_t keep) {
        const Cells cells = CellsWith(board, symbol);
        // The first `keep` cells found stay: with three kept out of five, the last two are
        // redrawn. A shorter list changes nothing.
        for (std::size_t i = keep; i < cells.size(); ++i) {
            board[cells[i]] = chance().Range(Grenade, BAR3 + 1);
        }
    }

    // "cells;wins", each win "line_key_multiplier_pay_win", its pay an amount like its win: what the line or the
    // burst pays before the multiplier.
    static std::string BoardText(const Spin& spin, const Award& award, Buffs buffs) {
        // The x3 buff raises the written multiplier and win but not the pay: a line with
        // multiplier 2 is written as 2 * kTripled.
        const int times = buffs.x3 ? kTripled : 1;
        std::string text = ListText(spin.board) + ';';
        for (const Win& win : spin.outcome.wins) {
            const double pay = win.pay * spin.stake.LineBet() * spin.stake.multiplier;
            text += WinText(win.line, PayKey(win.symbol, win.count), win.multiplier * times, pay, win.amount * times);
        }
        if (award.Bursts()) {
            // The count is added to the base to tell a burst from a line: with a base of 100, six
            // bombs become 106.
            text += WinText(kBurstLineBase + award.count_PTA(), PayKey(PTA, 0), times, award.TotalBurstWin,
                            award.TotalBurstWin * times);
        }
        return text;
    }

    // "cells;wins;respin cells;respin wins;mode_buffs_total_played", with mode 2 for a bought game.
    std::string RecordText(const Spin& spin) const override {
        const FreeGame& game = spin.freeGame;
        const std::string free = fmt::format("{}_{}_{}", game.bought ? 2 : 1, game.type, FreeSpinText(spin));
        // A spin without a respin gets two empty pieces in the respin's place, so its free game is
        // the fifth piece, just as it is after one respin.
        return std::any_cast<std::string>(spin.detail) + (spin.respin ? ";" : ";;;") + (game.total > 0 ? free : "");
    }
};

const Cells kScatterCells{0, 7, 12};
// None of these is a scatter cell, so BurstOnTrigger can place both without one overwriting the
// other.
const Cells kBombCells{1, 4, 5, 8, 10, 14, 2, 3, 9, 13};

Scenario Bombs(std::string name, int count) {
    return {.name = std::move(name),
            .arrange = Put(PTA, Cells(kBombCells.begin(), kBombCells.begin() + count)),
            .fits = [count](const Spin& spin) {
                return !WinsFreeSpins(spin) && std::ranges::count(spin.board, PTA) == count;
            }};
}

// A respin whose board bursts again, with five bombs of its own.
Scenario RespinThatBursts(std::string name) {
    Scenario scenario = Bombs(std::move(name), kBurstCount + 1);
    // These cells avoid the six where the first burst lay, since Judge puts wilds there after the
    // bombs are arranged. A shared cell would lose its bomb and the count would fall short.
    scenario.then = {{.name = kBombsAgain, .arrange = Put(PTA, {0, 2, 3, 9, 13}), .fits = [](const Spin& spin) {
                          return std::ranges::count(spin.board, PTA) == kBurstCount;
                      }}};
    return scenario;
}

// A respin whose board bursts with six bombs of its own, which earns one more respin.
Scenario RespinThatRespins(std::string name) {
    Scenario scenario = Bombs(std::move(name), kBurstCount + 1);
    scenario.then = {{.name = kBombsAgain, .arrange = Put(PTA, {0, 2, 3, 6, 9, 13}), .fits = [](const Spin& spin) {
                          return std::ranges::count(spin.board, PTA) == kBurstCount + 1;
                      }}};
    return scenario;
}

Scenario BurstWithLines(std::string name) {
    Scenario scenario = Bombs(std::move(name), kBurstCount);
    // The capture copies the old condition before the assignment replaces it, so the bomb count is
    // still checked.
    scenario.fits = [fits = scenario.fits](const Spin& spin) { return fits(spin) && !spin.outcome.wins.empty(); };
    return scenario;
}

Scenario Roulette(std::string name, int type, Scenarios then = {{.fits = IsSmallWin}}, Cells scatters = kScatterCells) {
    return {.name = std::move(name),
            .arrange = Both(Put(Scatter, std::move(scatters)), [type](Spin& spin) { spin.freeGame.type = type; }),
            .fits = [](const Spin& spin) { return !spin.feature && spin.outcome.scatters.Count() == 3; },
            .then = std::move(then)};
}

Scenario BurstOnTrigger(std::string name, int bombs) {
    Scenario scenario = Bombs(std::move(name), bombs);
    scenario.arrange = Both(scenario.arrange, Put(Scatter, kScatterCells));
    // The condition from Bombs refuses a spin that wins free spins, so it is replaced here by the
    // bomb count alone.
    scenario.fits = [bombs](const Spin& spin) { return std::ranges::count(spin.board, PTA) == bombs; };
    return scenario;
}

Scenario BurstOnLastSpin(std::string name, int bombs) {
    // If three scatters gave ten spins, nine plain ones would come first and the bombs would fall
    // on the tenth.
    Scenarios spins(FreeSpinsFor(std::ssize(kScatterCells)) - 1, {.fits = IsPlain});
    spins.push_back(Bombs("", bombs));
    return Roulette(std::move(name), kTripled, spins);
}

}  // namespace

DealerDescriptor DescribePayoutTorrentDealer() {
    Scenarios own{
        Bombs("burst", kBurstCount),
        Bombs("respin", kBurstCount + 1),
        Bombs("largest-burst", kLargestBurst),
        BurstWithLines("burst-with-lines"),
        RespinThatBursts("respin-that-bursts"),
        RespinThatRespins("respin-that-respins"),
        BurstOnTrigger("burst-on-trigger", kBurstCount),
        BurstOnTrigger("respin-on-trigger", kBurstCount + 1),
        BurstOnLastSpin("burst-on-last-spin", kBurstCount),
        BurstOnLastSpin("respin-on-last-spin", kBurstCount + 1),
        Roulette("free-games", 0),
        Roulette("free-games-early", 0, {{.fits = IsSmallWin}}, {0, 4, 7}),  // none on the held reel
        Roulette("rich-free-games", kTripled, {{.fits = PaysBetween(100, 1000), .rich = true}}),
        Roulette("buy", 0),
        Roulette("burst-in-blast", 1, {Bombs("", kBurstCount)}),
        Roulette("respin-in-blast", 1, {Bombs("", kBurstCount + 1)}),
    };
    // Starts at 1 because type 0 leaves the choice to chance, as "free-games" does.
    for (int type = 1; type <= kBuffTypes; ++type) {
        own.push_back(Roulette(fmt::format("roulette-{}", type), type));
    }
    return DescribeSlot<PayoutTorrentDealer>({GameKind::PayoutTorrent}, DefaultRoom(std::ssize(kLines)),
                                             StockScenarios() + EveryShowScenarios() + own);
}

}  // namespace gh::server
