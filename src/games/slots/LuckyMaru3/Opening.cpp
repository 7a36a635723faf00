/*
 * Plays the game's opening film and lets single petals drift over its scene. PlayOpening is one
 * long routine: each stage starts its tweens together, then waits for the time they were given, so
 * that the next stage takes over where they end. The petal controller runs apart from the film:
 * AddTo hangs it on a canvas of its own, and its Spawn routine adds petals there, which remove
 * themselves.
 */
#include "games/slots/LuckyMaru3/Opening.h"

#include "engine/draw/Screen.h"
#include "games/slots/LuckyMaru3/Sounds.h"
#include "games/slots/TopReelCascade/Scenery.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/SlotScene.h"

namespace gh::lucky_maru3 {
namespace {

using top_reel_cascade::AddTurningBackdrop;

// Seconds.
constexpr float kWalkIn = 0.3f;
constexpr float kApproach = 2.5f;
constexpr float kJumpUp = 0.4f;
constexpr float kJumpDown = 0.3f;
constexpr float kShower = 3;
constexpr float kLogoIn = 0.2f;
constexpr float kLogoHold = 2;
constexpr float kLogoOut = 0.5f;

// How fast the cat moves as it walks in, as it jumps, and under the coins.
constexpr float kWalkingPace = 1.1f;
constexpr float kJumpingPace = 1.5f;
constexpr float kWatchingPace = 1.2f;

// The approach ends at this height and the jump lands on it again, after a rise of 121 from -101
// to 20.
constexpr float kCatY = -101;
constexpr float kCatSize = 1.6f;

// Hands the tween back so that a caller can keep it, as the nightfall does to end it early.
Tween Steady(Tween tween) {
    return tween.SetEase(Ease::Linear);
}

// Lying down the petals start anywhere in this box; upright in one a fifth of its size.
constexpr Vec2 kLyingPetalArea{1366, 1200};
constexpr float kUprightPetalShare = 1.f / 5;

Particles& AddPetalShower(Node& screen) {
    Particles& petals = AddNode(screen, "Petals", {0, 100})
                            .Add<Particles>(ParticleStyle{.sprite = "Petal",
                                                          .rate = 26,
                                                          .loops = true,
                                                          .playsWhenShown = false,
                                                          .life = {1.5f, 2.5f},
                                                          .speed = {140, 260},
                                                          .direction = {290, 320},
                                                          .area = kLyingPetalArea,
                                                          .size = {24, 52},
                                                          .spin = {-120, 120}});
    // A turn changes only the box: 1366 by 1200 lying, 273.2 by 240 upright.
    WatchOrientation(petals.GetNode(), [&petals](bool portrait) {
        petals.style.area = portrait ? kLyingPetalArea * kUprightPetalShare : kLyingPetalArea;
    });
    return petals;
}

}  // namespace

// The cat walks up and waves; as it jumps, night falls, a gate appears and coins rain; then the rain stops and the logo
// slams in.
Routine PlayOpening(DailyOpening& opening) {
    GameAudio().PlaySong(LuckyMaru3_Song::LMU_bgm_opening);
    Node& film = AddNode(opening.screen, "Film").Stretch();
    Node& background = AddNode(film, "Background").Stretch();
    AddTurningBackdrop(background, "Backdrop");
    Image& night = AddTurningBackdrop(background, "FreeBackdrop");
    // Night is added after the day's backdrop and lies over it; at a fill of 0 it hides nothing.
    night.fill = Fill::FromBottom;
    night.fillAmount = 0;
    Node& door = Hidden(AddImage(film, "Door", "Gate", {0, 40}).GetNode());
    Animator& gestures = top_reel_cascade::AddMascot(film, {-1820, 0});
    // The animator sits on a figure inside this node: moves and scales go to the node, gestures to
    // the animator.
    Node& cat = film.Child("Mascot");
    Particles& petals = AddPetalShower(film);

    background.SetScale(2);
    cat.SetScale(kCatSize);
    gestures.speed = kWalkingPace;
    Steady(Tweens::Move(cat, {}, kWalkIn));
    Steady(Tweens::Scale(background, 1.5f, kWalkIn));
    co_await Seconds(kWalkIn);

    petals.Play();
    Steady(Tweens::MoveY(cat, kCatY, kApproach));
    Steady(Tweens::Scale(cat, 1.5f * kCatSize, kApproach));
    Steady(Tweens::Scale(background, 1.f, kApproach));
    co_await Seconds(kApproach);

    gestures.Play("Hand");
    gestures.speed = kJumpingPace;
    petals.Stop();
    Steady(Tweens::MoveY(cat, 20, kJumpUp));
    co_await Seconds(kJumpUp);

    // Size and alpha are set before the routine next waits, so the gate isn't seen whole before it
    // fades in.
    door.SetActive(true);
    door.SetScale(2);
    door.alpha = 0;
    Steady(Tweens::MoveY(cat, kCatY, kJumpDown));
    // Once night falls, a turn of the device ends its fall: it is night at once.
    const Tween nightFalls = Steady(Tweens::Fill(night, 1, kJumpDown));
    // The watcher is also called once as it is set up, and the count lets that call pass;
    // otherwise it would be night before the fall began. The tween is killed before the fill is
    // set, or it would write its own value over the 1.
    WatchOrientation(film, [&night, nightFalls, turns = 0](bool) mutable {
        if (turns++ > 0) {
            Tween(nightFalls).Kill();
            night.fillAmount = 1;
        }
    });
    Steady(Tweens::Fade(door, 1, kJumpDown));
    Steady(Tweens::Scale(door, 1.5f, kJumpDown));
    co_await Seconds(kJumpDown);

    // The wave ends as the coins come; the cat stands and watches them.
    gestures.Play("Idle");
    gestures.speed = kWatchingPace;
    Node& coins = AddCoinRain(film).GetNode();
    co_await Seconds(kShower);

    coins.SetActive(false);
    // A child of the screen and not of the film, so that it stays when the film is hidden.
    Node& title = AddNode(opening.screen, "OpeningTitle");
    AddShade(title, "Black_BG", kBlack);
    Node& logo = AddImage(title, "OpeningLogo", "WideLogo").GetNode();
    title.alpha = 0;
    logo.SetScale(5);
    Steady(Tweens::Fade(title, 1, kLogoIn));
    Steady(Tweens::Scale(logo, 1.f, kLogoIn));
    co_await Seconds(kLogoIn);
    // The title is opaque by now and covers the film, which must be gone before the title fades or
    // it would show through again.
    film.SetActive(false);
    co_await Seconds(kLogoHold);

    opening.toggle->SetActive(false);
    Steady(Tweens::Fade(title, 0, kLogoOut));
    co_await Seconds(kLogoOut);
}

void LuckyMaru3_CherryFallingController::AddTo(Node& scene) {
    Node& area = AddCanvas(scene, "SakulaArea", SortingLayer::Default, kFeatureOrder - 1);
    area.Add<LuckyMaru3_CherryFallingController>();
    // A petal's path is measured from the screen's size as it starts, so a turn clears those in
    // the air.
    WatchOrientation(area, [&area](bool) { area.DestroyChildren(); });
}

Routine LuckyMaru3_CherryFallingController::Spawn() {
    constexpr int kMostPetals = 10;
    constexpr float spawnInterval = 10;
    while (true) {
        // Petals are this node's children until they are destroyed, so the child count is the
        // number in the air.
        co_await Until([this] { return GetNode().ChildCount() < kMostPetals; });
        AddPetal();
        co_await Seconds(spawnInterval);
    }
}

// From the upper left, slanting to the right.
void LuckyMaru3_CherryFallingController::AddPetal() {
    constexpr float fallSpeed = 200;
    constexpr Vec2 kFullSize{200, 200};
    const Vec2 screen = Screen::Size();
    // The origin is the middle of the screen: at 1366 by 768 a petal starts on the top edge, with
    // x between -883 and 0.
    const Vec2 start{-Random::Between(0, 200 + screen.x / 2), screen.y / 2};
    const Vec2 end{start.x + Random::Between(300, screen.x), -screen.y / 2};
    // At 1366 by 768 the longest path, about 1567 at a speed of 150, takes 10.4 s; the shortest,
    // about 825 at 200, takes 4.1 s.
    const float seconds = (end - start).Length() / (fallSpeed - Random::Between(0, 50));

    Node& petal = AddNode(*this, "Cherry_Fail", start);
    Image& picture = AddImage(petal, "Petal", "Petal", {}, kFullSize * Random::Between(0.1f, 0.3f));
    // The spin turns the picture inside the petal, apart from the node that the tween moves.
    picture.GetNode().Add<Animator>(Clip("Tumble", 2).Looping().Spin(1)).speed = Random::Between(0.5f, 1.01f);
    Steady(Tweens::Move(petal, end, seconds));
    petal.DestroyAfter(seconds);
}

}  // namespace gh::lucky_maru3
