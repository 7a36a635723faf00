/*
 * Turns the ids of a spin's steps into boards of pieces, and works out what each board pays, what
 * it removes and what multiplies it. Decoding comes first and keeps no state. A WinCalculate then
 * takes the boards of one spin in order: each call finds the ways, sorts the winners into removed
 * and changing cells, counts the boosters, and only then multiplies the win. Steps are tied
 * together by the last multiplier and by the cells where earlier boosters are expected, so leaving
 * one out or swapping two can change the results that follow.
 */
#include "games/slots/TopReelCascade/Rules.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "base/Math.h"

namespace gh::top_reel_cascade {
namespace {

constexpr int kSilverBooster = 15;
constexpr int kGoldBooster = 16;
constexpr int kIdsPerBox = 10;
constexpr int kShortestWay = 3;
constexpr std::size_t kWholePayTable = 29;

bool Contains(const Cells& cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

void SortAndUnique(Cells& cells) {
    std::ranges::sort(cells);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

// Ids 11 to 16 are settled by the switch before any arithmetic, so a copper frame comes only from
// 17 to 20. Other ids split into a frame and a symbol: 25 gives (25 - 1) / 10 = 2, Silver, and
// symbol 5.
Piece DecodeCell(int id) {
    switch (id) {
        case kBooster:
        case kWild:
        case kScatter: return {.symbol = id};
        case kSameAsAbove: return {};  // with nothing above it
        case kSilverBooster: return {.symbol = kBooster, .box = Box::Silver};
        case kGoldBooster: return {.symbol = kBooster, .box = Box::Gold};
        default: break;
    }
    // 0 reads as 10 without a frame, by the same rule as 10, 20, 30 and 40; below it nothing is drawn.
    if (id == 0) {
        return {.symbol = kPlainSymbols};
    }
    if (id < 0) {
        return {};
    }
    // From 41 on the quotient is past Gold, and the symbol is left without a frame.
    const int box = (id - 1) / kIdsPerBox;
    return {.symbol = Wrap(id - 1, kIdsPerBox) + 1,
            .box = box <= static_cast<int>(Box::Gold) ? static_cast<Box>(box) : Box::None};
}

// Cells past the longest length stay on as parts without a head.
void ContinueSymbol(Pieces& pieces) {
    Piece next = pieces.back();
    // The part grows without limit while the length stops at four: a third cell is part 3 of 3 and
    // so the head, a fifth is part 5 of 4 and so no head.
    next.length = std::min(++next.part, kLongest);
    pieces.push_back(next);
    // The part number tells how many cells the run has, the new one included, so exactly the run
    // is rewritten.
    std::for_each(pieces.end() - next.part, pieces.end(), [&](Piece& piece) { piece.length = next.length; });
}

// Runs::AsSent: the run is walked back from the cell before, over as many cells of the same symbol as the new length
// less one.
void ContinueAsSent(Pieces& pieces) {
    constexpr int kWhole = kLongest + 1;  // a run this long or longer is cut
    Piece next = pieces.back();
    ++next.part;
    const int length = next.length + 1;
    int walked = 0;
    for (auto above = pieces.rbegin(); above != pieces.rend() && walked < length - 1 && above->symbol == next.symbol;
         ++above, ++walked) {
        // When a sixth cell arrives, length is 6: the four cells nearest to it get 4 and the one
        // above those gets 1.
        above->length = length < kWhole ? length : walked < kLongest ? kLongest : 1;
    }
    // A fifth cell keeps 5, equal to its part, so it is a head as well. A sixth falls back to 4,
    // and a cell after it counts on from there.
    next.length = length <= kWhole ? length : kLongest;
    pieces.push_back(next);
}

// Runs::InRecords, one step: the lengths as the records keep them, then the pieces as they are drawn.
Pieces DecodeRecordedStep(std::span<const int> ids) {
    constexpr int kWhole = kLongest + 1;
    constexpr int kFirstFive = 5;
    Pieces kept;
    for (const int id : ids) {
        const int cell = static_cast<int>(kept.size());
        if (id != kSameAsAbove || kept.empty()) {
            kept.push_back(DecodeCell(id));
            continue;
        }
        // Part and length rise together, so the newest cell of a run holds the run's full length
        // for the next cell to count on from. This is why lengths past four stay in `kept` until
        // the whole step is read.
        Piece next = kept.back();
        ++next.part;
        ++next.length;
        int walked = 0;
        for (auto above = kept.rbegin();
             above != kept.rend() && walked < next.length - 1 && above->symbol == next.symbol; ++above, ++walked) {
            // In a run of five that ends at cell 4 the four cells before the last get 4; in one
            // that ends at cell 10 they get 1.
            above->length = next.length < kWhole ? next.length : cell < kFirstFive ? kLongest : 1;
        }
        kept.push_back(next);
    }
    // A cell of a length past four that ends its run is drawn alone; one that does not is not drawn.
    for (Piece& piece : kept) {
        if (piece.length == 1) {
            // The part still counts from the top of the run; set back to 1 it equals the length,
            // which makes the piece a head.
            piece.part = 1;
        } else if (piece.length >= kWhole) {
            piece = piece.IsHead() ? Piece{.symbol = piece.symbol, .box = piece.box} : Piece{};
        }
    }
    return kept;
}

// The top reel is walked first, which fixes the order of the cells and which reel is the third.
// Several scatters on one reel raise the count once. The board must have all 34 cells, as the
// index is not checked.
ScatterIconInfo CheckScatter_Info(const Pieces& board) {
    ScatterIconInfo info;
    for (int reel = kTopReel; reel <= kColumns; ++reel) {
        const std::size_t before = info.cells.size();
        std::ranges::copy_if(CellsOfReel(reel), std::back_inserter(info.cells),
                             [&](int cell) { return board[cell].symbol == kScatter; });
        // The count passes three only once, so later reels do not move the spotlight.
        if (info.cells.size() > before && ++info.Scatter_Count == kScattersToTease) {
            info.Spot_Light_ReelNum = reel;
        }
    }
    // Four reels give 2 * 4 + 2 = 10 spins, all seven give 16.
    info.FreeGame_WinSpin = info.Scatter_Count >= kScattersToWin ? 2 * info.Scatter_Count + 2 : 0;
    return info;
}

// Frames count only on the columns after the first.
void SortWinners(GameResult& step) {
    // Ways from different starts collect the same heads on later reels; without this a framed head
    // would be listed twice in `changing`.
    SortAndUnique(step.winners);
    for (int head : step.winners) {
        if (ReelOfCell(head) <= 1) {
            step.removed.push_back(head);
        } else if (step.board[head].box != Box::None) {
            step.changing.push_back(head);
        } else {
            std::ranges::copy(CellsUnder(step.board, head), std::back_inserter(step.removed));
        }
    }
    SortAndUnique(step.removed);
}

// With a booster on the first reel and one on the second or the last, those that follow another reel by reel form a
// chain. They count again in the next step.
Cells ChainOf(const Cells& boosters) {
    // Relies on the boosters being in cell order, since the column to the left must be marked
    // before it is looked up. Columns count from 0 here, and a top reel cell belongs to the column
    // below it.
    std::array<bool, kColumns> holds{};
    Cells chain;
    for (int cell : boosters) {
        const int column = kGrid.ReelOf(cell);
        holds[column] = true;
        if (column == 0 || holds[column - 1]) {
            chain.push_back(cell);
        }
    }
    // With boosters on columns 0, 4 and 5 the chain holds those of 0 and 5: column 4 has none to
    // its left, while 5 follows 4.
    return holds.front() && (holds[1] || holds.back()) ? chain : Cells();
}

}  // namespace

// LandingCell counts along these lists, so their order matters as much as their cells. A reel
// outside 0 to 6 throws.
const Cells& CellsOfReel(int reel) {
    static const std::array<Cells, kColumns + 1> kReels{{{23, 17, 11, 5},
                                                         {0, 1, 2, 3, 4},
                                                         {6, 7, 8, 9, 10},
                                                         {12, 13, 14, 15, 16},
                                                         {18, 19, 20, 21, 22},
                                                         {24, 25, 26, 27, 28},
                                                         {29, 30, 31, 32, 33}}};
    return kReels.at(reel);
}

int ReelOfCell(int cell) {
    // The top reel has to be asked first, because the grid counts its cells among the columns:
    // cell 5 would come out as reel 2 instead of 0.
    return Contains(CellsOfReel(kTopReel), cell) ? kTopReel : kGrid.ReelOf(cell) + 1;
}

// Reverses the arithmetic of DecodeCell: symbol 5 in silver gives 5 + 10 * 2 = 25. A booster has
// ids of its own.
int CellId(int symbol, Box box) {
    if (box == Box::None) {
        return symbol;
    }
    if (symbol == kBooster) {
        return box == Box::Gold ? kGoldBooster : kSilverBooster;
    }
    return symbol + kIdsPerBox * static_cast<int>(box);
}

std::vector<Pieces> DecodeSteps(const std::vector<int>& ids, Runs runs) {
    std::vector<Pieces> steps(ids.size() / kCellCount);
    if (runs == Runs::InRecords) {
        for (std::size_t step = 0; step < steps.size(); ++step) {
            steps[step] = DecodeRecordedStep(std::span(ids).subspan(step * kCellCount, kCellCount));
        }
        return steps;
    }
    if (runs == Runs::AsSent || runs == Runs::AsSentReadAsFour) {
        Pieces sent;
        // One list runs across the borders of the steps, so a step that opens with 14 takes up the
        // last cell of the step before and can still change the lengths there. Only afterwards is
        // the list cut into boards.
        for (std::size_t key = 0; key < steps.size() * kCellCount; ++key) {
            if (ids[key] == kSameAsAbove && !sent.empty()) {
                ContinueAsSent(sent);
            } else {
                sent.push_back(DecodeCell(ids[key]));
            }
        }
        // The list keeps the lengths it was built with, for the cells that continue them; what reads it takes four.
        if (runs == Runs::AsSentReadAsFour) {
            for (Piece& piece : sent) {
                piece.length = std::min(piece.length, kLongest);
            }
        }
        for (std::size_t step = 0; step < steps.size(); ++step) {
            steps[step].assign(sent.begin() + static_cast<std::ptrdiff_t>(step * kCellCount),
                               sent.begin() + static_cast<std::ptrdiff_t>((step + 1) * kCellCount));
        }
        return steps;
    }
    for (std::size_t key = 0; key < steps.size() * kCellCount; ++key) {
        Pieces& board = steps[key / kCellCount];
        if (ids[key] == kSameAsAbove && !board.empty()) {
            ContinueSymbol(board);
        } else {
            board.push_back(DecodeCell(ids[key]));
        }
    }
    return steps;
}

Cells CellsUnder(const Pieces& board, int head) {
    const int reel = ReelOfCell(head);
    // A run can begin in the top reel's cell, which is numbered just before the column. Head 7
    // with length 3 gives 7 - 3 + 1 = 5, raised to 6 to stay within the reel.
    const int top = reel == kTopReel ? head : std::max(head - board.at(head).length + 1, CellsOfReel(reel).front());
    Cells cells;
    for (int cell = top; cell <= head; ++cell) {
        cells.push_back(cell);
    }
    return cells;
}

int GameResult::LandingCell(int cell) const {
    const Cells& reel = CellsOfReel(ReelOfCell(cell));
    const auto place = std::ranges::find(reel, cell);
    // Each removed cell further along lets the symbol move on by one place: with 8 and 9 removed,
    // cell 7 lands on 9. Only cells ahead are counted, so the place cannot pass the end.
    return place[std::count_if(place + 1, reel.end(), [this](int ahead) { return Contains(removed, ahead); })];
}

WinCalculate::WinCalculate(PayTable pays, double totalBet, int carried, Carry carry)
    : pays_(std::move(pays)),
      totalBet_(totalBet),
      free_(carried > 0),
      carried_(carried),
      carry_(carry),
      meter_(carried) {}

const GameResult& WinCalculate::Check_GameResult(Pieces board) {
    // Added before it is judged: CountBoosters knows the first step by a size of 1. The reference
    // returned points into this vector and may dangle once the next call adds a step.
    GameResult& step = steps_.emplace_back();
    step.board = std::move(board);
    for (int start : kGrid.CellsOf(0)) {
        if (const std::optional<Win> way = WayFrom(step.board, start)) {
            step.original_totalWin += way->amount;
            step.winners.insert(step.winners.end(), way->cells.begin(), way->cells.end());
            step.wins.push_back(*way);
        }
    }
    // The order matters: following the boosters needs `removed`, and the total below needs the
    // multiplier.
    SortWinners(step);
    CountBoosters(step);
    step.count_totalWin = step.Multiplier * step.original_totalWin;
    step.Scatter_Info = CheckScatter_Info(step.board);
    return step;
}

double WinCalculate::Total() const {
    double total = 0;
    for (const GameResult& step : steps_) {
        total += step.count_totalWin;
    }
    return total;
}

// Goes from one cell of the first column through the next columns, top reel cells included, until
// one holds no match. A wild matches whatever symbol starts the way, but a way that starts on a
// wild takes only wilds.
std::optional<Win> WinCalculate::WayFrom(const Pieces& board, int start) const {
    Win way{.symbol = board.at(start).symbol, .count = 1, .cells = {start}};
    if (way.symbol == kScatter || way.symbol == 0) {
        return std::nullopt;
    }
    for (; way.count < kColumns; ++way.count) {
        const std::size_t before = way.cells.size();
        std::ranges::copy_if(kGrid.CellsOf(way.count), std::back_inserter(way.cells), [&](int cell) {
            const Piece& piece = board.at(cell);
            return piece.IsHead() && (piece.symbol == way.symbol || piece.symbol == kWild);
        });
        if (way.cells.size() == before) {
            break;
        }
        // Matches in different columns multiply: 2, 1 and 3 of them give 6 ways.
        way.ways *= static_cast<int>(way.cells.size() - before);
    }
    way.pay = pays_.Pay(way.symbol, way.count);
    way.amount = way.pay * totalBet_ * way.ways;
    // Length alone decides whether this is a win; the pay is not looked at.
    return way.count >= kShortestWay ? std::optional(way) : std::nullopt;
}

// A booster of the last step that was not in a chain is followed to where it lies now, or, if it was removed, to where
// it lay; a booster found there is that one again. With a win, the others raise the multiplier; in a free game they
// raise the free game's value even without one.
void WinCalculate::CountBoosters(GameResult& step) {
    Cells boosters;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (step.board[cell].symbol == kBooster && step.board[cell].IsHead()) {
            boosters.push_back(cell);
        }
    }
    // Both are taken and cleared together, so a step without boosters leaves 0 and no cells to the
    // next.
    const Cells followed = std::exchange(followed_, {});
    const int last = std::exchange(last_, 0);
    if (step.IsWin() || free_) {
        std::ranges::copy_if(boosters, std::back_inserter(step.newBoosters),
                             [&](int cell) { return !Contains(followed, cell); });
        meter_ += kBoost * static_cast<int>(step.newBoosters.size());
    }
    if (boosters.empty() || !step.IsWin()) {
        const int freeGameValue = free_ ? carried_ : 0;
        if (carry_ == Carry::FreeGameValue) {
            step.Multiplier = free_ ? carried_ : std::max(last, 1);
        } else {
            step.Multiplier = last > 0 ? last + freeGameValue : std::max(freeGameValue, 1);
        }
    } else {
        const auto stayed = std::ranges::count_if(followed, [&](int cell) { return Contains(boosters, cell); });
        // A free spin's first step builds on the carried value: 2 carried and three boosters give
        // 8. Later steps build on the last multiplier, which is 0 after a step without boosters,
        // so a single new one then gives 2.
        const int base = steps_.size() == 1 && free_ ? carried_ : last;
        // With 4 from the last step, two boosters found again and one new, this is 4 + 2 * (3 - 2)
        // = 6.
        step.Multiplier = base + kBoost * static_cast<int>(std::ssize(boosters) - stayed);
    }
    if (boosters.empty()) {
        return;
    }
    last_ = step.Multiplier;
    const Cells chain = ChainOf(boosters);
    for (int cell : boosters) {
        if (!Contains(chain, cell)) {
            // Chained boosters are left out, and that is what makes them count as new in the next
            // step.
            followed_.push_back(Contains(step.removed, cell) ? cell : step.LandingCell(cell));
        }
    }
}

PayTable PaysInForce(const PayTable& own, const ServerPays& server) {
    constexpr double kHundredths = 100;
    // The number of entries is the only test. Once the server's table is taken, nothing is filled
    // in from `own`: a pay it lacks stays unset, and keys outside symbols 1 to 12 and three to six
    // reels are passed over.
    if (server.size() < kWholePayTable) {
        return own;
    }
    PayTable pays;
    for (int symbol = 1; symbol <= kWild; ++symbol) {
        for (int reels = kShortestWay; reels <= kColumns; ++reels) {
            if (const auto entry = server.find(PayKey(symbol, reels)); entry != server.end()) {
                pays.Set(symbol, reels, entry->second / kHundredths);
            }
        }
    }
    return pays;
}

}  // namespace gh::top_reel_cascade
