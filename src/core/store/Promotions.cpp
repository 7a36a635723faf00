/*
 * Turns the server's maps of texts into the fields of the rebate and ranking records. A value goes
 * through the Parse overload that fits its field, lists are cut at their separator, and boards are
 * cut into entries at ';' and into values at ','. The records live on between calls, so a map with
 * few keys updates just those fields. The name getters later pick from the stored lists by a
 * position fixed for the language.
 */
#include "core/store/Promotions.h"

#include "base/Log.h"
#include "base/Strings.h"

namespace gh {
namespace {

using Board = RankDataInfo::Board;

void Parse(std::string_view text, int& field) {
    field = ParseInt(text).value_or(0);
}

void Parse(std::string_view text, double& field) {
    field = ParseDouble(text).value_or(0);
}

void Parse(std::string_view text, DateTime& field) {
    field = DateTime::Parse(text).value_or(DateTime());
}

// The Parse overloads must stand above this template: for fields such as int, a later overload
// would not be found when the template is instantiated.
template <class Field>
void Read(const PromotionData& data, const std::string& key, Field& field) {
    if (data.contains(key)) {
        Parse(data.at(key), field);
    }
}

void ReadList(const PromotionData& data, const std::string& key, char separator, std::vector<std::string>& field) {
    if (data.contains(key)) {
        field = Split(data.at(key), separator);
    }
}

// "rank,name,value,...". `gameNamesAt` is the value that holds the game's names, on boards that have one.
RankDataInfo::OwnEntry ParseEntry(std::string_view text, std::optional<std::size_t> gameNamesAt) {
    // Keeps the at() below within range for the positions 2 and 3 that callers pass. A board with
    // its names further on would need a larger number.
    constexpr std::size_t kFewestValuesWithGame = 4;
    const std::vector<std::string> fields = Split(text, ',');
    // The shortest entry is a rank, a name and one value.
    if (fields.size() < 3) {
        return std::nullopt;
    }
    // An unreadable rank becomes 0 and the entry stays. Info starts at the third field, so
    // "1,ann,5,6" gives the values 5 and 6.
    RankInfoElement entry{ParseInt(fields[0]).value_or(0), fields[1], {fields.begin() + 2, fields.end()}, {}};
    if (gameNamesAt && entry.Info.size() >= kFewestValuesWithGame) {
        // The uncut names also remain in Info, so the positions of the other values do not shift.
        entry.GameName = Split(entry.Info.at(*gameNamesAt), '|');
    }
    return entry;
}

// The board and the player's own entry have separate keys, such as "Tiger" and "Tiger_M", and
// either may come alone. A board that is present is replaced whole and loses its short entries; a
// short own entry clears the one held before.
void ReadBoard(const PromotionData& data, const std::string& key, Board& board, RankDataInfo::OwnEntry& own,
               std::optional<std::size_t> gameNamesAt = {}) {
    if (data.contains(key)) {
        board.clear();
        for (const std::string& text : Split(data.at(key), ';')) {
            if (auto entry = ParseEntry(text, gameNamesAt)) {
                board.push_back(std::move(*entry));
            }
        }
    }
    if (const std::string ownKey = key + "_M"; data.contains(ownKey)) {
        own = ParseEntry(data.at(ownKey), gameNamesAt);
    }
}

// Lists may hold fewer names than there are languages, so a missing position gives an empty text.
std::string ElementOrEmpty(const std::vector<std::string>& names, std::size_t index) {
    return index < names.size() ? names[index] : std::string();
}

}  // namespace

void RebateInfo::SetInfo(const PromotionData& data, std::string commandContext) {
    if (!data) {
        return;
    }
    Read(data, "RebateStat", RebateStat);
    Read(data, "RebatePers", RebatePers);
    Read(data, "RebateMinOut", RebateMinOut);
    Read(data, "RebateEventDateSt", RebateEventDateSt);
    Read(data, "RebateEventDateEnd", RebateEventDateEnd);
    Read(data, "RebateClaimDateSt", RebateClaimDateSt);
    Read(data, "RebateClaimDateEnd", RebateClaimDateEnd);
    Read(data, "CreditRebateFg", CreditRebateFg);
    Read(data, "ValidBets", ValidBets);
    Read(data, "CountRebate", CountRebate);
    Read(data, "Rebate", Rebate);
    // Replaced on every call that brings a map, even an empty one, so a call without a code clears
    // the last one.
    GetAwardInfo = std::move(commandContext);
}

void RankDataInfo::SetInfo(const PromotionData& data, std::string commandContext) {
    if (!data) {
        return;
    }
    // Each key the map holds is logged with its value, in the order the keys are read.
    for (const char* key : {"RankStat", "RankEventDateSt", "RankEventDateEnd", "RankClaimDateEnd", "RankEventName",
                            "RankEventGameData", "Dragon", "Dragon_M", "Tiger", "Tiger_M", "TopWin", "TopWin_M",
                            "TopOdds", "TopOdds_M", "DailyTopWin", "DailyTopWin_M", "DailyTopOdds", "DailyTopOdds_M"}) {
        if (data.contains(key)) {
            LogInfo("{} : {}", key, data.at(key));
        }
    }
    Read(data, "RankStat", RankStat);
    Read(data, "RankEventDateSt", RankEventDateSt);
    Read(data, "RankEventDateEnd", RankEventDateEnd);
    Read(data, "RankClaimDateEnd", RankClaimDateEnd);
    ReadList(data, "RankEventName", '|', RankEventName);
    ReadList(data, "RankEventGameData", ',', RankEventGameData);
    ReadBoard(data, "Dragon", DragonInfo, DragonInfo_Self);
    ReadBoard(data, "Tiger", TigerInfo, TigerInfo_Self);
    // The names are the third value on this board and the fourth on the two odds boards. The
    // others are read without names.
    ReadBoard(data, "TopWin", TopWinInfo, TopWinInfo_Self, 2);
    ReadBoard(data, "TopOdds", TopOddsInfo, TopOddsInfo_Self, 3);
    ReadBoard(data, "DailyTopWin", DailyTopWinInfo, DailyTopWinInfo_Self);
    ReadBoard(data, "DailyTopOdds", DailyTopOddsInfo, DailyTopOddsInfo_Self, 3);
    GetAwardInfo = std::move(commandContext);
}

// Both Chinese languages share the first name here, whereas GetGameName has a position for each,
// which shifts the later languages by one. Burmese takes the English name in both.
std::string RankDataInfo::GetRankEventName(TargetLanguage language) const {
    switch (language) {
        case TargetLanguage::Chinese_Simple:
        case TargetLanguage::Chinese_Traditional: return ElementOrEmpty(RankEventName, 0);
        case TargetLanguage::English:
        case TargetLanguage::Burmese: return ElementOrEmpty(RankEventName, 1);
        case TargetLanguage::Vietnamese: return ElementOrEmpty(RankEventName, 2);
        case TargetLanguage::Thailand: return ElementOrEmpty(RankEventName, 3);
        default: return {};
    }
}

std::string RankInfoElement::GetGameName(TargetLanguage language) const {
    switch (language) {
        case TargetLanguage::Chinese_Traditional: return ElementOrEmpty(GameName, 0);
        case TargetLanguage::Chinese_Simple: return ElementOrEmpty(GameName, 1);
        case TargetLanguage::English:
        case TargetLanguage::Burmese: return ElementOrEmpty(GameName, 2);
        case TargetLanguage::Vietnamese: return ElementOrEmpty(GameName, 3);
        case TargetLanguage::Thailand: return ElementOrEmpty(GameName, 4);
        // Other languages get the first name, but a list of a single text counts as having no
        // names.
        default: return GameName.size() >= 2 ? GameName.front() : std::string();
    }
}

}  // namespace gh
