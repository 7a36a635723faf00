/*
 * Feeds hand-made GameData replies to the join and history readers, sets up the jackpot stores,
 * and checks the figures, rows and log lines that come out. The fixture prepares one join reply,
 * which tests alter before reading it; the history tests build replies of their own. Room(),
 * Round(), MainUser(), SpRank() and HistoryPage::Get() are shared and outlive a test, so TearDown
 * drops their state, and the tests that read joins for several kinds in a loop drop it between
 * cases too. Log wording is compared exactly, through a LogSink.
 */
#include <gmock/gmock.h>

#include "base/Log.h"

#include "core/Stores.h"
#include "lobby/HistoryPage.h"
#include "lobby/machines/JoinReply.h"
#include "lobby/machines/LobbyRules.h"
#include "lobby/tool/JackpotFigures.h"

namespace gh {
namespace {

using enum GameKind;
using testing::ElementsAre;

class LobbyTest : public testing::Test {
protected:
    LobbyTest() {
        join.mRoomInfo.push_back({.Keeptime = 30,
                                  .LineMinLimit = 9,
                                  .LineMaxLimit = 25,
                                  .BetUnit = "1_2",
                                  .LevelUnit = "1_2_3_5",
                                  .ExtData2 = {1, 2, 3, 4, 5, 6},
                                  .IndepGameBetMulti = 80});
        join.gameInfo = GameInfo{.LeftRollActor = 4, .RightRollActor = 6};
    }
    void TearDown() override { DropSharedState(); }

    // Reads a page of a single record through the kind's own layout and returns a copy of its row,
    // so the result outlives the next page that is read.
    static HistoryRow RowOf(GameKind kind, const char* playInfo) {
        GameData reply;
        reply.useraccountdata = kPresent;
        reply.usergameaccountdata.push_back({.PlayInfo = playInfo});
        ReadHistoryPage(reply, HistoryLayoutOf(kind));
        return HistoryPage::Get().rows.back();
    }

    GameData join;
};

TEST_F(LobbyTest, AJoinTakesTheLimitsOfItsKindOfGame) {
    struct Case {
        GameKind kind;
        int minLines, maxLines, buyPrice;
    };
    // SunWyrm and LeYunDaHao3 end with 1 to 4 lines instead of the reply's 9 to 25; 4 is the
    // number of pieces in LevelUnit 1_2_3_5. The price is the reply's 80 for two of the kinds and
    // 100 for the other three. Tidelord8 leaves both line limits at 0.
    for (const Case& expected : {Case{PrizeGrizzly, 9, 25, 100}, Case{PayoutTorrent, 9, 25, 80},
                                 Case{SunWyrm, 1, 4, 100}, Case{LeYunDaHao3, 1, 4, 80}, Case{Tidelord8, 0, 0, 100}}) {
        // Without this, a limit written for the previous kind could pass for one that the present
        // kind doesn't write, as with the zeros of Tidelord8.
        DropSharedState();
        ReadSlotJoin(expected.kind, join);
        EXPECT_THAT((std::vector{Room().LineMinLimit(), Room().LineMaxLimit, Room().IndepGameBetMulti}),
                    ElementsAre(expected.minLines, expected.maxLines, expected.buyPrice))
            << EnumName(expected.kind);
    }
}

TEST_F(LobbyTest, AJoinRestoresWhatAGameKeeps) {
    // Keeptime ends at 4, the reply's LeftRollActor, and BetTime at 6, its RightRollActor. The
    // room entry's own Keeptime of 30 is not what remains.
    ReadSlotJoin(Q12Prize, join);
    EXPECT_EQ(Room().BetTime, 6);
    EXPECT_EQ(Room().Keeptime, 4);

    join.gameInfo =
        GameInfo{.FreeGameAction = 1, .FreeGameRound = 3, .FreeGameTotalWin = 12, .ExtData3 = {"a!1,x,2.5"}};
    // The total of 12 is restored, but the round stays 0 although the reply says 3.
    ReadSlotJoin(SunnyShoreFiesta, join);
    EXPECT_EQ(Round().FreeGameTotalWin, 12);
    EXPECT_EQ(Round().FreeGameRound, 0);
    // In a!1,x,2.5 the part up to the exclamation mark is dropped, and x, which is no number,
    // leaves no entry between 1 and 2.5.
    ReadSlotJoin(Stonegaze, join);
    EXPECT_THAT(Round().JPGameInfo, ElementsAre(1, 2.5));
}

// The two lines a game's own lobby writes at a seat are warnings.
TEST_F(LobbyTest, AnOwnLobbysJoinWarnsOfTheRoomsSettings) {
    join.mRoomInfo[0].MinRateLimit = 0.5;
    join.mRoomInfo[0].MaxRateLimit = 50;
    join.gameInfo = GameInfo{};
    for (const auto& [kind, first, second] :
         {std::tuple{PorpoiseLagoon, "打印資訊 BetUnit:1_2",
                     "打印資訊 MINRATE:0.5, MAXRATE:50, 最小押線:9, 最大押線:25"},
          std::tuple{SunnyPoult, "打印資訊BetUnit:1_2, LevelUnit:1_2_3_5",
                     "打印資訊MINRATE:0.5, MAXRATE:50, LineMaxLimit:4"},
          std::tuple{VastAzure, "打印資訊LINEMIN:9,LINEMAX:25", "打印資訊MINRATE:0.5,MAXRATE:50"}}) {
        DropSharedState();
        std::vector<std::pair<LogLevel, std::string>> lines;
        // The sink collects for as long as it lives, so it is made just before the read and goes
        // with the iteration. The vector is declared first and so outlives the sink that writes to
        // it.
        const LogSink sink([&lines](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
        ReadOwnLobbyJoin(kind, join);
        // ElementsAre wants exactly these two lines in this order, so an additional line of any
        // level fails the test as well.
        EXPECT_THAT(lines, ElementsAre(std::pair{LogLevel::Warning, std::string(first)},
                                       std::pair{LogLevel::Warning, std::string(second)}))
            << EnumName(kind);
    }
}

TEST_F(LobbyTest, PlayInfoIsCutIntoEachGamesColumns) {
    // VastAzure takes its level from the second piece and RoadRush its jackpot win from the third.
    // Tidelord8 gives 0 for an award that two pieces don't supply, and StoneSage keeps the text
    // whole.
    EXPECT_EQ(RowOf(VastAzure, "3;2").betLevel, "2");
    EXPECT_EQ(RowOf(RoadRush, "10;25;7").jpBonusWin, "7");
    EXPECT_EQ(RowOf(Tidelord8, "3;10").specialAward, "0");
    EXPECT_EQ(RowOf(StoneSage, "1;2;3;4").extraInfo, "1;2;3;4");

    // The third piece is cut again at its exclamation marks: 1200!3!7 gives 1200 and 3, and the 7
    // is left out. With nothing after the mark, 1200! stays whole as the jackpot and the extra bet
    // is 0.
    const std::array<const char*, 3> extraBets[] = {
        {"1;1;1200!3!7", "1200", "3"}, {"1;1;1200!", "1200!", "0"}, {"", "", "0"}};
    for (const auto& [playInfo, jackpot, extra] : extraBets) {
        EXPECT_EQ(RowOf(LuckyMaru3, playInfo).jpBonusWin, jackpot);
        EXPECT_EQ(RowOf(LuckyMaru3, playInfo).extraInfo, extra);
    }
    // Ten pages of one record have been read by now, so a page replaces the rows before it and
    // doesn't add to them.
    EXPECT_EQ(HistoryPage::Get().rows.size(), 1u);
}

// The slot lobby's records window reads the jackpot piece of every game, and RoadRush's odds and bet before it, even
// where the game's own window reads its pieces otherwise.
TEST_F(LobbyTest, TheSlotLobbyCutsPlayInfoForItsOwnWindow) {
    struct Case {
        GameKind kind;
        const char *odds, *bet, *lines;
    };
    // The same text goes to all three kinds. Only RoadRush fills odds and bet; the other two leave
    // them empty, yet the third piece, 7, reaches jpBonusWin in each case.
    for (const Case& expected :
         {Case{RoadRush, "10", "25", ""}, Case{LotusLadRisen, "", "", ""}, Case{LadRegentHoard, "", "", ""}}) {
        GameData reply;
        reply.useraccountdata = kPresent;
        reply.usergameaccountdata.push_back({.PlayInfo = "10;25;7"});
        ReadHistoryPage(reply, *SlotLobbyRules(expected.kind).history);
        const HistoryRow& row = HistoryPage::Get().rows.at(0);
        EXPECT_THAT((std::vector<std::string>{row.odds, row.bet, row.lines, row.jpBonusWin}),
                    ElementsAre(expected.odds, expected.bet, expected.lines, "7"))
            << EnumName(expected.kind);
    }
}

// Each reader's log lines for a page of two records and for an empty one; a refused reply logs only its arrival.
TEST_F(LobbyTest, EachReaderLogsAPageInItsOwnWay) {
    // Reads one page of the given number of equal records and returns the lines logged meanwhile,
    // without their levels. The sink must exist before ReadHistoryPage runs, or the line for the
    // reply's arrival would be missed.
    const auto linesOf = [](const HistoryLayout& layout, int records, ErrorCode error = ErrorCode::Ok) {
        std::vector<std::string> lines;
        const LogSink sink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
        GameData reply;
        reply.errorCode = error;
        reply.useraccountdata = kPresent;
        reply.usergameaccountdata.resize(records, {.PlayInfo = "5;25;0"});
        ReadHistoryPage(reply, layout);
        return lines;
    };
    using Lines = std::vector<std::string>;
    struct Case {
        GameKind kind;
        Lines page, emptyPage;
    };
    // The two spaces in the get lines are part of the expected text. Kinds differ in whether they
    // log the arrival, the count or both, and some change with an empty page: TrioSerpents adds a
    // 0 for it, while ApeRegent2, which writes the count twice otherwise, then writes nothing.
    for (const auto& [kind, page, emptyPage] :
         {Case{GalleryCaper, {"get  2", "2"}, {"get  0", "0"}}, Case{PrairieBison, {"2"}, {"0"}},
          Case{TrioSerpents, {"get  2"}, {"get  0", "0"}}, Case{ApeRegent2, {"2", "2"}, {}}, Case{HoardOfTolan, {}, {}},
          Case{Tidelord8, {}, {}}, Case{GrandGallop, {}, {}}, Case{Q12Prize, {"get  2", "2"}, {"get  0", "0"}},
          Case{VastAzure, {"get  2"}, {"get  0"}}, Case{ProsPerOak, {"get  2"}, {"get  0", "0"}},
          Case{TileGloryUltraSpread, {}, {}}, Case{QuirkyLemur, {}, {}}}) {
        EXPECT_EQ(linesOf(HistoryLayoutOf(kind), 2), page) << EnumName(kind);
        EXPECT_EQ(linesOf(HistoryLayoutOf(kind), 0), emptyPage) << EnumName(kind);
    }
    // The two records are still in the refused reply, so the arrival line counts 2; the line that
    // ShadowBlade or TrioSerpents might write after reading rows must not follow.
    EXPECT_EQ(linesOf(HistoryLayoutOf(ShadowBlade), 2, ErrorCode::IllegalUser), Lines{"get  2"});
    EXPECT_EQ(linesOf(HistoryLayoutOf(TrioSerpents), 2, ErrorCode::CustomError), Lines{"get  2"});
    EXPECT_EQ(linesOf(*ArcadeLobbyRules(VRQ_EastwardTrek).history, 2), Lines{"send 2"});
    EXPECT_EQ(linesOf(*OwnLobbyRules(QuiverCub)->history, 2), Lines{"get  2"});
    EXPECT_EQ(linesOf(*OwnLobbyRules(PorpoiseLagoon)->history, 2), Lines{"get  2"});
    EXPECT_EQ(linesOf(*OwnLobbyRules(SunnyPoult)->history, 2), Lines{});
}

// The rooms of the games from Q12Prize to NewSkyhall leave the pieces a record lacks empty, so that their windows
// write nothing there; the others write "0".
TEST_F(LobbyTest, PiecesARecordLacksAreEmptyInTheirOwnRooms) {
    const struct {
        GameKind kind;
        const char* playInfo;
        // A pointer to member lets one loop check a different column for each kind.
        std::string HistoryRow::* piece;
        const char* expected;
    } cases[] = {
        {PorpoiseLagoon, "10;25", &HistoryRow::jpBonusWin, ""},
        {Stonegaze, "10", &HistoryRow::lines, ""},
        {VastAzure, "3", &HistoryRow::betLevel, ""},
        {Rapidora, "2;5;1", &HistoryRow::jpBonusWin, ""},
        {QuirkyLemur, "2", &HistoryRow::jpWin, ""},
        {SunnyPoult, "1;2", &HistoryRow::jpBonusWin, ""},
        {ShadowBlade, "10;25", &HistoryRow::jpBonusWin, "0"},
        {VRQ_EastwardTrek, "2;5", &HistoryRow::bonusWin, "0"},
    };
    for (const auto& [kind, playInfo, piece, expected] : cases) {
        EXPECT_EQ(RowOf(kind, playInfo).*piece, expected) << EnumName(kind);
    }

    // This record has no PlayInfo at all, which is not the same as one sent empty. FistForm leaves
    // its pieces empty, where GalleryCaper in the next test writes 0 for them.
    GameData reply;
    reply.useraccountdata = kPresent;
    reply.usergameaccountdata.push_back({});
    ReadHistoryPage(reply, HistoryLayoutOf(FistForm));
    const HistoryRow& unsent = HistoryPage::Get().rows.at(0);
    EXPECT_THAT((std::vector{unsent.bet, unsent.lines, unsent.jpBonusWin}), ElementsAre("", "", ""));
}

// Empty pieces count: a text sent empty is one empty piece, and only the pieces it lacks are "0".
TEST_F(LobbyTest, AnEmptyPlayInfoIsOneEmptyPiece) {
    const HistoryRow sentEmpty = RowOf(ShadowBlade, "");
    EXPECT_THAT((std::vector{sentEmpty.bet, sentEmpty.lines, sentEmpty.jpBonusWin}), ElementsAre("", "0", "0"));
    // Two separators make three pieces, all present though empty, so no 0 is filled in.
    const HistoryRow emptyPieces = RowOf(MoonlitSpecter, ";;");
    EXPECT_THAT((std::vector{emptyPieces.bet, emptyPieces.lines, emptyPieces.jpBonusWin}), ElementsAre("", "", ""));

    // With PlayInfo unset there is not even one empty piece, so the bet is 0 as well, unlike the
    // bet of the text sent empty above.
    GameData reply;
    reply.useraccountdata = kPresent;
    reply.usergameaccountdata.push_back({});
    ReadHistoryPage(reply, HistoryLayoutOf(GalleryCaper));
    const HistoryRow& unsent = HistoryPage::Get().rows.at(0);
    EXPECT_THAT((std::vector{unsent.bet, unsent.lines, unsent.jpBonusWin}), ElementsAre("0", "0", "0"));
}

TEST_F(LobbyTest, JackpotsFollowTheTotalBet) {
    SpRank().HalfJPGetMinBet = 5;
    SpRank().AllJPGetMinBet = 10;
    SpRank().JPGetLevelCount = 3;
    SpRank().SuperBase = 100;
    // The lobby has no bet to go by and shows the highest level: 3 levels of 100 make 300.
    EXPECT_EQ(LobbyJackpots()[0], 300);

    struct Step {
        double totalBet, super;
        bool levelNews, shareNews;
    };
    // With no running value set, the super figure is the share times level times 100: a bet of 1
    // gives half of level 1, 50; 20 gives the whole of level 2, 200; 90 would reach level 9 but
    // stops at 3, 300. The order and the repeats matter, because news depends on earlier steps:
    // the first step brings none, the repeated 20 still brings share news, and the repeated 1
    // doesn't.
    const Step steps[] = {{1, 50, false, false},  {20, 200, true, true}, {20, 200, false, true},
                          {90, 300, true, false}, {1, 50, true, true},   {1, 50, false, false}};
    for (const Step& step : steps) {
        MainUser().TotalBet = step.totalBet;
        EXPECT_EQ(SeatedJackpots()[0], step.super);
        EXPECT_EQ(JackpotWatch::Get().LevelChanged(), step.levelNews) << step.totalBet;
        EXPECT_EQ(JackpotWatch::Get().ShareChanged(), step.shareNews) << step.totalBet;
    }
}

// What the tool plane writes at a seat: F x (value + L x increment), F a half below the bet that wins all and the whole
// from it, over the exchange ratio, and L the last level the bet reaches, or 1; the sum is made as one figure.
TEST_F(LobbyTest, TheBarsSeatedFiguresAreTheShareOverTheExchangeRatioAtTheBetsLevel) {
    SpecialRank& rank = SpRank();
    rank.HalfJPGetMinBet = 5;
    rank.AllJPGetMinBet = 10;
    rank.SuperBase = 100, rank.MegaBase = 50, rank.MajorBase = 20, rank.MinorBase = 10;
    rank.SetCurSuper(1000), rank.SetCurMega(500), rank.SetCurMajor(200), rank.SetCurMinor(100);
    rank.RunTime(JackpotCounter::RenewTime);
    struct Case {
        double totalBet;
        int exchangeRatio;
        double levels;
        double super, minor, sum;
    };
    // For 45 at ratio 4 the bet reaches level 4, held to 3, so super is (1000 + 3 x 100) / 4 =
    // 325. For 9.99 at ratio 2 the share is a half at level 1, so minor is (100 + 10) / 2 / 2 =
    // 27.5. With no levels at all, 45 still counts as level 1 and gives 1100.
    const Case cases[] = {{0, 1, 3, 550, 55, 990},    {9.99, 2, 3, 275, 27.5, 495}, {10, 1, 3, 1100, 110, 1980},
                          {20, 2, 3, 600, 60, 1080},  {45, 4, 3, 325, 32.5, 585},   {29.99, 1, 3, 1200, 120, 2160},
                          {45, 1, 0, 1100, 110, 1980}};
    for (const Case& at : cases) {
        MainUser().TotalBet = at.totalBet;
        UserInterfaceInfo().ExchangeRatio = at.exchangeRatio;
        rank.JPGetLevelCount = at.levels;
        const JackpotValues values = SeatedJackpots();
        EXPECT_EQ(values[0], at.super) << at.totalBet << " at " << at.exchangeRatio;
        EXPECT_EQ(values[3], at.minor) << at.totalBet << " at " << at.exchangeRatio;
        // The sum covers all four pools: at a bet of 0 it is half of 1100 + 550 + 220 + 110, which
        // is 990.
        EXPECT_EQ(SeatedJackpotSum(), at.sum) << at.totalBet << " at " << at.exchangeRatio;
    }
}

// A table's share: nothing, half or the whole, from the two thresholds; some tables read the bet and the thresholds
// through their texts, where a sum of stakes a hair below a threshold reaches it.
TEST_F(LobbyTest, TableJackpotsAreThePoolsAtTheShareOfTheBet) {
    SpRank().HalfJPGetMinBet = 0.3;
    SpRank().AllJPGetMinBet = 1;
    SpRank().JPGetLevelCount = 3;
    SpRank().SuperBase = 100;
    SpRank().SetCurSuper(80);
    struct Case {
        double totalBet;
        double direct, throughTexts;
    };
    // In doubles, 0.7 + 0.2 + 0.1 comes to slightly less than 1, so the direct comparison gives
    // half of 80, while the texts both read 1 and give the whole. The sum 0.1 + 0.1 + 0.1 lands
    // slightly above 0.3 and gets its half either way. Level and SuperBase don't enter: a bet of
    // 250 still gives 80.
    const Case cases[] = {{0, 0, 0},   {0.1 + 0.1, 0, 0}, {0.1 + 0.1 + 0.1, 40, 40}, {0.7 + 0.2 + 0.1, 40, 80},
                          {1, 80, 80}, {250, 80, 80}};
    for (const Case& at : cases) {
        MainUser().TotalBet = at.totalBet;
        EXPECT_EQ(TableJackpots()[0], at.direct) << at.totalBet;
        EXPECT_EQ(TableJackpots(true)[0], at.throughTexts) << at.totalBet;
    }
}

}  // namespace
}  // namespace gh
