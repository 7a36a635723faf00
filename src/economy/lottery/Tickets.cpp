/*
 * Works on the issue record alone and changes nothing in it. CheckTicket splits the tickets by
 * status, then sorts the winners with a key from PlaceOfWinner and adds the rest. The time
 * functions all start from NumbersOf, which cuts a time into its parts; only CompareTime turns
 * them into integers, and the other two put the texts together again as they came.
 */
#include "economy/lottery/Tickets.h"

#include <algorithm>
#include <array>

#include "base/Strings.h"

namespace gh {
namespace {

// The order matters: PrizeLevel returns the index plus 1.
constexpr std::array<std::string_view, 4> kPrizeTypes{"FirstPrize", "SecondPrize", "ThirdPrize", "SpecialPrize"};
constexpr int kSpecialLevel = 4;
constexpr std::size_t kTimeNumbers = 6;

std::vector<std::string> NumbersOf(std::string_view time) {
    return SplitNonEmpty(time, "- :");
}

// Most significant first, so that they compare as times do.
std::optional<std::vector<int>> ReadTime(std::string_view time) {
    std::vector<int> numbers;
    for (const std::string& text : NumbersOf(time)) {
        const auto number = ParseInt(text);
        // Parts that aren't numbers are skipped, and so is whatever follows the sixth number. With
        // fewer than six the time counts as unreadable.
        if (number && numbers.size() < kTimeNumbers) numbers.push_back(*number);
    }
    return numbers.size() == kTimeNumbers ? std::optional(numbers) : std::nullopt;
}

int PlaceOfWinner(const LotteryTicket& issue, const LottoTicketData& ticket) {
    // The sort key: even for an unclaimed winner and odd for a claimed one, so a first prize gives
    // 2 or 3, a second 4 or 5, and a third 6 or 7.
    if (ticket.Status == TicketStatus::Won) return 2 * PrizeLevel(ticket.PrizeType);
    const int level = ticket.TicketNumber == issue.FirstPrize ? 1 : ticket.TicketNumber == issue.SecondPrize ? 2 : 3;
    return 2 * level + 1;
}

}  // namespace

int PrizeLevel(const std::string& prizeType) {
    const auto found = std::ranges::find(kPrizeTypes, prizeType);
    return found == kPrizeTypes.end() ? 0 : static_cast<int>(found - kPrizeTypes.begin()) + 1;
}

SortedTickets CheckTicket(const LotteryTicket& issue) {
    SortedTickets sorted;
    std::vector<LottoTicketData>& rows = sorted.TotalTicketList;
    std::vector<LottoTicketData> others;
    for (const LottoTicketData& ticket : issue.lotteryDetials) {
        switch (ticket.Status) {
            // A ticket without a number goes only here and never into the rows.
            case TicketStatus::NoNumber: sorted.WaitLotteryTicketUID.push_back(ticket.TicketUID); break;
            case TicketStatus::Numbered:
            case TicketStatus::Missed: others.push_back(ticket); break;
            case TicketStatus::Won:
                // A winner of a prize other than the three is counted, and not listed.
                ++sorted.Win_Count;
                if (PrizeLevel(ticket.PrizeType) >= 1 && PrizeLevel(ticket.PrizeType) < kSpecialLevel) {
                    rows.push_back(ticket);
                }
                break;
            case TicketStatus::Claimed:
                ++sorted.Win_Count;
                rows.push_back(ticket);
                break;
            default: break;
        }
    }
    // Stable, so winners with the same key stay in the order of the reply. It runs before the
    // other tickets are added, since the key is meant for winners only.
    std::ranges::stable_sort(rows, {},
                             [&issue](const LottoTicketData& ticket) { return PlaceOfWinner(issue, ticket); });
    rows.insert(rows.end(), others.rbegin(), others.rend());
    return sorted;
}

bool CompareTime(const LotteryTicket& issue) {
    const auto now = ReadTime(issue.CurrentTime);
    const auto closure = ReadTime(issue.ClosureTime);
    // Vectors compare element by element from the year down. Equal times are still open, and an
    // unreadable one counts as closed.
    return !now || !closure || *now > *closure;
}

std::string ClosureTimeToShow(const LotteryTicket& issue) {
    const auto numbers = NumbersOf(issue.ClosureTime);
    if (numbers.size() < kTimeNumbers) return "--/ ----:--";
    // The year and the seconds are left out. The parts are texts, so their leading zeros survive.
    return fmt::format("{}/{} {}:{}", numbers[1], numbers[2], numbers[3], numbers[4]);
}

std::string GetTicketDate(const LottoTicketData& ticket) {
    std::vector<std::string> numbers = NumbersOf(ticket.TimeStamp);
    // Drops the last two parts, so six become four. The size is unsigned, and without the max a
    // stamp of one part or none would wrap to a huge length.
    numbers.resize(std::max<std::size_t>(numbers.size(), 2) - 2);
    return Join(numbers, "");
}

}  // namespace gh
