/*
 * Turns a recorded award into a title and a detail. The overload for server titles resolves the
 * game and hands over to the one for a GameKind, which branches on the type: below 5 are the
 * jackpots, and from 5 on come the game's own awards, worded by the slot, race or arcade helper or
 * by a fixed list. Texts are looked up by number before any fallback name. A jackpot without a
 * text gives no result, while a missing detail gives a placeholder.
 */
#include "core/AwardRecord.h"

#include <array>
#include <utility>

#include "base/Strings.h"
#include "core/text/LocalizationManager.h"
#include "core/traits/AwardKeys.h"
#include "core/traits/Families.h"
#include "engine/Assets.h"

namespace gh {
namespace {

constexpr int kFirstGameAward = 5;
constexpr int kJackpotTexts = 1230;
constexpr int kRunnerOffset = 8;  // the races' texts name their runners after their awards
constexpr int kRoadRushTitle = 9002;
constexpr int kEastwardTrekTitle = 99001;
constexpr const char* kUnreadable = "Test";

constexpr std::array kFortuneJackpots = {"FORTUNE JACKPOT MINOR", "FORTUNE JACKPOT MAJOR", "FORTUNE JACKPOT MEGA",
                                         "FORTUNE JACKPOT SUPER"};
constexpr std::array kEastwardTrekAwards = {"主游戏",   "封神",     "七十二变", "二连",     "三连",     "四连",
                                            "仙女散花", "纵横四海", "角色全中", "四大天王", "四海归一", "连线彩金"};

using Words = std::optional<std::string>;

Words Numbered(std::int64_t key) {
    const auto& table = Localization().localizedText;
    // A key too large for int is not narrowed, as it could then hit another entry. It goes to
    // TryFindText, like a key that the table lacks.
    const auto entry = std::in_range<int>(key) ? table.find(static_cast<int>(key)) : table.end();
    return entry != table.end() ? entry->second : TryFindText(std::to_string(key));
}

// Falls back from the numbered text to the "GameName_" text and then to the enum's own name.
std::string Title(GameKind game, int key) {
    if (Words own = Numbered(key)) return *own;
    return TryFindText("GameName_" + EnumName(game)).value_or(EnumName(game));
}

// The game's own name for the award, else the stock name of that rank.
Words Award(GameKind game, std::int64_t number, int rank) {
    if (Words own = Numbered(遊戲索引編號(game).base + number)) return own;
    return TryFindText(fmt::format("award.{}", rank));
}

// Empty both when the data has too few fields and when the field is no int, so callers treat the
// two alike.
std::optional<int> Field(std::string_view data, std::size_t position) {
    const std::vector<std::string> fields = Split(data, ',');
    return position < fields.size() ? ParseInt(fields[position]) : std::nullopt;
}

Words SlotDetail(GameKind game, std::string_view data) {
    const std::optional<int> award = Field(data, 0);
    Words detail = award ? Award(game, *award, *award) : std::nullopt;
    const int wilds = Field(data, 1).value_or(0);
    // For RoadRush, "3,2" gives the text of award 3 followed by " Wild×2". Other slots ignore the
    // second field.
    if (detail && game == GameKind::RoadRush && wilds >= 1) *detail += fmt::format(" Wild×{}", wilds);
    return detail;
}

Words ArcadeDetail(GameKind game, int type) {
    // Type 7 asks for the text at the game's base + 7, then for "award.3", since type 5 has rank
    // 1.
    return Award(game, type, type - kFirstGameAward + 1);
}

// With data "3" the runner's text is at base + 11. Type 5 shows that text alone, and a later type
// adds the award's text or, lacking one, gives nothing. If the runner has no text, the award
// stands alone.
Words RaceDetail(GameKind game, int type, std::string_view data) {
    const std::optional<int> runner = Field(data, 0);
    if (!runner) return std::nullopt;
    const Words pair = Numbered(std::int64_t{遊戲索引編號(game).base} + *runner + kRunnerOffset);
    const Words award = ArcadeDetail(game, type);
    if (!pair) return award;
    if (type == kFirstGameAward) return pair;
    return award ? Words(*pair + " , " + *award) : std::nullopt;
}

}  // namespace

std::optional<AwardTexts> DescribeAward(GameKind game, int type, std::string_view data) {
    if (!kAllGames.Contains(game)) return std::nullopt;
    if (type < kFirstGameAward) {
        const bool fortune = game == GameKind::VRQ_EastwardTrek || game == GameKind::RoadRush;
        // Types 1 to 4 match the four names. A type of 0 or less must not get here, as at() would
        // throw, so it goes on to the numbered texts.
        if (fortune && type >= 1) return AwardTexts{kFortuneJackpots.at(type - 1), ""};
        const Words name = Numbered(kJackpotTexts + type);
        return name ? std::optional(AwardTexts{*name, ""}) : std::nullopt;
    }
    if (game == GameKind::VRQ_EastwardTrek) {
        // The type is at least 5 here, so the unsigned difference can't wrap. Type 5 is the first
        // name and type 16 the last.
        const std::size_t award = type - kFirstGameAward;
        if (award >= kEastwardTrekAwards.size()) return std::nullopt;
        return AwardTexts{Title(game, kEastwardTrekTitle), kEastwardTrekAwards[award]};
    }

    Words detail;
    if (kSlotGames.Contains(game)) {
        detail = SlotDetail(game, data);
    } else {
        detail = kRaceGames.Contains(game) ? RaceDetail(game, type, data) : ArcadeDetail(game, type);
    }
    const int title = game == GameKind::RoadRush ? kRoadRushTitle : 遊戲索引編號(game).title;
    return AwardTexts{Title(game, title), detail.value_or(kUnreadable)};
}

std::optional<AwardTexts> DescribeAward(std::string_view serverTitle, int type, std::string_view data) {
    const std::optional<GameKind> game = EnumFromName<GameKind>(serverTitle);
    return game && !kFishGames.Contains(*game) ? DescribeAward(*game, type, data) : std::nullopt;
}

}  // namespace gh
