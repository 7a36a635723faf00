#include "player/floating/ButtonPlaces.h"

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>
#include <unordered_map>

#include "base/Strings.h"
#include "core/SceneNames.h"
#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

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
    {{620, -320}, "HoardOfTolan LuckyMaru3"},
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
    {{-636, -228}, "Nova97 Q12Prize"},
    {{-638, -247.5}, "MightyDigger"},
    {{-640, -330}, "DazUdida Goalfest2022"},
    {{518, -227}, "Mighty8"},
};

// A button or text larger than this is a field of play that takes taps, which the button may float over.
constexpr float kLargestControl = 420;
// A picture that covers more of the screen than this is a backdrop, a field of play or a dimmed layer; of a framed one,
// only the frame counts.
constexpr float kLargestFigure = 0.3f;
// Smaller pictures are sparkles and pips, which it may cover.
constexpr float kSmallestFigure = 12;
constexpr float kFaintest = 0.1f;
// A control weighs more than a figure where no place is clear of both.
constexpr float kControlWeight = 4;
constexpr float kStep = 8;

struct Obstacle {
    Rect rect;
    float weight;
    const Node* node;
};

float ShownAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* up = &node; up != nullptr; up = up->Parent()) alpha *= up->alpha;
    return alpha;
}

// The rim of a framed picture: its nine-slice border, which is drawn at no more than half its size each way.
void AddRim(const Image& frame, const Rect& rect, std::vector<Obstacle>& obstacles) {
    const Node* node = &frame.GetNode();
    const SpriteBorder& border = frame.sprite.border;
    const auto band = [&](float wanted, float across) { return std::min(wanted, across / 2); };
    const float left = band(border.left, rect.Width());
    const float right = band(border.right, rect.Width());
    const float top = band(border.top, rect.Height());
    const float bottom = band(border.bottom, rect.Height());
    for (const Rect& edge :
         {Rect{rect.min, {rect.min.x + left, rect.max.y}}, Rect{{rect.max.x - right, rect.min.y}, rect.max},
          Rect{{rect.min.x, rect.max.y - top}, rect.max}, Rect{rect.min, {rect.max.x, rect.min.y + bottom}}}) {
        if (edge.Width() > 0 && edge.Height() > 0) obstacles.push_back({edge, 1, node});
    }
}

void AddIfObstacle(const Component& part, const Rect& rect, float weight, std::vector<Obstacle>& obstacles) {
    const Node* node = &part.GetNode();
    if (ShownAlpha(*node) < kFaintest) return;
    const bool small = std::min(rect.Width(), rect.Height()) < kLargestControl;
    if (const auto* text = dynamic_cast<const Text*>(&part)) {
        if (!text->GetText().empty() && small) obstacles.push_back({rect, weight, node});
        return;
    }
    if (dynamic_cast<const Button*>(&part)) {
        if (small) obstacles.push_back({rect, weight, node});
        return;
    }
    const auto* image = dynamic_cast<const Image*>(&part);
    if (image == nullptr || (!image->sprite && !image->solid) || image->additive) return;
    if (std::min(rect.Width(), rect.Height()) < kSmallestFigure) return;
    const Vec2 screen = Screen::Size();
    // A band from one side of the screen to the other is a strip of the backdrop, as a bar behind the readouts is.
    if (rect.Width() >= screen.x - 1 && !image->sprite.IsSliced()) return;
    if (rect.Width() * rect.Height() <= kLargestFigure * screen.x * screen.y) {
        obstacles.push_back({rect, weight, node});
    } else if (image->sprite.IsSliced()) {
        AddRim(*image, rect, obstacles);
    }
}

// Where each picture and text stood at the last look, of an earlier frame than this one. What moved since is a fish
// or a coin on its way, or a reel that spins, and the button need not step aside for it; at the first look of a scene
// everything counts.
class Stillness {
public:
    bool IsStill(const Node& node, const Rect& rect) {
        Turn();
        latest_[&node] = rect;
        if (earlier_.empty()) return true;
        const auto found = earlier_.find(&node);
        return found != earlier_.end() && found->second == rect;
    }

private:
    void Turn() {
        const std::int64_t frame = Time::FrameCount();
        const Node* scene = &Scenes::Current();
        if (scene != scene_) {
            scene_ = scene;
            earlier_.clear();
            latest_.clear();
        } else if (frame != frame_ && !latest_.empty()) {
            earlier_ = std::exchange(latest_, {});
        }
        frame_ = frame;
    }

    const Node* scene_ = nullptr;
    std::int64_t frame_ = -1;
    std::unordered_map<const Node*, Rect> earlier_;
    std::unordered_map<const Node*, Rect> latest_;
};

template <class Part>
void Collect(const Node& root, float weight, std::vector<Obstacle>& obstacles) {
    static Stillness stillness;
    if (!root.ActiveInHierarchy()) return;
    for (const Part* part : root.FindAllInChildren<Part>()) {
        const Rect rect = Screen::RectOf(part->GetNode());
        if (std::is_same_v<Part, Button> || stillness.IsStill(part->GetNode(), rect)) {
            AddIfObstacle(*part, rect, weight, obstacles);
        }
    }
}

// The controls and figures of the scene and of the game's tool plane.
std::vector<Obstacle> Obstacles() {
    std::vector<Obstacle> obstacles;
    std::vector<const Node*> roots{&Scenes::Current()};
    if (Sys().Tool) roots.push_back(&*Sys().Tool);
    for (const Node* root : roots) {
        Collect<Button>(*root, kControlWeight, obstacles);
        Collect<Text>(*root, kControlWeight, obstacles);
        Collect<Image>(*root, 1, obstacles);
    }
    return obstacles;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect overlap = a.Intersection(b);
    return overlap.Width() > 0 && overlap.Height() > 0;
}

float Covered(const Rect& place, const std::vector<Obstacle>& obstacles) {
    float covered = 0;
    for (const Obstacle& obstacle : obstacles) {
        if (!Overlap(place, obstacle.rect)) continue;
        const Rect overlap = place.Intersection(obstacle.rect);
        covered += overlap.Width() * overlap.Height() * obstacle.weight;
    }
    return covered;
}

}  // namespace

ButtonSorting FloatingButtonSorting(std::string_view sceneName, ButtonSorting before) {
    constexpr std::array kScenesOfTheHall{kLoadingScene, kHallScene, kSlotLobbyScene, kArcadeLobbyScene};
    if (std::ranges::count(kScenesOfTheHall, sceneName) > 0) return {SortingLayer::Sys, SysOrder::kIcon};
    // Mighty8 draws its help, its boxes and its menu over the button.
    if (sceneName == GameScense(GameKind::Mighty8)) return {SortingLayer::Interact, 10};
    return before;
}

std::optional<Vec2> FloatingButtonPlace(std::string_view sceneName) {
    const std::vector<std::string> parts = Split(sceneName, '_');
    if (parts.size() != 3) return std::nullopt;
    for (const Placement& placement : kPlacements) {
        if (std::ranges::count(Split(placement.games, ' '), parts[1]) > 0) return placement.at;
    }
    return std::nullopt;
}

// The nearest place on the screen that covers nothing; where there is none, the one that covers least.
Vec2 ClearOfControls(Vec2 wanted, float side) {
    const std::vector<Obstacle> obstacles = Obstacles();
    const Vec2 size{side, side};
    const Vec2 reach = (Screen::Size() - size) / 2;
    const Vec2 start{std::clamp(wanted.x, -reach.x, reach.x), std::clamp(wanted.y, -reach.y, reach.y)};
    if (Covered(Rect::Around(start, size), obstacles) == 0) return start;

    std::vector<Vec2> places;
    for (float x = -reach.x; x <= reach.x; x += kStep) {
        for (float y = -reach.y; y <= reach.y; y += kStep) places.push_back({x, y});
    }
    // The corners and edges of the screen belong to the last row of steps as well.
    for (float x = -reach.x; x <= reach.x; x += kStep) places.insert(places.end(), {{x, reach.y}, {x, -reach.y}});
    for (float y = -reach.y; y <= reach.y; y += kStep) places.insert(places.end(), {{reach.x, y}, {-reach.x, y}});
    std::ranges::sort(places, {}, [start](Vec2 place) { return (place - start).Length(); });

    Vec2 best = start;
    float least = std::numeric_limits<float>::max();
    for (const Vec2 place : places) {
        const float covered = Covered(Rect::Around(place, size), obstacles);
        if (covered == 0) return place;
        if (covered < least) std::tie(best, least) = std::pair(place, covered);
    }
    return best;
}

std::optional<Vec2> BetterPlace(Vec2 now, Vec2 wanted, float side) {
    const std::vector<Obstacle> obstacles = Obstacles();
    const auto clear = [&](Vec2 place) { return Covered(Rect::Around(place, {side, side}), obstacles) == 0; };
    const Vec2 reach = (Screen::Size() - Vec2(side, side)) / 2;
    const Vec2 home{std::clamp(wanted.x, -reach.x, reach.x), std::clamp(wanted.y, -reach.y, reach.y)};
    if (clear(now) && (now == home || !clear(home))) return std::nullopt;
    const Vec2 better = ClearOfControls(wanted, side);
    return better == now ? std::nullopt : std::optional(better);
}

std::vector<const Node*> CoveredBy(const Rect& place) {
    std::vector<const Node*> covered;
    for (const Obstacle& obstacle : Obstacles()) {
        if (Overlap(place, obstacle.rect) && std::ranges::count(covered, obstacle.node) == 0) {
            covered.push_back(obstacle.node);
        }
    }
    return covered;
}

bool IsOverSceneButton(Vec2 point) {
    std::vector<Obstacle> buttons;
    Collect<Button>(Scenes::Current(), kControlWeight, buttons);
    return std::ranges::any_of(buttons, [point](const Obstacle& button) { return button.rect.Contains(point); });
}

}  // namespace gh
