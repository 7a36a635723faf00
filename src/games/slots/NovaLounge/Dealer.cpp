#include "games/slots/NovaLounge/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace nova_lounge;

constexpr int kBuyMultiple = 50;
constexpr std::array kMultipliers{1, 2, 3};
constexpr std::array kMultiplierWeights{6, 3, 1};

const std::vector<SymbolOdds> kOdds{
    {Q, 30},
    {K, 28},
    {A, 24},
    {CoffeeBeans, 20},
    {Coffee, 16},
    {Waitress, 10},
    {CoffeePot, 7},
    {Q + kCupMark, 2},
    {A + kCupMark, 2},
    {Coffee + kCupMark, 2},
    {CoffeePot + kCupMark, 1},
};

// A spin and its respins, which the server deals one request at a time.
struct Chain {
    Board board;
    ReelMarks respun{};  // the reels the next respin moves
    int cups = 0;        // collected so far
    std::string record;  // the spins so far, "~" between them
    bool merges = false;
    double win = 0;  // of the spins so far
    // Of the spins of the chain that won the free game before the one that ended it: the free game's feature win is
    // the chain's, and its total counts them too.
    double earlier = 0;
    // What the reply reports as the spin's win: the chain's so far, or in a free game everything since the chain that
    // won it.
    double reported = 0;
    // A seat taken again before a respin counts its chain's win afresh from there, as the client does; the free game's
    // total it knows from the seat's reply.
    double reportedBefore = 0;
};

struct Dealt {
    Award award;
    int cups = 0;
    std::string record;
};

class NovaLoungeDealer : public SlotDealer {
public:
    explicit NovaLoungeDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

    // A spin and its respins are one row of the history.
    void OnBet(Player& player, const BetInfo& bet) override {
        SlotDealer::OnBet(player, bet);
        if (std::exchange(player.State<Chain>().merges, false)) {
            auto& rows = player.account.history[GameKind::NovaLounge];
            const UserGameAccountData respin = rows.back();
            rows.pop_back();
            rows.back().TotalWin += respin.TotalWin;
            rows.back().EndBalance = respin.EndBalance;
            rows.back().Result = respin.Result;
        }
    }

private:
    // A respin keeps the reels that did not win, and moves each respun reel down a row under a newly drawn symbol.
    void Judge(Player& player, Spin& spin) override {
        const Chain& chain = player.State<Chain>();
        Dealt dealt;
        if (spin.respin) {
            std::array<int, 5> entering{};
            for (int reel = 0; reel < kGrid.Reels(); ++reel) {
                entering[reel] = spin.board[kGrid.Cell(reel, 0)];
            }
            spin.board = Shifted(chain.board, chain.respun, entering);
            dealt.award = AwardCal(spin.board, spin.stake, &chain.respun);
            dealt.cups = chain.cups + dealt.award.outcome.scatters.Count();
        } else {
            dealt.award = AwardCal(spin.board, spin.stake);
            dealt.cups = dealt.award.outcome.scatters.Count();
        }
        spin.outcome = dealt.award.outcome;
        spin.respinFollows = dealt.award.RespinFollows();
        if (!spin.respinFollows && dealt.cups >= kCupsToStart) {
            spin.freeSpinsWon = FreeGamesFor(dealt.cups);
            if (spin.freeGame.total == 0) {
                spin.freeGame.multiplier = kMultipliers[chance().Weighted(kMultiplierWeights)];
            }
        }
        spin.info.Prize = dealt.cups;
        const std::string text = SpinText(spin);
        dealt.record = spin.respin ? chain.record + '~' + text : text;
        spin.detail = dealt;
    }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        const auto& dealt = std::any_cast<const Dealt&>(spin.detail);
        const Chain& last = player.State<Chain>();
        const double before = spin.respin ? last.win : 0;
        double earlier = spin.freeGame.total > 0 ? last.earlier : 0;
        if (spin.freeSpinsWon > 0 && spin.freeGame.total == spin.freeSpinsWon) {
            earlier = before;
        }
        if (spin.freeGame.total > 0) {
            broadcast.FreeGameFeatureWin += earlier;
            broadcast.FreeGameTotalWin += earlier;
        }
        player.State<Chain>() = {.board = spin.board,
                                 .respun = dealt.award.deepLine,
                                 .cups = dealt.cups,
                                 .record = dealt.record,
                                 .merges = spin.respin,
                                 .win = before + spin.Win(),
                                 .earlier = earlier,
                                 .reported = spin.freeGame.total > 0 ? broadcast.FreeGameTotalWin : before + spin.Win(),
                                 .reportedBefore = spin.respin && spin.freeGame.total == 0 ? last.reportedBefore : 0};
        broadcast.JpGrand = player.account.balance + spin.Win();
    }

    double ReportedWin(Player& player, const Spin&) const override {
        const Chain& chain = player.State<Chain>();
        return chain.reported - chain.reportedBefore;
    }

    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        Chain& chain = player.State<Chain>();
        if (std::ranges::any_of(chain.respun, [](bool moves) { return moves; })) {
            chain.reportedBefore = chain.reported;
        }
    }

    // "cells|multiplier_|line_key_odds_win,..."
    static std::string SpinText(const Spin& spin) {
        std::string text = ListText(spin.board, ',');
        text.pop_back();
        text += fmt::format("|{}_|", FormatNumber(spin.stake.multiplier));
        for (const Win& win : spin.outcome.wins) {
            text += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount);
        }
        return text;
    }

    // "mode;total_played;spins", the mode 1 in a free game and 2 in a bought one.
    std::string RecordText(const Spin& spin) const override {
        const FreeGame& game = spin.freeGame;
        const int mode = game.total == 0 ? 0 : game.bought ? 2 : 1;
        const std::string free = game.total > 0 ? FreeSpinText(spin) : "";
        return fmt::format("{};{};{}", mode, free, std::any_cast<const Dealt&>(spin.detail).record);
    }
};

int CupsOf(const Spin& spin) {
    return spin.info.Prize;
}

bool Wins(const Spin& spin) {
    return spin.respinFollows && !spin.outcome.wins.empty();
}

// A chain that ends on a board without a winning line, with fewer cups than start free games.
bool EndsPlain(const Spin& spin) {
    return !spin.respinFollows && spin.freeSpinsWon == 0;
}

Scenario::Fits EndsWithCups(int cups) {
    return [cups](const Spin& spin) { return !spin.respinFollows && CupsOf(spin) == cups; };
}

// Queens along the bottom row of reels 0 to 2: their respin moves them out of the window.
const Scenario::Arrange kQueensLeft = Put(Q, {2, 5, 8});
// Along the top row, they move down a row on each respin and win again twice.
const Scenario::Arrange kQueensOnTop = Put(Q, {0, 3, 6});
// Bottom-row queens under symbols that, moved down, make no run: their respin can win nothing.
const Scenario::Arrange kQueensThatLeave =
    Both(kQueensLeft, Both(Put(K, {0, 4}), Both(Put(A, {1, 6}), Put(Coffee, {3, 7}))));
const Scenario kWinning{.fits = Wins};
const Scenario kPlainEnd{.fits = EndsPlain};
// A respin's board is mostly the one before it, so only a few can be asked for.
const Scenario kAnyRespin{};

// The free spins of a game of `games`, the last of which `last` replaces.
Scenarios FreeSpins(int games, Scenarios last) {
    Scenarios spins(games - 1, kPlainEnd);
    spins.insert(spins.end(), last.begin(), last.end());
    return spins;
}

const Cells kThreeCups{0, 7, 14};

}  // namespace

DealerDescriptor DescribeNovaLoungeDealer() {
    const auto threeCups = Both(Put(Q + kCupMark, {0}), Both(Put(Coffee + kCupMark, {7}), Put(A + kCupMark, {14})));
    const Scenario trigger{.name = "free-games", .arrange = threeCups, .fits = EndsWithCups(3)};
    const int games = FreeGamesFor(3);
    const Scenarios own{
        {.name = "win",
         .arrange = kQueensLeft,
         .fits = [](const Spin& spin) { return Wins(spin) && spin.Rate() < 50; }},
        {.name = "big-win", .fits = [](const Spin& spin) { return Wins(spin) && spin.Rate() >= 50; }, .rich = true},
        {.name = "respin-chain", .arrange = kQueensOnTop, .fits = Wins, .then = {kWinning, kWinning}},
        {.name = "cups-over-a-chain",
         .arrange = Both(kQueensThatLeave, Put(Coffee + kCupMark, {11, 14})),
         .fits = [](const Spin& spin) { return Wins(spin) && CupsOf(spin) == 2; },
         .then = {{.fits = EndsWithCups(3)}, kPlainEnd}},
        {.name = "board-filled-mid-chain",
         .arrange = Both(kQueensOnTop, Put(Coffee + kCupMark, {11, 14})),
         .fits = [](const Spin& spin) { return Wins(spin) && CupsOf(spin) == 2; },
         .then = {{.fits = [](const Spin& spin) { return Wins(spin) && CupsOf(spin) == 3; }},
                  {.fits = [](const Spin& spin) { return CupsOf(spin) == 4; }},
                  kAnyRespin}},
        {.name = "free-games", .arrange = threeCups, .fits = EndsWithCups(3), .then = FreeSpins(games, {kPlainEnd})},
        {.name = "more-free-games",
         .arrange = threeCups,
         .fits = EndsWithCups(3),
         .then = {{.arrange = threeCups, .fits = EndsWithCups(3)}}},
        {.name = "respin-in-free-game",
         .arrange = threeCups,
         .fits = EndsWithCups(3),
         .then = {{.arrange = kQueensThatLeave, .fits = Wins}, kAnyRespin}},
        {.name = "respin-on-last-spin",
         .arrange = threeCups,
         .fits = EndsWithCups(3),
         .then = FreeSpins(games, {{.arrange = kQueensThatLeave, .fits = Wins}, kAnyRespin})},
        {.name = "buy", .fits = WinsFreeSpins, .then = {kPlainEnd}},
    };
    (void)trigger;
    RoomInfo room = DefaultRoom(std::ssize(kLines));
    room.IndepGameBetMulti = kBuyMultiple;
    room.IndepMaxRateLimit = room.MaxRateLimit;
    return DescribeSlot<NovaLoungeDealer>({GameKind::NovaLounge}, room, StockScenarios() + own);
}

}  // namespace gh::server
