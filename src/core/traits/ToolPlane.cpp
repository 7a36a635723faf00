/*
 * Describes each game's tool plane and its exit lock as table rows, read through LookUp. The first
 * row that holds a kind decides, so narrow rows have to come before the wider sets that contain
 * them. Games in no row get the fallback given in the two functions at the end.
 */
#include "core/traits/ToolPlane.h"

#include "core/traits/ByKind.h"

namespace gh {
namespace {

using enum GameKind;
using Bar = JPPlaneType_enum;

// Only the named button differs from the defaults of ToolButtons: exit, other, history, mute and
// help stay on.
constexpr ToolButtons kHandButtons = {.hand = true};
constexpr ToolButtons kAutoButtons = {.autoSetting = true};
constexpr ToolButtons kArcadeButtons = {.betLimit = true};
// Turns off the five that are on by default; the remaining three are off already.
constexpr ToolButtons kNoButtons = {.exit = false, .other = false, .history = false, .mute = false, .help = false};

// The first row that holds a kind counts.
constexpr ByKind<ToolPlaneTraits> kToolPlanes[] = {
    {{VRQ_EastwardTrek, ApeRegent2},
     {.buttons = {.help = false, .betLimit = true}, .jackpotBar = Bar::JpAward, .credit = ToolCredit::TopLeft}},
    {kLampRingGames, {.buttons = kArcadeButtons, .jackpotBar = Bar::JpAward, .credit = ToolCredit::TopLeft}},
    {kRaceGames, {.buttons = kArcadeButtons, .jackpotBar = Bar::JpIn_H}},
    {kFishGames, {.buttons = kNoButtons, .jackpotBar = Bar::JpIn_Fishing}},
    {kPortraitGames, {.buttons = kHandButtons, .jackpotBar = Bar::JpIn_V, .roomNumber = true}},
    {{SunWyrm}, {.buttons = kHandButtons, .roomNumber = true}},
    {{TileTriumph, JesterPrizeRiot, ThornChampionZ},
     {.buttons = kAutoButtons, .jackpotBar = Bar::JpIn_H, .roomNumber = true}},
    {{GhostRover, Stonegaze, MiserFrostHoard, LuckyMaru3, StoneSage, TileGloryUltraSpread, HoardOfTolan},
     {.buttons = kAutoButtons, .roomNumber = true}},
    {kFirstSlots,
     {.buttons = kHandButtons, .jackpotBar = Bar::JpIn_H, .roomNumber = true, .credit = ToolCredit::BottomLeft}},
};

// Lists only the games that depart from ExitRule::FreeGame; a new slot that needs nothing else
// needs no row.
constexpr ByKind<ExitRule> kExitRules[] = {
    {kArcadeGames | kFishGames, ExitRule::Nothing},
    {{Strongroom, NewSkyhall, TabbyRanger, AnchorOdysseyPlus, SkyFalcon, SunnyShoreFiesta, RetroDarling},
     ExitRule::BoughtGame},
    {{FrontierGulch, VenomFruit, CrimsonMaiden, Wendimere, AbyssHexer, MoonlitSpecter, FrontierGulch3H, Tangy7,
      ShadowBlade, TileTriumph, GhostRover, LuckyMaru3, HoardOfTolan},
     ExitRule::FreeOrBoughtGame},
    {{NovaLounge, FrontierGulchMultiPath}, ExitRule::FreeGameOrOpenPrize},
    {{Sirrocco}, ExitRule::FreeGameOrBankerRound},
    {{GalleryCaper2}, ExitRule::FreeGameOrPrize},
    {{JesterPrizeRiot, ThornChampionZ, Stonegaze, MiserFrostHoard}, ExitRule::FreeGameWithRounds},
    {{StoneSage, TileGloryUltraSpread}, ExitRule::FreeGameOrRightRoll},
};

}  // namespace

// VRQ_EastwardTrek is also in kLampRingGames, yet it loses its help button because its own row
// comes first.
ToolPlaneTraits ToolPlaneTraitsOf(GameKind kind) {
    // The braces need no type name, since LookUp takes its value type from the rows alone. A slot
    // such as LusterTokens, just past kFirstSlots, ends here: it has the same buttons and jackpot
    // bar as those, but no credit.
    return LookUp(kToolPlanes, kind, {.buttons = kHandButtons, .jackpotBar = Bar::JpIn_H, .roomNumber = true});
}

ExitRule ExitRuleOf(GameKind kind) {
    return LookUp(kExitRules, kind, ExitRule::FreeGame);
}

}  // namespace gh
