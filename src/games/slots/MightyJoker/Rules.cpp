/*
 * Turns the flat cell lists of a round into priced cascade steps. AwardCal cuts the lists into
 * 20-cell screens and reads scatters and jokers from each, then walks the steps in order and tries
 * each card with SingleLineAward. The order matters because a step's multiplier depends on how
 * many earlier steps won. The CascadeStep and CascadeRound methods derive their sums and cells
 * from the stored wins, so they mean something only after that walk.
 */
#include "games/slots/MightyJoker/Rules.h"

#include <algorithm>

namespace gh::mighty_joker {

// The 3 is the reel count that the first rate belongs to: Q pays 5, 12 and 35 on three, four and
// five reels.
const PayTable kPays{
    {Diamond, 3, {1, 2, 4}}, {Club, 3, {1, 2, 4}}, {Heart, 3, {2, 5, 10}}, {Spade, 3, {2, 5, 10}},
    {J, 3, {3, 8, 20}},      {Q, 3, {5, 12, 35}},  {K, 3, {6, 24, 50}},    {A, 3, {9, 35, 60}},
};

namespace {

void SortUnique(Cells& cells) {
    std::ranges::sort(cells);
    // Only neighbouring duplicates are found, so the sort has to come first.
    const auto [first, last] = std::ranges::unique(cells);
    cells.erase(first, last);
}

}  // namespace

Cells MightyJoker_AwardLineInfo::WinningCells() const {
    Cells cells;
    // Stops at allCount because reelInfoList also holds matches on reels beyond the run, which are
    // not part of the win.
    for (int reel = 0; reel < allCount; ++reel) {
        const AwardReelInfo& info = reelInfoList.at(reel);
        cells.insert(cells.end(), info.prizePos.begin(), info.prizePos.end());
        cells.insert(cells.end(), info.wildPos.begin(), info.wildPos.end());
    }
    SortUnique(cells);
    return cells;
}

double CascadeStep::Win() const {
    double sum = 0;
    for (const MightyJoker_AwardLineInfo& win : wins) {
        sum += win.totalRate;
    }
    return sum;
}

double CascadeStep::BaseWin() const {
    double sum = 0;
    for (const MightyJoker_AwardLineInfo& win : wins) {
        sum += win.basic_Rate;
    }
    return sum;
}

bool CascadeStep::HasJoker() const {
    return std::ranges::any_of(paid, IsJoker);
}

bool CascadeStep::HasBigJoker() const {
    // Reads the screen before copying, so copies do not count unless AwardCal had no
    // before-screens and used the paid one.
    return std::ranges::count(before, Wild_R) > 0;
}

Cells CascadeStep::Removed(const Board& next) const {
    Cells removed;
    for (const MightyJoker_AwardLineInfo& win : wins) {
        for (int reel = 0; reel < win.allCount; ++reel) {
            const AwardReelInfo& info = win.reelInfoList.at(reel);
            removed.insert(removed.end(), info.wildPos.begin(), info.wildPos.end());
            for (int cell : info.prizePos) {
                // A cell beyond the end of `next` counts as removed, so an empty board removes
                // every winning cell.
                if (cell >= std::ssize(next) || !IsJoker(next[cell])) {
                    removed.push_back(cell);
                }
            }
        }
    }
    // One joker can serve the wins of several cards and would otherwise be listed once for each.
    SortUnique(removed);
    return removed;
}

double CascadeRound::Total() const {
    double sum = 0;
    for (const CascadeStep& step : steps) {
        sum += step.Win();
    }
    return sum;
}

MightyJoker_AwardLineInfo SingleLineAward(const Board& screen, int card, double lineBet, int multiplier) {
    MightyJoker_AwardLineInfo award{.slot_Award = card};
    for (int reel = 0; reel < kReels; ++reel) {
        AwardReelInfo& info = award.reelInfoList.at(reel);
        for (int cell : kGrid.CellsOf(reel)) {
            const int code = screen.at(cell);
            // A golden code lies 11 above its plain card: Q is 6 and Q_G is 17.
            if (code == card || code == card + kGoldenOffset) {
                info.prizePos.push_back(cell);
            } else if (IsJoker(code)) {
                info.wildPos.push_back(cell);
            }
        }
    }
    // The bound is tested first, since at() would throw on a sixth reel.
    while (award.allCount < kReels && !(award.reelInfoList.at(award.allCount).prizePos.empty() &&
                                        award.reelInfoList.at(award.allCount).wildPos.empty())) {
        ++award.allCount;
    }
    const double pay = kPays.Pay(card, award.allCount);
    // A losing card keeps its reels and allCount, but its rates and ways stay 0 and isWin stays
    // false.
    if (pay <= 0) {
        return award;
    }
    award.countLineCount = 1;
    for (int reel = 0; reel < award.allCount; ++reel) {
        const AwardReelInfo& info = award.reelInfoList.at(reel);
        award.countLineCount *= info.prizeAmonut() + info.wildAmount();
    }
    award.curMultiply = multiplier;
    // Q at 5 with 1 x 2 x 2 ways and a line bet of 1 gives 20; a multiplier of 2 makes the total
    // 40 and the bonus part 20.
    award.basic_Rate = lineBet * pay * award.countLineCount;
    award.totalRate = award.basic_Rate * multiplier;
    award.other_BonusRate = award.totalRate - award.basic_Rate;
    award.isWin = true;
    return award;
}

bool MightyJoker_ScatterAwardInfo::Anticipates(int reel) const {
    const int upTo = Axis_Scatter.at(reel);
    if (upTo < 2) {
        return false;
    }
    // Running counts 1, 1, 2, 2, 2 slow only the last two reels, while 0, 2, 2, 2, 2 slow the
    // second as well, because it went from none to two.
    return !(reel > 0 && Axis_Scatter.at(reel - 1) == 1 && upTo == 2);
}

MightyJoker_ScatterAwardInfo CountScatters(const Board& screen) {
    MightyJoker_ScatterAwardInfo info;
    int count = 0;
    for (int cell = 0; cell < kCellsPerStep; ++cell) {
        if (screen.at(cell) == Scatter) {
            info.pos_Scatter.push_back(cell);
            ++count;
        }
        // The count is never reset, and each cell overwrites its reel's entry, so the reel's last
        // cell leaves the total up to there.
        info.Axis_Scatter.at(kGrid.ReelOf(cell)) = count;
    }
    info.isWin = count > 2;
    return info;
}

std::vector<MightyJoker_WildJokerInfo> HandOutCopies(const Board& before, const Board& paid) {
    std::vector<MightyJoker_WildJokerInfo> origins;
    Cells copies;
    for (int cell = 0; cell < kCellsPerStep; ++cell) {
        if (before.at(cell) == Wild_R) {
            origins.push_back({.OriginWild = cell});
        } else if (paid.at(cell) == Wild_R) {
            copies.push_back(cell);
        }
    }
    // With origins 1 and 9 and copies 3, 14 and 17, origin 1 gets 3 and 17, and origin 9 gets 14.
    // The empty check also keeps the modulo from dividing by zero.
    for (std::size_t copy = 0; copy < copies.size() && !origins.empty(); ++copy) {
        origins[copy % origins.size()].initWilds.push_back(copies[copy]);
    }
    return origins;
}

CascadeRound AwardCal(const Board& cells, const Board& before, double lineBet, bool freeRound) {
    // Whole division drops a partial last screen: 55 cells make two steps.
    const std::size_t paidSteps = cells.size() / kCellsPerStep;
    const std::size_t steps = before.empty() ? paidSteps : std::min(paidSteps, before.size() / kCellsPerStep);
    CascadeRound round;
    for (std::size_t index = 0; index < steps; ++index) {
        CascadeStep& step = round.steps.emplace_back();
        step.paid = BoardAt(cells, static_cast<int>(index), kCellsPerStep);
        step.before = before.empty() ? step.paid : BoardAt(before, static_cast<int>(index), kCellsPerStep);
        step.scatters = CountScatters(step.paid);
        step.jokers = HandOutCopies(step.before, step.paid);
    }

    int winningBefore = 0;
    for (CascadeStep& step : round.steps) {
        // Set before this step's own win is counted, so a first win pays x1, or x2 in a free
        // round.
        step.multiplier = LadderValue(winningBefore, freeRound);
        for (int card = Diamond; card <= A; ++card) {
            if (MightyJoker_AwardLineInfo win = SingleLineAward(step.paid, card, lineBet, step.multiplier); win.isWin) {
                step.wins.push_back(std::move(win));
            }
        }
        // A later step without a win neither ends the walk nor resets the ladder.
        if (!step.IsWin()) {
            if (&step == &round.steps.front()) {
                break;  // no cascade: what follows is not shown, and pays nothing
            }
        } else {
            ++winningBefore;
        }
    }
    if (!round.Cascades()) {
        for (CascadeStep& step : round.steps) {
            step.wins.clear();
        }
    }
    return round;
}

int FreeGamesFor(int scatters) {
    constexpr int kFirst = 3;
    constexpr std::array kGames{10, 15, 20};
    // Three scatters give 10, four 15, five or more 20. Counts below three must return first, as a
    // negative difference would become a huge index and be capped to 20 games.
    return scatters < kFirst ? 0 : kGames.at(std::min<std::size_t>(scatters - kFirst, kGames.size() - 1));
}

}  // namespace gh::mighty_joker
