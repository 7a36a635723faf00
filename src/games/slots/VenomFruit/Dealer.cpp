#include "games/slots/corsair_line/Dealer.h"
#include "games/slots/VenomFruit/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace venom_fruit;

const std::vector<int> kRespinReels{0, 1, 2};
const std::vector<int> kWildReels{1, 2, 3};
const std::vector<SymbolOdds> kOdds{
    {SymbolQ, 30},
    {SymbolK, 30},
    {SymbolA, 30},
    {Witch, 18},
    {Queen, 14},
    {SnowWhite, 10},
    {Badge, 5},
    {Apple, 9},
    {.symbol = ReSpinApple, .weight = 1, .reels = kRespinReels, .oncePerReel = true},
    {.symbol = Scatter, .weight = 5, .oncePerReel = true},
    {.symbol = WILD, .weight = 6, .reels = kWildReels},
};
const int kAppleOdds[] = {1, 1, 2, 2, 2, 3, 3, 5, 5, 6, 8, 10, 12, 15, 20, 30, 50};
constexpr int kReverseOneIn = 14;
constexpr int kNewAppleOneIn = 4;

constexpr double kCelebratedRate = 8;  // times the total bet: a round that wins so much is celebrated

bool Named(const Spin& spin, std::string_view prefix) {
    return spin.scenario.starts_with(prefix);
}

bool Has(const Board& board, int symbol) {
    return std::ranges::count(board, symbol) > 0;
}

RoundCards CardsOf(const Spin& spin) {
    const std::vector<int>& second = spin.info.LeftWild_X;
    return {.board = spin.board,
            .odds = spin.info.PlayerFightMove,
            .second = second.empty() ? spin.board : Board(second),
            .reverse = spin.info.BankerPlayer == 1};
}

class VenomFruitDealer : public SlotDealer {
public:
    explicit VenomFruitDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

    // A spin asked for without a round is answered with an error and no round: the stake stays with the player.
    void OnBet(Player& player, const BetInfo& bet) override {
        auto& queue = player.account.scenarios;
        if (!queue.empty() && queue.front() == "no-round") {
            queue.pop_front();
            GameData refusal = Reply(player);
            refusal.errorCode = ErrorCode::InvalidParameter;
            player.Send(refusal);
            return;
        }
        SlotDealer::OnBet(player, bet);
    }

private:
    // The second board is the board after the apple respin, in which more cells have become apples, or in a reverse
    // game a board drawn afresh. Every apple of either carries a multiplier.
    void Judge(Player&, Spin& spin) override {
        Board second = spin.board;
        bool reverse = false;
        if (Has(spin.board, ReSpinApple) && Named(spin, "reverse-with-respin")) {
            // The reels turn back to a board on which the respin apples have become apples, and the respin follows.
            reverse = true;
            std::ranges::replace(second, static_cast<int>(ReSpinApple), static_cast<int>(Apple));
            // ... and shows three scatters on its top row.
            if (Named(spin, "reverse-with-respin-scatters")) {
                for (const int cell : {0, 3, 6}) {
                    second[cell] = Scatter;
                }
            }
        } else if (Has(spin.board, ReSpinApple)) {
            const int oneIn = Named(spin, "respin-none") ? 0 : Named(spin, "respin-many") ? 2 : kNewAppleOneIn;
            for (int& symbol : second) {
                if (symbol == ReSpinApple || (symbol != Apple && oneIn > 0 && chance().OneIn(oneIn))) {
                    symbol = Apple;
                }
            }
        } else if (Named(spin, "reverse") || Named(spin, "buy-with-reverse") ||
                   (spin.scenario.empty() && chance().OneIn(kReverseOneIn))) {
            reverse = true;
            second = DrawBoard();
            std::ranges::replace(second, static_cast<int>(ReSpinApple), static_cast<int>(Apple));
            if (Named(spin, "reverse-scatters")) {
                for (const int cell : {1, 4, 7}) {
                    second[cell] = Scatter;
                }
            }
        }
        std::vector<int> odds(kGrid.CellCount(), 0);
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (spin.board[cell] == Apple || spin.board[cell] == ReSpinApple || second[cell] == Apple) {
                odds[cell] = chance().Pick(kAppleOdds);
            }
        }
        spin.info.PlayerFightMove = odds;
        spin.info.LeftWild_X = second;
        spin.info.BankerPlayer = reverse ? 1 : 0;

        const Award award = 對獎規則試算(CardsOf(spin), spin.stake);
        spin.outcome = award.outcome;
        spin.outcome.extra += award.reverse.Total();
        const int scatters = std::max(award.outcome.scatters.Count(), reverse ? award.reverse.scatters.Count() : 0);
        // A purchase whose round shows no scatters buys the least game all the same.
        // So does a spin that wins the free game without them.
        const bool opensLater = spin.bought ? Named(spin, "buy-opened-later") : Named(spin, "free-games-opened-later");
        const int unopened = !spin.free && opensLater ? FreeGamesFor(3) : 0;
        spin.freeSpinsWon = spin.freeGame.bought && spin.free ? 0 : std::max(unopened, FreeGamesFor(scatters));
        spin.feature = reverse || award.respin;
    }

    void Settle(Player&, const Spin& spin, GameInfo& broadcast) override { SendAsIndependentGame(spin, broadcast); }

    // "cells;lines;free game;bought game;reverse board;respin board;apples". A line is "number_0_odds_win", those of a
    // reverse game's board after the first; the free game "played_total", the bought game "rounds left_round", the
    // apples "odds_win_multipliers".
    std::string RecordText(const Spin& spin) const override {
        const RoundCards cards = CardsOf(spin);
        const Award award = 對獎規則試算(cards, spin.stake);
        std::string lines;
        for (const Outcome* outcome : {&award.outcome, &award.reverse}) {
            for (const Win& win : outcome->wins) {
                lines += WinText(win.line, 0, win.pay, win.amount);
            }
        }
        const double appleWin = award.outcome.extra + award.reverse.extra;
        const int appleOdds = spin.stake.totalBet > 0 ? static_cast<int>(appleWin / spin.stake.totalBet + 0.5) : 0;
        const bool inFree = spin.freeGame.total > 0 && !spin.freeGame.bought;
        const bool inBought = spin.freeGame.bought;
        return fmt::format(
            "{};{};{};{};{};{};{}", ListText(spin.board), lines,
            inFree ? fmt::format("{}_{}", spin.freeGame.played, spin.freeGame.total) : "",
            inBought ? fmt::format("{}_{}", spin.freeGame.total - spin.freeGame.played, spin.freeGame.played) : "",
            cards.reverse ? ListText(cards.second) : "", award.respin ? ListText(cards.second) : "",
            appleWin > 0 ? fmt::format("{}_{}_{}", appleOdds, FormatNumber(appleWin), ListText(cards.odds)) : "");
    }
};

bool WildWin(const Spin& spin) {
    return IsPlain(spin) && spin.outcome.HasWildWin();
}

bool ApplesPay(const Spin& spin) {
    return IsPlain(spin) && spin.outcome.extra > 0;
}

bool NoScatters(const Spin& spin) {
    return !spin.feature && !spin.respinFollows && spin.outcome.scatters.cells.empty();
}

bool Respins(const Spin& spin) {
    return 對獎規則試算(CardsOf(spin), spin.stake).respin && spin.freeSpinsWon == 0;
}

bool Reverses(const Spin& spin) {
    return spin.info.BankerPlayer == 1 && spin.freeSpinsWon == 0;
}

Scenario::Fits Opens(int games) {
    return [games](const Spin& spin) { return spin.freeSpinsWon == games && !spin.feature; };
}

}  // namespace

DealerDescriptor DescribeVenomFruitDealer() {
    const Scenario::Arrange respin = Both(Put(ReSpinApple, {1}), Put(Apple, {4, 7}));
    const Scenario::Arrange buy = Put(Scatter, {0, 4, 8});
    const Scenarios boughtRounds(6);
    Scenarios endingInRespin = boughtRounds;
    endingInRespin.push_back({.arrange = respin, .fits = Respins});
    Scenarios endingInReverse = boughtRounds;
    endingInReverse.push_back({.fits = Reverses});
    Scenarios endingInWin = boughtRounds;
    endingInWin.push_back({.fits = IsSmallWin});
    const Scenarios own{
        // The server answers the spin with an error and deals no round (VenomFruitDealer::OnBet).
        {.name = "no-round"},
        {.name = "wild-line", .arrange = Both(Put(Badge, {1, 4}), Put(WILD, {7})), .fits = WildWin},
        {.name = "five-wilds", .arrange = Put(WILD, {1, 4, 7, 10, 13})},
        {.name = "apples", .arrange = Put(Apple, {0, 3, 6, 9}), .fits = ApplesPay},
        {.name = "respin", .arrange = respin, .fits = Respins},
        {.name = "respin-many", .arrange = respin, .fits = Respins},
        {.name = "respin-none", .arrange = respin, .fits = Respins},
        {.name = "respin-after-lines",
         .arrange = Both(respin, Put(Queen, {0, 3, 6})),
         .fits =
             [](const Spin& spin) {
                 return Respins(spin) && !對獎規則試算(CardsOf(spin), spin.stake).outcome.wins.empty();
             }},
        {.name = "respin-after-badges",
         .arrange = Both(respin, Put(Badge, {0, 3, 6, 9, 12})),
         .fits =
             [](const Spin& spin) {
                 return Respins(spin) && !對獎規則試算(CardsOf(spin), spin.stake).outcome.wins.empty();
             }},
        {.name = "respin-two", .arrange = Both(Put(ReSpinApple, {1, 4}), Put(Apple, {7})), .fits = Respins},
        {.name = "reverse", .fits = Reverses},
        {.name = "reverse-big-win",
         .fits = [](const Spin& spin) { return Reverses(spin) && spin.Rate() >= kCelebratedRate; },
         .rich = true},
        {.name = "reverse-after-snow-white",
         .arrange = Put(SnowWhite, {1, 4, 7}),
         .fits =
             [](const Spin& spin) {
                 const Award award = 對獎規則試算(CardsOf(spin), spin.stake);
                 const auto character = [](const Win& win) { return win.symbol >= Witch && win.symbol <= SnowWhite; };
                 return Reverses(spin) && !award.reverse.wins.empty() &&
                        std::ranges::none_of(award.reverse.wins, character) && !award.reverse.scatters.isWin;
             }},
        {.name = "reverse-after-apples",
         .arrange = Put(Apple, {0, 3, 6, 9}),
         .fits =
             [](const Spin& spin) {
                 return Reverses(spin) && 對獎規則試算(CardsOf(spin), spin.stake).outcome.extra > 0;
             }},
        {.name = "reverse-with-respin",
         .arrange = respin,
         .fits = [](const Spin& spin) { return spin.info.BankerPlayer == 1 && Respins(spin); }},
        // The reels turn back to a board whose scatters win free games, and the respin follows.
        {.name = "reverse-with-respin-scatters",
         .arrange = respin,
         .fits =
             [](const Spin& spin) {
                 const Award award = 對獎規則試算(CardsOf(spin), spin.stake);
                 return spin.info.BankerPlayer == 1 && award.respin && award.reverse.scatters.isWin &&
                        !award.outcome.scatters.isWin;
             }},
        {.name = "reverse-scatters", .fits = [](const Spin& spin) { return spin.info.BankerPlayer == 1; }},
        // A bought game whose first round turns back to three scatters from a board that shows too few; its second
        // round shows none.
        {.name = "reverse-scatters-bought",
         .fits =
             [](const Spin& spin) {
                 const Award award = 對獎規則試算(CardsOf(spin), spin.stake);
                 return spin.info.BankerPlayer == 1 && !award.respin && !award.outcome.scatters.isWin &&
                        spin.freeSpinsWon == FreeGamesFor(3);
             },
         .then = {{.fits = NoScatters}}},
        // The board that the reels stop on shows three scatters, and they turn back to one that shows too few.
        {.name = "reverse-after-scatters",
         .arrange = buy,
         .fits =
             [](const Spin& spin) {
                 const Award award = 對獎規則試算(CardsOf(spin), spin.stake);
                 return spin.info.BankerPlayer == 1 && !award.respin && !award.reverse.scatters.isWin;
             }},
        {.name = "free-games-10", .arrange = Put(Scatter, {0, 4, 8, 10}), .fits = Opens(10)},
        {.name = "free-games-15", .arrange = Put(Scatter, {0, 4, 8, 10, 14}), .fits = Opens(15)},
        {.name = "free-games-with-respin",
         .arrange = buy,
         .fits = Opens(7),
         .then = {{.arrange = respin, .fits = Respins}}},
        // The spin that wins the free game respins besides.
        {.name = "free-games-won-with-respin",
         .arrange = Both(respin, Put(Scatter, {0, 10, 13})),
         .fits =
             [](const Spin& spin) {
                 return 對獎規則試算(CardsOf(spin), spin.stake).respin && spin.freeSpinsWon == FreeGamesFor(3);
             }},
        {.name = "free-games-with-reverse",
         .arrange = buy,
         .fits = Opens(7),
         .then = {{.fits =
                       [](const Spin& spin) {
                           return Reverses(spin) && spin.Win() > 0 &&
                                  !對獎規則試算(CardsOf(spin), spin.stake).reverse.scatters.isWin;
                       }}}},
        // A free spin turns back to a board whose scatters win more games; its own board shows too few.
        {.name = "free-games-reverse-scatters",
         .arrange = buy,
         .fits = Opens(7),
         .then = {{.name = "reverse-scatters",
                   .fits =
                       [](const Spin& spin) {
                           const Award award = 對獎規則試算(CardsOf(spin), spin.stake);
                           return spin.info.BankerPlayer == 1 && award.reverse.scatters.isWin &&
                                  !award.outcome.scatters.isWin && !award.respin;
                       }}}},
        {.name = "free-games-reverse-on-last-spin", .arrange = buy, .fits = Opens(7), .then = endingInReverse},
        {.name = "free-games-won-on-last-spin", .arrange = buy, .fits = Opens(7), .then = endingInWin},
        {.name = "free-games-respin-on-last-spin", .arrange = buy, .fits = Opens(7), .then = endingInRespin},
        {.name = "anticipation", .arrange = Put(Scatter, {0, 4}), .fits = IsPlain},
        {.name = "apple-and-scatter", .arrange = Both(Put(Apple, {0}), Put(Scatter, {2})), .fits = IsPlain},
        {.name = "buy", .arrange = buy, .fits = Opens(7)},
        // A free game won by a spin that shows no scatters, whose first free spin shows none either; its second shows
        // three.
        {.name = "free-games-opened-later",
         .fits = [](const Spin& spin) { return NoScatters(spin) && Opens(7)(spin); },
         .then = {{.fits = NoScatters}, {.arrange = buy, .fits = [](const Spin& spin) { return !spin.feature; }}}},
        // A free game won by a spin that shows no scatters; its first free spin turns back to three from a board
        // that shows too few.
        {.name = "free-games-opened-later-by-reverse",
         .fits = [](const Spin& spin) { return NoScatters(spin) && Opens(7)(spin); },
         .then = {{.name = "reverse-scatters",
                   .fits =
                       [](const Spin& spin) {
                           const Award award = 對獎規則試算(CardsOf(spin), spin.stake);
                           return spin.info.BankerPlayer == 1 && !award.respin && !award.outcome.scatters.isWin;
                       }}}},
        // A bought game whose first round shows no scatters, nor its second; its third shows three.
        {.name = "buy-opened-later",
         .fits = [](const Spin& spin) { return NoScatters(spin) && Opens(7)(spin); },
         .then = {{.fits = NoScatters}, {.arrange = buy, .fits = [](const Spin& spin) { return !spin.feature; }}}},
        {.name = "buy-ending-in-respin", .arrange = buy, .fits = Opens(7), .then = endingInRespin},
        // The round that buys the game shows its three scatters and respins, or turns back, besides.
        {.name = "buy-with-respin",
         .arrange = Both(respin, Put(Scatter, {0, 10, 13})),
         .fits =
             [](const Spin& spin) {
                 return 對獎規則試算(CardsOf(spin), spin.stake).respin && spin.freeSpinsWon == FreeGamesFor(3);
             }},
        {.name = "buy-with-reverse",
         .arrange = buy,
         .fits =
             [](const Spin& spin) {
                 return spin.info.BankerPlayer == 1 && spin.freeSpinsWon == FreeGamesFor(3) &&
                        !對獎規則試算(CardsOf(spin), spin.stake).respin;
             }},
    };
    return DescribeSlot<VenomFruitDealer>({GameKind::VenomFruit}, DefaultRoom(std::ssize(kLines)),
                                          StockScenarios() + FreeGameScenarios(Put(Scatter, {0, 4, 8})) + own);
}

}  // namespace gh::server
