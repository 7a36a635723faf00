/*
 * Draws the climb and the result board. The nodes and their animation clips are built once; after
 * that, OnFrame copies the race's positions, scroll and camera onto them at each frame. Control
 * runs both ways: the race calls Pose and Cue to start something on view, and the clips send named
 * events back through OnClipEvent, which move the race on. The timing of the show therefore lies
 * in the clips, and changing an event's time or name changes the course of the race. The score
 * board works alike: the event of its closing clip tells the game that the result is over.
 */
#include "games/arcade/QuirkyLemur/View.h"

#include <cmath>

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "games/arcade/QuirkyLemur/Manager.h"
#include "games/arcade/QuirkyLemur/Sounds.h"
#include "games/arcade/WinTiers.h"
#include "slot/celebration/Slot_ArtWinController.h"

namespace gh::quirky_lemur {
namespace {

using Music = QuirkyLemur_MusicMessage;

constexpr Vec2 kScreen{1366, 768};
constexpr float kSceneryHeight = 900;
constexpr Vec2 kMonkeySize{104, 104};
constexpr Vec2 kEagleSize{130, 130};
constexpr int kMaxJP = 6;
// Seconds between the plaque's StartRandJP event and the first spinning number.
constexpr float kJpSpinDelay = 0.5f;

// Normalized start times of the idle and climbing poses, one picked at random for each pose.
constexpr std::array<float, kMonkeys> kIdleTimes{0, 0.03f, 0.06f, 0.09f, 0.12f, 0.15f};
// Spread over the whole cycle so that monkeys in the same clip don't move in step: 0.48 starts the
// 0.6 s climb 0.288 s in. The idle times lie close together, at most 0.36 s into their 2.4 s clip.
constexpr std::array<float, kMonkeys> kClimbTimes{0.16f, 0.32f, 0.48f, 0.64f, 0.8f, 0.96f};

// Indexed by the value of MonkeyPose, so the order must follow that enum, and each name needs a
// clip of the same name in AddPoses.
constexpr const char* kPoseNames[] = {
    "monkey_Idle",     "monkey_Prep",        "monkey_Climb",           "monkey_Fear",    "monkey_Fall",
    "monkey_Wave_rod", "monkey_Victory_fly", "monkey_Victory_fly_End", "monkey_Victory", "monkey_Lose"};

// The looping poses last until the next one is played. Prep, Victory_fly and Lose run once.
void AddPoses(Animator& animator) {
    animator.Add(Clip("monkey_Idle", 2.4).Looping().Squash(0.04f, 2))
        .Add(Clip("monkey_Prep", 0.8).Squash(0.12f).Hop(10))
        .Add(Clip("monkey_Climb", 0.6).Looping().Bob({0, 7}).Sway(6))
        .Add(Clip("monkey_Fear", 0.5).Looping().Shake(5, 6))
        .Add(Clip("monkey_Fall", 0.8).Looping().Spin(1))
        .Add(Clip("monkey_Wave_rod", 0.9).Looping().Sway(18))
        .Add(Clip("monkey_Victory_fly", 0.9).Spin(1, Ease::OutQuad).Pulse(0.2f))
        .Add(Clip("monkey_Victory_fly_End", 1.2).Looping().Bob({0, 10}).Pulse(0.06f))
        .Add(Clip("monkey_Victory", 0.7).Looping().Hop(22))
        .Add(Clip("monkey_Lose", 0.6).Turn(0, -12).Tint(kWhite, Gray(0.62f)));
}

}  // namespace

ClimbView& ClimbView::AddTo(NodeArg parent, QuirkyLemurGM& game) {
    Node& mask = AddMask(parent, "ClimbView", {}, kScreen);
    auto& view = mask.Add<ClimbView>();
    // Must be set before the builders run: BuildJungle reads the lanes from the game's race.
    view.game_ = &game;
    AddImage(mask, "Sky", "QL_Sky", {}, kScreen);
    view.world_ = AddNode(mask, "Climb");
    view.BuildJungle(*view.world_);
    // The events and the icons hang on the mask instead of the world, so the camera's zoom in
    // OnFrame doesn't scale them.
    view.BuildEvents(mask);
    view.BuildIcons(mask);
    return view;
}

// From race units to the view's, with the race height kMiddleY at the centre: a place at that
// height gets y 0.
Vec3 ClimbView::ScreenAt(Vec2 race) const {
    return {race.x * kUnit, (race.y - kMiddleY) * kUnit, 0};
}

void ClimbView::BuildJungle(Node& world) {
    const ClimbLayout& layout = game_->race.layout;
    // Two canopies stacked one height apart, so that one follows the other as they scroll. They
    // must be the first two entries of scrolling_, since OnFrame moves those two and treats the
    // rest as vines.
    for (const float y : {0.f, kSceneryHeight}) {
        Image& canopy = AddImage(world, "Canopy", "QL_Canopy", {0, y}, {kScreen.x + 200, kSceneryHeight});
        scrolling_.push_back(canopy);
    }
    summit_ = AddNode(world, "Summit");
    AddImage(summit_, "Branch", "QL_Branch", {0, 0}, {1300, 90});
    AddImage(summit_, "Bananas", "QL_Bananas", {0, 56}, {120, 120});
    for (int monkey = 0; monkey < kMonkeys; ++monkey) {
        Image& vine = AddImage(world, fmt::format("Vine{}", monkey + 1), "QL_Vine", {layout.lanes[monkey] * kUnit, 0},
                               {34, kScreen.y + 400});
        // A vine stays where it is and its texture slides along it, which is why it is tiled and
        // longer than the screen.
        vine.tiled = true;
        scrolling_.push_back(vine);
    }
    for (int monkey = 0; monkey < kMonkeys; ++monkey) {
        Node& node = AddNode(world, fmt::format("Monkey{}", monkey + 1));
        // The outer node takes the place on the race, the body inside takes the clips' motion, so
        // neither overwrites the other. The number hangs on the outer node and doesn't spin or
        // shake with the figure.
        Node& body = AddNode(node, "Body");
        AddImage(body, "Figure", fmt::format("QL_Monkey{}", monkey + 1), {}, kMonkeySize);
        AddImage(node, "Number", fmt::format("QL_Ball{}", monkey + 1), {0, -58}, {34, 34});
        auto& animator = body.Add<Animator>();
        AddPoses(animator);
        monkeys_[monkey] = {node, animator};
    }
    eagleHolder_ = AddNode(world, "Eagles");
}

// Builds three hidden shows: the eagles' banner, the ApeRegent with its plaques, and the start.
// Their Emit names are the strings that OnClipEvent compares, so both places have to change
// together.
void ClimbView::BuildEvents(Node& mask) {
    eagleEvent_ = Hidden(AddNode(mask, "EagleEvent"));
    Node& banner = AddImage(eagleEvent_, "Banner", "QL_EagleBanner", {0, 150}, {620, 150}).GetNode();
    auto& eagleClips = eagleEvent_->Add<Animator>();
    // The strike comes at 0.9 s with the banner fully up, and the end of the event at 2.6 s while
    // it fades.
    eagleClips.Add(Clip("Idle", 1).On(banner).Fade(0, 0))
        .Add(Clip("BannerFadeIn", 2.8)
                 .On(banner)
                 .During(0, 0.4)
                 .Pop()
                 .During(2.2, 2.8)
                 .FadeOut()
                 .Emit(0.9, "SpecialEagleEvent")
                 .Emit(2.6, "SpecialEventEnd"));
    eagleClips.onEvent.Subscribe(*this, &ClimbView::OnClipEvent);
    eagleBanner_ = eagleClips;

    apeRegent_ = Hidden(AddNode(mask, "ApeRegentEvent"));
    Node& ape = AddNode(apeRegent_, "ApeRegent", {440, 60});
    AddImage(ape, "Glow", "QL_ApeGlow", {}, {420, 420}).additive = true;
    AddImage(ape, "Figure", "QL_ApeRegent", {}, {300, 300});
    AddImage(ape, "Crown", "QL_Crown", {0, 150}, {110, 110});
    auto& arrival = apeRegent_->Add<Animator>();
    // The ape has slid in by 0.6 s; at 0.9 s SpecialMonkeyEvent asks the race which plaque to
    // show. Its leaving is a clip of its own, played when the plaque's show ends.
    arrival.Add(Clip("Idle", 1))
        .Add(Clip("BannerFadeIn", 1.2)
                 .On(ape)
                 .During(0, 0.6)
                 .Slide({600, 0}, {})
                 .Emit(0.1, "Sound_ApeRegentIn")
                 .Emit(0.9, "SpecialMonkeyEvent"))
        .Add(Clip("ApeRegentEndAni", 1).On(ape).Slide({}, {700, 0}, Ease::InQuad).Emit(0.1, "Sound_ApeRegentEnd"));
    arrival.onEvent.Subscribe(*this, &ClimbView::OnClipEvent);
    apeRegentIn_ = arrival;

    Node& show = AddNode(apeRegent_, "Show", {-80, 170});
    Node& jackpot = AddImage(show, "JackpotPlaque", "QL_JackpotPlaque", {}, {420, 190}).GetNode();
    AddImage(jackpot, "Ribbon", "QL_JackpotRibbon", {0, 80}, {400, 80});
    // Two texts on the same spot: the first holds the final multiple, the second the spinning
    // number. SpinJackpot shows one at a time.
    textJP_[0] = AddText(jackpot, "Multiple", "", {0, -25}, {300, 110}, look::kGoldValue.Sized(96));
    textJP_[1] = AddText(jackpot, "Spin", "", {0, -25}, {300, 110}, look::kGoldValue.Sized(96));
    Node& multi = AddImage(show, "MultiPlaque", "QL_MultiPlaque", {}, {460, 130}).GetNode();
    auto& shown = show.Add<Animator>();
    // Both plaques share one animator, so each clip fades out the plaque it doesn't use. In
    // JackpotAni the number spins from about 0.5 s, after the delay, to 2.2 s, where it stops as
    // the plaque pulses.
    shown.Add(Clip("Idle", 1).On(jackpot).Fade(0, 0).On(multi).Fade(0, 0))
        .Add(Clip("JackpotAni", 4.8)
                 .On(multi)
                 .Fade(0, 0)
                 .On(jackpot)
                 .During(0, 0.4)
                 .Pop()
                 .During(2.2, 2.6)
                 .Pulse(0.2f)
                 .During(4.3, 4.8)
                 .FadeOut()
                 .Emit(0, "StartRandJP")
                 .Emit(2.2, "SetJPAniStop")
                 .Emit(3.0, "SpecialEventMutiMonkeyAni")
                 .Emit(3.4, "SpecialEventWindUp", 1)
                 .Emit(4.6, "SpecialEventEnd"))
        .Add(Clip("MutiAwardAni", 3.2)
                 .On(jackpot)
                 .Fade(0, 0)
                 .On(multi)
                 .During(0, 0.4)
                 .Pop()
                 .During(2.7, 3.2)
                 .FadeOut()
                 .Emit(0.6, "SpecialEventMutiMonkeyAni")
                 .Emit(1.0, "SpecialEventWindUp", 1)
                 .Emit(3.0, "SpecialEventEnd"));
    shown.onEvent.Subscribe(*this, &ClimbView::OnClipEvent);
    apeRegentShow_ = shown;

    gameStart_ = Hidden(AddNode(mask, "GameStart"));
    Node& ready = AddImage(gameStart_, "Ready", "QL_Ready", {0, 60}, {560, 150}).GetNode();
    Node& go = AddImage(gameStart_, "Go", "QL_Go", {0, 60}, {420, 170}).GetNode();
    // The start's timetable: the monkeys grab the vines at 0.2 s, the shot sounds as "Go" replaces
    // "Ready" at 1.2 s, and the race starts to climb at 1.5 s while "Go" is still on view.
    auto& start = gameStart_->Add<Animator>(Clip("GameStart", 2.2)
                                                .On(ready)
                                                .During(0, 1.2)
                                                .Show()
                                                .During(0, 0.35)
                                                .Pop()
                                                .On(go)
                                                .During(1.2, 2.2)
                                                .Show()
                                                .During(1.2, 1.5)
                                                .Pop()
                                                .During(1.8, 2.2)
                                                .FadeOut()
                                                .Emit(0.2, "MonkeyGrab")
                                                .Emit(1.2, "Sound_GameStart")
                                                .Emit(1.5, "MonkeyClimb")
                                                .SetActiveAt(2.2, false));
    start.onEvent.Subscribe(*this, &ClimbView::OnClipEvent);
}

// Along the foot, in ascending order of pairs.
void ClimbView::BuildIcons(Node& mask) {
    constexpr float kPitch = 78;
    Node& bar = AddImage(mask, "PairBar", "QL_Bar", {0, -286}, {kPitch * kPairs + 24, 80}).GetNode();
    for (int icon = 0; icon < kPairs; ++icon) {
        // The icons stand in ascending order but the pictures are named by pair: the first icon,
        // 1-2, is pair 4. The lit marks are kept by icon, as OnFrame reads the race's lit icons.
        const int pair = kRecordOrder[icon];
        // Centres the row: with fifteen icons the eighth is at 0, the first at -546 and the last
        // at 546.
        const Vec2 at{(icon - (kPairs - 1) / 2.f) * kPitch, 0};
        AddImage(bar, fmt::format("Pair{}", icon), fmt::format("QL_Pair{}", pair), at, {66, 56});
        Image& lit = Hidden(AddImage(bar, fmt::format("Lit{}", icon), "QL_PairLit", at, {76, 66}));
        lit.additive = true;
        rewardIcon_[icon] = lit;
    }
}

// Brings the view back to the state before a race. The race itself has to be reset first, because
// the closing OnFrame draws from it.
void ClimbView::Reset() {
    world_->SetScale(1);
    for (const Ref<Node>& eagle : eagles_) eagle->Destroy();
    // SyncEagles compares sizes, so the destroyed nodes must leave the list, or the next race's
    // eagles would get none.
    eagles_.clear();
    gameStart_->SetActive(false);
    eagleEvent_->SetActive(false);
    apeRegent_->SetActive(false);
    apeRegentShow_->Play("Idle");
    for (const Ref<Image>& icon : rewardIcon_) icon->GetNode().SetActive(false);
    // Below 0 no spin is wanted, above 0 it is the wait left, and exactly 0 means spinning.
    jpDelay_ = -1;
    jpStopped_ = false;
    textJP_[0]->SetText("");
    textJP_[1]->SetText("");
    // Places everything at once instead of leaving the last race's positions until the next frame.
    OnFrame();
}

// Starts the clip and nothing more; its events bring the race in through OnClipEvent.
void ClimbView::OpenGame() {
    gameStart_->SetActive(true);
    gameStart_->Get<Animator>().Play("GameStart");
}

void ClimbView::Pose(int monkey, MonkeyPose pose, bool climbTime) {
    if (monkey < 0 || monkey >= kMonkeys) return;
    const auto& times = climbTime ? kClimbTimes : kIdleTimes;
    // The random start needs Range to leave out its upper end, as the result indexes six times.
    // The flag picks the table of times, not the pose.
    monkeys_[monkey].animator->Play(kPoseNames[ToInt(pose)], times[Random::Range(0, kMonkeys)]);
}

// The race's requests to the view, the opposite way to OnClipEvent.
void ClimbView::Cue(ClimbCue cue) {
    switch (cue) {
        // Nothing to start: OnFrame reads the scroll from the race itself.
        case ClimbCue::ScrollStarts: return;
        // Puts the event's node on view without playing the banner, which has a cue of its own.
        // That one activates the node too, so it doesn't depend on this one having come.
        case ClimbCue::EagleEvent: return eagleEvent_->SetActive(true);
        case ClimbCue::EagleBanner: eagleEvent_->SetActive(true); return eagleBanner_->Play("BannerFadeIn");
        case ClimbCue::ApeRegentBanner: apeRegent_->SetActive(true); return apeRegentIn_->Play("BannerFadeIn");
        case ClimbCue::FlyOver: return SyncEagles();
        case ClimbCue::Shake: return game_->StartShake();
        case ClimbCue::EagleSound: return Music::Eagle(0);
        case ClimbCue::SurpriseSound: return Music::Monkey(0);
        case ClimbCue::FearSound: return Music::Monkey(3);
        case ClimbCue::KnockedDownSound: return Music::Monkey(1);
        case ClimbCue::RaceEndSound: return Music::GameEnd();
    }
}

// The clips' events, as the race's steps take them.
void ClimbView::OnClipEvent(const ClipEvent& event) {
    // A name that matches no branch is ignored without a word, so a mistyped event shows up as a
    // race that stops moving on.
    ClimbRace& race = game_->race;
    const std::string& name = event.name;
    if (name == "MonkeyGrab") {
        Music::ReadyGo();
        race.MonkeyGrab();
    } else if (name == "Sound_GameStart") {
        Music::GameStart();
    } else if (name == "MonkeyClimb") {
        race.MonkeyClimb();
    } else if (name == "SpecialMonkeyEvent") {
        // The race answers with the name of the plaque's clip, or with nothing when there is none
        // to show.
        if (const auto clip = race.SpecialMonkeyEvent()) apeRegentShow_->Play(*clip);
    } else if (name == "Sound_ApeRegentIn") {
        Music::ApeRegent(0);
    } else if (name == "StartRandJP") {
        // Just arms the spin; SpinJackpot carries it out from OnFrame.
        jpDelay_ = kJpSpinDelay;
        jpStopped_ = false;
    } else if (name == "SetJPAniStop") {
        jpStopped_ = true;
    } else if (name == "SpecialEventMutiMonkeyAni") {
        race.SpecialEventMutiMonkeyAni();
    } else if (name == "SpecialEagleEvent") {
        race.SpecialEagleEvent();
        // After the race's step, so that eagles it has just added get their nodes.
        SyncEagles();
        Music::Eagle(1);
    } else if (name == "SpecialEventWindUp") {
        // The clip's number goes on to the race, and any but 0 adds the laugh. Both plaque clips
        // send 1.
        if (event.number != 0) Music::Monkey(2);
        race.SpecialEventWindUp(static_cast<float>(event.number));
    } else if (name == "SpecialEventEnd") {
        // The ApeRegent's clips and the eagles' banner both end the event's show.
        if (race.Kind() == QuirkyLemur_GameType::EagleFall) {
            // With EagleFall there is no ape to send off, so the race is told directly.
            race.SpecialEventEnd();
        } else if (apeRegent_->ActiveSelf() && !apeRegentIn_->IsIn("ApeRegentEndAni")) {
            // For the other kinds the ape leaves first. The condition skips an ape that isn't on
            // view and keeps a second end event from starting its exit again.
            apeRegentIn_->Play("ApeRegentEndAni");
        }
    } else if (name == "Sound_ApeRegentEnd") {
        Music::ApeRegent(2);
    }
}

// Adds the nodes still lacking, so calling it twice does no harm: with two drawn and three in the
// race, one more is built. Node i stands for the race's eagle i. Position and clip come from
// OnFrame.
void ClimbView::SyncEagles() {
    const auto& eagles = game_->race.Eagles();
    while (eagles_.size() < eagles.size()) {
        Node& node = AddNode(eagleHolder_, fmt::format("Eagle{}", eagles_.size()));
        Image& figure = AddImage(node, "Figure", "QL_Eagle", {}, kEagleSize);
        auto& flight = figure.GetNode().Add<Animator>();
        flight.Add(Clip("Eagle_fly", 0.5).Looping().Squash(0.1f))
            .Add(Clip("Eagle_attack", 0.4).Looping().Turn(-20, -35).Shake(3, 2));
        eagles_.push_back(node);
    }
}

void ClimbView::SpinJackpot(float dt) {
    if (jpDelay_ < 0) return;
    if (jpDelay_ > 0) {
        // Stops at exactly 0, since a value below it would read as no spin at all.
        jpDelay_ = std::max(0.f, jpDelay_ - dt);
        return;
    }
    // A stop that arrives during the wait takes effect once the wait is over, as the delay is
    // tested first.
    if (!jpStopped_) {
        textJP_[0]->GetNode().SetActive(false);
        textJP_[1]->GetNode().SetActive(true);
        textJP_[1]->SetText(std::to_string(Random::Range(0, kMaxJP)));
        return;
    }
    // The spinning number stops on the multiple, which then stands alone.
    const std::string multiple = std::to_string(Round().JpGameType);
    textJP_[0]->SetText(multiple);
    textJP_[1]->SetText(multiple);
    textJP_[0]->GetNode().SetActive(true);
    textJP_[1]->GetNode().SetActive(false);
    // Ends the spin, so later frames leave the settled number alone.
    jpDelay_ = -1;
}

// Copies the race onto the nodes and keeps no progress of its own except the jackpot's spin, so it
// can also be called outside the frame loop, as Reset does.
void ClimbView::OnFrame() {
    const ClimbRace& race = game_->race;
    const ClimbLayout& layout = race.layout;
    // A larger camera makes a smaller world: twice the layout's size gives scale 0.5. The floor of
    // 1 keeps a camera size of 0 from dividing by zero.
    world_->SetScale(layout.cameraSize / std::max(1.f, race.CameraSize()));
    // The race's scroll falls as the monkeys climb, so the sign is turned to get a distance that
    // grows.
    const float passed = -race.Scroll() * kUnit * kSceneryRate;
    // Wraps the distance at one canopy height: 1000 leaves 100, which puts the canopies at -100
    // and 800.
    const float canopy = std::fmod(passed, kSceneryHeight);
    scrolling_[0]->GetNode().position.y = -canopy;
    scrolling_[1]->GetNode().position.y = kSceneryHeight - canopy;
    for (std::size_t vine = 2; vine < scrolling_.size(); ++vine) {
        // The offset counts in whole vine lengths. A vine is 1168 high, so a distance of 584
        // shifts it by half.
        scrolling_[vine]->textureOffset.y = passed / scrolling_[vine]->GetNode().size.y;
    }
    // The summit comes down into sight as the end draws near, and stands at the top place at the finish.
    const float toTheEnd = race.Scroll() - layout.checkpoints[3];
    // Once the last checkpoint is passed the difference turns negative; the floor of 0 holds the
    // summit at the top place instead of letting it sink on.
    summit_->position = ScreenAt({0, layout.slots[0] + 6}) + Vec3(0, std::max(0.f, toTheEnd) * kUnit * kSceneryRate, 0);
    for (int monkey = 0; monkey < kMonkeys; ++monkey) monkeys_[monkey].node->position = ScreenAt(race.Place(monkey));
    const auto& eagles = race.Eagles();
    // Bounded by both lists, since the race may list eagles before SyncEagles has built their
    // nodes.
    for (std::size_t i = 0; i < eagles_.size() && i < eagles.size(); ++i) {
        Node& node = *eagles_[i];
        // An eagle that is gone is hidden and not removed, which keeps the indexes of the others.
        node.SetActive(!race.EagleGone(static_cast<int>(i)));
        node.position = ScreenAt(eagles[i].at);
        Animator& flight = node.Child("Figure").Get<Animator>();
        if (flight.Enabled() != eagles[i].flying) flight.SetEnabled(eagles[i].flying);
        const std::string_view clip = eagles[i].attacks ? "Eagle_attack" : "Eagle_fly";
        // Played on a change of clip alone: starting it at each frame would hold it at its first
        // moment.
        if (!flight.IsIn(clip)) flight.Play(clip);
    }
    for (int icon = 0; icon < kPairs; ++icon) rewardIcon_[icon]->GetNode().SetActive(race.LitIcons()[icon]);
    SpinJackpot(Time::Delta());
}

// --- The result board ---

LemurScoreBoard& LemurScoreBoard::AddTo(NodeArg parent, Vec2 at, QuirkyLemurGM& game,
                                        Slot_ArtWinController& celebration) {
    Node& node = Hidden(AddNode(parent, "ScoreBoard", at));
    auto& board = node.Add<LemurScoreBoard>();
    board.game_ = &game;
    board.celebration_ = celebration;
    Image& plate = AddImage(node, "Plate", "QL_ScorePlate", {}, {450, 200});
    look::AddLabel(plate, "FirstLabel", Tr("lemur.first"), {-145, 55}, {140, 34});
    look::AddLabel(plate, "SecondLabel", Tr("lemur.second"), {0, 55}, {140, 34});
    look::AddLabel(plate, "OddLabel", Tr("lemur.odds"), {145, 55}, {140, 34});
    board.first_ = AddText(plate, "First", "", {-145, -20}, {140, 80}, look::kGoldValue.Sized(56));
    board.second_ = AddText(plate, "Second", "", {0, -20}, {140, 80}, look::kGoldValue.Sized(56));
    board.odd_ = AddText(plate, "Odd", "", {145, -20}, {140, 80}, look::kGoldValue.Sized(56));
    // The title stands in the staircase's corner above the plate, where the celebration's amount leaves room.
    board.youWin_ = Hidden(AddImage(node, "YouWin", "QL_YouWin", {-107, 240}, {340, 90})).GetNode();
    auto& clips = node.Add<Animator>();
    // The closing clip sends ResultEnd at 1.9 s, just before its end, and that is how the game
    // learns the board is done.
    clips.Add(Clip("OpenScoreBoardAnim", 0.4).On(plate.GetNode()).Pop())
        .Add(Clip("EndScoreBoardAnim", 2).On(plate.GetNode()).During(0, 0.6).Pulse(0.1f).Emit(1.9, "ResultEnd"));
    clips.onEvent.Subscribe(board, [&board](const ClipEvent& event) {
        if (event.name == "ResultEnd") board.game_->ResultEnd();
    });
    board.animator_ = clips;
    return board;
}

void LemurScoreBoard::Reset() {
    GetNode().SetActive(false);
    first_->SetText("");
    second_->SetText("");
    odd_->SetText("");
    StopArtWinShow();
}

// Fills the plate and opens it. The celebration is added when asked for and when the win reaches a
// tier.
void LemurScoreBoard::Show(int odd, const Placings& placings, bool celebrate) {
    odd_->SetText(std::to_string(odd));
    const BoardPlaces places = PlacesOnTheBoard(placings.first, placings.second);
    first_->SetText(places.first);
    second_->SetText(places.second);
    GetNode().SetActive(true);
    animator_->Play("OpenScoreBoardAnim");
    // Hidden first, because both early returns below leave without a title.
    youWin_->SetActive(false);
    if (!celebrate) return;
    // The amount shown leaves out the jackpot's part: a credit of 500 with 200 from the jackpot
    // shows 300. The tier is judged apart from it, by the game's win against the total bet.
    const double win = MainUser().WinCredit() - MainUser().JPWinCredit;
    // The tiers from gold to super.
    const WinTier tier = TierOf(MainUser().GameWinCredit(), MainUser().TotalBet);
    if (tier.tier < 0) return;
    // The tier is added to the golden kind, 0 being golden itself, so the kinds above it must
    // follow each other in the order of the tiers.
    celebration_->PlayAward(static_cast<WinKind>(ToInt(WinKind::YouWin_Golden) + tier.tier), win);
    youWin_->SetActive(true);
}

void LemurScoreBoard::EndScoreBoardAnim() {
    animator_->Play("EndScoreBoardAnim");
}

// Empties the two places and leaves the odds standing, unlike Reset.
void LemurScoreBoard::ClearPlaces() {
    first_->SetText("");
    second_->SetText("");
}

void LemurScoreBoard::StopArtWinShow() {
    // The title is hidden even when no celebration is open, so Reset can call this at any time.
    if (celebration_->IsOpen) celebration_->StopShow();
    youWin_->SetActive(false);
}

// These three read back what the board shows, which is empty text after a Reset.
std::string LemurScoreBoard::OddText() const {
    return odd_->GetText();
}
std::string LemurScoreBoard::FirstText() const {
    return first_->GetText();
}
std::string LemurScoreBoard::SecondText() const {
    return second_->GetText();
}

}  // namespace gh::quirky_lemur
