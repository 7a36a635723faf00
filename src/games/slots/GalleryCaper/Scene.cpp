/*
 * Builds the slot's scene, with its thieves, lights, plaques and floating multiples, and plays the
 * cues that move them. BuildScene makes the game manager and the common slot stage first, then the
 * UIManager, which BuildGallery fills with references to the nodes and animators it creates. The
 * cue methods further down work through those references, so they need BuildGallery to have run.
 * Clips are found by name, and many names are put together from a reel, cell or count, so a name
 * built here has to match the one that is played. Reels count from 0 in positions and from 1 in
 * clip names.
 */
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/history/GameHistory.h"
#include "games/slots/GalleryCaper/History.h"
#include "games/slots/GalleryCaper/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::gallery_caper {
namespace {

constexpr float kLeftX = -kSideColumnX;
constexpr float kRightX = kSideColumnX;
constexpr Vec2 kThiefSize{150, 150};
// One text for each cell, so a whole board of one multiple can show at once. AwakeVFX shows
// nothing more once its pool has no idle text left.
constexpr int kPoolSize = kCells;
constexpr Color kRuby = Rgb(0xFF4D6D);

// Clips named for each reel, 1 to 5, with the same motions.
template <class MakeClip>
void AddPerReel(Animator& animator, std::string_view before, std::string_view after, MakeClip make) {
    for (int reel = 1; reel <= kReels; ++reel) {
        // "hit_" with nothing after it gives hit_1, hit_2 and so on; "_open" with nothing before
        // it gives 1_open. PlayOverReel counts its reel from 0, so its reel 2 is the one that
        // clips number 3.
        animator.Add(make(Clip(fmt::format("{}{}{}", before, reel, after), 1)));
    }
}

// The thief who sneaks up to a reel: points at a closed one, opens its window, or shakes his head.
Animator& AddReelThief(Node& parent, std::string_view name) {
    // Hidden until PlayOverReel places it. That call changes x alone, so the height of 150 set
    // here holds for each reel.
    Image& thief = Hidden(AddImage(parent, name, "Thief", {0, 150}, kThiefSize));
    Animator& clips = thief.GetNode().Add<Animator>();
    AddPerReel(clips, "hit_", "", [](Clip clip) { return clip.During(0, 0.4).Pop().During(0.4, 1).Hop(18, 2); });
    AddPerReel(clips, "", "_open", [](Clip clip) {
        return clip.During(0, 0.3).Pop().During(0.3, 1).Zoom(1, 1.25f).Tint(kWhite, look::kGoldLight);
    });
    AddPerReel(clips, "", "_off", [](Clip clip) { return clip.During(0, 0.3).Pop().During(0.3, 1).Sway(12, 3); });
    return clips;
}

// A gold glow over one reel, in the size the caller gives. The loop goes from 0.4 up to 1 and back
// to 0.4, so its end meets its start and no jump shows.
Animator& AddReelLight(Node& parent, std::string_view name, Vec2 size) {
    Image& light = Hidden(AddImage(parent, name, "Glow", {}, size));
    light.GetNode().color = look::kGold.WithAlpha(0.45f);
    Animator& clips = light.GetNode().Add<Animator>();
    AddPerReel(clips, "loop_", "",
               [](Clip clip) { return clip.Looping().Fade(Curve{{0, 0.4f}, {0.5f, 1}, {1, 0.4f}}); });
    return clips;
}

// A level's plaque beside the reels: dim until reached, then it flashes and glows.
Animator& AddWindowText(Node& parent, std::string_view name, const Phrase& level, const std::string& multiple,
                        float y) {
    Image& plaque = AddImage(parent, name, "Plaque", {kLeftX, y}, {160, 54});
    // The level's name and its multiple side by side, both inside the pill's rim.
    Text& text = AddText(plaque, "Level", "", {-24, 1}, {92, 40}, look::kTitle.Sized(24));
    SetPhrase(text, level);
    AddText(plaque, "Multiple", multiple, {48, 1}, {44, 32}, look::kGoldValue.Sized(24));
    Animator& clips = plaque.GetNode().Add<Animator>();
    // Fading from 0.45 to 0.45 holds the plaque at one dim level, and looping keeps it there until
    // another clip is played.
    clips.Add(Clip("on", 1).Looping().Fade(0.45f, 0.45f))
        .Add(Clip("hit", 0.6).Pulse(0.25f, 2).Tint(kWhite, look::kGoldLight))
        .Add(Clip("loop", 1.2).Looping().Pulse(0.08f));
    clips.Play("on");
    return clips;
}

// The thief of the gallery's corner: a leap for every window that lands, higher with each; the loops keep him going.
Animator& AddCornerThief(Node& scene) {
    Image& thief = Hidden(AddImage(scene, "BG_Thief", "Thief", {kRightX, -150}, {130, 130}));
    Animator& clips = thief.GetNode().Add<Animator>();
    for (int count = 1; count <= kReels; ++count) {
        for (int move = 1; move <= 5; ++move) {
            // Only the leap of move 1 uses this height: 18 for a count of 1, 34 for 3 and 50 for
            // 5. The single sway and pulse grow with the count by sums of their own, while squash
            // and spin stay the same.
            const float height = 10.f + 8 * count;
            // Count 3 and move 2 give "3_thief_2" for the single move and "3_thief_2_loop" for the
            // one that repeats.
            const std::string name = fmt::format("{}_thief_{}", count, move);
            Clip once(name, 0.8);
            Clip loop(name + "_loop", 1.6);
            loop.Looping();
            switch (move) {
                case 1:
                    once.Hop(height);
                    loop.Bob({0, 6});
                    break;
                case 2:
                    once.Sway(10 + count * 2, 2);
                    loop.Sway(5);
                    break;
                case 3:
                    once.Pulse(0.1f + 0.03f * count);
                    loop.Pulse(0.04f);
                    break;
                case 4:
                    once.Squash(0.1f, 2);
                    loop.Squash(0.04f);
                    break;
                default:
                    once.Spin(1, Ease::OutQuad);
                    loop.Bob({4, 0});
                    break;
            }
            clips.Add(once).Add(loop);
        }
    }
    return clips;
}

// Adds the game's own scenery and hands its nodes to `ui`. The reels must already sit in their
// window, because the window is taken as their parent and the overlays are measured from it and
// from a cell.
void BuildGallery(Node& scene, Node& stage, GalleryCaper_QvGM& game, GalleryCaper_UIManager& ui) {
    ReelSet& reels = *game.reels;
    Node& window = *reels.GetNode().Parent();
    // Cells are numbered reel by reel, so reel * kRows is the first cell of a reel counted from 0,
    // and its x serves for the whole reel. The lambda holds game.reels itself, since `ui` keeps it
    // after this function returns.
    ui.reelX = [reels = game.reels](int reel) { return reels->CellPosition(reel * kRows).x; };

    // Behind the reels: the free game's back, and the darkening of the backdrop during an omen.
    Image& freeBack = Hidden(AddImage(window, "ReelBG_FG", "ReelBackFree", {}, window.size + Vec2(12, 12)));
    freeBack.GetNode().SetSiblingIndex(1);
    ui.ReelBG_FG = freeBack.GetNode();
    Image& black = AddBox(scene, "BG_Black", kBlack, {}, {1400, 800});
    // Made invisible by alpha and left active, because UIBlackPanel writes only the alpha.
    black.GetNode().alpha = 0;
    // Finds the place just after the last backdrop, so that the darkening lies over the backdrops
    // and under what follows them. With backdrops at 0 and 1 the result is 2; with none it stays
    // 0.
    int afterBackdrops = 0;
    for (int index = 0; index < scene.ChildCount(); ++index) {
        const std::string& name = scene.Child(index).name;
        afterBackdrops = name == "Backdrop" || name == "FreeBackdrop" ? index + 1 : afterBackdrops;
    }
    black.GetNode().SetSiblingIndex(afterBackdrops);
    ui.BG_Black = black.GetNode();

    // Over the reels.
    Node& over = AddNode(stage, "ReelOverlays");
    const float reelHeight = window.size.y;
    for (int reel = 0; reel < kReels; ++reel) {
        ui.RollerBlackPanel[reel] = Hidden(AddBox(over, "RollerBlackPanel", kBlack.WithAlpha(0.6f), {ui.reelX(reel), 0},
                                                  {reels.CellSize().x - 6, reelHeight - 6}, 10))
                                        .GetNode();
    }
    for (int k = 0; k < 2; ++k) {
        ui.ReelEffLight[k] =
            AddReelLight(over, fmt::format("BG_reel_effLight{}", k + 1), {reels.CellSize().x + 30, reelHeight + 40});
    }
    // Each role has two figures, so two reels can be marked at the same time; HideAll takes such a
    // pair.
    for (int k = 0; k < 2; ++k) {
        ui.ThiefReel[k] = AddReelThief(over, fmt::format("BG_ThiefReel{}", k + 1));
        ui.ThiefOmen[k] = AddReelThief(over, fmt::format("BG_ThiefOmen{}", k + 1));
        ui.ReelThiefOmen[k] = AddReelThief(over, fmt::format("BG_reel_thief_omen{}", k + 1));
    }
    Image& alarm = Hidden(AddImage(over, "BG_random_omen", "Alarm", {0, 20}, {300, 300}));
    // The shake runs to 1.2 while the fade starts at 0.9, so the alarm is still shaking as it
    // disappears.
    ui.BG_random_omen = alarm.GetNode().Add<Animator>(
        Clip("hit", 1.2).During(0, 0.3).Pop().During(0.3, 1.2).Shake(10, 10).During(0.9, 1.2).FadeOut());
    Image& payout = Hidden(AddImage(over, "VFX_PayOut", "Burst", {}, {620, 620}));
    payout.GetNode().color = kRuby;
    ui.VFX_PayOut = payout.GetNode().Add<Animator>(Clip("hit", 1.4).Zoom(0.3f, 1.2f).Spin(0.25f).Fade(1, 0));

    const char* multiples[] = {"×3", "×5", "×10"};
    // Pools 0, 1 and 2 stand for ×3, ×5 and ×10. The texts, the node names and ui.multiplePools
    // share this order and have to change together.
    for (int pool = 0; pool < 3; ++pool) {
        auto& vfx = AddNode(over, fmt::format("x{}pool", pool == 0   ? 3
                                                         : pool == 1 ? 5
                                                                     : 10))
                        .Add<GalleryCaper_VFXpool>();
        for (int k = 0; k < kPoolSize; ++k) {
            Text& text = Hidden(AddText(vfx, "Multiple", multiples[pool], {}, {150, 70},
                                        look::kTitle.Sized(54).Colored(look::kGoldLight, kRuby)));
            Animator& clips = text.GetNode().Add<Animator>();
            // Each text carries a clip for each cell, because AwakeVFX may take any idle text for
            // any cell. These clips differ only in their names; the position comes from placeAt.
            for (int cell = 1; cell <= kCells; ++cell) {
                clips.Add(Clip(fmt::format("add_{}", cell), 1).During(0, 0.35).Pop().During(0.35, 1).Hop(16));
            }
            vfx.AllObj.push_back(text.GetNode());
        }
        // On the ruby's upper rim, clear of the odds written across its middle.
        vfx.placeAt = [reels = game.reels](int cell) {
            return reels->CellPosition(cell) + Vec2(0, reels->CellSize().y / 2);
        };
        ui.multiplePools[pool] = vfx;
    }

    // The counted win stands low in the right column, under the free game's multiple, clear of the cells it counts.
    Image& plate = Hidden(AddImage(scene, "CountWin", "CountPlate", {kRightX, -160}, {164, 62}));
    ui.CountWinObj = plate.GetNode();
    ui.CountWin = AddText(plate, "CountWinText", "", {}, {146, 48}, look::kGoldValue.Sized(34));

    // Beside the reels.
    for (int side : {-1, 1}) {
        // `side` mirrors x, so both lights stand equally far from the window's middle. The clips
        // below find the lights by these names.
        Image& glow = AddImage(stage, side < 0 ? "SideLightLeft" : "SideLightRight", "Glow",
                               {side * (window.size.x / 2 + 10), reelHeight / 2 - 20}, {140, 140});
        glow.GetNode().color = look::kGoldLight.WithAlpha(0.7f);
    }
    // One animator on the stage drives both lights, and On names the child that the steps after it
    // act on. In "bonus" the two tints run opposite ways, so one light turns red while the other
    // turns blue.
    ui.BG_SideLight = stage.Add<Animator>();
    ui.BG_SideLight
        ->Add(Clip("stay", 3).Looping().On("SideLightLeft").Blink(1, 0.5f).On("SideLightRight").Blink(1, 0.5f))
        .Add(Clip("bonus", 0.8)
                 .Looping()
                 .On("SideLightLeft")
                 .Blink(1, 0.1f)
                 .Tint(Rgb(0x9FC3FF), Rgb(0xFF6B8B))
                 .On("SideLightRight")
                 .Blink(1, 0.1f)
                 .Tint(Rgb(0xFF6B8B), Rgb(0x9FC3FF)));
    ui.BG_SideLight->Play("stay");

    // WindowText relies on this order: index 0 answers a count of 3 and index 2 a count of 5. The
    // heights go up by 60, so the plaques climb from ×3 to ×10.
    ui.WindowTexts = {AddWindowText(scene, "BG_Winddow_bonus_Text", Tr("gc.bonus"), "×3", -30),
                      AddWindowText(scene, "BG_Winddow_mega_Text", Tr("gc.mega"), "×5", 30),
                      AddWindowText(scene, "BG_Winddow_ultra_Text", Tr("gc.ultra"), "×10", 90)};

    Image& dog = AddImage(scene, "BG_Dog", "GuardDog", {kLeftX, -185}, {150, 150});
    ui.BG_Dog = dog.GetNode().Add<Animator>();
    ui.BG_Dog->Add(Clip("stay_1", 2.4).Looping().Squash(0.03f))
        .Add(Clip("stay_2", 1.6).Looping().Sway(4, 1))
        .Add(Clip("stay_3", 1.2).Looping().Hop(10))
        .Add(Clip("stay_4", 2).Looping().Flip(0, 180).Flip(180, 360))
        .Add(Clip("bonus_1", 0.8).Looping().Shake(3, 4))
        .Add(Clip("bonus_2", 0.6).Looping().Hop(16))
        .Add(Clip("bonus_3", 1).Looping().Pulse(0.08f, 2));
    ui.BG_Dog->Play("stay_1");

    Image& camera = AddImage(scene, "BG_CCTV_Left", "Camera", {kRightX + 20, 214}, {96, 96});
    ui.BG_CCTV_Left = camera.GetNode().Add<Animator>();
    ui.BG_CCTV_Left->Add(Clip("stay", 5).Looping().Sway(14, 1))
        .Add(Clip("bonus", 1.6).Looping().Sway(22, 2).Tint(kWhite, Rgb(0xFF8A8A)));
    ui.BG_CCTV_Left->Play("stay");

    ui.BG_Window_Light =
        LampRow::AddTo(scene, "BG_Window_Light", {kRightX - 60, 290},
                       {.count = 4, .off = "WindowDark", .on = "WindowLit", .size = {36, 40}, .pitch = 40});
    ui.BG_Window_Light->GetNode().SetActive(false);  // until the first window lands
    ui.BG_Thief = AddCornerThief(scene);

    Image& shine = AddImage(scene, "LogoShine", "LogoShine0", {kLeftX + 52, 262}, {64, 64});
    auto& flips = shine.GetNode().Add<GalleryCaper_SimpleAnimation>();
    flips.LogoAni = {FindSprite("LogoShine0"), FindSprite("LogoShine1"), FindSprite("LogoShine2"),
                     FindSprite("LogoShine3")};
    flips.FramePerSecond = 5;
}

}  // namespace

// --- The gallery ---

void GalleryCaper_UIManager::BGChange(bool _FG) {
    // Lights, camera and reel background change together, so free game and normal play never mix.
    // The dog and the corner thief are not touched here.
    BG_SideLight->Play(_FG ? "bonus" : "stay");
    BG_CCTV_Left->Play(_FG ? "bonus" : "stay");
    ReelBG_FG->SetActive(_FG);
}

// Gives null below 3 and above 5, so the result has to be checked before use. A count of 4 gives
// WindowTexts[1], the ×5 plaque.
Animator* GalleryCaper_UIManager::WindowText(int count) const {
    return count >= 3 && count <= 5 ? WindowTexts[count - 3].Get() : nullptr;
}

// `reel` counts from 0 and must agree with the number inside `clip`, which counts from 1; nothing
// here compares the two. The figure is moved and switched on before its clip starts.
void GalleryCaper_UIManager::PlayOverReel(Animator& figure, int reel, std::string_view clip) const {
    Node& node = figure.GetNode();
    node.position.x = reelX(reel);
    node.SetActive(true);
    figure.Play(clip);
}

void GalleryCaper_UIManager::CallAllRollerBlackPanel(bool on) {
    for (const Ref<Node>& panel : RollerBlackPanel) {
        panel->SetActive(on);
    }
}

// `lit` holds reels counted from 0, which stay clear while the others go dark. With {0, 2} reel 1
// is darkened; an empty list darkens each reel, and a repeated reel makes no difference.
void GalleryCaper_UIManager::CallRollerBlackPanel(const std::vector<int>& lit) {
    for (int reel = 0; reel < kReels; ++reel) {
        RollerBlackPanel[reel]->SetActive(std::ranges::count(lit, reel) == 0);
    }
}

void GalleryCaper_UIManager::HideAll(const std::array<Ref<Animator>, 2>& pair) const {
    for (const Ref<Animator>& figure : pair) {
        figure->GetNode().SetActive(false);
    }
}

// Raises the darkness in step with the clock, not by a fixed amount per pass: 0.2 seconds into a
// fade of 0.5 the alpha is 0.4. With 0 seconds the loop is skipped, so nothing is divided by zero.
// The panel stays black at the end, and clearing it is left to the caller.
Routine GalleryCaper_UIManager::UIBlackPanel(float seconds) {
    const double start = Time::Now();
    BG_Black->alpha = 0;
    while (Time::Now() - start < seconds) {
        BG_Black->alpha = static_cast<float>((Time::Now() - start) / seconds);
        co_await Seconds(0);
    }
    // The last pass of the loop stops short of 1, so the full value is set here.
    BG_Black->alpha = 1;
}

void GalleryCaper_VFXpool::AwakeVFX(int _EndIndex) {
    // Being active is what marks a text as taken. Its clip ending does not free it; RecycleAllVFX
    // does.
    const auto idle = std::ranges::find_if(AllObj, [](const Ref<Node>& node) { return !node->ActiveSelf(); });
    if (idle == AllObj.end()) {
        return;
    }
    Node& node = **idle;
    node.position = placeAt(_EndIndex - 1);
    node.SetActive(true);
    node.Get<Animator>().Play(fmt::format("add_{}", _EndIndex));
    active_.push_back(node);
}

// Hides the texts that AwakeVFX handed out, which makes them idle again. Clearing the list means a
// second call in a row does nothing.
void GalleryCaper_VFXpool::RecycleAllVFX() {
    for (const Ref<Node>& node : active_) {
        node->SetActive(false);
    }
    active_.clear();
}

// The order matters: the slot scene is built before game.reels and game.freeGamePanel are used,
// and the manager receives its UIManager only once BuildGallery has filled it.
void BuildScene(Node& scene) {
    auto& game = AddGameManager<GalleryCaper_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = logo}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    // The free game's box counts the spins left, nothing more: the level's plaque carries the multiple, and the total
    // is written at the closing.
    game.freeGamePanel->showsWin = false;
    game.freeGamePanel->multiplierText = [](int) { return std::string(); };
    game.freeGamePanel->sceneryFade = 0;  // the gallery by night comes and goes at once
    auto& ui = AddNode(scene, "UIManager").Add<GalleryCaper_UIManager>();
    BuildGallery(scene, stage, game, ui);
    game.mUIManager = ui;
    game.DebugCtrl = AddNode(scene, "DebugOverlay").Add<GalleryCaper_Debug>();
    GameHistory::AddTo(scene, Records());
}

}  // namespace gh::gallery_caper
