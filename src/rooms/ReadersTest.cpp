/*
 * Feeds made-up server messages to the pay-table readers, the round decoders and the settings
 * steps, and checks what reaches the shared stores. Pay tables are read through RoomVariantOf, so
 * the tests also pin which layout a kind is given. Several tests fill a store first and then send
 * a short or refused message, to show that the earlier values stay.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "base/Log.h"
#include "core/Stores.h"
#include "rooms/DecoderSteps.h"
#include "rooms/RoomVariant.h"
#include "tests/support/ExpectedErrors.h"

namespace gh {
namespace {

using enum GameKind;
using testing::ElementsAre;

class ReadersTest : public testing::Test {
protected:
    // The readers write to shared stores, so without this one test's values would show up in the
    // next.
    void TearDown() override { DropSharedState(); }

    static OddsTable Read(GameKind kind, const std::vector<int>& list) { return RoomVariantOf(kind).payTable(list); }
    // Each value equals its index, so an expected number tells which position it was read from.
    static std::vector<int> Counting(int size) {
        std::vector<int> list(size);
        std::iota(list.begin(), list.end(), 0);
        return list;
    }
};

TEST_F(ReadersTest, CompletedTablesHoldExactlyTheirAwards) {
    // 67 is the no-award key and eleven symbols with six counts, 1 + 11 * 6. 82 adds 120 to 125
    // and 130 to 138, 83 also 140, and 69 is 67 with two single keys. 43 is eleven keys outside
    // the symbols and eight symbols with four keys each.
    const std::pair<GameKind, std::size_t> sizes[] = {
        {FairwayRally, 67}, {PorpoiseLagoon, 82}, {QuiverCub, 83}, {AnchorOdysseyPlus, 69}, {LotusLadRisen, 43}};
    // Keys 200 and 116 are in none of the sets, so a reader that kept them would give a larger
    // table.
    for (const auto& [kind, size] : sizes) EXPECT_EQ(Read(kind, {200, 1, 116, 1}).size(), size) << EnumName(kind);

    // The 7 sent under 120 is found under 130 and the 9 sent under 130 under 120, while 140 and
    // 115 stay put. Key 13 wasn't sent but belongs to the set, so it reads 0.
    const OddsTable swapped = Read(QuiverCub, {120, 7, 130, 9, 140, 3, 115, 2});
    EXPECT_THAT((std::vector{swapped.at(130), swapped.at(120), swapped.at(140), swapped.at(115), swapped.at(13)}),
                ElementsAre(7, 9, 3, 2, 0));
    // This set holds 120 but not 130, and the swap files that award under 130, so no key 120 is
    // left.
    EXPECT_FALSE(Read(AnchorOdysseyPlus, {120, 4}).contains(120));
}

TEST_F(ReadersTest, PositionalTablesKeepTheirOrder) {
    // Checks both edges of the halved range: 37 becomes 18 by integer division and 40 becomes 20,
    // while 36 and 41 are untouched.
    const OddsTable halved = Read(VastAzure, Counting(45));
    EXPECT_THAT((std::vector{halved.at(36), halved.at(37), halved.at(40), halved.at(41)}), ElementsAre(36, 18, 20, 41));

    // 27 is the shortest list with a full card: odds at 0 to 14, four single values at 15 to 18,
    // then the ranking from 19.
    EXPECT_EQ(Read(GrandGallop, Counting(27)).size(), 15u);
    EXPECT_EQ(RaceCard::Get().Weather, 18);
    EXPECT_THAT(RaceCard::Get().ranking_location, ElementsAre(19, 20, 21, 22, 23, 24, 25, 26));
    // The same length splits differently here: 15 odds, the first order at 15 to 20, the second at
    // 21 to 26.
    Read(QuirkyLemur, Counting(27));
    EXPECT_THAT(Round().LineMagnificationForm, ElementsAre(21, 22, 23, 24, 25, 26));
}

TEST_F(ReadersTest, MalformedTablesStoreNothing) {
    // Key 11 comes twice, which Pairs refuses.
    EXPECT_ANY_THROW(Read(LadRegentHoard, {11, 5, 11, 6}));
    {
        // 20 values are one short of the 15 odds and six runners that the reader needs.
        const ExpectedErrors shortClimb("獲取倍率表Error!");
        EXPECT_EQ(Read(QuirkyLemur, Counting(20)), Room().MagnificationForm) << "a short climbing race keeps the table";
    }
    // A valid pair list, but barrel key 151 is missing, so the lookup throws before LeftWild_X is
    // assigned.
    EXPECT_ANY_THROW(Read(FrontierGulch, {150, 2}));
    EXPECT_TRUE(Round().WheelInfo.empty());
    EXPECT_TRUE(Round().LeftWild_X.empty());
}

// A horse race's table one short of its card writes the error line alone and keeps the last race's odds and card.
TEST_F(ReadersTest, AHorseRaceShortOfItsCardChangesNothing) {
    Read(GrandGallop, Counting(27));
    // Differs from the odds just read, so the result below can only have come from the store.
    Room().MagnificationForm = {{0, 99}};
    std::vector<std::string> lines;
    const LogSink sink([&lines](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) lines.emplace_back(line);
    });
    const ExpectedErrors shortTable("獲取倍率表Error!");
    // Had any of these fives reached the card, Weather would no longer be 18.
    EXPECT_EQ(Read(GrandGallop, std::vector<int>(26, 5)), (OddsTable{{0, 99}}));
    EXPECT_THAT(lines, ElementsAre("獲取倍率表Error!"));
    EXPECT_EQ(RaceCard::Get().Weather, 18);
    EXPECT_THAT(RaceCard::Get().ranking_location, ElementsAre(19, 20, 21, 22, 23, 24, 25, 26));
}

// A climbing race's table short of its first order writes the error line alone and keeps the odds and the orders.
TEST_F(ReadersTest, AClimbingRaceShortOfItsFirstOrderChangesNothing) {
    Read(QuirkyLemur, Counting(27));
    Room().MagnificationForm = {{0, 99}};
    std::vector<std::string> lines;
    const LogSink sink([&lines](LogLevel level, std::string_view line) {
        // Warnings are collected too, so an extra one would fail the test as well.
        if (level == LogLevel::Error || level == LogLevel::Warning) lines.emplace_back(line);
    });
    const ExpectedErrors shortTable("獲取倍率表Error!");
    EXPECT_EQ(Read(QuirkyLemur, std::vector<int>(20, 5)), (OddsTable{{0, 99}}));
    EXPECT_THAT(lines, ElementsAre("獲取倍率表Error!"));
    EXPECT_THAT(Round().WheelInfo, ElementsAre(15, 16, 17, 18, 19, 20));
}

TEST_F(ReadersTest, AClimbingRaceCutShortInItsSecondOrderStillBringsTheOdds) {
    Room().MagnificationForm = {{0, 99}};
    // 21 values end right after the first order, 24 leave three runners for the second, and 27
    // fill it.
    const std::pair<int, std::vector<int>> secondOrders[] = {
        {21, {}}, {24, {21, 22, 23}}, {27, {21, 22, 23, 24, 25, 26}}};
    for (const auto& [size, second] : secondOrders) {
        SCOPED_TRACE(size);
        const OddsTable odds = Read(QuirkyLemur, Counting(size));
        EXPECT_EQ(odds.size(), 15u);
        // Position 14 is the last of the odds; 15 already belongs to the first order.
        EXPECT_EQ(odds.at(14), 14);
        EXPECT_THAT(Round().WheelInfo, ElementsAre(15, 16, 17, 18, 19, 20));
        EXPECT_EQ(Round().LineMagnificationForm, second);
    }
}

TEST_F(ReadersTest, TheEndOfAFreeGameKeepsItsWins) {
    constexpr decode::FreeGameForm kForm = decode::kFull.WithBetCheck().WithIndepMode();
    GameData round;
    round.gameInfo = GameInfo{.LeftRollActor = 5,
                              .FreeGameAction = 1,
                              .FreeGameTotalRound = 10,
                              .FreeGameRound = 9,
                              .FreeGameTotalWin = 40,
                              .FreeGameMode = 1};
    // With round 9 of 10 played the bet check is still ignored; at 10 of 10 below it applies
    // again.
    EXPECT_TRUE(decode::FreeGame(round, kForm));
    EXPECT_TRUE(Round().IgnoreBetCheck);
    EXPECT_EQ(Round().FreeGameRoundAdd, 5);

    round.gameInfo->FreeGameRound = 10;
    decode::FreeGame(round, kForm);
    EXPECT_FALSE(Round().IgnoreBetCheck);
    EXPECT_EQ(Round().IndepGameMode, 1);

    // This message names no total win, so the 40 expected below is the one stored by the earlier
    // rounds.
    round.gameInfo = GameInfo{.FreeGameAction = 2, .FreeGameTotalRound = 3};
    EXPECT_FALSE(decode::FreeGame(round, decode::kFull));
    EXPECT_EQ(Round().FreeGameRoundTotal + Round().FreeGameRoundAdd + Round().IndepGameMode, 0);
    EXPECT_EQ(Round().FreeGameTotalWin, 40);
}

TEST_F(ReadersTest, ARunningJackpotShowKeepsItsValues) {
    GameData round;
    round.gameInfo = GameInfo{.JPType = JpAward::MAJOR, .JPCommandType = 2};
    // While a show is running the new award must not be stored; the same message is taken once the
    // flag is down.
    MainUser().isInJP = true;
    decode::Jackpot(round);
    EXPECT_EQ(MainUser().JPKind, JpAward::None);
    EXPECT_EQ(MainUser().JPCommandType, 0);
    MainUser().isInJP = false;
    decode::Jackpot(round);
    EXPECT_EQ(MainUser().JPKind, JpAward::MAJOR);
}

TEST_F(ReadersTest, TheRestWithABonusStoresItAndLeavesTheJackpotsCommandAlone) {
    GameData round;
    round.gameInfo = GameInfo{};
    round.gameInfo->JPType = JpAward::MAJOR;
    round.gameInfo->JPCommandType = 2;
    round.gameInfo->JpGamePoint = 30;
    round.gameInfo->SlotIcon = {4, 7};
    round.userData = UserData{.GameRedEnvelope = 5};
    decode::RestWithBonus(round);
    // The bonus is the message's JpGamePoint.
    EXPECT_EQ(Round().Bonus, 30);
    EXPECT_EQ(MainUser().JPKind, JpAward::MAJOR);
    // The message carries command 2, yet the store keeps 0, although the jackpot's kind is taken
    // over.
    EXPECT_EQ(MainUser().JPCommandType, 0);
    EXPECT_TRUE(Round().GameRedEnvelopeActor);
    EXPECT_EQ(Round().SlotInfo.size(), 2u);
}

TEST_F(ReadersTest, SiroccosNoticeForAllRoomsLogsEachStoreAndTheOneRoomNoticeNothing) {
    std::vector<std::string> lines;
    const LogSink sink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    GameData notice;
    RoomInfo& room = notice.mRoomInfo.emplace_back();
    room.ConversionRaito = 0.5;
    room.Keeptime = 30;
    room.MinRateLimit = 1;
    room.MaxRateLimit = 250;
    room.IsFastGame = true;
    room.BetUnit = "0.1_1";
    room.IndepMaxRateLimit = 500;
    room.IndepMinRateLimit = 2;
    room.IndepGameBetMulti = 50;
    const RoomVariant sirocco = RoomVariantOf(Sirrocco);
    ApplySettings(notice, sirocco.oneRoom, {});
    // The one-room steps run first, so the lines matched below come from the all-rooms call alone.
    EXPECT_TRUE(lines.empty());
    ApplySettings(notice, sirocco.allRooms, {}, sirocco.logsAllRoomsSettings);
    // Pins the order and the wording, including True for a bool and 0.5 without trailing zeros.
    EXPECT_THAT(lines, ElementsAre("DB1", "game.mRoomInfo[0].ConversionRaito 0.5", "game.mRoomInfo[0].Keeptime 30",
                                   "game.mRoomInfo[0].MinRateLimit 1", "game.mRoomInfo[0].MaxRateLimit 250",
                                   "game.mRoomInfo[0].IsFastGame True", "game.mRoomInfo[0].BetUnit 0.1_1",
                                   "game.mRoomInfo[0].IndepMaxRateLimit 500", "game.mRoomInfo[0].IndepMinRateLimit 2",
                                   "game.mRoomInfo[0].IndepGameBetMulti 50"));
    EXPECT_EQ(Room().IndepGameBetMulti, 50);
}

}  // namespace
}  // namespace gh
