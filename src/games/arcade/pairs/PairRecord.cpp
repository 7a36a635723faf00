/*
 * Turns a stored row of odds steps and stakes into detail lines: both lists are split on commas
 * and read side by side, while kRecordOrder tells which pair each position belongs to.
 */
#include "games/arcade/pairs/PairRecord.h"

#include <algorithm>

#include <fmt/format.h>

#include "games/arcade/pairs/rules/PairRules.h"
#include "games/history/RecordText.h"

namespace gh::pair_race {

std::vector<HistoryLine> PairLines(const HistoryRow& row, const std::vector<int>& winners, int jackpot,
                                   std::string_view iconPrefix) {
    const RecordText steps(row.odds, ',');
    const RecordText bets(row.bet, ',');
    std::vector<HistoryLine> lines;
    for (int line = 0; line < std::min(steps.Count(), kPairs); ++line) {
        const int pair = kRecordOrder[line];
        const int odds = Multiplier(steps.Int(line));
        HistoryLine shown{
            .icon = fmt::format("{}{}", iconPrefix, pair), .odds = std::to_string(odds), .bet = bets.Number(line)};
        shown.lit = std::ranges::count(winners, pair) > 0;
        // A stake of 10 at step 3 with jackpot 2 wins 10 × 8 × 2 = 160; a jackpot of 0 counts as
        // 1.
        if (shown.lit) shown.win = *shown.bet * odds * std::max(1, jackpot);
        lines.push_back(std::move(shown));
    }
    return lines;
}

}  // namespace gh::pair_race
