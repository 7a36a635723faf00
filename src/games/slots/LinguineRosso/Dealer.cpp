#include "base/Numbers.h"
#include "games/slots/LinguineRosso/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace linguine_rosso;

constexpr int kSeparator = -1;
// Of a free cell in a respin: one in so many lands a tomato, and of those one in so many is yellow.
constexpr int kRespinTomatoOneIn = 9;
constexpr int kYellowOneIn = 7;
constexpr int kFourBoardTomatoOneIn = 10;
// A respin of the four-board game lands a scatter one time in so many, while a board is still closed.
constexpr int kScatterOneIn = 3;
constexpr int kOpenScatterBoards = 3;  // a scatter on board 3 would open nothing

const std::vector<SymbolOdds> kOdds{
    {Gratin, 30}, {Pizza, 30}, {MilleFeuille, 24}, {Pasta, 22},       {Waiter, 18},       {Lady, 14},
    {Chef, 10},   {Badge, 7},  {Tomato_red, 6},    {Tomato_green, 2}, {Tomato_yellow, 2},
};

// The respins of a feature, as the broadcast's lists carry them.
struct Feature {
    std::vector<Board> respins;  // 15 cells each
    std::vector<std::vector<int>> respinValues;
    std::vector<Board> fourBoards;  // 60 cells each, a board not in play all 0
    std::vector<std::vector<int>> fourBoardValues;
    int multiple = 0;         // the tomatoes' values at its end: its win in total bets
    int boardsInPlay = 0;     // at its end, in the four-board game
    int added = 0;            // respins of the respin game that landed a tomato
    std::vector<int> result;  // each cell's value at its end, 15 or 60 of them

    bool Runs() const { return !respins.empty() || !fourBoards.empty(); }
    int Steps() const { return static_cast<int>(respins.size() + fourBoards.size()); }
};

struct Dealt {
    std::vector<int> values;  // of the round's board
    Feature feature;
};

void AppendBlock(std::vector<int>& list, const std::vector<int>& block) {
    if (!list.empty()) list.push_back(kSeparator);
    list.insert(list.end(), block.begin(), block.end());
}

class LinguineRossoDealer : public SlotDealer {
public:
    explicit LinguineRossoDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    // Mostly small values, now and then a large one.
    int DrawValue() {
        constexpr std::array kValues{1, 1, 2, 2, 3, 3, 5, 5, 8, 10, 15, 20, 50, 100};
        return kValues.at(chance().Range(0, static_cast<int>(kValues.size())));
    }

    int DrawLineSymbol() { return chance().Range(Gratin, Badge + 1); }

    std::vector<int> ValuesOf(const Board& board) {
        std::vector<int> values(board.size(), 0);
        for (int cell = 0; cell < std::ssize(board); ++cell) {
            if (IsTomato(board[cell])) values[cell] = DrawValue();
        }
        return values;
    }

    // The respin game: the tomatoes stay, and the other cells spin for three respins; one that lands a tomato gives
    // three again, unless it was the last. A full board ends it, and a third yellow tomato opens the four-board game
    // in its place.
    void DealRespins(Board board, std::vector<int> values, Feature& feature) {
        std::ranges::replace(board, static_cast<int>(Tomato_green), static_cast<int>(Tomato_red));
        int spins = kRespins;
        while (spins > 0) {
            const int before = TomatoesOf(board, values).Count();
            for (int cell = 0; cell < kCells; ++cell) {
                if (IsTomato(board[cell])) continue;
                if (chance().OneIn(kRespinTomatoOneIn)) {
                    board[cell] = chance().OneIn(kYellowOneIn) ? Tomato_yellow : Tomato_red;
                    values[cell] = DrawValue();
                } else {
                    board[cell] = DrawLineSymbol();
                }
            }
            feature.respins.push_back(board);
            feature.respinValues.push_back(values);
            const TomatoRecord record = TomatoesOf(board, values);
            if (record.isHardRespin) {
                DealFourBoards(board, values, feature);
                return;
            }
            const bool landed = record.Count() > before;
            feature.added += landed;
            // The last respin ends the game whatever it lands.
            if (--spins > 0 && landed) spins = kRespins;
            if (record.Count() == kCells) break;
        }
        feature.multiple = TomatoesOf(board, values).Sum();
        feature.result = CellValues(board, values);
    }

    // Seven respins of the boards in play, at first only the main board, whose tomatoes all turn red and stay. A
    // scatter on a board in play opens the next board.
    void DealFourBoards(const Board& main, const std::vector<int>& mainValues, Feature& feature) {
        std::vector<int> boards(kFourBoardCells, None);
        std::vector<int> values(kFourBoardCells, 0);
        for (int cell = 0; cell < kCells; ++cell) {
            boards[cell] = IsTomato(main[cell]) ? static_cast<int>(Tomato_red) : main[cell];
            values[cell] = IsTomato(main[cell]) ? mainValues[cell] : 0;
        }
        int open = 1;
        for (int respin = 0; respin < kFourBoardRespins; ++respin) {
            for (int cell = 0; cell < kFourBoardCells; ++cell) {
                if (cell >= open * kCells) {
                    boards[cell] = None;
                } else if (boards[cell] != Tomato_red) {
                    const bool tomato = chance().OneIn(kFourBoardTomatoOneIn);
                    boards[cell] = tomato ? static_cast<int>(Tomato_red) : DrawLineSymbol();
                    values[cell] = tomato ? DrawValue() : 0;
                }
            }
            if (open < kBoards && chance().OneIn(kScatterOneIn)) {
                const int board = chance().Range(0, std::min(open, kOpenScatterBoards));
                const int cell = board * kCells + chance().Range(0, kCells);
                if (boards[cell] != Tomato_red) {
                    boards[cell] = Scatter;
                }
            }
            feature.fourBoards.push_back(boards);
            feature.fourBoardValues.push_back(values);
            const bool scatter =
                std::ranges::count(boards.begin(), boards.begin() + std::min(open, kOpenScatterBoards) * kCells,
                                   static_cast<int>(Scatter)) > 0;
            open += scatter && open < kBoards;
        }
        feature.multiple = 0;
        for (int cell = 0; cell < open * kCells; ++cell) {
            if (boards[cell] == Tomato_red) feature.multiple += values[cell];
        }
        feature.boardsInPlay = open;
        feature.result = CellValues(boards, values);
    }

    static std::vector<int> CellValues(const Board& board, const std::vector<int>& values) {
        std::vector<int> result(board.size(), 0);
        for (int cell = 0; cell < std::ssize(board); ++cell) {
            if (IsTomato(board[cell])) result[cell] = values[cell];
        }
        return result;
    }

    void Judge(Player&, Spin& spin) override {
        Dealt dealt{.values = ValuesOf(spin.board)};
        const TomatoRecord tomatoes = TomatoesOf(spin.board, dealt.values);
        if (tomatoes.isHardRespin) {
            DealFourBoards(spin.board, dealt.values, dealt.feature);
        } else if (tomatoes.isRespin) {
            DealRespins(spin.board, dealt.values, dealt.feature);
        }
        const Feature& feature = dealt.feature;
        spin.outcome = {.wins = LineWins(spin.board, spin.stake)};
        spin.outcome.extra = feature.multiple * spin.stake.totalBet;
        spin.feature = feature.Runs();

        spin.info.MagnificationForm = dealt.values;
        if (feature.Runs()) {
            std::vector<int> values;
            std::vector<int> symbols;
            for (std::size_t respin = 0; respin < feature.respins.size(); ++respin) {
                AppendBlock(values, feature.respinValues[respin]);
                AppendBlock(symbols, feature.respins[respin]);
            }
            for (std::size_t respin = 0; respin < feature.fourBoards.size(); ++respin) {
                AppendBlock(values, feature.fourBoardValues[respin]);
                AppendBlock(symbols, feature.fourBoards[respin]);
            }
            spin.info.PlayerFightMove = values;
            spin.info.EnemyFightMove = symbols;
            spin.info.FreeGameMultiplier = feature.multiple;
            spin.info.FreeGameAction = 1;
        }
        spin.detail = std::move(dealt);
    }

    // A feature is shown a respin at a time, each with its game end: until the last of them is in, a seat taken
    // up again gets the round once more, and shows what the feature won.
    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        Owed& owed = player.State<Owed>();
        const Feature& feature = std::any_cast<const Dealt&>(spin.detail).feature;
        owed.gameEnds = feature.Runs() ? 1 + feature.Steps() : 0;
        owed.broadcast = broadcast;
        owed.lines = spin.stake.lines;
        owed.betUnit = spin.stake.betUnit;
    }

    void OnGameEnd(Player& player, bool) override {
        Owed& owed = player.State<Owed>();
        owed.gameEnds = std::max(owed.gameEnds - 1, 0);
    }

    // The round is handed over once: the seat shows what its feature won, and the feature is done with.
    bool Owes(Player& player) override { return SlotDealer::Owes(player) || player.State<Owed>().gameEnds > 0; }

    void FillSeatReply(Player& player, GameData& reply) override {
        Owed& owed = player.State<Owed>();
        if (owed.gameEnds == 0) return;
        reply.gameInfo = owed.broadcast;
        reply.betInfo->LevelInfo = owed.lines;
        reply.betInfo->PlayInfo = owed.betUnit;
        owed.gameEnds = 0;
    }

    // "cells;line awards;feature": the line awards "index from 0_symbol_odds_win,"; the feature "values_odds_boards"
    // with every cell's tomato value at its end.
    std::string RecordText(const Spin& spin) const override {
        const Dealt& dealt = std::any_cast<const Dealt&>(spin.detail);
        std::string lines;
        for (const Win& win : spin.outcome.wins) {
            lines += WinText(win.line - 1, win.symbol, win.pay, win.amount);
        }
        std::string feature;
        if (dealt.feature.Runs()) {
            feature = fmt::format("{}_{}_{}", fmt::join(dealt.feature.result, ","), dealt.feature.multiple,
                                  std::max(dealt.feature.boardsInPlay, 1));
        }
        return fmt::format("{}{};{};{}", ListText(spin.board), "", lines, feature);
    }

    struct Owed {
        int gameEnds = 0;
        GameInfo broadcast;
        int lines = 0;
        double betUnit = 0;
    };
};

const Feature& FeatureOf(const Spin& spin) {
    return std::any_cast<const Dealt&>(spin.detail).feature;
}

bool IsRespinGame(const Spin& spin) {
    return !FeatureOf(spin).respins.empty() && FeatureOf(spin).fourBoards.empty();
}

// A green tomato and five more on the first reels, none yellow.
Scenario::Arrange RespinTrigger(Cells reds) {
    return [reds](Spin& spin) {
        std::ranges::replace(spin.board, static_cast<int>(Tomato_yellow), static_cast<int>(Gratin));
        spin.board[0] = Tomato_green;
        for (const int cell : reds) spin.board[cell] = Tomato_red;
    };
}

}  // namespace

DealerDescriptor DescribeLinguineRossoDealer() {
    const Cells fiveReds{1, 2, 3, 5, 6};
    const Scenarios own{
        {.name = "respin-game",
         .arrange = RespinTrigger(fiveReds),
         .fits = [](const Spin& spin) { return IsRespinGame(spin) && FeatureOf(spin).added >= 1; }},
        {.name = "respin-three-empty",
         .arrange = RespinTrigger(fiveReds),
         .fits = [](const Spin& spin) { return IsRespinGame(spin) && FeatureOf(spin).respins.size() == kRespins; }},
        {.name = "respin-full-board",
         .arrange = RespinTrigger({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
         .fits =
             [](const Spin& spin) { return IsRespinGame(spin) && std::ranges::count(FeatureOf(spin).result, 0) == 0; }},
        {.name = "four-board",
         .arrange = Put(Tomato_yellow, {1, 4, 7}),
         .fits = [](const Spin& spin) { return FeatureOf(spin).respins.empty() && FeatureOf(spin).boardsInPlay >= 2; }},
        {.name = "four-board-in-respin",
         .arrange = Both(RespinTrigger({1, 2, 3, 5, 6}), Put(Tomato_yellow, {9, 12})),
         .fits =
             [](const Spin& spin) { return !FeatureOf(spin).respins.empty() && !FeatureOf(spin).fourBoards.empty(); }},
    };
    RoomInfo room = DefaultRoom(std::ssize(kLines));
    return DescribeSlot<LinguineRossoDealer>({GameKind::LinguineRosso}, room, StockScenarios() + own);
}

}  // namespace gh::server
