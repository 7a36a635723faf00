#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/history/GameHistory.h"
#include "games/slots/streak_line/StreakGame.h"
#include "slot/kit/SlotScene.h"

namespace gh::streak_line {
namespace {

constexpr float kWindowHeight = 498;
// The frame round a wild reel that a feature spin's line runs through stands this far beyond the reel.
constexpr Vec2 kWildReelGlow{26, 26};
constexpr Vec2 kHeroSize{360, 300};
constexpr Vec2 kStrikerSize{220, 90};
// The arrow flies in from the left and stops in the target, beside its middle; as the feature closes it drops out.
constexpr Vec2 kStrikerFrom{-600, 60};
constexpr Vec2 kStrikerIn{560, 0};
constexpr Vec2 kStrikerDrop{0, -420};
constexpr Vec2 kHeroAt{0, 60};
constexpr Vec2 kTitleAt{0, -200};
// Once struck, the target keeps its arrow in sight beside the reels until the feature closes, under the logo, with
// the feature's title beneath it.
constexpr Vec2 kTargetRest{-585, -40};
constexpr float kTargetRestScale = 0.45f;
constexpr Vec2 kTitleRest{-585, -130};
constexpr float kTitleRestScale = 0.6f;
constexpr Vec2 kHeroToRest = kTargetRest - kHeroAt;
// The arrow keeps its place in the target as both shrink.
constexpr Vec2 kStrikerStruck = kStrikerFrom + kStrikerIn;
constexpr Vec2 kStrikerToRest = kTargetRest + (kStrikerStruck - kHeroAt) * kTargetRestScale - kStrikerFrom;
constexpr Vec2 kTitleToRest = kTitleRest - kTitleAt;
constexpr float kVeilAlpha = 0.7f;
// The feature's result panel is laid out for the way the screen is turned: a size smaller on a lying screen, where
// its title keeps its own size, and whole on an upright one, under a title a fifth larger that stands 139 further left
// and 179 higher. On an upright screen it stands 265 lower than the middle; on a lying one it stands in the middle.
constexpr Banner::Layout kLyingResult{.card = 0.8f, .title = 1 / 0.8f};
constexpr Banner::Layout kUprightResult{.card = 1, .title = 1.2f, .titleShift = {-139, 179}};
constexpr Vec2 kLyingResultAt{0, 0};
constexpr Vec2 kUprightResultAt{0, -265};
// Upright, the reels stand 1.25 times as large and as far apart, 130 higher than lying; the win lines, the line
// numbers and the lines' amounts 1.2 times as wide and 1.25 times as tall, 127 higher, the numbers half a point right;
// the feature screen 1.25 times as large, 127 higher and a point right. The reels' bed stands low enough upright that
// the larger frame's top is where it stands lying, and the stage is drawn smaller to hold the wider frame.
constexpr float kUprightReelScale = 1.25f;
constexpr float kUprightReelRise = 130;
constexpr Vec2 kUprightLinesScale{1.2f, 1.25f};
constexpr float kUprightLinesRise = 127;
constexpr float kUprightNumbersRight = 0.5f;
constexpr Vec2 kUprightScreenShift{1, 127};
constexpr Vec2 kFrameRim{44, 44};

// The hero's way across the screen as the feature opens: up out of the bottom, over the reels, and down into the
// middle. The closing plays it back.
std::vector<Vec3> OpeningPath() {
    return {{-760, -420}, {-480, -60}, {-200, 180}, {0, 220}, {0, 60}};
}

}  // namespace

void StreakGame::BuildScene(Node& scene) {
    const Vec2 window{twin_.windowWidth, kWindowHeight};
    const float sideRoom = twin_.uprightReels ? (window.x + kFrameRim.x) * (kUprightReelScale - 1) / 2 : 0;
    Node& stage = BuildSlotScene(
        scene, *this,
        {.reels = {.grid = kGrid, .size = window, .plainSymbols = kLastPlainSymbol, .opensAsItSpins = true},
         .lines = kLines,
         .sideRoom = sideRoom});
    AddLineMarks(*reels, kLines);
    banner->lying = kLyingResult;
    banner->upright = kUprightResult;
    banner->lyingAt = kLyingResultAt;
    banner->uprightAt = kUprightResultAt;

    // The feature screen: a glowing frame round each wild reel, and over it the frame that a winning line lights.
    Node& screen = Hidden(AddNode(stage, "FeatureScreen"));
    for (const int reel : kStreakReels) {
        const Vec2 middle = reels->CellPosition(kGrid.Cell(reel, 1));
        AddImage(screen, fmt::format("StreakFrame{}", reel + 1), "StreakFrame", {middle.x, 0},
                 {reels->CellSize().x + 24, window.y + 24});
    }
    featureScreen_ = screen;
    BuildWildReelFrames();
    if (twin_.suspensePiece) BuildSuspensePiece();
    if (Node* logo = scene.FindChild("Logo"); logo && twin_.featureTitle) logo_ = logo->Get<Image>();
    BuildTransition(scene);
    if (twin_.uprightReels) BuildUprightReels(stage);
    GameHistory::AddTo(scene, Records(twin_.kind));
}

// The reels' window, with the win lines, the line numbers and the lines' amounts in it, and the feature screen, stand
// on a bed; they are laid out for the way the game is turned, at first and as soon as it turns.
void StreakGame::BuildUprightReels(Node& stage) {
    struct Piece {
        Ref<Node> node;
        Vec3 lyingAt;
        Vec2 uprightShift;
        Vec2 uprightScale;
    };
    Node& window = *reels->GetNode().Parent();
    Node& bed = AddNode(stage, "ReelBed");
    window.SetParent(bed);
    featureScreen_->SetParent(bed);
    const float frameHeight = window.size.y + kFrameRim.y;
    const float bedDrop = -(kUprightReelRise + frameHeight * (kUprightReelScale - 1) / 2);
    // Within the window, which is itself 1.25 times as large upright, the lines keep their own size and rise.
    const Vec2 linesScale = kUprightLinesScale / kUprightReelScale;
    const float linesRise = (kUprightLinesRise - kUprightReelRise) / kUprightReelScale;
    std::vector<Piece> pieces{
        {window, window.position, {0, kUprightReelRise}, {kUprightReelScale, kUprightReelScale}},
        {*featureScreen_, featureScreen_->position, kUprightScreenShift, {kUprightReelScale, kUprightReelScale}}};
    Node& set = reels->GetNode();
    for (Node* lines :
         {set.FindChild("Lines"), set.FindChild("WinShow") ? set.Child("WinShow").FindChild("Tags") : nullptr}) {
        if (lines) pieces.push_back({*lines, lines->position, {0, linesRise}, linesScale});
    }
    if (Node* numbers = set.FindChild("LineMarks")) {
        pieces.push_back(
            {*numbers, numbers->position, {kUprightNumbersRight / kUprightReelScale, linesRise}, linesScale});
    }
    WatchOrientation(bed, [&bed, pieces, bedDrop](bool upright) {
        bed.position.y = upright ? bedDrop : 0;
        for (const Piece& piece : pieces) {
            const Vec2 shift = upright ? piece.uprightShift : Vec2{};
            piece.node->position = {piece.lyingAt.x + shift.x, piece.lyingAt.y + shift.y, piece.lyingAt.z};
            piece.node->scale = upright ? Vec3{piece.uprightScale.x, piece.uprightScale.y, 1} : Vec3{1, 1, 1};
        }
    });
}

void StreakGame::BuildWildReelFrames() {
    for (std::size_t index = 0; index < std::size(kStreakReels); ++index) {
        const Node& reel = reels->ReelAt(kStreakReels[index]).GetNode();
        Node& frame = Hidden(AddNode(*featureScreen_, reel.name + "WinFrame", {reel.position.x, 0}));
        AddImage(frame, "Frame", "WinFrame", {}, reel.size + kWildReelGlow).GetNode().color = twin_.featureFrame;
        wildReelFrames_[index] = frame;
    }
}

// The target over the fourth reel: it comes in, shakes through the hold and has faded by its end. Shown once, it
// stays so; each suspense plays it again.
void StreakGame::BuildSuspensePiece() {
    constexpr double kIn = 0.3;
    constexpr double kOut = 0.4;
    constexpr float kShake = 6;
    constexpr int kShakes = 24;
    Node& reel = reels->ReelAt(kStreakReels[1]).GetNode();
    Node& piece = Hidden(AddNode(reel, "SuspensePiece"));
    Image& target = AddImage(piece, "Target", "SuspenseTarget", {}, {reel.size.x * 0.9f, reel.size.x * 0.9f});
    target.preserveAspect = true;
    target.blocksPointer = false;
    const double hold = kSuspenseSeconds;
    piece.Add<Animator>(Clip("Play", hold)
                            .On("Target")
                            .During(0, kIn)
                            .FadeIn()
                            .During(kIn, hold - kOut)
                            .Shake(kShake, kShakes)
                            .During(hold - kOut, hold)
                            .FadeOut()
                            .SetActiveAt(0, true)
                            .SetActiveAt(hold, false));
    suspensePiece_ = piece;
}

// The transition in and out of the feature: a veil over the reels, the game's hero crossing it, and in QuiverCub the
// arrow that strikes the target.
void StreakGame::BuildTransition(Node& scene) {
    Node& canvas = AddCanvas(scene, "FeatureTransition", SortingLayer::Default, kFeatureOrder);
    Node& root = Hidden(AddNode(canvas, "TransitionRoot").Stretch());
    // The veil fills the screen whichever way it is turned.
    Image& veil = AddImage(root, "Veil", "FeatureVeil", {}, {1366, 768});
    veil.GetNode().Stretch();
    veil.blocksPointer = false;
    AddImage(root, "Hero", "FeatureHero", kHeroAt, kHeroSize).preserveAspect = true;
    Node& title = look::AddLabel(root, "Title", Tr(std::string(twin_.texts) + ".feature"), kTitleAt, {900, 90},
                                 look::kTitle.Sized(64))
                      .GetNode();
    title.alpha = 0;
    Hidden(AddImage(root, "Striker", "FeatureStriker", kStrikerFrom, kStrikerSize)).preserveAspect = true;

    const double open = twin_.openingSeconds;
    Animator& clips = root.Add<Animator>();
    Clip opening("Open", open);
    opening.On("Veil")
        .During(0, 0.6)
        .Fade(0, kVeilAlpha)
        .On("Hero")
        .During(0, open * 0.8)
        .Along(OpeningPath(), Ease::OutQuad)
        .During(open * 0.8, open)
        .Pulse(0.15f)
        .On("Striker")
        .SetActiveAt(0, false);
    // Where an arrow strikes, the title stays out of sight through the opening and stands there as the strike begins;
    // else it fades in over the opening's later part.
    if (twin_.strikeSeconds > 0) {
        opening.On("Title").Fade(0, 0);
    } else {
        opening.On("Title").During(open * 0.4, open).FadeIn();
    }
    clips.Add(std::move(opening));
    // Without a strike the closing plays the opening back.
    if (twin_.strikeSeconds <= 0) {
        transitionClips_ = clips;
        transition_ = root;
        return;
    }
    // The arrow strikes, and the struck target goes aside with its title; both stay there through the feature.
    clips.Add(Clip("Strike", 2)
                  .On("Striker")
                  .SetActiveAt(0, true)
                  .During(0, 0.4)
                  .Slide({}, kStrikerIn, Ease::InQuad)
                  .During(1.2, 2)
                  .Slide({}, kStrikerToRest - kStrikerIn, Ease::InOutQuad)
                  .Zoom(1, kTargetRestScale, Ease::InOutQuad)
                  .On("Hero")
                  .During(0.4, 0.9)
                  .Shake(8)
                  .During(1.2, 2)
                  .Slide({}, kHeroToRest, Ease::InOutQuad)
                  .Zoom(1, kTargetRestScale, Ease::InOutQuad)
                  .On("Veil")
                  .During(1.2, 2)
                  .Fade(kVeilAlpha, 0)
                  .On("Title")
                  .Fade(1, 1)
                  .During(1.2, 2)
                  .Slide({}, kTitleToRest, Ease::InOutQuad)
                  .Zoom(1, kTitleRestScale, Ease::InOutQuad));
    // The background comes in and closes again; the target, its arrow and the title stay where they rest.
    clips.Add(Clip("Close", 2)
                  .On("Veil")
                  .During(1.4, 2)
                  .Fade(kVeilAlpha, 0)
                  .On("Hero")
                  .Slide(kHeroToRest, kHeroToRest)
                  .Zoom(kTargetRestScale, kTargetRestScale)
                  .On("Title")
                  .Fade(1, 1)
                  .Slide(kTitleToRest, kTitleToRest)
                  .Zoom(kTitleRestScale, kTitleRestScale)
                  .On("Striker")
                  .SetActiveAt(0, true)
                  .Slide(kStrikerToRest, kStrikerToRest)
                  .Zoom(kTargetRestScale, kTargetRestScale));
    // The arrow comes out of the target as the feature closes: the target and its title go, and the arrow drops from
    // where it struck and fades, alone on the screen.
    clips.Add(Clip("StrikeOut", kStrikeOutSeconds)
                  .On("Veil")
                  .Fade(0, 0)
                  .On("Hero")
                  .Fade(0, 0)
                  .On("Title")
                  .Fade(0, 0)
                  .On("Striker")
                  .SetActiveAt(0, true)
                  .Slide(kStrikerToRest, kStrikerToRest)
                  .Zoom(kTargetRestScale, kTargetRestScale)
                  .During(0.3, 1.4)
                  .Slide({}, kStrikerDrop * kTargetRestScale, Ease::InQuad)
                  .FadeOut()
                  .SetActiveAt(kStrikeOutSeconds, false));
    transitionClips_ = clips;
    transition_ = root;
}

}  // namespace gh::streak_line
