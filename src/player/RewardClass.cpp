/*
 * Turns the server's reward text into a RewardClass. Read splits the text at "/" and picks the
 * path by the number of segments: one goes to DayRewardMessage, several go one by one to
 * WeekRewardMessage, which adds to the same record. The helpers throw on text they can't accept,
 * and Read turns such an exception into an empty result, so a caller gets no half-read reward.
 */
#include "player/RewardClass.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"

namespace gh {
namespace {

using Fields = std::vector<std::string>;

// Codes are read as the server writes them: "01" or " 1" is no code.
RewardClass_Enum KindOf(std::string_view code) {
    using enum RewardClass_Enum;
    // The two arrays are matched by position: "3" is found at index 3, which gives FreeGame. A new
    // kind needs its entry at the same index in both.
    constexpr std::array kKinds{Star, RedEnvelope, Ticket, FreeGame, LuckyBag};
    constexpr std::array<std::string_view, kKinds.size()> kCodes{"0", "1", "2", "3", "4"};
    const auto found = std::ranges::find(kCodes, code);
    return found == kCodes.end() ? None : kKinds[found - kCodes.begin()];
}

UserDayCheckState_Enum DayCheckState(std::string_view result) {
    using enum UserDayCheckState_Enum;
    return result == "1" ? Success : result == "2" ? RepeatLogin : result == "3" ? NotPlayedGame : None;
}

// As many as the server says: it has paid them all.
int PieceCount(std::string_view text) {
    // value() throws when the text isn't a number, which ends in Read's catch like the negative
    // count below.
    const int count = ParseInt(text).value();
    if (count < 0) throw std::out_of_range("piece count");
    return count;
}

std::vector<double> Envelopes(const Fields& fields, std::size_t countField) {
    const std::size_t count = PieceCount(fields.at(countField));
    // Checked before the loop, which indexes without bounds checks. With "1,1,2,5.5,3" and
    // countField 2, the five fields leave 5 - 2 - 1 = 2 amounts for a count of 2, giving 5.5 and
    // 3.
    if (fields.size() - countField - 1 < count) throw std::out_of_range("envelope amounts");
    std::vector<double> amounts;
    for (std::size_t i = 0; i < count; ++i) amounts.push_back(ParseDouble(fields[countField + 1 + i]).value());
    return amounts;
}

// "n;content_content": the count of bags announced, and the contents of the first n that came with it.
template <class T>
int Bags(std::string_view field, std::optional<T> (*parse)(std::string_view), std::vector<std::optional<T>>& contents) {
    // "3;5_2" returns 3 but stores two contents, 5 and 2. The returned count may exceed the size
    // of the list, so it can't serve as its bound.
    const Fields parts = Split(field, ';');
    const Fields sent = Split(parts.at(1), '_');
    const int count = PieceCount(parts[0]);
    contents.clear();
    for (std::size_t i = 0; i < std::min<std::size_t>(count, sent.size()); ++i) contents.push_back(parse(sent[i]));
    return count;
}

// A count kept as the server wrote it, once it has been read as one.
std::string CountText(std::string_view text) {
    if (!ParseInt(text)) throw std::invalid_argument("not a count: " + std::string(text));
    return std::string(text);
}

void LogDayCheck(UserDayCheckState_Enum state, const Fields& fields) {
    using enum UserDayCheckState_Enum;
    if (state == Success) LogInfo("每日登入成功");
    if (state == RepeatLogin) LogInfo("每日登入失敗(重複登入)");
    if (state == NotPlayedGame) LogInfo("每日登入失敗(未玩遊戲) : {}", fields.size() > 1 ? fields[1] : "");
}

void DayRewardMessage(RewardClass& reward, std::string_view segment) {
    // The reference is to the stored list, so Kind() and Amount() later read the same fields that
    // are parsed here.
    const Fields& fields = reward.RewardDataList = Split(segment, ',');
    reward.granted = fields[0] == "1";
    if (reward.rewardType == RewardType::SignIn) {
        reward.userDayCheckState = DayCheckState(fields[0]);
        LogDayCheck(reward.userDayCheckState, fields);
    }
    // Other types, and missions that weren't granted, keep their remaining fields as plain text in
    // RewardDataList.
    if (reward.rewardType != RewardType::Mission || !reward.granted) return;

    reward.rewardClass_Enum = KindOf(fields.at(1));
    using enum RewardClass_Enum;
    // Stars, tickets and free games come with their count, which the quest page writes.
    if (reward.rewardClass_Enum == Star || reward.rewardClass_Enum == Ticket || reward.rewardClass_Enum == FreeGame) {
        // Called for its exception alone: the text stays in RewardDataList, and a count that isn't
        // a number rejects the whole reward.
        CountText(fields.at(2));
    }
    if (reward.rewardClass_Enum == RedEnvelope) reward.RedEnvelopeMoneyList = Envelopes(fields, 2);
    if (reward.rewardClass_Enum == RewardClass_Enum::LuckyBag) {
        reward.LuckeyBag_M_Count = Bags(fields.at(2), ParseDouble, reward.LuckeyBageMoneyList);
        reward.LuckeyBag_T_Count = Bags(fields.at(3), ParseInt, reward.LuckeyBageTicketList);
        // Widened before adding, since two int counts may together exceed an int.
        LogInfo("LuckyBag Totel:{}", static_cast<long long>(reward.LuckeyBag_M_Count) + reward.LuckeyBag_T_Count);
    }
}

void WeekRewardMessage(RewardClass& reward, std::string_view segment) {
    const Fields& fields = reward.RewardDataList = Split(segment, ',');
    const auto addTickets = [&reward](std::string_view count) {
        // Added as doubles, so that the sum can't overflow an int before it is saturated. Tickets
        // add up over segments, while a repeated star or free-game segment replaces the earlier
        // value.
        reward.Ticket = SaturateToInt(static_cast<double>(reward.Ticket) + ParseInt(count).value());
    };
    const RewardClass_Enum kind = KindOf(fields[0]);
    switch (kind) {
        case RewardClass_Enum::Star:
            reward.Star = CountText(fields.at(1));
            LogInfo("星星数量:{}", fields[1]);
            break;
        case RewardClass_Enum::RedEnvelope:
            reward.RedEnvelopeMoneyList = Envelopes(fields, 1);
            LogInfo("红包数量:{}", fields[1]);
            break;
        case RewardClass_Enum::Ticket:
            addTickets(fields.at(1));
            LogInfo("彩卷数量:{}", fields[1]);
            break;
        case RewardClass_Enum::FreeGame:
            reward.FreeGame = CountText(fields.at(1));
            LogInfo("免费游戏次数:{}", fields[1]);
            break;
        // "4,2;1.5_3,1;2_4" announces 2 money bags, lists 1.5 and 3, and adds 2 + 4 = 6 tickets.
        // The number before the second ";" isn't read.
        case RewardClass_Enum::LuckyBag: {
            // Every amount and count listed is read, however many bags were announced; a bare "0;" is no bag.
            const Fields money = Split(fields.at(1), ';');
            const std::string& amounts = money.at(1);
            reward.LuckeyBage_Count = PieceCount(money[0]);
            reward.LuckeyBageMoneyList.clear();
            if (!amounts.empty()) {
                for (const std::string& amount : Split(amounts, '_'))
                    reward.LuckeyBageMoneyList.push_back(ParseDouble(amount));
            }
            // Every count listed, an empty one between two "_" being no count.
            const std::string tickets = Split(fields.at(2), ';').at(1);
            if (!tickets.empty()) {
                for (const std::string& count : Split(tickets, '_')) addTickets(count);
            }
            break;
        }
        // Leaves before the kind and granted are set, so an unknown segment doesn't undo what
        // earlier ones gave.
        case RewardClass_Enum::None: return;
    }
    // With several segments, the last known kind stays here.
    reward.rewardClass_Enum = kind;
    reward.granted = true;
}

}  // namespace

// "1/0,5/2,3" has three segments: "1" is passed over, "0,5" sets Star to "5", and "2,3" adds 3
// tickets and leaves Ticket as the kind.
std::optional<RewardClass> RewardClass::Read(RewardType type, std::string_view result) {
    RewardClass reward;
    reward.rewardType = type;
    const Fields segments = Split(result, '/');
    try {
        if (segments.size() == 1) {
            DayRewardMessage(reward, result);
            return reward;
        }
        for (const std::string& segment : segments) {
            // Skips the leading status and empty segments; a kind with its count takes at least
            // three characters.
            if (segment.size() > 1) WeekRewardMessage(reward, segment);
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return reward;
}

}  // namespace gh
