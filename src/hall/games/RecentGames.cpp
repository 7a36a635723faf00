/*
 * Turns the recent games into one preference string and back. RecentGameRecord writes the entered
 * game as a new entry and copies older entries behind it as raw text, looking only at their first
 * field, while ReadRecentGames parses entries in full and drops those that fail. WriteEntry,
 * ReadEntry and the Field order must therefore change together, and records already stored on a
 * device must stay readable.
 */
#include "hall/games/RecentGames.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/SysManager.h"
#include "platform/Preferences.h"

namespace gh {
namespace {

constexpr std::string_view kRecordKey = "UserSetting_RecentGameRecord";

// Positions within an entry, in the order in which WriteEntry prints them. kEffect stands between
// the text fields, not with the other numbers.
enum Field {
    kKind,
    kServer,
    kTip,
    kArrow,
    kLightning,
    kFire,
    kBetRange,
    kFolder,
    kTitle,
    kEffect,
    kCaption,
    kFieldCount
};

// The texts are escaped, so that one holding "," or ";" (a bet range label with thousands separators) comes back
// whole after a restart instead of cut at its first comma.
std::string Escape(std::string_view text) {
    // The percent sign has to go first. "1,000" becomes "1%2C000"; replaced last, the sign of that
    // "%2C" would itself be escaped, and one decoding would not bring the comma back.
    return Replace(Replace(Replace(text, "%", "%25"), ",", "%2C"), ";", "%3B");
}

std::string WriteEntry(const GameButtonInfo& game) {
    return fmt::format("{},{},{},{:d},{:d},{:d},{:d},{},{},{},{}", ToInt(game.gameKind), ToInt(game.gameServerCode),
                       game.TipIndex, game.FreeArrow_Active, game.LightningFrame_Active, game.FireFrame_Acitve,
                       game.BetRange_Acitve, Escape(game.ResourceADD), Escape(game.GameNameTitle_Key),
                       game.SpecialEffect, Escape(game.betRangeTxt));
}

std::optional<GameButtonInfo> ReadEntry(std::string_view entry) {
    const auto fields = Split(entry, ',');
    // An entry that is too short is refused before any field is indexed. Further fields after the
    // eleventh are ignored.
    if (fields.size() < kFieldCount) return std::nullopt;
    // Indexed by Field as well, so the slots of the text fields stay 0 and are not read.
    std::array<int, kFieldCount> numbers{};
    for (const Field field : {kKind, kServer, kTip, kArrow, kLightning, kFire, kBetRange, kEffect}) {
        const auto number = ParseInt(fields[field]);
        if (!number) return std::nullopt;
        numbers[field] = *number;
    }
    const auto kind = EnumFromInt<GameKind>(numbers[kKind]);
    const auto server = EnumFromInt<GameServerCode>(numbers[kServer]);
    // A number that no longer names a game or server makes the whole entry unreadable, though it
    // stays in the preference.
    if (!kind || !server) return std::nullopt;
    return GameButtonInfo{.gameKind = *kind,
                          .gameServerCode = *server,
                          .TipIndex = numbers[kTip],
                          .FreeArrow_Active = numbers[kArrow] != 0,
                          .LightningFrame_Active = numbers[kLightning] != 0,
                          .FireFrame_Acitve = numbers[kFire] != 0,
                          .BetRange_Acitve = numbers[kBetRange] != 0,
                          .ResourceADD = PercentDecode(fields[kFolder]),
                          .GameNameTitle_Key = PercentDecode(fields[kTitle]),
                          .SpecialEffect = numbers[kEffect],
                          .betRangeTxt = PercentDecode(fields[kCaption])};
}

}  // namespace

std::vector<GameButtonInfo> ReadRecentGames() {
    std::vector<GameButtonInfo> games;
    for (const std::string& entry : SplitNonEmpty(Prefs().GetString(kRecordKey), ";")) {
        if (auto game = ReadEntry(entry)) games.push_back(std::move(*game));
    }
    return games;
}

void RecentGameRecord(const GameButtonInfo& game) {
    std::string record = WriteEntry(game);
    // The other entries are kept as they stand, whether or not this build can read them.
    if (const std::string stored = Prefs().GetString(kRecordKey); !stored.empty()) {
        const std::vector<std::string> older = Split(stored, ';');
        // One place is left for the new entry. With 20 stored games and a new one entered, the
        // first 19 are looked at and the oldest falls out.
        const std::size_t looked = std::min(older.size(), static_cast<std::size_t>(kMaxRecentGames - 1));
        for (std::size_t i = 0; i < looked; ++i) {
            const auto kind = ParseInt(Split(older[i], ',').front());
            // Only this entry is dropped, so that it cannot keep every later game out of the record for good.
            if (!kind) {
                LogError("{}: ButtonListX Record error the entry \"{}\" names no game", Sys().NowGameKind, older[i]);
                continue;
            }
            // Only the game's kind decides whether an entry is an earlier one for the same game;
            // its other settings may differ.
            if (*kind != ToInt(game.gameKind)) record += ";" + older[i];
        }
    }
    Prefs().SetString(kRecordKey, record);
}

}  // namespace gh
