// The round decoders of the slots, each fed one broadcast on top of what an earlier free game left in the round store.
// A game that is not in the build is skipped.
#include <gmock/gmock.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "rooms/GameDescriptor.h"

namespace gh {
namespace {

using enum GameKind;

class RoundDecoders : public testing::Test {
protected:
    void SetUp() override {
        GameInfoGlobal& store = Round();
        store.FreeGameAction = true;
        store.FreeGameRoundTotal = 10;
        store.FreeGameRound = 3;
        store.FreeGameRoundAdd = 2;
        store.FreeGameMultiplier = 5;
        store.FreeGameTotalWin = 40;
        store.FeatureWin = 4;
        store.IndepGameMode = 1;
    }
    void TearDown() override { DropSharedState(); }

    // False when the game is not built. A round given no board gets a one-cell one, and the lists it leaves out are
    // sent empty.
    static bool Decode(GameKind kind, GameInfo info) {
        if (!info.SlotIcon) info.SlotIcon = {1};
        for (WireList<int>* list :
             {&info.LeftWild_X, &info.RightWild_X, &info.WildMultiplier, &info.PlayerFightMove, &info.EnemyFightMove}) {
            if (!*list) *list = kPresent;
        }
        if (!info.ExtData2) info.ExtData2 = kPresent;
        return DecodeAsSent(kind, std::move(info));
    }

    static bool DecodeAsSent(GameKind kind, GameInfo info) {
        for (const GameDescriptor& game : BuiltGames()) {
            if (std::ranges::count(game.kinds, kind) > 0) {
                GameData round;
                round.userData = UserData{};
                round.gameInfo = std::move(info);
                game.room.decode(round);
                return true;
            }
        }
        return false;
    }
};

TEST_F(RoundDecoders, OutsideAFreeGameTheCountsEndAndTheWinsStay) {
    struct Case {
        GameKind kind;
        int multiplier;   // the message's is 3
        int roundsAdded;  // 2 before
        std::optional<int> indepMode;
    };
    const Case kCases[] = {{CorsairHoard, 0, 0, {}},  {MekongKitchen, 0, 0, {}},  {HoardOfTolan, 0, 0, 0},
                           {LuckyMaru3, 3, 0, 0},     {JesterPrizeRiot, 0, 0, 0}, {GhostRover, 0, 0, {}},
                           {Nova97, 0, 2, {}},        {Tumblewick3, 0, 0, {}},    {TarmacMonarchPlus, 0, 0, {}},
                           {AnchorOdyssey, 0, 0, {}}, {Wingdancer, 0, 2, {}},     {BlazeWhirl, 0, 2, {}}};
    for (const Case& game : kCases) {
        SetUp();
        if (!Decode(game.kind, {.FreeGameMultiplier = 3, .RightWild_X = std::vector{0, 0}})) continue;
        SCOPED_TRACE(EnumName(game.kind));
        const GameInfoGlobal& store = Round();
        EXPECT_FALSE(store.FreeGameAction);
        EXPECT_EQ(store.FreeGameRoundTotal + store.FreeGameRound, 0);
        EXPECT_EQ(store.FreeGameMultiplier, game.multiplier);
        EXPECT_EQ(store.FreeGameRoundAdd, game.roundsAdded);
        EXPECT_EQ(store.FreeGameTotalWin, 40);
        EXPECT_EQ(store.FeatureWin, 4);
        if (game.indepMode) EXPECT_EQ(store.IndepGameMode, *game.indepMode);
    }
}

// Neither in nor out of a free game do these touch the bet check, which their games keep themselves. GhostRover's free
// games are its kinds from 2 on.
TEST_F(RoundDecoders, TheCountingFormsWithoutABetCheckLeaveItAsTheGameSetIt) {
    for (const GameKind kind : {CorsairHoard, MekongKitchen, HoardOfTolan, ShinyChime, AnchorOdyssey, GhostRover}) {
        for (const int action : {1, 0, 3}) {
            for (const bool waived : {true, false}) {
                SetUp();
                Round().IgnoreBetCheck = waived;
                if (!Decode(kind, {.FreeGameAction = action,
                                   .FreeGameTotalRound = 12,
                                   .FreeGameRound = 4,
                                   .RightWild_X = std::vector{0, 0}})) {
                    break;
                }
                SCOPED_TRACE(fmt::format("{} action {} waived {}", EnumName(kind), action, waived));
                EXPECT_EQ(Round().IgnoreBetCheck, waived);
            }
        }
    }
}

// A jackpot in the plain form leaves the command of the jackpot show as it was.
TEST_F(RoundDecoders, TheBoughtGameSlotsTakeTheJackpotWithoutItsCommand) {
    for (const GameKind kind : {Strongroom, SkyFalcon}) {
        SetUp();
        MainUser().JPCommandType = 4;
        if (!Decode(kind, {.JPType = JpAward::MAJOR, .JPPoint = 300, .JPCommandType = 9})) continue;
        SCOPED_TRACE(EnumName(kind));
        EXPECT_EQ(MainUser().JPWinCredit, 300);
        EXPECT_EQ(MainUser().JPCommandType, 4);
    }
}

// These decoders copy the counts in and out of a free game, each with its own fields, and leave the bet check to the
// game.
TEST_F(RoundDecoders, TheShortAndCountingFormsCopyTheirOwnFieldsOnly) {
    struct Case {
        GameKind kind;
        bool multiplier;   // copied and cleared; 5 stays otherwise
        bool roundsAdded;  // from LeftRollActor, and cleared; 2 stays otherwise
    };
    const Case kCases[] = {
        {QuiverCub, false, false},        {PorpoiseLagoon, false, false},   {LotusLadRisen, false, false},
        {SunnyShoreFiesta, false, false}, {BambooCubFortune, false, false}, {Nova97, true, false},
        {JaguarNight, true, true},        {TimberFiesta, true, true},       {HarborSkipper, true, true}};
    for (const Case& game : kCases) {
        SetUp();
        Round().IgnoreBetCheck = true;
        if (!Decode(game.kind, {.LeftRollActor = 7,
                                .SlotIcon = {1},
                                .WildMultiplier = kPresent,
                                .FreeGameAction = 1,
                                .FreeGameTotalRound = 12,
                                .FreeGameRound = 4,
                                .FreeGameMultiplier = 3})) {
            continue;
        }
        SCOPED_TRACE(EnumName(game.kind));
        const GameInfoGlobal& store = Round();
        EXPECT_EQ(std::tuple(store.FreeGameAction, store.FreeGameRoundTotal, store.FreeGameRound),
                  std::tuple(true, 12, 4));
        EXPECT_EQ(store.FreeGameMultiplier, game.multiplier ? 3 : 5);
        EXPECT_EQ(store.FreeGameRoundAdd, game.roundsAdded ? 7 : 2);

        Decode(game.kind, {.LeftRollActor = 7,
                           .SlotIcon = {1},
                           .WildMultiplier = kPresent,
                           .FreeGameTotalRound = 12,
                           .FreeGameRound = 4,
                           .FreeGameMultiplier = 3});
        EXPECT_EQ(std::tuple(store.FreeGameAction, store.FreeGameRoundTotal, store.FreeGameRound),
                  std::tuple(false, 0, 0));
        EXPECT_EQ(store.FreeGameMultiplier, game.multiplier ? 0 : 5);
        EXPECT_EQ(store.FreeGameRoundAdd, game.roundsAdded ? 0 : 2);
        EXPECT_TRUE(store.IgnoreBetCheck);
        EXPECT_EQ(std::tuple(store.FreeGameTotalWin, store.IndepGameMode), std::tuple(40.0, 1));
    }
}

// LotusLad's map holds the board before the change under keys 0 to 14 and the final one from 15. A first board that
// is missing, or would reach the final one's keys, ends the decoding before the map is published.
TEST_F(RoundDecoders, LotusLadMapsBothItsBoardsAndRefusesAFirstBoardMissingOrTooLong) {
    GameInfo info;
    info.Prize = 1;
    CellMap both;
    for (int cell = 0; cell < 15; ++cell) {
        info.WildMultiplier.push_back(cell % 5);
        info.SlotIcon.push_back(10 + cell % 3);
        both[cell] = cell % 5;
        both[15 + cell] = 10 + cell % 3;
    }
    if (!Decode(LotusLadRisen, info)) GTEST_SKIP();
    EXPECT_EQ(Round().SlotInfo, both);
    EXPECT_EQ(Round().Prize, 1);

    Round().SlotInfo.clear();
    info.WildMultiplier.push_back(4);
    EXPECT_THROW(Decode(LotusLadRisen, info), std::exception);
    EXPECT_TRUE(Round().SlotInfo.empty());
    info.WildMultiplier.reset();
    EXPECT_THROW(DecodeAsSent(LotusLadRisen, info), std::exception);
    EXPECT_TRUE(Round().SlotInfo.empty());
}

// A board that never comes would leave the game waiting: a round without one ends its decoding with an error, and
// nothing the game waits for is published.
TEST_F(RoundDecoders, ARoundWithoutItsBoardIsRefused) {
    GameInfo info;
    info.WildMultiplier = {1, 2, 3};
    for (const GameKind kind : {LadRegentHoard, NovaLounge, TileGloryUltraSpread, SunnyShoreFiesta, LotusLadRisen,
                                BlazeWhirl, RetroDarling, AnchorOdysseyPlus}) {
        Round().WheelInfo.clear();
        try {
            if (!DecodeAsSent(kind, info)) continue;
            ADD_FAILURE() << EnumName(kind) << " took a round without its board";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("SlotIcon")) << EnumName(kind);
        }
        EXPECT_TRUE(Round().SlotInfo.empty()) << EnumName(kind);
        EXPECT_TRUE(Round().WheelInfo.empty()) << EnumName(kind);
    }
}

// A list that a decoder reads must come with the round, if only empty; without it the round is refused before its
// board, the stores made before the list stay, and the game goes on waiting.
TEST_F(RoundDecoders, ARoundWithoutAListItsDecoderReadsIsRefusedBeforeItsBoard) {
    // The round sent: a board and RightWild_X, or a board and the lists read before the one left out.
    struct Case {
        GameKind kind;
        const char* list;
        GameInfo info = {.SlotIcon = std::vector{1, 2, 3}, .RightWild_X = std::vector{0, 0}};
    };
    const std::vector<int> board(15, 1);
    std::vector<int> watchBoard = board;
    watchBoard[7] = 12;
    const Case kCases[] = {
        {PayoutTorrent, "LeftWild_X"},
        {JesterPrizeRiot, "ExtData2"},
        {JesterPrizeRiot, "LeftWild_X", {.SlotIcon = board, .ExtData2 = kPresent}},
        {AbyssHexer, "WildMultiplier"},
        // The board before a Feature roll, in every round; the marked cells only once a free round of outcome 3 or 4
        // has been played.
        {BlazeWhirl, "WildMultiplier"},
        {BlazeWhirl,
         "PlayerFightMove",
         {.SlotIcon = std::vector{1, 2, 3},
          .WildMultiplier = kPresent,
          .FreeGameAction = 1,
          .FreeGameTotalRound = 8,
          .FreeGameRound = 1,
          .FreeGameMode = 3}},
        {NewSkyhall, "LeftWild_X", {.SlotIcon = std::vector{1, 2, 3}, .RightWild_X = std::vector{0, 0}, .GameMode = 1}},
        {TileTriumph, "LeftWild_X", {.SlotIcon = board}},
        {RoadRush, "LeftWild_X", {.SlotIcon = board, .RightWild_X = kPresent}},
        {RoadRush, "RightWild_X", {.SlotIcon = board, .LeftWild_X = kPresent}},
        {SilkWarrior, "PlayerFightMove", {.MagnificationForm = board, .SlotIcon = board}},
        {SilkWarrior, "MagnificationForm", {.PlayerFightMove = kPresent, .SlotIcon = board}},
        // In a free game every list of the watch game is read, in this order; outside one only a watch's two.
        {AnchorOdysseyPlus, "EnemyFightMove", {.SlotIcon = board, .FreeGameAction = 1}},
        {AnchorOdysseyPlus, "ExtData2", {.EnemyFightMove = kPresent, .SlotIcon = board, .FreeGameAction = 1}},
        {AnchorOdysseyPlus,
         "LeftWild_X",
         {.EnemyFightMove = kPresent, .SlotIcon = board, .FreeGameAction = 1, .ExtData2 = kPresent}},
        {AnchorOdysseyPlus,
         "PlayerFightMove",
         {.EnemyFightMove = kPresent,
          .SlotIcon = board,
          .FreeGameAction = 1,
          .LeftWild_X = kPresent,
          .ExtData2 = kPresent}},
        {AnchorOdysseyPlus,
         "RightWild_X",
         {.EnemyFightMove = kPresent,
          .PlayerFightMove = kPresent,
          .SlotIcon = board,
          .FreeGameAction = 1,
          .LeftWild_X = kPresent,
          .ExtData2 = kPresent}},
        {AnchorOdysseyPlus,
         "WildMultiplier",
         {.EnemyFightMove = kPresent,
          .PlayerFightMove = kPresent,
          .SlotIcon = board,
          .FreeGameAction = 1,
          .LeftWild_X = kPresent,
          .RightWild_X = kPresent,
          .ExtData2 = kPresent}},
        {AnchorOdysseyPlus, "ExtData2", {.SlotIcon = watchBoard, .FreeGameAction = 0}},
        {AnchorOdysseyPlus, "WildMultiplier", {.SlotIcon = watchBoard, .FreeGameAction = 0, .ExtData2 = kPresent}},
        {GhostRover, "ExtData2"},
        {GhostRover, "LeftWild_X", {.SlotIcon = board, .RightWild_X = std::vector{0, 0}, .ExtData2 = kPresent}},
        {Stonegaze, "ExtData2"},
        {Stonegaze, "LeftWild_X", {.SlotIcon = board, .ExtData2 = kPresent}},
        {Stonegaze, "RightWild_X", {.SlotIcon = board, .LeftWild_X = kPresent, .ExtData2 = kPresent}},
        {LusterTokens, "LeftWild_X"},
        {LusterTokens, "LeftWild_X", {.SlotIcon = board, .FreeGameAction = 2}},
        {LusterTokens, "WildMultiplier", {.SlotIcon = board, .LeftWild_X = std::vector{8, 3}}},
        {Tangy7, "WildMultiplier"},
        {Tangy7, "RightWild_X", {.SlotIcon = board, .WildMultiplier = kPresent}},
        {Tangy7, "MagnificationForm", {.SlotIcon = board, .WildMultiplier = kPresent, .RightWild_X = kPresent}},
        // Only the bonus game reads its draws.
        {CanopyCarnival, "PlayerFightMove", {.SlotIcon = board, .FreeGameAction = 2}},
        // The board that the reels land on, in every round or in a feature that brings a second one.
        {RichesSage2, "WildMultiplier"},
        {RichesSage5, "WildMultiplier"},
        {IngotStack, "WildMultiplier", {.SlotIcon = board, .FreeGameAction = 2}},
        {IngotStack, "WildMultiplier", {.SlotIcon = board, .FreeGameAction = 3}},
    };
    for (const Case& game : kCases) {
        SetUp();
        Round().IndepGameMode = 0;
        Round().SlotInfo.clear();
        MainUser().SetCurCredit(0);
        const GameInfo& info = game.info;
        UserData user{.Balnce = 7};
        bool built = false;
        try {
            for (const GameDescriptor& entry : BuiltGames()) {
                if (std::ranges::count(entry.kinds, game.kind) == 0) continue;
                built = true;
                GameData round;
                round.userData = user;
                round.gameInfo = info;
                entry.room.decode(round);
            }
            if (built) ADD_FAILURE() << EnumName(game.kind) << " took a round without its " << game.list;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(game.list)) << EnumName(game.kind);
        }
        if (!built) continue;
        EXPECT_TRUE(Round().SlotInfo.empty()) << EnumName(game.kind);
        EXPECT_EQ(MainUser().CurCredit(), 7) << EnumName(game.kind);
    }
}

// LuckyMaru3 reads its board before its free game: a round without one leaves the free game of the round before.
// AnchorOdysseyPlus reads the watch game's six lists in its free game or bought game; outside them only a watch on the
// board brings its scores and kinds, and a round without a watch needs none of the lists.
TEST_F(RoundDecoders, AnchorOdysseyPlusReadsTheWatchListsOnlyForAWatchOrTheWatchGame) {
    std::vector<int> board(15, 1);
    Round().IndepGameMode = 0;
    Round().JPGameInfo = {9};
    Round().WheelInfo = {9};
    if (!DecodeAsSent(AnchorOdysseyPlus, {.SlotIcon = board})) GTEST_SKIP();
    const GameInfoGlobal& store = Round();
    EXPECT_EQ(store.SlotInfo.size(), 15U);
    EXPECT_TRUE(store.JPGameInfo.empty());
    EXPECT_TRUE(store.WheelInfo.empty());

    board[9] = 12;
    const GameInfo watch{.EnemyFightMove = std::vector{1},
                         .PlayerFightMove = std::vector{2},
                         .SlotIcon = board,
                         .WildMultiplier = std::vector{3},
                         .LeftWild_X = std::vector{4},
                         .RightWild_X = std::vector{5},
                         .ExtData2 = std::vector{6.5}};
    DecodeAsSent(AnchorOdysseyPlus, watch);
    EXPECT_EQ(store.JPGameInfo, (std::vector{6.5}));
    EXPECT_EQ(store.WheelInfo, (std::vector{3}));
    EXPECT_TRUE(store.EnemyFightMove.empty() && store.PlayerFightMove.empty() && store.LeftWild_X.empty() &&
                store.RightWild_X.empty());

    // The bought game takes all six, and the round is still no free game.
    Round().IndepGameMode = 1;
    DecodeAsSent(AnchorOdysseyPlus, watch);
    EXPECT_EQ(std::tuple(store.EnemyFightMove, store.PlayerFightMove, store.LeftWild_X, store.RightWild_X),
              std::tuple(std::vector{1}, std::vector{2}, std::vector{4}, std::vector{5}));
    EXPECT_EQ(std::tuple(store.FreeGameAction, store.FreeGameRoundTotal, store.FreeGameRound), std::tuple(false, 0, 0));
    EXPECT_EQ(std::tuple(store.FreeGameRoundAdd, store.FreeGameMultiplier), std::tuple(2, 5)) << "never written";
}

TEST_F(RoundDecoders, LuckyMaru3sRoundWithoutItsBoardLeavesTheFreeGameAsItWas) {
    try {
        if (!DecodeAsSent(LuckyMaru3, {.FreeGameMultiplier = 3})) GTEST_SKIP();
        ADD_FAILURE() << "took a round without its board";
    } catch (const std::invalid_argument&) {
    }
    const GameInfoGlobal& store = Round();
    EXPECT_TRUE(store.FreeGameAction);
    EXPECT_EQ(store.FreeGameRoundTotal, 10);
    EXPECT_EQ(store.FreeGameRound, 3);
    EXPECT_EQ(store.FreeGameRoundAdd, 2);
    EXPECT_EQ(store.FreeGameMultiplier, 5);
    EXPECT_EQ(store.IndepGameMode, 1);
    EXPECT_TRUE(store.SlotInfo.empty());
}

// The fire wheel marks cells only once a free round has been played; a board before the feature roll is kept apart.
TEST_F(RoundDecoders, BlazeWhirlKeepsItsMarkedCellsAndTheBoardBeforeTheFeatureRoll) {
    Round().MainLamp = {{0, 7}};
    Round().SlotInfo_Frist = {{0, 9}};
    GameInfo free{.BankerPlayer = 6,
                  .PlayerFightMove = std::vector{2, 5},
                  .SlotIcon = std::vector{1, 2, 3},
                  .FreeGameAction = 1,
                  .FreeGameTotalRound = 8,
                  .FreeGameMultiplier = 2,
                  .FreeGameMode = 4};
    if (!Decode(BlazeWhirl, free)) return;
    const GameInfoGlobal& store = Round();
    EXPECT_EQ(std::tuple(store.SCWild_X, store.Prize, store.FreeGameMultiplier), std::tuple(4, 6, 2));
    EXPECT_EQ(store.MainLamp, (std::map<int, int>{{0, 7}})) << "no round played yet";
    EXPECT_EQ(store.SlotInfo_Frist, (CellMap{{0, 9}})) << "no feature roll";
    EXPECT_EQ(store.SlotInfo, (CellMap{{0, 1}, {1, 2}, {2, 3}}));

    free.FreeGameRound = 2;
    free.WildMultiplier = std::vector{4, 5, 6};
    Decode(BlazeWhirl, free);
    EXPECT_EQ(store.MainLamp, (std::map<int, int>{{0, 2}, {1, 5}}));
    EXPECT_EQ(store.SlotInfo_Frist, (CellMap{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(store.SlotInfo, (CellMap{{0, 4}, {1, 5}, {2, 6}}));

    Decode(BlazeWhirl, {.FreeGameMode = 1});
    EXPECT_EQ(std::tuple(store.SCWild_X, store.Prize, store.MainLamp.size()), std::tuple(4, 6, 2u))
        << "outside a free game these stay";
}

// Day or night, on every broadcast.
// The maiden games clear the free game's wins with its counts, and never keep a card change of an earlier round.
TEST_F(RoundDecoders, TheMaidenGamesClearTheirWinsAndTheirCardChanges) {
    for (const GameKind kind : {CrimsonMaiden, MoonlitSpecter}) {
        SetUp();
        Round().SlotInfo_Frist = {{0, 9}};
        if (!Decode(kind, {.WildMultiplier = std::vector{1, 0, 1}})) continue;
        SCOPED_TRACE(EnumName(kind));
        const GameInfoGlobal& store = Round();
        EXPECT_FALSE(store.FreeGameAction);
        EXPECT_EQ(std::tuple(store.FreeGameTotalWin, store.FeatureWin, store.FreeGameRoundAdd),
                  std::tuple(0.0, 0.0, 0));
        EXPECT_TRUE(store.SlotInfo_Frist.empty());
        EXPECT_EQ(store.RightWild_X, (std::vector{1, 0, 1}));
        Decode(kind,
               {.FreeGameAction = 1, .FreeGameTotalRound = 8, .FreeGameRound = 2, .LeftWild_X = std::vector{9, 1}});
        EXPECT_EQ(store.SlotInfo_Frist.size(), 2u);
        EXPECT_EQ(std::tuple(store.FreeGameAction, store.FreeGameRoundTotal), std::tuple(true, 8));
    }
}

// RoadRush's multipliers come for each path and side, the scatter's in FreeGameMultiplier; it has no free game.
TEST_F(RoundDecoders, RoadRushTakesItsMultipliersAndNoFreeGame) {
    if (!Decode(RoadRush,
                {.FreeGameMultiplier = 4, .LeftWild_X = std::vector{2, 1}, .RightWild_X = std::vector{1, 3}})) {
        GTEST_SKIP();
    }
    const GameInfoGlobal& store = Round();
    EXPECT_EQ(store.LeftWild_X, (std::vector{2, 1}));
    EXPECT_EQ(store.RightWild_X, (std::vector{1, 3}));
    EXPECT_EQ(store.SCWild_X, 4);
    EXPECT_EQ(std::tuple(store.FreeGameAction, store.FreeGameRoundTotal), std::tuple(true, 10)) << "left as they were";
}

TEST_F(RoundDecoders, TarmacMonarchPlusKeepsTheTimeOfDayInSCWildX) {
    for (const int phase : {1, 0, 7}) {
        if (!Decode(TarmacMonarchPlus, {.BankerPlayer = phase})) GTEST_SKIP();
        EXPECT_EQ(Round().SCWild_X, phase);
    }
}

// Its FreeGameAction 1 is a hold-and-spin game; from 2 on it names the kind of free game.
TEST_F(RoundDecoders, GhostRoversFreeGamesAreKindsFromTwoOn) {
    if (!Decode(GhostRover, {.FreeGameAction = 1, .FreeGameTotalRound = 8, .RightWild_X = std::vector{4, 7}}))
        GTEST_SKIP();
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().SCWild_X, 0);
    EXPECT_EQ(Round().FreeGameRoundTotal, 0);
    EXPECT_EQ(Round().LeftRollActor, 4);
    EXPECT_EQ(Round().RightRollActor, 7);

    Decode(GhostRover, {.FreeGameAction = 3,
                        .FreeGameTotalRound = 8,
                        .FreeGameRound = 2,
                        .FreeGameMultiplier = 2,
                        .RightWild_X = std::vector{0, 1},
                        .JpGrand = 500,
                        .JpMajor = 50,
                        .JpMinor = 20,
                        .JpMini = 10});
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_EQ(Round().SCWild_X, 3);
    EXPECT_EQ(Round().FreeGameRoundTotal, 8);
    EXPECT_EQ(Round().FreeGameRound, 2);
    EXPECT_EQ(Round().FreeGameMultiplier, 2);
    EXPECT_EQ(std::vector({Round().LBonus, Round().LBonusWin, Round().LBonus_L, Round().LBonus_U}),
              std::vector({500.0, 50.0, 20.0, 10.0}));
}

TEST_F(RoundDecoders, JesterPrizeRiotsLastFreeSpinNeedsTheBetAgain) {
    if (!Decode(JesterPrizeRiot, {.LeftRollActor = 3,
                                  .FreeGameAction = 1,
                                  .FreeGameTotalRound = 5,
                                  .FreeGameRound = 4,
                                  .FreeGameMode = 1,
                                  .JpGrand = 300})) {
        GTEST_SKIP();
    }
    EXPECT_TRUE(Round().IgnoreBetCheck);
    EXPECT_EQ(Round().IndepGameMode, 1);
    EXPECT_EQ(Round().FreeGameRoundAdd, 3);
    EXPECT_EQ(Round().LeftRollActor, 3);
    EXPECT_EQ(Round().JpGamePoint, 300);

    Decode(JesterPrizeRiot, {.FreeGameAction = 1, .FreeGameTotalRound = 5, .FreeGameRound = 5});
    EXPECT_FALSE(Round().IgnoreBetCheck);
    EXPECT_EQ(Round().IndepGameMode, 0);
    EXPECT_TRUE(Round().FreeGameAction);
}

// Only 0 and 1 move its free-game flag; the counts and the bought game's are copied whatever it says.
TEST_F(RoundDecoders, FrontierGulchCopiesItsCountsWhateverTheFlag) {
    const std::vector<int> odds{80, 150, 300, 500, 800, 80, 150, 300, 500, 800};
    if (!Decode(FrontierGulch, {.FreeGameAction = 2,
                                .FreeGameTotalRound = 6,
                                .FreeGameRound = 4,
                                .LeftWild_X = odds,
                                .GameMode = 1,
                                .IndepGameRestRound = 5,
                                .IndepGameThisRound = 2})) {
        GTEST_SKIP();
    }
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameRoundTotal, 6);
    EXPECT_EQ(Round().FreeGameRound, 4);
    EXPECT_EQ(Round().LeftWild_X, odds);
    EXPECT_EQ(std::vector({Round().IndepGameMode, Round().IndepGameThisRound, Round().IndepGameRestRound}),
              std::vector({1, 2, 5}));

    Decode(FrontierGulch, {.FreeGameAction = 0, .FreeGameTotalRound = 6, .FreeGameRound = 6});
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameRound, 6);
    EXPECT_EQ(Round().IndepGameMode, 0);
}

TEST_F(RoundDecoders, Nova97TakesTheJackpotOfItsLevel) {
    const std::pair<int, double> kLevels[] = {{1, 10}, {2, 20}, {3, 30}, {4, 0}, {0, 0}};
    for (const auto& [level, bonus] : kLevels) {
        if (!Decode(Nova97, {.JpGameType = level, .JpMajor = 30, .JpMinor = 20, .JpMini = 10})) GTEST_SKIP();
        EXPECT_EQ(Round().JpGameType, level);
        EXPECT_EQ(Round().Bonus, bonus) << level;
    }
}

// Cash, jackpots and level payouts are the round's own; the free-game wins outlast the free game.
TEST_F(RoundDecoders, StonegazeTakesItsCellsListsAndEndsItsFreeGameOnTheFlag) {
    if (!Decode(Stonegaze, {.LeftRollActor = 3,
                            .FreeGameAction = 1,
                            .FreeGameTotalRound = 10,
                            .FreeGameRound = 10,
                            .FreeGameTotalWin = 12,
                            .FreeGameMode = 1,
                            .LeftWild_X = {4, 0, 0, 0, 0, 0, 1},
                            .RightWild_X = {50, 100},
                            .ExtData2 = {0, 0.5, 2}})) {
        GTEST_SKIP();
    }
    EXPECT_EQ(Round().SlotSymbolBonus, std::vector({0.0, 0.5, 2.0}));
    EXPECT_EQ(Round().LeftWild_X, std::vector({4, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Round().RightWild_X, std::vector({50, 100}));
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_FALSE(Round().IgnoreBetCheck);  // the last free round
    EXPECT_EQ(Round().IndepGameMode, 1);
    EXPECT_EQ(Round().FreeGameRoundAdd, 3);

    Decode(Stonegaze, {.FreeGameTotalWin = 99});
    EXPECT_TRUE(Round().SlotSymbolBonus.empty());
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().IndepGameMode, 0);
    EXPECT_EQ(Round().FreeGameMultiplier, 0);
    EXPECT_EQ(Round().FreeGameTotalWin, 12);
}

}  // namespace
}  // namespace gh
