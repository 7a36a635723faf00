/*
 * Answers where a game's marquee strips go by looking its kind up in tables fixed at compile time.
 * Special cases are tested before the tables, and a free game's row before the ordinary one, so
 * the first match decides. Nothing is stored between calls; the caller passes in the free game and
 * portrait states.
 */
#include "core/notices/MarqueePlaces.h"

#include "core/GameTraits.h"
#include "engine/Engine.h"

namespace gh {
namespace {

using enum GameKind;

// One position serves every kind in the set. A row gives no size, so its match returns a place
// whose size is empty.
struct Row {
    Vec2 position;
    KindSet kinds;
};

constexpr Row kPlaces[] = {
    {{0, 275}, {Hall}},
    {{0, 280},
     {VRQ_EastwardTrek, Rapidora, Motrix3D, Corvane, MightyNugget, ApeRegent2, Goalfest2022, Tidelord, Tidelord2,
      Tidelord3, Tidelord4, Tidelord5, Tidelord6, Tidelord7, Tidelord8}},
    {{0, 200},
     {RoadRush, VastAzure, PorpoiseLagoon, JaguarNight, FairwayRally, ProsPerOak, PrizeGrizzly, HarborSkipper,
      LusterTokens, TimberFiesta, AnchorOdyssey, QuiverCub}},
    {{0, 196}, {SunnyPoult}},
    {{0, 315}, {GroovyGibbom, Tumblewick3, IngotStack, QuirkyLemur, SunnyShoreFiesta}},
    {{-1, 317.5}, {Wingdancer, Nova97, FistForm, CanopyCarnival}},
    {{0, 169.2}, {BambooCubFortune, TrioSerpents}},
    {{-114, 309}, {GrandGallop}},
    {{10, 240}, {PrairieBison}},
    {{0, 210}, {MaltPavilion}},
    {{-1, 313}, {Mighty8, Q12Prize, LotusLadRisen}},
    {{0, 286.5}, {RichesSage2}},
    {{-1, 277}, {CorsairHoard}},
    {{0, 317.5}, {TarmacMonarchPlus, MightyDigger, NewSkyhall, LeYunDaHao3, SkyFalcon}},
    {{0, 305.5}, {BlazeWhirl}},
    {{0, 542}, {Strongroom, PayoutTorrent, LotusLadRisen2, FrontierGulch3, MightyJoker}},
    {{0, 304.5}, {TabbyRanger}},
    {{0, 232}, {FrontierGulch}},
    {{0, 235}, {AnchorOdysseyPlus}},
    {{0, 245}, {SunnyShore}},
    {{0, 215}, {NovaLounge}},
    {{0, 240}, {Sirrocco}},
    {{0, 319.1}, {VenomFruit, GalleryCaper, LinguineRosso}},
    {{0, 230}, {FrontierGulchMultiPath}},
    {{0, 312.9},
     {MekongKitchen, CrimsonMaiden, ShinyChime, MoonlitSpecter, FrontierGulch3H, ShadowBlade, GalleryCaper2, SunWyrm,
      TileTriumph, JesterPrizeRiot, ThornChampionZ}},
    {{0, 314}, {RetroDarling, Wendimere}},
    {{0, 310}, {ShireOutlaw, SilkWarrior, DuchessBloom, AbyssHexer, Tangy7}},
    {{0, 340}, {GhostRover}},
    {{0, 350}, {Stonegaze, LuckyMaru3, MiserFrostHoard, StoneSage, TileGloryUltraSpread, HoardOfTolan}},
};

// Overrides for the length of a free game: TabbyRanger goes from 304.5 down to 252.5, and back
// once the caller asks again outside the free game.
constexpr Row kFreeGamePlaces[] = {
    {{0, 268}, {BlazeWhirl}},
    {{0, 252.5}, {TabbyRanger}},
};

constexpr MarqueePlace kRichesSage5Place{{0, 209}, Vec2{900, 31}};
// Thirty units above the lower edge of a portrait canvas whose origin is its centre.
constexpr MarqueePlace kPortraitFoot{{0, 30 - kPortraitSize.y / 2}};

}  // namespace

std::optional<MarqueePlace> MarqueePlaceOf(GameKind kind, bool inFreeGame, bool portrait) {
    if (kind == RichesSage5) return kRichesSage5Place;
    if (portrait && kDeviceFollowingGames.Contains(kind)) return kPortraitFoot;
    for (const Row& row : kFreeGamePlaces) {
        if (inFreeGame && row.kinds.Contains(kind)) return MarqueePlace{row.position};
    }
    // The scan stops at the first row holding the kind, so a kind listed twice would get the
    // earlier position.
    for (const Row& row : kPlaces) {
        if (row.kinds.Contains(kind)) return MarqueePlace{row.position};
    }
    return std::nullopt;
}

}  // namespace gh
