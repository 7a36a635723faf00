#include "hall/games/RecentGames.h"

#include "base/Strings.h"
#include "platform/Preferences.h"

namespace gh {
namespace {

constexpr std::string_view kRecordKey = "UserSetting_RecentGameRecord";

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
    if (fields.size() < kFieldCount) return std::nullopt;
    std::array<int, kFieldCount> numbers{};
    for (const Field field : {kKind, kServer, kTip, kArrow, kLightning, kFire, kBetRange, kEffect}) {
        const auto number = ParseInt(fields[field]);
        if (!number) return std::nullopt;
        numbers[field] = *number;
    }
    const auto kind = EnumFromInt<GameKind>(numbers[kKind]);
    const auto server = EnumFromInt<GameServerCode>(numbers[kServer]);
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
    std::vector<GameButtonInfo> older = ReadRecentGames();
    if (older.size() >= kMaxRecentGames) older.resize(kMaxRecentGames - 1);
    std::vector<std::string> entries{WriteEntry(game)};
    for (const GameButtonInfo& old : older) {
        if (old.gameKind != game.gameKind) entries.push_back(WriteEntry(old));
    }
    Prefs().SetString(kRecordKey, Join(entries, ";"));
}

}  // namespace gh
