/*
 * Builds the common scene of a slot and hands its parts to the game, then offers pieces that a
 * game can add around the reels. Whatever depends on the way the screen is turned goes through one
 * small component, which compares the orientation late in the frame and calls a function when it
 * differs from the last one seen. Nodes find each other by name and child order: the window's
 * "Back", "Lanes" and "Frame" and the reels' "LineMarks" are built in one function and looked up
 * in another, so names and order must stay in step.
 */
#include "slot/kit/SlotScene.h"

#include <cmath>
#include <map>
#include <numbers>

#include "core/SysManager.h"
#include "core/traits/Families.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Particles.h"
#include "slot/kit/NumberLabel.h"

namespace gh {
namespace {

constexpr Vec2 kLandscapeCentre{0, 18};
constexpr Vec2 kPortraitCentre{0, -60};
// The width that the frame and the game's side room must fit into on an upright screen.
constexpr float kPortraitRoom = 752;
constexpr Vec2 kEmblemPlace{57, 340};  // in the gap of the jackpot bar, between its second and third pills
constexpr float kEmblemHeight = 82;
// Rims are totals over both sides: the frame reaches 22 beyond the reels on each edge, the back
// 10.
constexpr Vec2 kFrameRim{44, 44};
constexpr Vec2 kBackRim{20, 20};

bool IsPortrait() {
    return UserInterfaceInfo().GameOientation == Orientation::Vertical;
}

// Runs a function with the orientation, at first and whenever it changes.
class OrientationWatch : public Component {
public:
    explicit OrientationWatch(std::function<void(bool portrait)> apply) : apply_(std::move(apply)) {}

    // Applies at once, so a node that is shown after a turn does not spend a frame at its old
    // place.
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override {
        // The stored value starts empty, and an empty optional differs from both true and false,
        // so the first call applies whatever the orientation is.
        if (std::exchange(portrait_, IsPortrait()) != IsPortrait()) {
            apply_(IsPortrait());
        }
    }

private:
    std::function<void(bool)> apply_;
    std::optional<bool> portrait_;
};

// Sits on the parent of the marks, so it goes on running while marks are switched off. A child's
// index is its line's index, so the parent may hold nothing but marks, in line order.
class LineMarks : public Component {
public:
    explicit LineMarks(std::function<bool(int line)> shows) : shows_(std::move(shows)) {}

    void OnFrame() override {
        for (int index = 0; index < GetNode().ChildCount(); ++index) {
            // Without a function, the lines from 1 up to the user's LineCount are shown.
            GetNode().Child(index).SetActive(shows_ ? shows_(index + 1) : index < MainUser().LineCount);
        }
    }

private:
    std::function<bool(int line)> shows_;
};

Image& AddScenery(Node& scene, const std::string& name) {
    Image& image = AddBackdrop(scene, name, name);
    if (const Sprite upright = TryFindSprite(name + "_V")) {
        // The watch is on the image's own node, so the captured reference lasts as long as the
        // watch does. The flat sprite is copied here, before a turn can replace it.
        image.GetNode().Add<OrientationWatch>(
            [&image, upright, flat = image.sprite](bool portrait) { image.SetSprite(portrait ? upright : flat); });
    }
    return image;
}

// Returns the logo's node only when it is built in two pieces. For a logo in one piece, or none,
// the result is null and the free-game panel gets no title.
Node* AddLogo(Node& scene, float aboveReels) {
    constexpr float kSideWidth = 164;
    constexpr float kPortraitWidth = 460;
    const Sprite sprite = TryFindSprite("Logo");
    if (!sprite) return nullptr;
    Image& logo = AddImage(scene, "Logo", sprite, {}, {kSideWidth, 0});
    const float height = logo.GetNode().size.y;
    // The upright logo grows until it is 460 wide or 190 tall, whichever comes first. At 164 by 82
    // the limits are 2.80 and 2.32, so it is scaled by 2.32.
    const float scale = std::min(kPortraitWidth / kSideWidth, 190 / height);
    // Lying, the logo's top edge stays at 280 whatever its height.
    PlaceByOrientation(logo, {{-kSideColumnX, 280 - height / 2}}, {{0, std::min(aboveReels + 230, 470.f)}, scale});
    if (const Sprite back = TryFindSprite("LogoBack")) {
        // In two pieces, drawn at the scale of the lettering: the back, then the lettering over it.
        const float fit = logo.GetNode().size.x / sprite.size.x;
        AddImage(logo, "Back", back, {}, back.size * fit);
        AddImage(logo, "Lettering", sprite, {}, logo.GetNode().size);
        // The lettering is now drawn by a child, so the parent's own picture is cleared; otherwise
        // it would be drawn twice.
        logo.sprite = {};
        return &logo.GetNode();
    }
    return nullptr;
}

}  // namespace

Node& BuildSlotScene(Node& scene, SlotGame& game, const SlotLayout& layout) {
    AddScenery(scene, "Backdrop");
    Ref<Node> freeScenery;
    if (TryFindSprite("FreeBackdrop")) {
        // Stays an empty reference in a game without this picture. The panel below receives it
        // either way.
        freeScenery = Hidden(AddScenery(scene, "FreeBackdrop")).GetNode();
        freeScenery->alpha = 0;
    }

    const Vec2 outer = layout.reels.size + kFrameRim;
    // The stage shrinks to fit but never grows. Reels 900 wide give a frame of 944, so without
    // side room the scale is 752 / 944, about 0.8; a frame of 700 keeps scale 1.
    const Placement upright{kPortraitCentre + layout.offset,
                            std::min(kPortraitRoom / (outer.x + 2 * layout.sideRoom), 1.f)};
    // The frame's top edge on an upright screen, from which the logo and the free-game box are
    // placed. It needs the scaled height, since both are children of the scene and not of the
    // stage.
    const float aboveReels = upright.at.y + outer.y * upright.scale / 2;
    Node& stage = AddNode(scene, "Stage");
    PlaceByOrientation(stage, {kLandscapeCentre + layout.offset}, upright);
    game.reels = AddFramedReels(stage, "Reels", {}, layout.reels);
    game.winShow = WinShow::AddTo(*game.reels, layout.lines);
    Node* titleInPieces = AddLogo(scene, aboveReels);
    if (const Sprite emblem = TryFindSprite("Emblem")) {
        // Scale 0 hides the emblem on an upright screen.
        PlaceByOrientation(AddImage(scene, "Emblem", emblem, {}, {0, kEmblemHeight}), {kEmblemPlace}, {.scale = 0});
    }

    // Decided once, while building: the box's axis does not change afterwards. Games that follow
    // the device therefore get the vertical box even when they start upright.
    const bool flatBox = IsPortrait() && !kDeviceFollowingGames.Contains(Sys().mGameKind);
    game.freeGamePanel = FreeGamePanel::AddTo(scene, {}, flatBox ? Axis::Horizontal : Axis::Vertical);
    game.freeGamePanel->scenery = freeScenery;
    game.freeGamePanel->title = titleInPieces;
    const Vec2 portraitBox = flatBox ? Vec2(0, aboveReels + 62) : Vec2(290, aboveReels + 180);
    PlaceByOrientation(game.freeGamePanel, layout.freeBox.value_or(Placement{{kSideColumnX, 60}}),
                       layout.freeBoxUpright.value_or(Placement{portraitBox}));

    game.banner = Banner::AddTo(scene);
    game.mBigWinArtController = Slot_ArtWinController::AddTo(scene, layout.celebration);
    BuildBetPanels(scene, game, layout.panel);
    return stage;
}

// The back and lanes are added before the frame and the reels, which keeps them behind. Each reel
// gets one lane, in reel order, and LayReelsOnBed relies on that when it moves both by the same
// index.
ReelSet& AddFramedReels(NodeArg parent, std::string_view name, Vec2 at, const ReelLayout& layout) {
    constexpr float kLaneGap = 6;
    Node& window = AddNode(parent, std::string(name) + "Window", at, layout.size);
    AddImage(window, "Back", "ReelBack", {}, layout.size + kBackRim);
    Node& lanes = AddNode(window, "Lanes");
    AddImage(window, "Frame", "ReelFrame", {}, layout.size + kFrameRim);
    ReelSet& reels = ReelSet::AddTo(window, name, {}, layout);
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        const Node& node = reels.ReelAt(reel).GetNode();
        AddBox(lanes, "Lane", kBlack.WithAlpha(0.22f), node.position.XY(), node.size - Vec2(kLaneGap, kLaneGap), 10);
    }
    return reels;
}

std::function<void(bool upright)> LayReelsOnBed(Node& stage, ReelSet& reels, ReelBed places) {
    Node& window = *reels.GetNode().Parent();
    Node& bed = AddNode(stage, "ReelBed");
    // The index must be read while the window is still a child of the stage; moving the window
    // first would lose its place among the nodes.
    bed.SetSiblingIndex(window.SiblingIndex());
    window.SetParent(bed);
    // Both rims are measured before any layout changes the widths, so that they can be added again
    // to each new width.
    const float backRim = window.Child("Back").size.x - window.size.x;
    const float frameRim = window.Child("Frame").size.x - window.size.x;
    // The function keeps references to the bed, window and reels, so it must not be called once
    // they are gone.
    return [&bed, &window, &reels, places, backRim, frameRim, cellWidth = reels.CellSize().x,
            marksBeyond = std::optional<float>()](bool upright) mutable {
        const ReelPlaces& at = upright ? places.upright : places.lying;
        bed.position = {0, upright ? places.uprightY : places.lyingY, bed.position.z};
        window.position = {0, at.y, window.position.z};
        window.SetScale(at.scale);
        // Places are given in the bed's units, but widths are set inside the scaled window, hence
        // the division. Middles from -300 to 300 at scale 0.75 with cells 150 wide give 600 / 0.75
        // + 150 = 950.
        const float width = (at.x.back() - at.x.front()) / at.scale + cellWidth;
        if (Node* marks = reels.GetNode().FindChild("LineMarks");
            places.marksFollow && marks && marks->ChildCount() > 0) {
            // Measured once, and before the reels' width is overwritten below, because the
            // distance counts from the edge the marks were built against.
            if (!marksBeyond) marksBeyond = std::abs(marks->Child(0).position.x) - reels.GetNode().size.x / 2;
            for (int index = 0; index < marks->ChildCount(); ++index) {
                Node& mark = marks->Child(index);
                mark.position.x = std::copysign(width / 2 + *marksBeyond, mark.position.x);
            }
        }
        window.size.x = reels.GetNode().size.x = width;
        window.Child("Back").size.x = width + backRim;
        window.Child("Frame").size.x = width + frameRim;
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            Node& node = reels.ReelAt(reel).GetNode();
            // Reels of a cell each stand in their cell's column.
            const int column = reels.ReelCount() == reels.grid().Reels() ? reel : reels.grid().ReelOf(reel);
            // `at` throws if the places name fewer columns than the grid has.
            const float x = at.x.at(column) / at.scale;
            node.position.x = window.Child("Lanes").Child(reel).position.x = x;
            if (Node* hint = reels.GetNode().FindChild(node.name + "Hint")) hint->position.x = x;
        }
    };
}

void WatchOrientation(NodeArg target, std::function<void(bool portrait)> apply) {
    target.node.Add<OrientationWatch>(std::move(apply));
}

void PlaceByOrientation(NodeArg target, Placement landscape, Placement portrait) {
    Node& node = target.node;
    // Position and scale are written only at first showing and on a turn, so the node can be moved
    // in between, but a turn puts it back.
    node.Add<OrientationWatch>([&node, landscape, portrait](bool upright) {
        node.position = upright ? portrait.at : landscape.at;
        node.SetScale(upright ? portrait.scale : landscape.scale);
    });
}

// Odd lines are marked where they start and even ones where they end, spread over the height of that cell. A line
// that runs down a reel is marked above it. When a side has more marks in one cell than the cell's height holds, that
// side's marks are spread over the whole height instead, smaller if need be, still in the order of their rows.
void AddLineMarks(ReelSet& reels, const LineTable& lines, std::function<bool(int line)> shows) {
    constexpr float kDiameter = 26;
    constexpr float kFontSize = 16;
    constexpr int kAbove = -1;
    std::vector<int> cells;
    for (const PayLine& line : lines) {
        const bool upright = reels.grid().ReelOf(line.front()) == reels.grid().ReelOf(line.back());
        // The count so far is the line's index from 0, so an even count means an odd line number.
        cells.push_back(upright ? kAbove : cells.size() % 2 == 0 ? line.front() : line.back());
    }
    const Vec2 rim = reels.GetNode().size / 2 + kFrameRim / 3;
    const float height = reels.GetNode().size.y;
    // Not to be asked about a line marked above: its entry is -1, which is no cell. Each use
    // checks for that first.
    const auto sideOf = [&](int index) { return reels.CellPosition(cells[index]).x < 0 ? -1 : 1; };

    // For each crowded side, the marks from the top down.
    std::map<int, std::vector<int>> crowded;
    for (int index = 0; index < std::ssize(cells); ++index) {
        // One cell with too many marks is enough to crowd its whole side. In a cell 130 tall five
        // marks fit exactly (5 * 26 = 130), while six do not.
        if (cells[index] != kAbove && std::ranges::count(cells, cells[index]) * kDiameter > reels.CellSize().y) {
            crowded[sideOf(index)];
        }
    }
    for (int index = 0; index < std::ssize(cells); ++index) {
        if (cells[index] != kAbove && crowded.contains(sideOf(index))) {
            crowded[sideOf(index)].push_back(index);
        }
    }
    for (auto& [side, order] : crowded) {
        // Stable, so marks of the same row stay in the order of their lines.
        std::ranges::stable_sort(order, std::greater{}, [&](int index) { return reels.CellPosition(cells[index]).y; });
    }

    Node& marks = AddNode(reels, "LineMarks");
    for (int index = 0; index < std::ssize(cells); ++index) {
        Vec2 at;
        float diameter = kDiameter;
        if (cells[index] == kAbove) {
            at = {reels.CellPosition(lines[index].front()).x, rim.y};
        } else if (const auto side = crowded.find(sideOf(index)); side != crowded.end()) {
            const auto& order = side->second;
            const float step = height / order.size();
            // Twenty marks over a height of 390 get a step of 19.5 and a diameter of 18.5, which
            // leaves a gap of 1.
            diameter = std::min(kDiameter, step - 1);
            const auto place = std::ranges::find(order, index) - order.begin();
            at = {side->first * rim.x, height / 2 - step * (place + 0.5f)};
        } else {
            const auto sharing = std::ranges::count(cells, cells[index]);
            const auto before = std::count(cells.begin(), cells.begin() + index, cells[index]);
            const Vec2 cell = reels.CellPosition(cells[index]);
            // Shares the cell's height equally, from the top. Two marks in a cell 130 tall stand
            // 32.5 above and below its middle.
            at = {std::copysign(rim.x, cell.x), cell.y + reels.CellSize().y * (0.5f - (before + 0.5f) / sharing)};
        }
        Image& mark = AddBox(marks, "LineMark", Rgb(0x1A0C10), at, {diameter, diameter}, diameter / 2);
        // A smaller mark keeps its number readable: never under the smallest letters, with room to fit them.
        const float room = std::max(diameter, kDiameter);
        AddText(mark, "Number", std::to_string(index + 1), {}, {room, room},
                {.size = std::max(look::kSmallestLetters, kFontSize * diameter / kDiameter),
                 .color = LineColor(index + 1),
                 .wrap = false});
    }
    marks.Add<LineMarks>(std::move(shows));
}

Routine ShakeScreen(Ref<Node> node, float seconds, float level, float delta) {
    constexpr float kJoltsPerSecond = 45;
    // Every jolt starts from this place, so jolts don't add up. The node should be at rest when
    // the shake begins.
    const Vec3 home = node->position;
    const Vec2 screen = Screen::Size();
    // With level 2 the share runs evenly from -delta to +delta; with level 1 it runs from -delta
    // to 0, so the node is only knocked one way.
    const auto jolt = [level, delta] { return delta * (level * Random::Between(0, 1) - 1); };
    // It ends by the clock, however the frames fall against its pace.
    for (const double end = Time::Now() + seconds; Time::Now() < end;) {
        node->position = home + Vec3{jolt() * screen.x, jolt() * screen.y, 0};
        co_await Seconds(1 / kJoltsPerSecond);
    }
    node->position = home;
}

Tween Fly(const SpriteArg& sprite, NodeArg from, NodeArg to, float seconds, float size, FlightArc arc) {
    constexpr float kArc = 90;
    Node& node = AddNode(Scenes::Current(), "Flier", from.node.WorldPosition().XY());
    // One above the features that cover the reels, and still below the banner's order.
    SetSorting(node, SortingLayer::Default, kFeatureOrder + 1);
    node.Add<Trail>(size / 3, 0.25f, look::kGold);
    AddImage(node, "Picture", sprite, {}, {size, size}).preserveAspect = true;
    // The flier lives exactly as long as its flight, so nobody else has to remove it.
    node.DestroyAfter(seconds);
    if (arc == FlightArc::Parabola) return Tweens::Jump(node, to.node.WorldPosition(), kArc, 1, seconds);
    const auto rise = [&node, start = node.position, end = to.node.WorldPosition()](double t) {
        node.position = Lerp(start, end, static_cast<float>(t)) +
                        Vec3(0, kArc * static_cast<float>(std::sin(std::numbers::pi * t)), 0);
    };
    // Linear, because the sine already shapes the rise and t must be the plain share of the time.
    return Tweens::Value(node, 0, 1, seconds, rise).SetEase(Ease::Linear);
}

Node& AddJackpotBar(NodeArg parent, Vec2 at, Axis axis, const std::vector<JackpotSpot>& spots, Vec2 size) {
    constexpr float kGap = 10;
    Node& bar = AddNode(parent, "GameJackpots", at);
    const Vec2 step = axis == Axis::Horizontal ? Vec2(size.x + kGap, 0) : Vec2(0, -size.y - kGap);
    // Centres the line on the bar: four pills 164 wide, 174 apart, start at -261 and end at 261.
    // The 1.f matters, since an integer 1 less an unsigned size would wrap round.
    Vec2 place = step * (1.f - spots.size()) / 2;
    for (const JackpotSpot& spot : spots) {
        NumberLabel& label =
            NumberLabel::AddTo(look::AddJackpotPill(bar, spot.name, spot.caption, spot.tone, place, size));
        label.Follow(spot.value);
        // An empty format must not replace the label's default.
        if (spot.format) {
            label.format = spot.format;
        }
        place += step;
    }
    return bar;
}

std::vector<JackpotSpot> StoredJackpots() {
    // The values are functions, so each call reads the round store anew and not the figure at
    // building time.
    return {{"GrandJackpot", Tr("slot.grand"), look::Tone::Red, [] { return Round().JPGameGrandShow; }},
            {"MajorJackpot", Tr("slot.major"), look::Tone::Purple, [] { return Round().JPGameMajorShow; }},
            {"MinorJackpot", Tr("slot.minor"), look::Tone::Blue, [] { return Round().JPGameMinorShow; }},
            {"MiniJackpot", Tr("slot.mini"), look::Tone::Green, [] { return Round().JPGameMiniShow; }}};
}

}  // namespace gh
