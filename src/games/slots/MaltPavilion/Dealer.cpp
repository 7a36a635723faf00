// MaltPavilion's dealer keeps the mugs from round to round, deals the Wild Prost reels they make, and plays the free
// game on as many boards as the golden scatters have unlocked.
#include "games/slots/MaltPavilion/Rules.h"
#include "games/slots/MaltPavilion/RulesMugs.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace malt_pavilion;

constexpr int kFreeSpins = 8;
constexpr int kGoldenToUnlock = 3;  // golden scatters that open the next board

const std::vector<SymbolOdds> kOdds{
    {Ham, 14},
    {Turkey, 18},
    {Hamburger, 18},
    {Bread, 18},
    {BeerBarrel, 14},
    {Tuba, 14},
    {Accordion, 14},
    {Euphonist, 10},
    {Chef, 10},
    {Tourist, 8},
    {BeerGirl, 8},
    {Wild, 4},
    {.symbol = Scatter, .weight = 4, .oncePerReel = true},
    {BeerCup_1, 5},
    {BeerCup_2, 3},
    {BeerCup_3, 2},
};

// A free spin's boards after the first are drawn, except for what a scenario puts on them: spin.board then holds
// fifteen cells a board, and the cells it leaves at kDrawn are drawn.
constexpr int kDrawn = -1;

Scenario::Arrange PutOn(int board, int symbol, Cells cells) {
    return [=](Spin& spin) {
        if (std::ssize(spin.board) < (board + 1) * kCells) spin.board.resize((board + 1) * kCells, kDrawn);
        for (const int cell : cells) spin.board.at(board * kCells + cell) = symbol;
    };
}

// What lasts between rounds.
struct Tavern {
    std::vector<Mug> mugs = std::vector<Mug>(kBoards * kReels);  // the base game uses the first five
    int unlocked = 1;
    int golden = 0;
};

// The boards of a spin, after the Wild Prost reels of its mugs.
struct Deal {
    std::vector<Board> boards;
    std::vector<Mug> mugs;  // as the round shows them, after the beer
    int unlocked = 1;
    int golden = 0;
};

class MaltPavilionDealer : public SlotDealer {
public:
    explicit MaltPavilionDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds) {}

    // The room keeps the wild's keys where the server sends those of the Wild Prost, and the other way round.
    std::vector<int> PayTable() override {
        std::vector<int> pairs;
        for (const auto& [key, odds] : kPays) {
            const bool wilds = key >= PayKey(Wild, 0) && key < PayKey(Scatter, 0);
            pairs.push_back(!wilds ? key : key < PayKey(WildProst, 0) ? key + 10 : key - 10);
            pairs.push_back(odds);
        }
        return pairs;
    }

    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        const Tavern& tavern = player.State<Tavern>();
        GameInfo& game = *reply.gameInfo;
        const bool free = game.FreeGameAction == 1;
        game.LeftWild_X = PairsOf(free ? tavern.mugs : Base(tavern.mugs));
        game.LeftRollActor = free ? tavern.unlocked : 0;
        game.RightRollActor = free ? tavern.golden : 0;
        // Its free game's win so far is that of the free spins alone, without the spin that won it.
        if (free) game.FreeGameTotalWin -= game.FreeGameFeatureWin;
    }

private:
    static std::vector<Mug> Base(const std::vector<Mug>& mugs) { return {mugs.begin(), mugs.begin() + kReels}; }

    Deal DealFor(Player& player, Spin& spin) {
        const Tavern& tavern = player.State<Tavern>();
        Deal deal{.unlocked = spin.free ? tavern.unlocked : 1, .golden = spin.free ? tavern.golden : 0};
        const int boards = spin.free ? deal.unlocked : 1;
        deal.mugs = tavern.mugs;
        for (int board = 0; board < boards; ++board) {
            Board cells = board == 0 ? Board(spin.board.begin(), spin.board.begin() + kCells) : DrawBoard();
            for (int cell = 0; cell < kCells && board * kCells + cell < std::ssize(spin.board); ++cell) {
                if (const int put = spin.board[board * kCells + cell]; put != kDrawn) cells[cell] = put;
            }
            for (int reel = 0; reel < kReels; ++reel) {
                Mug& mug = deal.mugs[board * kReels + reel];
                mug = NextRound(mug);
                for (const int cell : kGrid.CellsOf(reel)) {
                    if (mug.IsWildProst()) cells[cell] = WildProst;
                    if (spin.free && cells[cell] == Scatter) cells[cell] = GoldenScatter;
                }
                for (const int cell : kGrid.CellsOf(reel)) mug = Pour(mug, cells[cell]);
            }
            deal.boards.push_back(std::move(cells));
        }
        return deal;
    }

    void Judge(Player& player, Spin& spin) override {
        Deal deal = DealFor(player, spin);
        std::vector<Outcome> outcomes;
        for (const Board& board : deal.boards) {
            BoardWins wins = malt_pavilion::Judge(board, spin.stake.LineBet(), spin.stake.lines);
            deal.golden += static_cast<int>(wins.goldenScatters.size());
            outcomes.push_back(std::move(wins.outcome));
        }
        spin.outcome = outcomes.front();
        for (std::size_t board = 1; board < outcomes.size(); ++board) {
            for (const Win& win : outcomes[board].wins) spin.outcome.wins.push_back(win);
        }
        spin.outcome.scatters.isWin = !spin.free && outcomes.front().scatters.isWin;
        spin.freeSpinsWon = spin.outcome.scatters.isWin ? kFreeSpins : 0;
        spin.info.SlotIcon.clear();
        for (const Board& board : deal.boards)
            spin.info.SlotIcon.insert(spin.info.SlotIcon.end(), board.begin(), board.end());
        spin.detail = std::move(deal);
    }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        const Deal& deal = std::any_cast<const Deal&>(spin.detail);
        Tavern& tavern = player.State<Tavern>();
        const bool free = broadcast.FreeGameAction == 1;
        tavern.mugs = deal.mugs;
        if (spin.free) {
            tavern.golden = deal.golden;
            tavern.unlocked = std::min(kBoards, 1 + tavern.golden / kGoldenToUnlock);
        }
        if (!free) {
            // Out of the free game the first board's mugs stand over the base reels, and the others empty.
            std::fill(tavern.mugs.begin() + kReels, tavern.mugs.end(), Mug{});
            tavern.unlocked = 1;
            tavern.golden = 0;
        }
        broadcast.LeftWild_X = PairsOf(spin.free ? deal.mugs : Base(deal.mugs));
        broadcast.LeftRollActor = free ? (spin.free ? deal.unlocked : 1) : 0;
        broadcast.RightRollActor = free ? deal.golden : 0;
        broadcast.OpenPrizeType = false;
    }

    // "cells;line_symbol_odds_win,...;;played_total_boards", the boards and their lines joined by "#" in a free spin.
    std::string RecordText(const Spin& spin) const override {
        const Deal& deal = std::any_cast<const Deal&>(spin.detail);
        std::string cells, lines;
        for (int board = 0; board < std::ssize(deal.boards); ++board) {
            if (board > 0) {
                cells += '#';
                lines += '#';
            }
            std::string list = ListText(deal.boards[board]);
            list.pop_back();
            cells += list;
            const BoardWins wins = malt_pavilion::Judge(deal.boards[board], spin.stake.LineBet(), spin.stake.lines);
            for (const Win& win : wins.outcome.wins) {
                lines += WinText(win.line, win.symbol, win.pay * win.multiplier, win.amount);
            }
        }
        const std::string free =
            spin.free ? fmt::format("{}_{}_{}", spin.freeGame.played, spin.freeGame.total, deal.boards.size()) : "";
        return fmt::format("{};{};;{}", cells, lines, free);
    }
};

}  // namespace

DealerDescriptor DescribeMaltPavilionDealer() {
    const Scenarios own{
        {.name = "doubled-line", .arrange = Both(Put(Chef, {1, 7}), Put(Wild, {4})), .fits = IsPlain},
        {.name = "beer", .arrange = Put(BeerCup_3, {0, 4, 13}), .fits = IsPlain},
        {.name = "wild-prost", .arrange = Put(BeerCup_3, {6}), .fits = IsPlain},
        {.name = "free-games",
         .arrange = Put(Scatter, {1, 7, 13}),
         .fits = WinsFreeSpins,
         .then = {{.arrange = Put(Scatter, {0, 5, 9})}, {.arrange = Put(Scatter, {2, 4})}, {}, {}, {}, {}, {}, {}}},
        // The spin that wins the free game wins on the top line too.
        {.name = "free-games-on-a-win",
         .arrange = Both(Put(Scatter, {1, 7, 13}), Put(Chef, {0, 3, 6})),
         .fits = [](const Spin& spin) { return WinsFreeSpins(spin) && !spin.outcome.wins.empty(); },
         .then = {{}, {}, {}, {}, {}, {}, {}, {}}},
        {.name = "four-boards",
         .arrange = Put(Scatter, {1, 7, 13}),
         .fits = WinsFreeSpins,
         .then = {{.arrange = Put(Scatter, {0, 4, 8, 10, 14})},
                  {.arrange = Put(Scatter, {1, 3, 7, 11, 12})},
                  {.arrange = Put(Scatter, {2, 5, 6, 9, 13})},
                  {},
                  {},
                  {},
                  {},
                  {}}},
        // A mug that fills on one board counts down again the Wild Prost reels of every board on their first round:
        // the first board's second reel when the second board fills, the second board's fourth when the first fills.
        {.name = "wild-prost-boards",
         .arrange = Put(Scatter, {1, 7, 13}),
         .fits = WinsFreeSpins,
         .then = {{.arrange = Both(Put(Scatter, {0, 4, 8, 10, 14}), Put(BeerCup_3, {3}))},
                  {.arrange = PutOn(1, BeerCup_3, {9})},
                  {.arrange = Put(BeerCup_3, {12})},
                  {},
                  {},
                  {},
                  {},
                  {}}},
    };
    return DescribeSlot<MaltPavilionDealer>({GameKind::MaltPavilion}, DefaultRoom(kLineCount), StockScenarios() + own);
}

}  // namespace gh::server
