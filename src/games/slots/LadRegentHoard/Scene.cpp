#include "games/slots/LadRegentHoard/History.h"
#include "games/slots/LadRegentHoard/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::lad_regent_hoard {
namespace {

// Each reel's place on the reels' bed, lying and upright, and its scale. The cells are narrow enough that upright,
// 1.25 times as large, the middle reels stand side by side.
struct ReelPlaces {
    std::array<float, 5> x;
    float y;
    float scale;
};
constexpr ReelPlaces kLying{{-427.5f, -214, -1.5f, 212.5f, 427.5f}, -22, 1};
constexpr ReelPlaces kUpright{{-480, -235, 0, 235, 480}, 100, 1.25f};
constexpr Vec2 kReelWindow{5 * 188, 498};
// The stage is drawn smaller upright to hold the larger reels, and the bed stands low enough that the frame's top is
// where the logo and the free-spins box expect it.
constexpr float kUprightSideRoom = 133;
constexpr float kUprightBedY = -167.75f;
// Lying, the logo and the free-spins box stand a little smaller and further out, clear of the wider frame.
constexpr Placement kLyingFreeBox{{615, 60}, 0.8f};
constexpr float kLyingLogoX = -615;
constexpr float kLyingLogoScale = 0.8f;

// The reels, with their lanes, hint frames, frame and line numbers, stand at the places of the way the game is turned,
// as the panel is refreshed; lying until the first refresh.
std::function<void(bool upright)> ReelLayout(Node& stage, ReelSet& reels) {
    Node& window = *reels.GetNode().Parent();
    Node& bed = AddNode(stage, "ReelBed");
    window.SetParent(bed);
    const float backRim = window.Child("Back").size.x - window.size.x;
    const float frameRim = window.Child("Frame").size.x - window.size.x;
    auto lay = [&bed, &window, &reels, backRim, frameRim, cellWidth = reels.CellSize().x,
                marksBeyond = std::optional<float>()](bool upright) mutable {
        const ReelPlaces& places = upright ? kUpright : kLying;
        bed.position = {0, upright ? kUprightBedY : 0, bed.position.z};
        window.position = {0, places.y, window.position.z};
        window.SetScale(places.scale);
        const float width = (places.x.back() - places.x.front()) / places.scale + cellWidth;
        if (const Node* marks = reels.GetNode().FindChild("LineMarks"); marks && marks->ChildCount() > 0) {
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
            const float x = places.x.at(reel) / places.scale;
            for (Node* each : {&node, &reels.GetNode().Child(node.name + "Hint"), &window.Child("Lanes").Child(reel)}) {
                each->position.x = x;
            }
        }
    };
    lay(false);
    return lay;
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<LadRegentHoard_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game,
                                 {.reels = {.grid = kGrid, .size = kReelWindow, .plainSymbols = Pharaohx},
                                  .lines = kLines,
                                  .sideRoom = kUprightSideRoom,
                                  .freeBox = kLyingFreeBox});
    game.layReels = ReelLayout(stage, *game.reels);
    Node& logo = scene.Child("Logo");
    WatchOrientation(logo, [&logo](bool upright) {
        if (!upright) {
            logo.position.x = kLyingLogoX;
            logo.SetScale(kLyingLogoScale);
        }
    });
    AddLineMarks(*game.reels, kLines);
    // Each opening and closing of the records puts the dates back to today and the period and the page size to their
    // first choices, and the close button starts the list again; a page turn writes its number at once, a query waits
    // for its reply, or for the window's closing, however long it takes, the first opening lists the round in play,
    // and the marks wait for a former reply, drawn or not.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.formerListIsTheLastReply = true;
    history.busyThroughClosing = history.clockThroughClosing = false;
    history.pageTextTurnsAtOnce = true;
    history.timesOut = false;
    history.firstOpeningListsRoundInPlay = true;
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::lad_regent_hoard
