// The stock scene of a slot, and pieces to add to it.
//
// The game's content gives the pictures "Backdrop", "ReelFrame" (open in the middle), "ReelBack" and "Symbol<id>", and
// may give "FreeBackdrop", "Backdrop_V" (a game that turns), "Logo", "Emblem" and "BannerPanel". With "LogoBack" too
// the logo is in two pieces, its back (child 0) behind its lettering (child 1), and the back gives way to the free-game
// box while the box is up.
//
// In landscape the reels' frame leaves a column 170 wide on each side: the logo is at the top of the left one, the
// free-game box in the right one. In portrait both stand above the reels.
#pragma once

#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "slot/celebration/Slot_ArtWinController.h"
#include "slot/kit/SlotGame.h"
#include "slot/kit/SlotLayers.h"
#include "slot/panel/BetPanels.h"

namespace gh {

// The middle of the side columns, and a window that fits the portrait screen.
inline constexpr float kSideColumnX = 594;
inline constexpr Vec2 kPortraitWindow{700, 450};

struct Placement {
    Vec2 at;
    float scale = 1;
};

struct SlotLayout {
    ReelLayout reels = {};
    LineTable lines = {};
    // Of the reels, from the middle of the room between the tool plane and the bet bar.
    Vec2 offset = {};
    // What the game adds beside the frame, on each side, that an upright screen must still show.
    float sideRoom = 0;
    BetPanelOptions panel = {};
    // The free-game box on a landscape screen, for a game whose right-hand column holds something of its own.
    std::optional<Placement> freeBox = {};
    // And on an upright screen.
    std::optional<Placement> freeBoxUpright = {};
    // The big-win celebration's look.
    CelebrationLook celebration = {};
};

// Builds everything and wires it into `game`. Returns the stage: the node that holds the reels' frame, with its origin
// at their centre. In a game that turns with the device it is scaled to fit, with whatever is added to it.
Node& BuildSlotScene(Node& scene, SlotGame& game, const SlotLayout& layout);

// Adds the manager, as "GameManager".
template <class Game, class... Args>
Game& AddGameManager(Node& scene, Args&&... args) {
    return AddNode(scene, "GameManager").Add<Game>(std::forward<Args>(args)...);
}

// Reels on "ReelBack" in a "ReelFrame": for a second window. The frame is the parent of the set's node.
ReelSet& AddFramedReels(NodeArg parent, std::string_view name, Vec2 at, const ReelLayout& layout);

// The reels' places on the bed that holds their window: each column's middle across, the reels' height, and their
// scale.
struct ReelPlaces {
    std::vector<float> x;
    float y = 0;
    float scale = 1;
};

// Puts the reels' window on a bed, the stage's "ReelBed", where the window stood among the stage's nodes, and returns
// what lays the reels out at their places lying or upright: the bed at its height on the stage, the window at the
// places' height and scale, each reel with its lane and hint frame at its place across, and the window, its back and
// frame as wide as the reels then span. With `marksFollow`, the line marks stay as far beyond the outer reels as they
// were built; otherwise they stand where they were built.
struct ReelBed {
    ReelPlaces lying, upright;
    float lyingY = 0, uprightY = 0;
    bool marksFollow = true;
};
std::function<void(bool upright)> LayReelsOnBed(Node& stage, ReelSet& reels, ReelBed bed);

// Keeps a node at one of two places, by the way the game is turned.
void PlaceByOrientation(NodeArg node, Placement landscape, Placement portrait);

// Calls `apply` when the node is first shown, and whenever the game has been turned.
void WatchOrientation(NodeArg node, std::function<void(bool portrait)> apply);

// The lines' numbers along the sides of the reels, for the lines that are being played, or for those that `shows`
// names (by number, from 1), asked every frame.
void AddLineMarks(ReelSet& reels, const LineTable& lines, std::function<bool(int line)> shows = {});

// Knocks `node` about its place for `seconds` and puts it back, as a camera whose viewport is moved would shake the
// picture: 45 jolts a second, each the share `delta` of the screen's size times (`level` times a random 0 to 1, less
// 1) on either axis.
Routine ShakeScreen(Ref<Node> node, float seconds, float level, float delta = 0.005f);

// How a flier rises over the straight way between its ends, h being the arc's height and t the share of the flight:
// `Parabola` by 4h t (1 - t), `Sine` by h sin(pi t).
enum class FlightArc { Parabola, Sine };

// A picture flies in an arc from one node to another, over the reels, and is gone. It can be awaited.
Tween Fly(const SpriteArg& sprite, NodeArg from, NodeArg to, float seconds = 0.6f, float size = 64,
          FlightArc arc = FlightArc::Parabola);

// A game's own jackpots, in a line. Each value is read every frame.
struct JackpotSpot {
    std::string name;
    Phrase caption;
    look::Tone tone;
    std::function<double()> value;
    // How the value is written; by default ScoreText.
    std::function<std::string(double)> format = {};
};
Node& AddJackpotBar(NodeArg parent, Vec2 at, Axis axis, const std::vector<JackpotSpot>& spots, Vec2 size = {164, 52});
// Grand, Major, Minor and Mini, from the round store's JPGame...Show values.
std::vector<JackpotSpot> StoredJackpots();

}  // namespace gh
