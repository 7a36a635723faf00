/*
 * Turns a game's kind into the record of how its room behaves. RoomVariantOf asks a table or a set
 * for most fields and compares the kind directly for the rest; a kind that no row names gets the
 * fallback given at the lookup. The settings steps are looked up in layers: the table for the
 * notice at hand, then the table shared by both notices, then a short default list. Nothing but
 * the kind goes in, so the result can be built at any time and doesn't depend on the stores.
 */
#include "rooms/RoomVariant.h"

#include "core/SceneNames.h"
#include "core/Stores.h"
#include "core/traits/ByKind.h"
#include "core/traits/ToolPlane.h"

namespace gh {
namespace {

using enum GameKind;
using enum SettingsStep;

// A kind in neither row gets Reload::NextFrame from the lookup in RoomVariantOf.
constexpr ByKind<Reload> kReloads[] = {
    {kFishGames, Reload::AfterThreeSeconds},
    {{PayoutTorrent, JesterPrizeRiot, LuckyMaru3, TileGloryUltraSpread, TileTriumph, Stonegaze, FrontierGulch3H,
      FrontierGulch3, GalleryCaper2, HoardOfTolan, LotusLadRisen2, MightyJoker, MiserFrostHoard, ShadowBlade, StoneSage,
      Strongroom, ThornChampionZ},
     Reload::HallAfterHalfSecond},
};

// Kinds without a row are read by pay_table::Pairs. That is why GalleryCaper needs its row for
// pay_table::Ignored: without it, the game would fall back to Pairs.
constexpr ByKind<PayTableReader> kPayTables[] = {
    {KindSet{SunnyPoult, GroovyGibbom, ProsPerOak, RoadRush, TrioSerpents} | kLampRingGames, pay_table::Positions},
    {{VastAzure}, pay_table::PositionsWithHalvedWilds},
    {{FairwayRally, RichesSage2, RichesSage5, BambooCubFortune}, pay_table::FairwayAwards},
    {{CanopyCarnival, FistForm, IngotStack, MaltPavilion, PorpoiseLagoon, Wendimere, Wingdancer, RetroDarling,
      SkyFalcon, Strongroom},
     pay_table::PoLaAwards},
    {{QuiverCub}, pay_table::QuiverCubAwards},
    {{AnchorOdysseyPlus}, pay_table::AnchorOdysseyPlusAwards},
    {{LotusLadRisen}, pay_table::LotusLadAwards},
    {{FrontierGulch}, pay_table::PairsWithBarrels},
    {{GalleryCaper}, pay_table::Ignored},
    {{GrandGallop}, pay_table::HorseRace},
    {{QuirkyLemur}, pay_table::ClimbingRace},
};

// Being listed here has no bearing on which reader is chosen. FrontierGulch, for one, is in this
// set and has its own row in kPayTables as well.
constexpr KindSet kLogPayTableSize = {
    AbyssHexer,     AnchorOdyssey,   GhostRover,     JesterPrizeRiot, LadRegentHoard,    LeYunDaHao3,
    LusterTokens,   NewSkyhall,      PayoutTorrent,  Q12Prize,        ShinyChime,        SilkWarrior,
    Sirrocco,       Stonegaze,       SunWyrm,        Tangy7,          TarmacMonarchPlus, TimberFiesta,
    Tumblewick3,    GalleryCaper2,   LotusLadRisen2, MoonlitSpecter,  ShadowBlade,       CrimsonMaiden,
    JaguarNight,    LinguineRosso,   CorsairHoard,   DuchessBloom,    TabbyRanger,       ShireOutlaw,
    ThornChampionZ, MiserFrostHoard, HarborSkipper,  NovaLounge,      Mighty8,           MightyJoker,
    MightyDigger,   MekongKitchen,   SunnyShore,     FrontierGulch3H, FrontierGulch3,    FrontierGulchMultiPath,
    StoneSage,      FrontierGulch};

// The games in which the notices for all rooms and for one room do the same.
SettingsSteps SharedSteps(GameKind kind, const SettingsSteps& otherwise) {
    // These rows count only for kinds that the caller's own table doesn't name, as the result is
    // passed on as that lookup's fallback. The order inside a row is the order in which
    // ApplySettings takes the steps, so TrioSerpents is told after its three copies are done.
    const ByKind<SettingsSteps> rows[] = {
        {{ProsPerOak, GroovyGibbom, RichesSage2, RichesSage5, SunnyPoult, VastAzure}, {FastFlag, BetUnits, LevelUnits}},
        {{TimberFiesta, HarborSkipper}, {BonusBounds, FastFlag}},
        {{LeYunDaHao3}, {FastFlag, BetUnits, LevelUnits, BuyLimits, BonusValues}},
        {{LusterTokens}, {FastFlag, JackpotList}},
        {{BambooCubFortune}, {FastFlag, BetUnits, JackpotList}},
        {{TrioSerpents}, {FastFlag, BetUnits, JackpotList, TellGame}},
        {{PayoutTorrent, GhostRover, AbyssHexer, SunWyrm, SilkWarrior, Tangy7, GalleryCaper2, LotusLadRisen2,
          ShadowBlade, LinguineRosso, DuchessBloom, ShireOutlaw, NovaLounge, SunnyShore, FrontierGulch3H,
          FrontierGulch3, FrontierGulchMultiPath, StoneSage},
         {FastFlag}},
    };
    // The caller's default is where the two notices can still differ for a kind without a row
    // here.
    return LookUp(rows, kind, otherwise);
}

// TimberFiesta has no row here, so the shared table answers with BonusBounds, FastFlag.
// TileTriumph is in neither table and gets FastFlag alone.
SettingsSteps AllRoomsSteps(GameKind kind) {
    const ByKind<SettingsSteps> rows[] = {
        {{Wendimere, MaltPavilion, BlazeWhirl, IngotStack, CanopyCarnival, FistForm, RetroDarling, Nova97, MightyDigger,
          PrairieBison},
         {FastFlag, JackpotList}},
        {{Sirrocco}, {FastFlag, BetUnits, BuyLimits}},
        {{AnchorOdysseyPlus}, {FastFlag, WatchOdds, TellGame}},
        {{NewSkyhall, VenomFruit, TabbyRanger, FrontierGulch}, {FastFlag, BuyLimits}},
        {{SkyFalcon}, {FastFlag, JackpotList, BuyLimits, TellGame}},
        {{Strongroom}, {FastFlag, BuyLimits, TellGame}},
    };
    // The fallback is an argument, so SharedSteps runs for every kind, even one that has a row
    // above. It must therefore cope with all of them.
    return LookUp(rows, kind, SharedSteps(kind, {FastFlag}));
}

// JesterPrizeRiot shows why the notices have separate tables: here it copies the buy limits and
// the fast flag, while a notice for all rooms brings it only the flag.
SettingsSteps OneRoomSteps(GameKind kind) {
    const ByKind<SettingsSteps> rows[] = {
        {{MaltPavilion, BlazeWhirl, IngotStack, CanopyCarnival, FistForm, Nova97, MightyDigger, PrairieBison},
         {StartLimit, FastFlag, JackpotList}},
        {{JesterPrizeRiot, Stonegaze, ThornChampionZ, MiserFrostHoard, MightyJoker}, {BuyLimits, FastFlag}},
        {{Sirrocco}, {StartLimit, FastFlag, BetUnits, BuyLimits}},
        {{AnchorOdysseyPlus}, {StartLimit, FastFlag, WatchOdds, TellGame}},
        {{NewSkyhall, VenomFruit, TabbyRanger, SkyFalcon, Strongroom, FrontierGulch},
         {StartLimit, FastFlag, BuyLimits}},
    };
    // A shared row replaces this default as a whole and isn't added to it. LusterTokens therefore
    // gets FastFlag, JackpotList, without StartLimit, while TileTriumph, which has no row, gets
    // StartLimit, FastFlag.
    return LookUp(rows, kind, SharedSteps(kind, {StartLimit, FastFlag}));
}

// A reply without extra data leaves the figures of the last one standing.
void FeedJackpotBoard(const GameData& reply) {
    if (reply.extraData) Round().JackpotBoard = reply.extraData->Data5;
}

// Fills JPGameInfo, the field that the JackpotList step also writes. MiserFrostHoard, the one game
// with this feed, has no JackpotList among its steps for either notice, so the two don't compete.
void FeedJackpotsAndWilds(const GameData& reply) {
    if (!reply.extraData) return;
    Round().JPGameInfo = reply.extraData->Data5;
    Round().RightWild_X = reply.gameInfo->RightWild_X;
}

// For a kind without a row the variant holds a null pointer, which has to be tested before it is
// called.
constexpr ByKind<void (*)(const GameData&)> kJackpotFeeds[] = {
    {{ThornChampionZ, Stonegaze}, FeedJackpotBoard},
    {{MiserFrostHoard}, FeedJackpotsAndWilds},
};

constexpr KindSet kShowToolPlane = KindSet{Corvane, Motrix3D, MightyNugget} | kFishGames;
// The subtraction is made before the fish games are added, so it takes the one kind out of the
// lamp-ring games alone.
constexpr KindSet kSignOutOnLoginLoss = (kLampRingGames - KindSet{VRQ_EastwardTrek}) | kFishGames;
constexpr KindSet kWriteTestLog = {LuckyMaru3, TileGloryUltraSpread, TileTriumph, HoardOfTolan};
constexpr KindSet kEndBoughtGameForLobby = {PayoutTorrent,   JesterPrizeRiot, LuckyMaru3,     TileTriumph,
                                            Stonegaze,       GalleryCaper2,   ShadowBlade,    NovaLounge,
                                            MightyJoker,     HoardOfTolan,    SunnyShore,     FrontierGulch3,
                                            FrontierGulch3H, StoneSage,       ThornChampionZ, MiserFrostHoard};
constexpr KindSet kDevelopWithoutTip = {AnchorOdysseyPlus, GalleryCaper, SunnyShoreFiesta};

}  // namespace

// The designated initializers must follow the order in which RoomVariant declares its fields, or
// this won't compile. A field left out would silently keep its default from the header, so a new
// one needs a line here if it depends on the kind.
RoomVariant RoomVariantOf(GameKind kind) {
    return {
        .reload = LookUp(kReloads, kind, Reload::NextFrame),
        .lobbyScene = kMultiSeatGames.Contains(kind) ? kArcadeLobbyScene : kSlotLobbyScene,
        .payTable = LookUp(kPayTables, kind, pay_table::Pairs),
        .readsEveryPayTable = kArcadeGames.Contains(kind),
        .logsPayTableSize = kLogPayTableSize.Contains(kind),
        .logsAllRoomsSettings = kind == Sirrocco,
        .allRooms = AllRoomsSteps(kind),
        .oneRoom = OneRoomSteps(kind),
        .jackpotFeed = LookUp(kJackpotFeeds, kind, nullptr),
        .takesJoinReply = kind == MightyDigger,
        .showsToolPlane = kShowToolPlane.Contains(kind),
        .stopsAutoPlay = kFishGames.Contains(kind),
        .endsBoughtGameForLobby = kEndBoughtGameForLobby.Contains(kind),
        .logsLeaving = kind == TileTriumph,
        .closesHelp = !kRaceGames.Contains(kind),
        .signsOutOnLoginLoss = kSignOutOnLoginLoss.Contains(kind),
        .writesTestLog = kWriteTestLog.Contains(kind),
        .hasDevelopMode = kind != ProsPerOak,
        .developsWithoutTip = kDevelopWithoutTip.Contains(kind),
        .developsWithoutServer = kind == GalleryCaper,
    };
}

}  // namespace gh
