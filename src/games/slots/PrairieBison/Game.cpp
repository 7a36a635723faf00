#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/slots/PrairieBison/History.h"
#include "games/slots/PrairieBison/Manager.h"
#include "games/slots/PrairieBison/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace prairie_bison {
namespace {

constexpr int kFreeGame = 1;
constexpr int kSmallGame = 2;
// Each reel's middle, in the reels' window. Upright they spread evenly about the middle, the outer ones a little
// further out, at the same spread for their size as their figures upright, of reels 1.25 times as large, give; the
// stage takes the upright scale as a whole.
constexpr std::array<Vec2, kAllReels> kReelsAt{{{-373.6f, -4}, {-182, -4}, {10.4f, -4}, {204, -4}, {396.6f, -4}}};
constexpr float kUprightReelScale = 1.25f;
constexpr std::array<float, kAllReels> kUprightReelsX{-480, -235, 0, 235, 480};

// Upright the title stays down, free game or not; while a free game runs its box stands in the title's place.
class UprightTitleDown : public Component {
public:
    UprightTitleDown(Ref<Node> box, Ref<Node> title) : box_(box), title_(title) {}

    void OnLateFrame() override {
        if (!box_ || !title_) return;
        const bool upright = UserInterfaceInfo().GameOientation == Orientation::Vertical;
        if (title_->ActiveSelf() == upright) title_->SetActive(!upright);
        if (upright && box_->ActiveSelf()) {
            GetNode().position = {title_->position.x, title_->position.y, GetNode().position.z};
        }
    }

private:
    Ref<Node> box_;
    Ref<Node> title_;
};

// Keeps a node over a reel, whichever way the game is turned.
void PlaceOverReel(NodeArg node, int reel) {
    PlaceByOrientation(node, {kReelsAt.at(reel)}, {{kUprightReelsX.at(reel) / kUprightReelScale, 0}});
}

// The free-game step of the short form, with a branch of its own for the respin game: a respin round leaves the
// free game's counters as they stand.
void FreeOrSmallGame(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    if (info.FreeGameAction == kSmallGame) {
        store.SpinsGameRound = info.BankerPlayer;
        store.SlotSmallGameAction = true;
        store.SlotSmallGameLevel = info.Prize;
        store.SubGameInfo = info.JpGameType;
    } else if (info.FreeGameAction == kFreeGame) {
        decode::InFreeGame(round, decode::kShort);
    } else {
        decode::OutOfFreeGame(decode::kShort);
        store.SubGameInfo = 0;
        store.SlotSmallGameAction = false;
        store.SlotSmallGameLevel = 0;
        store.SpinsGameRound = 0;
    }
}

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    FreeOrSmallGame(round);
    decode::RestWithBonus(round);
}

std::vector<HelpPage> Help() {
    const auto pays = [] { return PrairieBison_WinCalculate(Room().MagnificationForm).Pays(); };
    // Five pages: the pays, the wild and the bonus, the respin game, the grand jackpot and the lines.
    return {PayTablePage(pays),
            FeaturesPage({{{Buffalo_B, Buffalo_Wild}, Tr("slot.wild"), Tr("pb.wild")},
                          {{Bonus}, Tr("slot.scatter"), Tr("pb.scatter", kFreeGames)}}),
            FeaturesPage({{{Buffalo_A, Buffalo_B}, Tr("pb.respin"), Tr("pb.respin.text")}}, Tr("pb.respin")),
            FeaturesPage({{{Buffalo_A, Buffalo_B}, Tr("pb.grand"), Tr("pb.grand.text")}}, Tr("pb.grand")),
            LinesPage(kGrid, kLines)};
}

// Four ways over the sky, behind the reels: high and low, to the right (even) and to the left (odd).
Node& AddEagle(Node& backdrop) {
    constexpr double kFlight = 7;
    constexpr float kEdge = 800;
    Node& flight = AddNode(backdrop, "EagleFlight");
    Node& eagle = AddImage(flight, "Eagle", "SkyEagle", {}, {140, 140}).GetNode();
    eagle.Add<Animator>()
        .Add(Clip("EagleFly_loop", 0.6).Looping().Squash(0.12f))
        .Add(Clip("EagleFly", 1.4).Looping().Squash(0.08f).Sway(6));
    const std::vector<std::vector<Vec3>> ways{
        {{-kEdge, 170}, {-300, 300}, {300, 310}, {kEdge, 220}},
        {{kEdge, 240}, {300, 320}, {-300, 300}, {-kEdge, 160}},
        {{-kEdge, -40}, {-560, 120}, {560, 200}, {kEdge, 60}},
        {{kEdge, 80}, {560, 230}, {-560, 150}, {-kEdge, -20}},
    };
    Animator& animator = flight.Add<Animator>();
    animator.Add(Clip("Idle", 1).Looping().Fade(0, 0));  // out of sight
    for (std::size_t i = 0; i < ways.size(); ++i) {
        animator.Add(Clip(std::to_string(i), kFlight).Along(ways[i], Ease::InOutQuad));
    }
    return flight;
}

// A frame's looks, named by the reels it holds: its rope lights up as it takes them, then glows softly while they
// are held, and flares while a win is shown inside it.
void AddFrameStates(Animator& animator, int reels) {
    const std::string name = fmt::format("frame_x{}", reels);
    animator.Add(Clip(name + "loop", 1.6).Looping().Blink(1, 0.7f));
    animator.Add(Clip(name + "RopeLight", 0.6).Blink(2, 0.3f));
    animator.Add(Clip(name + "Winloop", 0.45).Looping().Blink(1, 0.35f).Pulse(0.03f));
    animator.Then(name + "RopeLight", name + "loop");
}

// The free game's frame comes back round its reel when a respin game inside it ends: it closes in from the width of
// the rope that held the reels and lights up once, then glows as before.
void AddMiniSwitch(Animator& animator) {
    animator.Add(Clip("frame_x1miniSwitch", 0.7).During(0, 0.4).Zoom(1.3f, 1).FadeIn().During(0.4, 0.7).Blink(1, 0.4f));
    animator.Then("frame_x1miniSwitch", "frame_x1loop");
}

// The free game's title, with the spins it has left: beside the reels under the grand jackpot; upright, over the reels
// to the left of it.
void AddFreeGameTitle(Node& stage, PrairieBison_QvGM& game) {
    constexpr Vec2 kAt{-kSideColumnX, -40};
    constexpr Vec2 kUprightAt{-350, 350};
    constexpr Vec2 kSize{164, 130};
    Node& title = look::AddPanel(stage, "FreeGameTitle", kAt, kSize).GetNode();
    look::AddLabel(title, "Caption", Tr("slot.free_spins"), {0, 36}, {kSize.x - 14, 28}, look::kLabel);
    game.freeTitleSpins = AddText(title, "SpinsLeft", "", {0, -14}, {kSize.x - 14, 64}, look::kGoldValue.Sized(56));
    title.Add<Animator>(Clip("Show", 0.35).Pop());
    PlaceByOrientation(title, {kAt}, {kUprightAt});
    game.freeTitle = Hidden(title);
}

}  // namespace

void BuildScene(Node& scene) {
    constexpr Vec2 kFrameGlow{18, 18};
    constexpr Vec2 kJackpotAt{-kSideColumnX, 120};  // under the logo
    // Upright, over the middle of the reels' frame, in the stage's units.
    constexpr Vec2 kJackpotUprightAt{0, 330};
    constexpr float kJackpotUprightScale = 1.5f;
    auto& game = AddGameManager<PrairieBison_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Buffalo_B}, .lines = kLines});
    // The reels stand a little apart from an even spread, slightly to the right and below the window's middle; their
    // dark lanes go with them.
    Node& lanes = game.reels->GetNode().Parent()->Child("Lanes");
    for (int reel = 0; reel < kAllReels; ++reel) {
        PlaceOverReel(game.reels->ReelAt(reel).GetNode(), reel);
        PlaceOverReel(lanes.Child(reel), reel);
    }

    const Vec2 cell = game.reels->CellSize();
    const Vec2 reel{cell.x, cell.y * kRows};
    Image& x1 = AddImage(stage, "X1Frame", "Slot_HoldFrame", {}, reel + kFrameGlow);
    PlaceOverReel(x1.GetNode(), kMiddleReel);
    x1.GetNode().color = Rgb(0xFFB347);
    Animator& x1Looks = x1.GetNode().Add<Animator>();
    AddFrameStates(x1Looks, 1);
    AddMiniSwitch(x1Looks);
    x1.GetNode().SetActive(false);
    game.x1Frame = x1.GetNode();
    Image& rope = AddImage(stage, "RopeFrame", "Slot_HoldFrame", {}, reel + kFrameGlow);
    rope.GetNode().color = Rgb(0xE8C07A);
    Animator& ropeLooks = rope.GetNode().Add<Animator>();
    for (int reels = 2; reels <= kAllReels; ++reels) {
        AddFrameStates(ropeLooks, reels);
    }
    // Over the rope's top, a wild buffalo's mark while the held reels are of Buffalo_B.
    constexpr Vec2 kWildMark{84, 84};
    Hidden(AddImage(rope.GetNode(), "WildMark", fmt::format("Symbol{}", static_cast<int>(Buffalo_B)),
                    {0, reel.y / 2 + kFrameGlow.y / 2}, kWildMark));
    rope.GetNode().SetActive(false);
    game.ropeFrame = rope.GetNode();

    // Over each reel, the cracks that a title's buffalo leaves, in a cloud of dust; they fade as the frame takes
    // the reel.
    for (int number = 0; number < kAllReels; ++number) {
        Node& crack = AddImage(stage, fmt::format("Break{}", number), "ReelBreak", {}, reel).GetNode();
        PlaceOverReel(crack, number);
        Node& dust = AddImage(crack, "Dust", "ReelBreakDust", {}, {reel.x * 1.6f, reel.x * 1.6f}).GetNode();
        dust.SetSiblingIndex(0);
        crack.Add<Animator>(Clip("Break", 1.1)
                                .During(0, 0.25)
                                .Zoom(1.25f, 1)
                                .Shake(10, 6)
                                .During(0.6, 1.1)
                                .FadeOut()
                                .On(dust)
                                .During(0, 0.5)
                                .Zoom(0.4f, 1.3f)
                                .FadeOut()
                                .SetActiveAt(1.1, false));
        game.breaks[number] = Hidden(crack);
    }

    // The herd's ground line lies 80 below its node: on the backdrop's ground, behind the reels; upright, under them.
    constexpr Vec2 kHerdAt{0, -110};
    constexpr Vec2 kHerdUprightAt{0, -250};
    // The backdrop glows warmly while the respin game runs, and in the free game's colours while that runs.
    Node& backdrop = scene.Child("Backdrop");
    const Color warm = Rgb(0xFFD9A0);
    const Color dusk = Rgb(0xFFC08A);
    backdrop.Add<Animator>()
        .Add(Clip("Idle", 1).Looping().Tint(Gray(1, 1), Gray(1, 1)))
        .Add(Clip("BG_RespinGameAnim", 2.4)
                 .Looping()
                 .During(0, 1.2)
                 .Tint(Gray(1, 1), warm)
                 .During(1.2, 2.4)
                 .Tint(warm, Gray(1, 1)))
        .Add(Clip("BG_FreeGameAnim", 3)
                 .Looping()
                 .During(0, 1.5)
                 .Tint(Gray(1, 1), dusk)
                 .During(1.5, 3)
                 .Tint(dusk, Gray(1, 1)));
    game.backGround = backdrop;
    // The herd and the eagle run over the free game's scenery too, as they do over the base game's.
    Node& wildlife = AddNode(scene, "Wildlife", backdrop.position.XY());
    if (Node* freeScenery = scene.FindChild("FreeBackdrop")) {
        wildlife.SetSiblingIndex(freeScenery->SiblingIndex() + 1);
    } else {
        wildlife.SetSiblingIndex(backdrop.SiblingIndex() + 1);
    }
    game.pool = AddNode(wildlife, "Herd", kHerdAt);
    PlaceByOrientation(game.pool, {kHerdAt}, {kHerdUprightAt});
    game.eagleFlight = AddEagle(wildlife);

    Node& jackpot =
        AddJackpotBar(stage, kJackpotAt, Axis::Vertical,
                      {{.name = "Grand", .caption = Tr("pb.grand"), .tone = look::Tone::Gold, .value = [&game] {
                            return game.JpScore();
                        }}});
    PlaceByOrientation(jackpot, {kJackpotAt}, {kJackpotUprightAt, kJackpotUprightScale});
    AddFreeGameTitle(stage, game);
    GameHistory::AddTo(scene, SmallGameLineSlotRecords(ReadRecord, false));

    // Over everything until it has faded, letting taps through to the game.
    // Under the banner, so that a settlement taken up with the seat shows over it at once.
    Node& opening = AddCanvas(scene, "Opening", SortingLayer::Default, kBannerOrder - 1);
    Image& scenery = AddBackdrop(opening, "OpeningScenery", "FreeBackdrop");
    scenery.blocksPointer = false;
    Node& openingLogo = AddImage(opening, "OpeningLogo", "OpeningLogo", {0, 170}, {780, 285}).GetNode();
    openingLogo.Add<Animator>(Clip("Pop", 0.8).Pop());
    PlaceByOrientation(openingLogo, {{0, 170}}, {{0, 330}, 0.9f});
    constexpr Vec2 kStampedeAt{0, -60};
    Node& stampede = AddNode(opening, "Stampede", kStampedeAt);
    for (const char* layer : {"Far", "Middle", "Near"}) {
        AddNode(stampede, layer);
    }
    game.gameOPAni = opening;
    game.OPAniPool = stampede;
    game.stage = stage;
    Node& panel = game.freeGamePanel->GetNode();
    panel.Add<UprightTitleDown>(panel.Child("FreeGameBox"), scene.Child("Logo"));
}

}  // namespace prairie_bison

GameDescriptor DescribePrairieBison() {
    using namespace prairie_bison;
    return {.kinds = {GameKind::PrairieBison},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<PrairieBison_Song, PrairieBison_Sound>(),
            .help = Help()};
}

}  // namespace gh
