/*
 * Decides from a scene's name where the floating button rests and on which layer it is drawn. The
 * place comes from a fixed table searched by the game's part of the name, and an empty result
 * passes the choice back to the caller. The sorting depends on the previous one as well, which the
 * caller supplies, since nothing is remembered here.
 */
#include "player/floating/ButtonPlaces.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/Strings.h"
#include "core/SceneNames.h"

namespace gh {
namespace {

// One row serves all the games that share a spot, their names separated by single spaces. A name
// must therefore contain neither a space nor "_", at which the scene's name is split.
struct Placement {
    Vec2 at;
    std::string_view games;  // as in "Scean005_<game>_Main"
};

// Sirrocco, CrimsonMaiden and LotusLadRisen have no place here: they take their manager's corner, as any game left
// out. HoardOfTolan's scene carries the game-kind name "HoardofTOLAN", which this table spells alike.

constexpr Placement kPlacements[] = {
    {{551, 340}, "EastwardTrek"},
    {{620, -340}, "PorpoiseLagoon RoadRush SunnyPoult TileGloryUltraSpread VastAzure"},
    {{638, -247.5}, "AnchorOdysseyPlus CorsairHoard LinguineRosso MekongKitchen ShinyChime TarmacMonarchPlus"},
    {{638, -245}, "FrontierGulch"},
    {{638, -123.4}, "NewSkyhall"},
    {{635.4, -245.4}, "FrontierGulch3H ShadowBlade"},
    {{635, -235}, "FrontierGulchMultiPath Tangy7"},
    {{621.3, -245.4}, "GalleryCaper2"},
    {{620, -320}, "HoardOfTolan LuckyMaru3"},
    {{620, -240.5}, "TileTriumph"},
    {{620, -229}, "JesterPrizeRiot"},
    {{618, -240}, "VenomFruit"},
    {{615, -243.5}, "LadRegentHoard"},
    {{615, -235}, "MoonlitSpecter"},
    {{610, -345}, "ApeRegent2"},
    {{605, -235}, "SunWyrm"},
    {{602, -341}, "MiserFrostHoard StoneSage"},
    {{600, -250}, "NovaLounge"},
    {{593, -337}, "GrandGallop"},
    {{590, -305}, "Corvane MightyNugget Motrix3D"},
    {{580, -245}, "TabbyRanger"},
    {{540, -230}, "SunnyShore"},
    {{510, -235}, "SilkWarrior"},
    {{490, -245}, "LeYunDaHao3"},
    {{331.6, -431.4}, "MightyJoker"},
    {{310, -250}, "BlazeWhirl"},
    {{0, -642}, "Strongroom"},
    {{0, -650}, "FrontierGulch3 LotusLadRisen2 PayoutTorrent"},
    {{-497, -224}, "RetroDarling"},
    {{-505, -235}, "ShireOutlaw"},
    {{-550, -240}, "GalleryCaper"},
    {{-552, 270}, "TimberFiesta"},
    {{-565, -233}, "SkyFalcon"},
    {{-580, 0}, "SunnyShoreFiesta"},
    {{-591, -262}, "Stonegaze"},
    {{-600, -235}, "AbyssHexer DuchessBloom"},
    {{-610, -330}, "Rapidora"},
    {{-621, -330}, "PrairieBison"},
    {{-625, 0}, "Tidelord Tidelord2 Tidelord3 Tidelord4 Tidelord5 Tidelord6"},
    {{-635, 230}, "Tidelord7 Tidelord8"},
    {{-635.5, -333.5}, "MaltPavilion QuirkyLemur QuiverCub"},
    {{-635.5, -342}, "IngotStack LusterTokens"},
    {{-636, -228}, "Nova97 Q12Prize"},
    {{-638, -247.5}, "MightyDigger"},
    {{-640, -330}, "DazUdida Goalfest2022"},
    {{518, -227}, "Mighty8"},
};

}  // namespace

ButtonSorting FloatingButtonSorting(std::string_view sceneName, ButtonSorting before) {
    constexpr std::array kScenesOfTheHall{kLoadingScene, kHallScene, kSlotLobbyScene, kArcadeLobbyScene};
    if (std::ranges::count(kScenesOfTheHall, sceneName) > 0) return {SortingLayer::Sys, SysOrder::kIcon};
    // Mighty8 draws its help, its boxes and its menu over the button.
    if (sceneName == GameScense(GameKind::Mighty8)) return {SortingLayer::Interact, 10};
    // Scenes that aren't singled out keep what they were given, which is how one game's sorting
    // carries over to the next.
    return before;
}

std::optional<Vec2> FloatingButtonPlace(std::string_view sceneName) {
    const std::vector<std::string> parts = Split(sceneName, '_');
    // "Scean005_NovaLounge_Main" splits into three parts, and the middle one finds {600, -250}. A
    // name with more or fewer parts has no place in the table.
    if (parts.size() != 3) return std::nullopt;
    for (const Placement& placement : kPlacements) {
        // Whole names are compared, so "FrontierGulch" gets {638, -245} and isn't taken for
        // "FrontierGulch3H" at {635.4, -245.4}. If a name stood in two rows, the first would win.
        if (std::ranges::count(Split(placement.games, ' '), parts[1]) > 0) return placement.at;
    }
    return std::nullopt;
}

}  // namespace gh
