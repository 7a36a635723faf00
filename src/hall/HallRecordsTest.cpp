/*
 * Checks the hall's small readers and writers of text: the link that opens the app, the stored
 * list of recent games, and the masking of winners' names.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "hall/games/GameCatalog.h"
#include "hall/games/RecentGames.h"
#include "hall/links/DeepLinkRequest.h"
#include "hall/panels/JackpotWinners.h"
#include "platform/Preferences.h"
#include "tests/support/ExpectedErrors.h"

namespace gh {
namespace {

constexpr const char* kRecordKey = "UserSetting_RecentGameRecord";

DeepLinkRequest Request(std::string account, int game, std::string outsideGame = "") {
    return {std::move(account), "", "", "", game, std::move(outsideGame)};
}

TEST(DeepLink, ReadsTheQuery) {
    // The query is split before escapes are decoded, so %26 stays inside the account. Square
    // brackets around a value are dropped, a "#" ends the query, and an entry with a second "="
    // counts as missing. A GameType that isn't a number becomes the outside game, with 0 as the
    // game. Keys are matched by case.
    const std::pair<const char*, std::optional<DeepLinkRequest>> cases[] = {
        {"gamehall://open?Account=[player01]&GameType=12", Request("player01", 12)},
        {"Account=a%26b&&GameType=PlayTech%2Cx", Request("a&b", 0, "PlayTech,x")},
        {"?Account=a=b&GameType=7#GameType=8", Request("", 7)},
        {"https://example.com/?account=lower&Password=secret", Request("", 0)},
        {"gamehall://open/Account=a", std::nullopt},
        {"nonsense", std::nullopt},
    };
    for (const auto& [address, expected] : cases) EXPECT_EQ(ParseDeepLink(address), expected) << address;
}

TEST(RecentGames, KeepsTheNewestTwentyWithEachGameOnce) {
    Engine engine;
    const auto play = [](int kind) { RecentGameRecord(ButtonInfoOf(static_cast<GameKind>(kind))); };
    // These are 24 games for 20 places: 2 to 5 drop out, and 6 is the oldest left.
    for (int kind = 2; kind <= 25; ++kind) play(kind);
    ASSERT_EQ(ReadRecentGames().size(), 20u);
    EXPECT_EQ(ToInt(ReadRecentGames().back().gameKind), 6);

    play(21);
    play(21);
    const auto games = ReadRecentGames();
    ASSERT_EQ(games.size(), 19u);
    EXPECT_EQ(ToInt(games[0].gameKind), 21);
    EXPECT_EQ(ToInt(games[1].gameKind), 25);
}

TEST(RecentGames, KeepsOldEntriesAsWrittenAndALabelWhole) {
    Engine engine;
    // Of these three, the first is too short and the second names an unknown game; the third reads
    // well in spite of its extra field.
    const std::string unread = "14,14;999,14,1,0,0,0,0,/A/,A,0,;14,14,2,1,0,1,0,/B/,T,0,old,more";
    Prefs().SetString(kRecordKey, "x,1,1,0,0,0,0,/A/,A,0,;" + unread);
    GameButtonInfo fish = ButtonInfoOf(GameKind::Tidelord);
    // The label holds the record's own separators and a ready-made escape, and must come back
    // unchanged.
    fish.betRangeTxt = "1,000 - 5,000; 5%2C";
    const ExpectedErrors noGame(": ButtonListX Record error ");
    RecentGameRecord(fish);
    EXPECT_EQ(noGame.Count(), 1);

    // The entry that names no game goes; the ones this build cannot read stay as they were written.
    const std::string record = Prefs().GetString(kRecordKey);
    EXPECT_TRUE(record.ends_with(";" + unread)) << record;
    // Four entries have three separators between them. A semicolon from the label written as it
    // stands would make a fourth.
    EXPECT_EQ(std::ranges::count(record, ';'), 3) << record;
    const auto games = ReadRecentGames();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].betRangeTxt, fish.betRangeTxt);
    EXPECT_EQ(games[1].betRangeTxt, "old");
}

TEST(JackpotWinners, MasksNamesByTheLetter) {
    // Up to five letters keep the first and last, six keep two at either end. A single letter is
    // both first and last and so appears twice. Letters are counted, not bytes, as the Chinese
    // name shows.
    const std::pair<const char*, const char*> cases[] = {{"", ""},           {"a", "aa"},          {"ab", "ab"},
                                                         {"abcde", "axxxe"}, {"abcdef", "abxxef"}, {"王小明", "王x明"}};
    for (const auto& [name, masked] : cases) EXPECT_EQ(MaskWinnerName(name), masked);
}

}  // namespace
}  // namespace gh
