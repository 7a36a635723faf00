#include "player/floating/ButtonPlaces.h"

#include <algorithm>

#include "base/Strings.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Button.h"

namespace gh {
namespace {

struct Placement {
    Vec2 at;
    std::string_view games;  // as in "Scean005_<game>_Main"
};

constexpr Placement kPlacements[] = {
    {{551, 340}, "EastwardTrek"},
    {{620, -340}, "PorpoiseLagoon RoadRush SunnyPoult TileGloryUltraSpread VastAzure"},
    {{638, -247.5}, "AnchorOdysseyPlus CorsairHoard LinguineRosso MekongKitchen ShinyChime TarmacMonarchPlus"},
    {{638, -245}, "FrontierGulch"},
    {{638, -123.4}, "NewSkyhall"},
    {{635.4, -245.4}, "FrontierGulch3H ShadowBlade"},
    {{635, -235}, "FrontierGulchMultiPath Tangy7"},
    {{621.3, -245.4}, "GalleryCaper2"},
    {{620, -320}, "HoardOfTolan"},
    {{620, -240.5}, "TileTriumph"},
    {{620, -229}, "JesterPrizeRiot"},
    {{618, -240}, "VenomFruit"},
    {{615, -247.5}, "Siroccco"},
    {{615, -243.5}, "LadRegentHoard"},
    {{615, -235}, "Crimsonmaiden MoonlitSpecter"},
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
    {{-635.5, -333.5}, "LotusladRisen MaltPavilion QuirkyLemur QuiverCub"},
    {{-635.5, -342}, "IngotStack LusterTokens"},
    {{-636, -228}, "Q12Prize"},
    {{-638, -247.5}, "MightyDigger"},
    {{-640, -330}, "DazUdida Goalfest2022"},
    {{518, -227}, "Mighty8"},
};

// What is larger is a backdrop or a field of play, which the button may float over.
constexpr float kLargestControl = 420;

template <class Control>
void CollectRects(std::vector<Rect>& rects) {
    for (const Control* control : Scenes::Current().FindAllInChildren<Control>()) {
        const Rect rect = Screen::RectOf(control->GetNode());
        if (std::min(rect.Width(), rect.Height()) < kLargestControl) rects.push_back(rect);
    }
}

}  // namespace

std::optional<Vec2> FloatingButtonPlace(std::string_view sceneName) {
    const std::vector<std::string> parts = Split(sceneName, '_');
    if (parts.size() != 3) return std::nullopt;
    for (const Placement& placement : kPlacements) {
        if (std::ranges::count(Split(placement.games, ' '), parts[1]) > 0) return placement.at;
    }
    return std::nullopt;
}

Vec2 ClearOfControls(Vec2 wanted, float side) {
    constexpr float kStep = 8;
    std::vector<Rect> controls;
    CollectRects<Button>(controls);
    CollectRects<Text>(controls);

    const Vec2 size{side, side};
    const Vec2 reach = (Screen::Size() - size) / 2;
    const Vec2 start{std::clamp(wanted.x, -reach.x, reach.x), std::clamp(wanted.y, -reach.y, reach.y)};
    for (float distance = 0; distance < 2 * reach.y; distance += kStep) {
        for (const float y : {start.y + distance, start.y - distance}) {
            const Rect place = Rect::Around({start.x, y}, size);
            const bool covers = std::ranges::any_of(controls, [&](const Rect& rect) { return rect.Overlaps(place); });
            if (!covers && std::abs(y) <= reach.y) return place.Centre();
        }
    }
    return start;
}

bool IsOverSceneButton(Vec2 point) {
    std::vector<Rect> buttons;
    CollectRects<Button>(buttons);
    return std::ranges::any_of(buttons, [point](const Rect& rect) { return rect.Contains(point); });
}

}  // namespace gh
