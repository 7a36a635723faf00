/*
 * Plays the game's opening as one coroutine that adds its own nodes under the opening's screen and
 * steps through them in time. Tweens do the moving while the coroutine waits beside them on the
 * same constants, so a changed length reaches both. Until the princess has risen, a turn of the
 * device cuts the current wait short and the routine completes the moves under way; the fire and
 * the logo run on fixed times.
 */
#include "games/slots/HoardOfTolan/Opening.h"

#include "engine/draw/Screen.h"
#include "engine/motion/Particles.h"
#include "games/slots/HoardOfTolan/Sounds.h"
#include "games/slots/TopReelCascade/Scenery.h"
#include "slot/kit/SlotScene.h"

namespace gh::hoard_of_tolan {
namespace {

using enum HoardOfTolan_Sound;

// Where the background is after each move; the first entry is its start.
struct Shot {
    Vec2 landscape, portrait;
    float scale;
    // Seconds of the move, then of rest at its goal; PlayOpening doesn't wait for the last entry's
    // pause.
    float duration = 0, pause = 0;
};
constexpr std::array<Shot, 4> kShots{{{{1400, -500}, {0, 0}, 3},
                                      {{-700, -200}, {300, -500}, 2, 3, 0.2f},
                                      {{0, 500}, {-167, -910}, 2.5f, 2, 0.2f},
                                      {{0, 0}, {0, 0}, 1, 1}}};

// Seconds.
constexpr float kFireClip = 1.2f;
// That makes 1.2 s, then 0.96 s. The title is opaque 0.2 s later, at 1.16 s, before a second full
// clip would end.
constexpr std::array kFireRuns{1.f, 0.8f};  // shares of that
constexpr float kLogoIn = 0.2f;
constexpr float kLogoHold = 2;
constexpr float kLogoOut = 1;

// Her figure is drawn twice the size that it has beside the reels; she rises from a scale of 2 to one of 1.2.
constexpr float kPrincessSize = 2;
constexpr float kPrincessFromScale = 2;
constexpr float kPrincessToScale = 1.2f;
// Where she rises from, and to, lying down and upright.
constexpr Vec2 kPrincessFrom{-100, -381};
constexpr float kRisenLying = -121;
constexpr float kRisenUpright = 0;

// It reads the orientation at every frame, so it follows a turn of the device.
Tween MoveBackground(Node& background, std::size_t index) {
    return Tweens::Value(background, 0, 1, kShots[index].duration,
                         [&background, index](double progress) {
                             // The index must be 1 or more, as a move starts from the entry before
                             // its own. Halfway through the first one, lying, the place is (350,
                             // -350) and the scale 2.5.
                             const Shot& from = kShots[index - 1];
                             const Shot& to = kShots[index];
                             // One choice serves both ends, so a turn in mid-pan lands on the same
                             // share of the other path.
                             const auto place = Screen::IsPortrait() ? &Shot::portrait : &Shot::landscape;
                             background.position = Lerp(from.*place, to.*place, progress);
                             background.SetScale(Lerp(from.scale, to.scale, progress));
                         })
        .SetEase(Ease::Linear);
}

float RisenHeight() {
    return Screen::IsPortrait() ? kRisenUpright : kRisenLying;
}

Tween Rise(Node& princess, float seconds) {
    return Tweens::Value(princess, 0, 1, seconds,
                         [&princess](double progress) {
                             // Only the height moves; x keeps what PlayOpening set. Halfway,
                             // lying, y is -251 and the scale 1.6.
                             princess.position.y = Lerp(kPrincessFrom.y, RisenHeight(), progress);
                             princess.SetScale(Lerp(kPrincessFromScale, kPrincessToScale, progress));
                         })
        .SetEase(Ease::Linear);
}

// Apart from the rise, for a turn doesn't hurry it.
Tween Brighten(Node& princess, float seconds) {
    return Tweens::Value(
               princess, 0, 1, seconds,
               [&princess](double progress) { princess.Child(0).color = Lerp(kBlack.WithAlpha(0), kWhite, progress); })
        .SetEase(Ease::Linear);
}

// The seconds, cut short by a turn of the device; `turned` says whether one came.
Wait SecondsOrTurn(double seconds, bool& turned) {
    turned = false;
    // Orientation and end time are taken at the call. `turned` is held by reference and must
    // outlive the wait, as a local of the awaiting coroutine does.
    return Until([&turned, portrait = Screen::IsPortrait(), end = Time::Now() + seconds] {
        // Set before the clock is read, so a turn seen at the very last check still counts.
        turned = Screen::IsPortrait() != portrait;
        return turned || Time::Now() >= end;
    });
}

void AddFire(Node& film) {
    for (const float x : {-280.f, 280.f}) {
        AddNode(film, "Fire", {x, -200})
            .Add<Particles>(ParticleStyle{.sprite = "Glow",
                                          .rate = 70,
                                          .loops = true,
                                          .life = {0.6f, 1.1f},
                                          .speed = {240, 460},
                                          .direction = {80, 100},
                                          .area = {70, 20},
                                          .size = {110, 200},
                                          .endSize = 0.2f,
                                          .color = Rgb(0xFF4A10),
                                          .otherColor = Rgb(0xFFB020),
                                          .additive = true});
    }
}

}  // namespace

// Untouched by a turn it takes 3.2 + 2.2 + 1 + 2.16 + 3.2 = 11.76 s. The nodes it adds are left
// under the screen at the end.
Routine PlayOpening(DailyOpening& opening) {
    GameAudio().PlaySong(HoardOfTolan_Song::HOT_bgm_opening_2);
    Node& film = AddNode(opening.screen, "Film").Stretch();
    Node& background = AddNode(film, "Background").Stretch();
    top_reel_cascade::AddTurningBackdrop(background, "Backdrop");
    // A turn ends the pan under way where it was going, and the next one follows a frame later.
    bool turned = false;
    // Stops short of the last entry, whose move runs together with the princess's rise.
    for (std::size_t shot = 1; shot + 1 < kShots.size(); ++shot) {
        Tween pan = MoveBackground(background, shot);
        co_await SecondsOrTurn(kShots[shot].duration + kShots[shot].pause, turned);
        if (turned) {
            pan.Complete();
            co_await NextFrame();
        }
    }

    Animator& gestures = top_reel_cascade::AddMascot(film);
    Node& princess = film.Child("Mascot");
    princess.position = kPrincessFrom;
    princess.SetScale(kPrincessFromScale);
    // Size and scale multiply: 2 × 2 = 4 times the child's own size at first, 2 × 1.2 = 2.4 times
    // once risen.
    princess.Child(0).size *= kPrincessSize;
    // The same colour that Brighten starts from.
    princess.Child(0).color = kBlack.WithAlpha(0);
    Tween lastPan = MoveBackground(background, kShots.size() - 1);
    Tween rise = Rise(princess, kShots.back().duration);
    const Tween brighten = Brighten(princess, kShots.back().duration);
    co_await SecondsOrTurn(kShots.back().duration, turned);
    if (turned) {
        lastPan.Complete();
        rise.Complete();
        // After a turn at 0.4 s she is in place at once, but this still waits out the 0.6 s of
        // brightening left.
        co_await brighten;
    }
    // Set up only now, because until here the rise itself writes her height at every frame.
    WatchOrientation(princess, [&princess](bool) { princess.position.y = RisenHeight(); });

    // The flames loop, and belong to the film, so they burn until it is hidden.
    AddFire(film);
    for (const float clips : kFireRuns) {
        GameAudio().PlaySound(HOT_snd_opening_fire);
        gestures.Play("Win");
        co_await Seconds(clips * kFireClip);
    }

    // Beside the film, not in it, so that hiding the film leaves the title standing.
    Node& title = AddNode(opening.screen, "OpeningTitle");
    AddShade(title, "BlackGround", kBlack);
    Node& logo = AddImage(title, "OpeningLogo", "WideLogo").GetNode();
    GameAudio().PlaySound(HOT_snd_opening_woman_chuckle);
    title.alpha = 0;
    logo.SetScale(10);
    Tweens::Fade(title, 1, kLogoIn).SetEase(Ease::Linear);
    Tweens::Scale(logo, 1.f, kLogoIn).SetEase(Ease::Linear);
    co_await Seconds(kLogoIn);
    // Only once the black shade is opaque, or the film would be seen to vanish; hidden, it can't
    // show again as the title fades.
    film.SetActive(false);
    co_await Seconds(kLogoHold);

    opening.toggle->SetActive(false);
    Tweens::Fade(title, 0, kLogoOut).SetEase(Ease::Linear);
    co_await Seconds(kLogoOut);
}

}  // namespace gh::hoard_of_tolan
