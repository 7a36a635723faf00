/*
 * Rebuilds the client's state for a seat from the server's reply. RestoreSeat takes the room's
 * settings, resets part of the shared Round store, and then runs the steps of the table row that
 * names the game. The steps return nothing through RestoreSeat; their results are what they leave
 * in the shared stores. The order is fixed: the steps count on a cleared round, and within a row
 * later steps may build on or overwrite what earlier ones wrote.
 */
#include "account/restore/SeatRestore.h"

#include <algorithm>
#include <stdexcept>

#include "account/restore/GameSteps.h"
#include "core/Stores.h"
#include "core/store/RoomCopies.h"

namespace gh {
namespace restore {
namespace {

// Ties a group of games to the one step list they share. A game that needs even one step more has
// a row of its own, as Tidelord7 does for GunLevels.
struct Row {
    std::vector<GameKind> kinds;
    // The order carries meaning. IngotBoard has to follow Cells to have the last word on the
    // board, BetOneLevelUp contains Bet and so replaces it, and NoSmallGame must precede
    // DiggerFeature, which may raise the flag again.
    Steps steps;
};

// A kind without a row gets the common steps only.
std::vector<Row> Table() {
    using enum GameKind;
    // Shared by the four rows that follow the classic nine-cell pattern with a free mode. Its
    // steps are bound to action 1; Tumblewick3 adds its wild lists through a second OnAction, so
    // the shared step stays the same for the others.
    const Step classicFree = OnAction({1}, {Free, Multiplier, ClassicFreeMode});
    // clang-format off
    return {
        {{RoadRush, FairwayRally, CorsairHoard, TarmacMonarchPlus, MekongKitchen, ShinyChime}, {Limits, LogUnnamed}},
        {{VastAzure, JaguarNight, RichesSage5, PrizeGrizzly, AnchorOdyssey, RichesSage2, LadRegentHoard},
            {Limits, Log, Cells(15), Bet, OnAction({1, 2}, {Free, Multiplier})}},
        {{PorpoiseLagoon, QuiverCub, LotusLadRisen, CrimsonMaiden, MoonlitSpecter},
            {Limits, LogUnnamed, Cells(15), Bet, OnAction({1}, {Free, PositiveMultiplier})}},
        {{SunnyPoult}, {Levels, AllJackpots, Cells(15), BetOneLevelUp, OnAction({1}, {Free, RoundsAdded})}},
        {{ProsPerOak},
            {Levels, AllJackpots, OakTree, Cells(15), BetOneLevelUp, OnAction({1}, {Free, RoundsAdded, FreeType})}},
        {{SunWyrm}, {Levels, AllJackpots, Cells(15), BetOneLevelUp, Pending}},
        {{GroovyGibbom}, {Levels}},
        {{Tumblewick3}, {Limits, MajorFromStartLimit, Cells(9), Bet, classicFree, OnAction({1}, {TumblewickWilds})}},
        {{Wingdancer}, {Limits, GrandJackpot, MajorFromStartLimit, Cells(9), Bet, classicFree}},
        {{Nova97}, {Limits, RoomJackpotInfo, Cells(9), Bet, classicFree}},
        {{BlazeWhirl}, {Limits, BlazeWhirlBanker, Cells(9), Bet, classicFree}},
        {{BambooCubFortune},
            {RoomJackpotInfo, Limits, NoSmallGame, Cells(15), Bet, OnAction({1}, {Free, MultiplierFromPlayMode})}},
        {{HarborSkipper, TimberFiesta}, {Limits, BonusBounds, Cells(15), Bet, OnAction({1}, {Free, Multiplier})}},
        {{TrioSerpents}, {RoomJackpotInfo, Limits, Cells(9), Bet, SerpentFeature}},
        {{LusterTokens}, {RoomJackpotInfo, Limits, Cells(15), Bet, LusterFeature}},
        {{IngotStack}, {RoomJackpotInfo, Limits, Log, Cells(9), IngotBoard, Bet}},
        {{PrairieBison}, {RoomJackpotInfo, Limits, Cells(20), Bet, BisonFeature}},
        {{MaltPavilion}, {Limits, Log, LeftWilds, Cells(15), Bet, MaltFeature}},
        {{Mighty8, Q12Prize}, {Limits, BingoTimes}},
        {{FistForm, CanopyCarnival}, {Limits, Cells(15), Bet, OnAction({1}, {Free})}},
        {{DuchessBloom, AbyssHexer},
            {Limits, RightFromLeftWilds, Cells(15), Bet, LeftWildsFromMultipliers, OnAction({1}, {Free})}},
        {{Tangy7},
            {Limits, LineMultipliers, Cells(20), Bet, SecondCellsFromMultipliers, RightWilds, OnAction({1}, {Free})}},
        {{MightyDigger}, {RoomJackpotInfo, Limits, NoSmallGame, DiggerLists, Cells(15), Bet, DiggerFeature}},
        {{GalleryCaper}, {Limits, CaperBoard}},
        {{LinguineRosso}, {Limits, LogUnnamed, IndepMode, Cells(15), Bet, LinguineFeature}},
        {{Wendimere}, {Limits, Cells(15), Bet, WendimereFeature}},
        {{GalleryCaper2},
            {Limits, Log, Cells(25), Bet, HeistValues, Prize, Bonus, LeftRoll, Rounds, FreeType, Open, Pending}},

        {{Strongroom}, {LimitsWithIndep, LogUnnamed, StrongroomBoard}},
        {{NewSkyhall}, {LimitsWithIndep, Cells(18), Bet, Indep}},
        {{LeYunDaHao3}, {Levels, IndepLimits, LeYunBoard}},
        {{TabbyRanger},
            {LimitsWithIndep, TabbyBonus, Cells(15), Bet, Indep, OnAction({1}, {Free, PositiveMultiplier, Open})}},
        {{PayoutTorrent}, {LimitsWithIndep, LeftWilds, Log, Cells(15), Bet, Counts, FreeType, Open, Resume}},
        {{FrontierGulch, VenomFruit}, {LimitsWithIndep, Cells(15), Bet, Indep, GulchFeature}},
        {{AnchorOdysseyPlus}, {LimitsWithIndep, IndepMode, OdysseyPlusBoard}},
        {{SunnyShore}, {LimitsWithIndep, Log, Cells(20), Bet, Counts, Open, Resume}},
        {{NovaLounge, FrontierGulchMultiPath},
            {LimitsWithIndep, Log, GrandJackpot, Cells(15), Bet, Prize, Counts, Open, Resume}},
        {{Sirrocco}, {LimitsWithIndep, SiroccoMode, Cells(20), Bet, SiroccoFeature}},
        {{SkyFalcon}, {LimitsWithIndep, LogUnnamed, FalconBoard}},
        {{SunnyShoreFiesta}, {LimitsWithIndep, FiestaBoard}},
        {{RetroDarling}, {LimitsWithIndep, RightRoll, Prize, Wheel, RightWilds, LogUnnamed, DarlingBoard}},
        {{ShireOutlaw, SilkWarrior},
            {LimitsWithIndep, Log, GrandJackpot, RightRoll, PrizeFromMode, OutlawBoard, Bet, Prize, Counts, Open,
             Resume}},
        {{LotusLadRisen2}, {LimitsWithIndep, Log, Cells(15), LotusSecondCells, Bet, Counts, FreeType, Open, Resume}},
        {{FrontierGulch3, FrontierGulch3H, ShadowBlade},
            {LimitsWithIndep, Log, CellsFromPayList, SecondCellsFromLeftWilds, Bet, Counts, FreeType, Open, Resume}},
        {{MightyJoker}, {LimitsWithIndep, Log, Cells(20), LeftWilds, Bet, Rounds, FreeType, Open, Pending}},
        {{TileTriumph}, {LimitsWithIndep, Log, Cells(20), Bet, Counts, Open, Pending}},
        {{JesterPrizeRiot},
            {LimitsWithIndep, Log, Cells(15), JesterWilds, Bet, LeftRoll, LeftWilds, Counts, FreeType, Open, Pending}},
        {{ThornChampionZ},
            {LimitsWithIndep, LeftWilds, Log, Cells(15), Bet, LeftRoll, Wheel, FightMoves, PrizeFromMode, Bonus,
             FreeType, Counts, Open, Pending}},
        {{GhostRover}, {LimitsWithIndep, Log, Cells(15), Bet, Counts, Open, LogAction, RoverPending}},
        {{Stonegaze},
            {LimitsWithIndep, RightWilds, StonegazeJackpots, Log, Cells(27), StonegazeValues, Bet, LeftRoll, FreeType,
             Counts, Open, Pending}},
        {{LuckyMaru3}, {LimitsWithIndep, ExtraBets, Log, Cells(30), LeftWilds, Bet, Counts, Open, LogAction, Pending}},
        {{TileGloryUltraSpread},
            {LimitsWithIndep, ExtraBets, Log, Cells(23), LeftWilds, Bet, Counts, Open, LogAction, Pending}},
        {{HoardOfTolan},
            {LimitsWithIndep, ExtraBets, IndepMultipliers, Log, Cells(30), LeftWilds, Bet, Counts, Open, LogAction,
             Pending}},
        {{MiserFrostHoard}, {LimitsWithIndep, Log, Cells(15), WheelIfSent, Bet, Counts, Open, LogAction, Pending}},
        {{StoneSage},
            {LimitsWithIndep, ExtraBets, Log, Cells(25), WheelIfSent, Bet, RightRoll, BonusPoints, Counts, Open,
             LogAction, Pending}},

        {{Tidelord, Tidelord2, Tidelord3, Tidelord4, Tidelord5, Tidelord6}, {Seat, FishTable}},
        {{Tidelord7}, {Seat, FishTable, GunLevels}},
        {{Tidelord8}, {Seat, FishTable, GunLevels, Tidelord8Pool}},
        {{VRQ_EastwardTrek, GrandGallop, QuirkyLemur, Motrix3D, Corvane, MightyNugget, Goalfest2022},
            {ArcadeTable, Seat}},
        {{Rapidora}, {ArcadeTable, Seat, RapidoraBounds}},
        {{ApeRegent2}, {ArcadeTable, Seat, ApeSubGame}},
    };
    // clang-format on
}

// Runs before the game's steps and for every kind, including one without a row. The room index
// goes to the user's store, the rest to the room's.
void TakeRoomSettings(const RoomInfo& info) {
    MainUser().RoomIndex = info.RoomIndex;
    CopyRoomBasics(info);
    Room().DefaultLevel = info.DefaultLevel;
    Room().DefaultBet = info.DefaultBet;
}

// The games' steps count on this: they do not clear these members again.
void ClearRound() {
    // This is a partial reset. Members such as SlotInfo, FeatureWin, FreeGameTotalWin,
    // FreeGameMultiplier and the roll actors keep their values from the previous round, which is
    // why steps like MaltFeature and CaperBoard have branches that zero them. Removing a line here
    // means finding the steps that rely on it; a new step that writes an unlisted member on one
    // path has to deal with the other path itself.
    auto& round = Round();
    round.BetLine = 0;
    round.BetValue = 0;
    round.PreGameUnFinished = false;
    round.PreGameWin = 0;
    round.PreGameTotalBet = 0;
    // TumblewickWilds and JesterWilds append to these lists. Without the clearing, restoring the
    // pair {1, 2} twice would leave {1, 1} on the left and {2, 2} on the right.
    round.LeftWild_X.clear();
    round.RightWild_X.clear();
    // WendimereFeature only ever sets this to true, so the false has to come from here.
    round.FreeGameAction = false;
    // StrongroomBoard writes this in game mode 1 alone; in other modes the value from here stands.
    round.IgnoreBetCheck = false;
    // These counters are not zeroed again by the branches that handle a seat outside free games,
    // so they show 0 there because of this reset.
    round.FreeGameRoundTotal = 0;
    round.FreeGameRound = 0;
    round.FreeGameRoundAdd = 0;
    round.FreeType = 0;
}

}  // namespace
}  // namespace restore

// Returns false when the reply has no room entry, in which case no store has been touched, or when
// a step throws std::invalid_argument. A kind that no row names still returns true, with the room
// settings taken and the round cleared.
bool RestoreSeat(GameKind kind, const GameData& reply) {
    if (reply.mRoomInfo.empty()) {
        return false;
    }
    // Just the first room entry is used; further ones are ignored.
    const RoomInfo& room = reply.mRoomInfo.front();
    // A reply may lack game or bet information. Default-constructed values stand in for it, so the
    // steps can read reply.game and reply.bet without testing for null. The locals live until the
    // function returns and so outlast each step run with them.
    const GameInfo game = reply.gameInfo ? *reply.gameInfo : GameInfo();
    const BetInfo bet = reply.betInfo ? *reply.betInfo : BetInfo();
    try {
        restore::TakeRoomSettings(room);
        restore::ClearRound();
        // The table is built anew on each call, and the loop keeps the temporary alive while `row`
        // refers into it. The search does not stop at a match: a kind named by two rows would get
        // the steps of both, in table order.
        for (const restore::Row& row : restore::Table()) {
            // Counting instead of looping over the kinds means a row runs at most once, even if it
            // names the same kind twice.
            if (std::ranges::count(row.kinds, kind) > 0) restore::Run(row.steps, {kind, reply, room, game, bet});
        }
    } catch (const std::invalid_argument&) {
        // The throw ends the run at that step, and nothing is rolled back: room settings, the
        // cleared round and the results of earlier steps stay in the stores. Exceptions of
        // unrelated types go on to the caller.
        return false;
    }
    return true;
}

}  // namespace gh
