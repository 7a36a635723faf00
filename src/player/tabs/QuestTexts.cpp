/*
 * Turns the server's comma-separated task and award fields into display text and a sprite name.
 * The first field picks the kind; the text functions then fill that kind's pattern with words that
 * L finds by number and, where a game is named, with its title from GameTitle. Nothing is kept
 * between calls, so the words follow the localization at the time.
 */
#include "player/tabs/QuestTexts.h"

#include <array>

#include "base/Strings.h"
#include "core/text/LocalizationManager.h"
#include "engine/Assets.h"
#include "net/protocol/GameKind.h"

namespace gh {
namespace {

constexpr int kTaskTitles = 98999;
constexpr int kAwardTitles = 9001;
// The titles from 9001 on are those from 99001 on over again.
constexpr int kTitleTableGap = 90000;
constexpr int kAwardWords = 1161;
constexpr int kFreeGames = 3;
constexpr std::array kAwardSprites{"Player_Star", "Player_RedEnvelope", "Player_Ticket", "Player_FreeGame",
                                   "Player_LuckyBag"};

// The loaded table comes first, then TryFindText with the number as key. A key in neither gives an
// empty string, which sends GameTitle to its fallback.
std::string L(int key) {
    const auto& table = Localization().localizedText;
    return table.contains(key) ? table.at(key) : TryFindText(std::to_string(key)).value_or("");
}

// The title keys of a task are 98999 plus the game's number on the wire.
std::string GameTitle(int table, std::string_view number) {
    constexpr int kMostGames = 999;
    const int key = table + std::clamp(ParseInt(number).value_or(0), 0, kMostGames);
    if (std::string own = L(key); !own.empty()) return own;
    // Task number "12" has key 99011 and so code 12. Award number "12" has key 9013, which the gap
    // lifts to 99013, so code 14.
    const auto code = static_cast<GameServerCode>((key < kTaskTitles ? key + kTitleTableGap : key) - kTaskTitles);
    const GameKind kind = GameServerCodeTransGameKind(code);
    // The kind must map back to the same code; otherwise a number without a game would get another
    // game's name.
    if (GameServerCodeOf(kind) != code) return "";
    return TryFindText("GameName_" + EnumName(kind)).value_or(EnumName(kind));
}

// A missing field reads as empty.
std::vector<std::string> FieldsOf(std::string_view detail) {
    constexpr std::size_t kMostFields = 4;
    std::vector<std::string> fields = Split(detail, ',');
    fields.resize(kMostFields);
    return fields;
}

std::optional<int> AwardKind(std::string_view awardDetail) {
    const auto kind = ParseInt(FieldsOf(awardDetail)[0]);
    return kind && *kind >= 0 && *kind < std::ssize(kAwardSprites) ? kind : std::nullopt;
}

}  // namespace

std::string QuestTaskText(std::string_view taskDetail) {
    const auto t = FieldsOf(taskDetail);
    if (t[0] == "0") return fmt::format("{} {} {}/{}", L(1151), GameTitle(kTaskTitles, t[1]), t[2], t[3]);
    if (t[0] == "1") return fmt::format("{} {}{}/{}{} ", L(1152), L(1171), t[1], t[2], L(1171));
    if (t[0] == "2") return fmt::format("{} {}/{}{} ", L(1153), t[1], t[2], L(1173));
    return "";
}

std::string QuestAwardText(std::string_view awardDetail) {
    const auto a = FieldsOf(awardDetail);
    const auto kind = AwardKind(awardDetail);
    if (!kind) return "";
    const std::string words = L(kAwardWords + *kind);
    if (*kind == kFreeGames) return fmt::format("{}{}×{}", GameTitle(kAwardTitles, a[1]), words, a[2]);
    return fmt::format("{}×{}", words, a[1]);
}

std::string QuestAwardSprite(std::string_view awardDetail) {
    const auto kind = AwardKind(awardDetail);
    return kind ? kAwardSprites.at(*kind) : "Player_Award1";
}

}  // namespace gh
