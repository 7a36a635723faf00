/*
 * Looks up fixed places for the jackpot page's figures: the bets and shares by game, the starting
 * bet by game and language. The tables are constants that both functions only read, so calls may
 * come in any order. A kind with no entry of its own falls back to a shared layout, so neither
 * function has a failure to report.
 */
#include "lobby/help/JackpotHelpPlaces.h"

#include <optional>

#include "core/traits/ByKind.h"
#include "core/traits/ToolPlane.h"

namespace gh {
namespace {

using enum GameKind;

// The games without the page (kNoJackpotHelpGames) have no row.

// Games whose page has the two bets in its left half, their shares beside them.
constexpr KindSet kLeftBetGames{PrairieBison, Mighty8,     Nova97,      Goalfest2022, Q12Prize,
                                MightyDigger, LeYunDaHao3, TabbyRanger, Tidelord7,    Tidelord8};

// The values go in the order half, whole, halfShare, wholeShare. A bet and its share have the same
// y: -104.5 for the half, -151.9 for the whole.
constexpr JackpotBetPlaces kLeftBets{{-122.4f, -104.5f}, {-122.4f, -151.9f}, {101.7f, -104.5f}, {101.7f, -151.9f}};
constexpr JackpotBetPlaces kUprightBets{{-121.5f, -128}, {-123, -179}, {95, -128}, {95, -179}};
constexpr JackpotBetPlaces kRightBets{{217.2f, -104.5f}, {217.2f, -151.9f}, {441.3f, -104.5f}, {441.3f, -151.9f}};

// A place, and the one Thai takes where its words sit higher.
struct Spot {
    Vec2 at;
    std::optional<Vec2> thai = std::nullopt;
};
constexpr Spot kSpotA{{326.4f, -234.1f}, Vec2{326.4f, -229}};
constexpr Spot kSpotB{{325, -235}, Vec2{325, -229}};

struct StartBetSpots {
    // StartBetPlaceOf reads the thai place of others alone, so kSpotA given as vietnamese yields
    // just its at.
    Spot chinese, vietnamese, others;
};

// Each kind stands in one row only, which leaves the order of the rows free. A kind put into
// another row must leave its old one.
constexpr ByKind<StartBetSpots> kStartBets[] = {
    {{PrairieBison, Mighty8, Nova97, Goalfest2022, Q12Prize, MightyDigger, LeYunDaHao3, TabbyRanger},
     {{{-90, -242.5f}}, {{-15, -230}}, {{-15, -230}}}},
    {{Strongroom}, {{{-88.2f, -270}}, {{-12, -257}}, {{-12, -257}}}},
    {{PayoutTorrent}, {{{-88.2f, -270}}, {{18.5f, -261.5f}}, {{-12, -257}}}},
    {{Tidelord, Tidelord2, Tidelord3, Tidelord4, Tidelord5, Tidelord6},
     {{{251.8f, -245}}, {{360, -234.1f}}, {{326.4f, -234.1f}}}},
    {{SkyFalcon, RetroDarling}, {{{251.8f, -245}}, {{360, -234.1f}}, kSpotA}},
    {{VenomFruit}, {{{238.8f, -247.9f}}, {{326.4f, -234.1f}}, kSpotA}},
    {{MekongKitchen, ShinyChime}, {{{251.8f, -245}}, {{328, -234.1f}}, kSpotA}},
    {{ShireOutlaw}, {{{250, -245}}, {{362, -235}}, kSpotB}},
    {{SilkWarrior}, {{{250, -245}}, {{327, -235}}, kSpotB}},
    {{CrimsonMaiden, LinguineRosso, Wendimere, MoonlitSpecter}, {{{251.8f, -245}}, kSpotA, kSpotA}},
    {{LotusLadRisen2}, {{{-90, -270}}, {{-8, -260}}, {{-12, -257}}}},
    {{Tidelord7, Tidelord8}, {{{-90, -242.5f}}, {{15, -234.1f}}, {{-15, -230}}}},
    {{FrontierGulch3}, {{{-88.2f, -270}}, {{-8.5f, -261.5f}}, {{-12, -257}}}},
    {{DuchessBloom, AbyssHexer}, {{{250, -245}}, kSpotB, kSpotB}},
    {{FrontierGulch3H, ShadowBlade, GalleryCaper2, JesterPrizeRiot, ThornChampionZ},
     {{{251.8f, -243}}, kSpotA, kSpotA}},
    {{Tangy7}, {{{250, -245}}, {{360.5f, -235}}, kSpotB}},
    {{SunWyrm}, {{{250, -242}}, {{326.4f, -234.1f}}, {{326.4f, -234.1f}}}},
    {{MightyJoker, TileGloryUltraSpread}, {{{-88.2f, -269.9f}}, {{-8.3f, -258.3f}}, {{-12, -257}}}},
    {{TileTriumph}, {{{251.8f, -243}}, {{326.4f, -234.1f}}, {{326.4f, -234.1f}}}},
};
constexpr StartBetSpots kOtherStartBets{{{251.8f, -245}}, kSpotA, kSpotA};

}  // namespace

JackpotBetPlaces JackpotBetPlacesOf(GameKind kind) {
    // The left list is asked first: a game in it gets kLeftBets even if kPortraitGames has it too.
    if (kLeftBetGames.Contains(kind)) return kLeftBets;
    return kPortraitGames.Contains(kind) ? kUprightBets : kRightBets;
}

Vec2 StartBetPlaceOf(GameKind kind, TargetLanguage language) {
    const StartBetSpots spots = LookUp(kStartBets, kind, kOtherStartBets);
    const Spot spot = IsChinese(language)                      ? spots.chinese
                      : language == TargetLanguage::Vietnamese ? spots.vietnamese
                                                               : spots.others;
    // Thai comes through others. For ShireOutlaw it gets (325, -229) from kSpotB, where the
    // languages that share others get (325, -235). Strongroom has no thai place, so all of them
    // get (-12, -257).
    return language == TargetLanguage::Thailand ? spot.thai.value_or(spot.at) : spot.at;
}

}  // namespace gh
