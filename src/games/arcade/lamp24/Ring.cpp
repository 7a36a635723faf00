/*
 * Builds the 24 lamps with their halos, frames and highlights, and plays the runs and timed light
 * shows over them. Runs and routines write `lit_`, and OnFrame copies it to the halos each frame,
 * so a flag set anywhere shows with the next frame; highlights and pictures are changed on their
 * nodes directly. MainRun starts a run, Release lets it go on to its stop, and OnLampGroupMove
 * reports the arrival. The shows are routines that wait between steps, and ResetLampEffect stops
 * them before it darkens the ring. AddTo comes first, since the other Add methods work on the
 * views it makes.
 */
#include "games/arcade/lamp24/Ring.h"

#include "base/Math.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/Time.h"

namespace gh::lamp24 {
namespace {

// With five lamps one time is 5 steps lighting, 4 darkening and 1 of rest, 1 s in all, so the
// three take 3 s.
constexpr int kChaseTimes = 3;
constexpr double kChaseStep = 0.1;

constexpr double kBlinkStart = 0.4;

// Each chase has two halves of 0.1 s, so the 15 take 3 s.
constexpr int kShootChases = 15;
constexpr double kShootChaseStep = 0.1;
// Which lamps light in the first half of each chase step, over and over round the ring.
constexpr int kShootPattern[] = {0, 1, 1, 1, 0, 0};
// A blink is 0.5 s off and 0.5 s on: a shot before the last blinks for 2 s, the last for 8 s.
constexpr int kShotBlinks = 2;
constexpr int kLastShotBlinks = 8;
constexpr double kShotBlink = 0.5;
// Counted from 0: the third blink, whose lit half ends 3 s after the blinking starts.
constexpr int kThirdBlink = 2;

// Over 24 lamps the plain sweep takes 2.4 s and the board's 1.92 s.
constexpr double kAllPrizesStep = 0.1;
constexpr double kAllPrizeBoardStep = 0.08;

// The back lamps' sets, three sprites each.
constexpr int kBackLampSet = 3;
constexpr float kPlateScale = 1.18f;
constexpr float kCornerSize = 56;
// Split, the corners after the ring's four outer ones take the set's third picture.
constexpr std::size_t kOuterCorners = 4;
// The lamp's colour inside its halo, and the place of all prizes' among the colours.
constexpr float kLampColourShare = 0.7f;
constexpr std::size_t kAllPrizesColour = 3;

}  // namespace

Ring24& Ring24::AddTo(NodeArg parent, const std::vector<Vec2>& places, const std::vector<std::string>& pictures,
                      float size, TrailRule trail) {
    Node& node = AddNode(parent, "Lamps");
    auto& ring = node.Add<Ring24>();
    ring.trail_ = trail;
    const Vec2 square{size, size};
    for (int lamp = 0; lamp < kLamps24; ++lamp) {
        Node& view = AddNode(node, fmt::format("Lamp{}", lamp), places.at(lamp), square);
        Image& picture = AddImage(view, "Picture", pictures.at(lamp), {}, square);
        Image& lit = Hidden(AddImage(view, "Lit", "Lamp_Halo", {}, square * 1.25f));
        lit.additive = true;
        Node& blink = Hidden(AddImage(view, "Blink", "Table_Frame", {}, square * 1.12f)).GetNode();
        Node& highlight = Hidden(AddImage(view, "Highlight", "Table_WinMark", {}, square * 1.2f)).GetNode();
        // A child of the highlight, so the value is seen only while the highlight is on.
        Text& value = AddText(highlight, "Value", "", {0, -size * 0.34f}, {size, size * 0.32f},
                              look::kGoldValue.Sized(size * 0.26f));
        // The values go by position and must follow the order of View's fields; the two empty ones
        // are the overlay and the own picture's neighbour, the plate, which later Add calls fill
        // in.
        ring.views_.push_back({lit.GetNode(), blink, highlight, picture, {}, pictures.at(lamp), value, {}});
    }
    ring.lamps.OnLampGroupMove.Subscribe(ring, &Ring24::OnLampGroupMove);
    return ring;
}

void Ring24::AddBackLamps(const std::vector<std::string>& sprites, const std::vector<Vec2>& corners,
                          bool splitCorners) {
    backLampBase_ = sprites;
    splitCorners_ = splitCorners;
    Node& back = AddNode(GetNode(), "BackLamps");
    // Puts the plates and corners behind the lamps, which were added to the ring before them.
    back.SetAsFirstSibling();
    for (const Vec2 corner : corners)
        corners_.push_back(AddImage(back, "Corner", "", corner, {kCornerSize, kCornerSize}));
    // Without plates there is nothing more to build, and SetBackLamp skips each view whose plate
    // is unset.
    if (splitCorners) return SetBackLamp(GameType::Normal);
    for (View& view : views_) {
        Node& lamp = *view.lit->Parent();
        view.plate = AddImage(back, "Plate", "", Vec2(lamp.position.x, lamp.position.y), lamp.size * kPlateScale);
    }
    SetBackLamp(GameType::Normal);
}

void Ring24::AddLampColours(const std::vector<std::string>& sprites) {
    lampColours_ = sprites;
    for (View& view : views_) {
        Node& lit = *view.lit;
        view.colour = AddImage(lit, "Colour", "", {}, lit.size * kLampColourShare);
        view.colour->additive = true;
    }
    SetBackLamp(GameType::Normal);
}

void Ring24::AddOverlays(const std::string& sprite) {
    for (View& view : views_) {
        Node& lamp = *view.picture->GetNode().Parent();
        Node& overlay = AddImage(lamp, "Overlay", sprite, {}, lamp.size).GetNode();
        // Right above the face and still under the halo, frame and highlight, which are later
        // siblings.
        overlay.SetSiblingIndex(view.picture->GetNode().SiblingIndex() + 1);
        view.overlay = overlay;
    }
}

void Ring24::ResetLamp(bool black) {
    for (const View& view : views_) {
        Node& face = view.picture->GetNode();
        face.SetActive(true);
        face.color = kWhite;
        if (view.overlay) view.overlay->SetActive(black);
    }
}

void Ring24::AddBarePictures(const std::vector<std::string>& byFigure) {
    for (int lamp = 0; lamp < kLamps24; ++lamp) {
        // Lamp 0 stands for result 24, so the figure is looked up with 24 and not 0.
        views_[lamp].barePicture = byFigure.at(FigureOf24(lamp == 0 ? kLamps24 : lamp));
    }
}

void Ring24::ColourBack(int lamp, bool on) {
    View& view = views_.at(lamp);
    // Without bare pictures this does nothing. It also leaves the sprite alone when the lamp is
    // already in the wanted state, and `bare` knows nothing of the icon that AllPrizeBoard puts on
    // a lamp.
    if (view.barePicture.empty() || view.bare == !on) return;
    view.bare = !on;
    view.picture->SetSprite(on ? view.own : view.barePicture);
}

void Ring24::BackColorContorl(bool on) {
    for (int lamp = 0; lamp < kLamps24; ++lamp) ColourBack(lamp, on);
}

Sprite Ring24::LampColourOf(int lamp) const {
    const View& view = views_.at(lamp);
    return view.colour ? view.colour->sprite : Sprite();
}

void Ring24::SetBackLamp(GameType kind) {
    // The colours inside the halos are set before the test for back lamps, because a ring may have
    // either without the other.
    if (!lampColours_.empty()) {
        for (int lamp = 0; lamp < kLamps24; ++lamp) {
            const int result = lamp == 0 ? kLamps24 : lamp;
            const std::size_t colour = kind == GameType::AllPrizes ? kAllPrizesColour : ColourOf(FieldOf24(result));
            views_[lamp].colour->SetSprite(lampColours_.at(colour));
        }
    }
    if (!HasBackLamps()) return;
    // The set picks three sprites in a row: set 1 starts at 3, so its halo is 3, its corner 4 and
    // its plate 5. The list therefore needs all nine sprites once all prizes are shown.
    backLampSet_ = kind == bonusSet ? 1 : kind == GameType::AllPrizes ? 2 : 0;
    const int first = backLampSet_ * kBackLampSet;
    for (std::size_t corner = 0; corner < corners_.size(); ++corner) {
        const bool outer = !splitCorners_ || corner < kOuterCorners;
        corners_[corner]->SetSprite(backLampBase_.at(first + (outer ? 1 : 2)));
    }
    for (const View& view : views_) {
        view.lit->Get<Image>().SetSprite(backLampBase_.at(first));
        if (view.plate) view.plate->SetSprite(backLampBase_.at(first + 2));
    }
}

void Ring24::ResetLampEffect(int start) {
    // Comes first, so that no waiting show wakes later and writes over the reset flags. A stopped
    // Blink can't clear `blinkDark_` itself, so that is done here too.
    StopAllRoutines();
    blinkDark_.reset();
    SetBackLamp(GameType::Normal);
    lit_.fill(false);
    // Result 24 wraps to lamp 0.
    lit_.at(Wrap(start, kLamps24)) = true;
    for (int lamp = 0; lamp < kLamps24; ++lamp) SetFrame(lamp, false);
    BackColorContorl(true);
}

void Ring24::MainRun(int start, int end, const RunRecipe& recipe) {
    const LampProperties properties{.amount = kLamps24,
                                    .round = recipe.round,
                                    .hasSpeedUp = recipe.speedUp,
                                    .maxSpeed = recipe.maxSpeed,
                                    .trailLength = 5};
    // Kept besides the manager's own list, so that MainRunHasStopped can still read the state
    // after OnLampGroupMove has removed the lamp.
    main_ = lamps.CreateLamp(start, end, properties);
    main_->Run(RunKind::Nomal, true);
}

void Ring24::Release() const {
    if (main_) main_->ContinuRun();
}

bool Ring24::MainRunHasStopped() const {
    return main_ && (main_->state == LampState::End || main_->state == LampState::TrailEnd);
}

void Ring24::OnLampGroupMove(const LampManager::Lamps& moved) {
    for (const auto& lamp : moved) {
        if (lamp->state == LampState::TrailEnd) lamps.RemoveLamp(lamp);
    }
    const Lamp& first = *moved.front();
    // The state before is compared too, so the arrival is seen once and not again while the trail
    // catches up.
    const bool arrived = first.state == LampState::End && first.lastState != LampState::End;
    if (arrived && first.mRunKind == RunKind::Nomal) {
        // Set before the event, so that its listeners already find the stop lamp in the round.
        Round().BankerPlayer = first.location;
        MainRunStopped.Raise(first.location);
    }
}

void Ring24::OnFrame() {
    lamps.Update(Time::Delta());
    for (const auto& lamp : lamps.GetLamps()) {
        // For a total distance of 200 the trail's end is past the stop at 201. Skipping the lamp
        // then keeps the flags as the frame before left them.
        const bool pastTheStop = lamp->state == LampState::End && lamp->trail.distance >= lamp->totalDistance + 1;
        if (trailEndsOnTheStop && pastTheStop) continue;
        lit_.at(lamp->location) = true;
        // A run still in the manager writes all 24 flags in every frame, over whatever a show has
        // set.
        for (int index = 0; index < kLamps24; ++index) lit_[index] = lamp->Lights(index, trail_);
    }
    // Has to follow the runs' writing, or the trail would light the stop lamp again during the
    // dark half of its blink.
    if (blinkDark_) lit_.at(*blinkDark_) = false;
    for (int index = 0; index < kLamps24; ++index) {
        views_[index].lit->SetActive(lit_[index]);
        // Worked out again each frame, since with `framesInHalos` a frame must go and come with
        // its halo.
        views_[index].blink->SetActive(frames_[index] && (!framesInHalos || lit_[index]));
    }
}

void Ring24::SetFrame(int lamp, bool on) {
    // Remembered apart from the node, because OnFrame sets the node anew from this flag.
    frames_.at(lamp) = on;
    views_.at(lamp).blink->SetActive(on && (!framesInHalos || lit_.at(lamp)));
}

void Ring24::SetAll(bool lit) {
    lit_.fill(lit);
}

void Ring24::StartRun(std::vector<int> chase) {
    // An empty chase must not start: Chase reads its first lamp, and its size less one would wrap
    // round.
    if (!chase.empty()) StartRoutine(Chase(std::move(chase)), "Chase");
}

Routine Ring24::Chase(std::vector<int> chase) {
    for (int time = 0; time < kChaseTimes; ++time) {
        for (const int lamp : chase) {
            lit_.at(lamp) = true;
            co_await Seconds(kChaseStep);
        }
        // Ends before index 0, so the first lamp stays lit between the times and after the last.
        for (std::size_t index = chase.size() - 1; index > 0; --index) {
            lit_.at(chase[index]) = false;
            co_await Seconds(kChaseStep);
        }
        co_await Seconds(kChaseStep);
    }
    lit_.at(chase.front()) = true;
}

void Ring24::LightOC(int lamp, const StopBlink& blink, std::function<void(bool)> board,
                     std::function<void(bool)> turn) {
    StartRoutine(Blink(lamp, blink, std::move(board), std::move(turn)), "Blink");
}

void Ring24::TurnBoard(double seconds, std::function<void(bool)> turn) {
    // Shares the name "Blink" with the stop's blink, in whose place it runs.
    StartRoutine(Turn(seconds, std::move(turn)), "Blink");
}

Routine Ring24::Turn(double seconds, std::function<void(bool)> turn) {
    turn(true);
    co_await Seconds(seconds);
    turn(false);
}

// With StopBlink's defaults the blink lasts 9 s: 0.65 s lit, 2.15 s of quick blinks (four times
// 0.25 s off, three times 0.25 s and once 0.4 s on) and 6.2 s of slow ones. `show` holds
// references to the parameters, which live in the routine for as long as it waits.
Routine Ring24::Blink(int lamp, StopBlink pattern, std::function<void(bool)> board, std::function<void(bool)> turn) {
    const auto show = [&](bool on) {
        if (pattern.halo) {
            lit_.at(lamp) = on;
            // Only the dark half needs holding against the run's trail; lit, the lamp is left to
            // the flags.
            blinkDark_ = on ? std::nullopt : std::optional(lamp);
        } else {
            SetFrame(lamp, on);
        }
        ColourBack(lamp, on);
        if (board) board(on);
    };
    show(true);
    co_await Seconds(kBlinkStart);
    co_await Seconds(pattern.first);
    for (int time = 0; time < pattern.quick; ++time) {
        show(false);
        co_await Seconds(pattern.quickTime);
        show(true);
        const bool last = time == pattern.quick - 1;
        // By the defaults this comes 2.4 s in, as the last quick blink lights, and with
        // `turnsAfterQuickBlinks` at 2.8 s. Without quick blinks only the latter turns the board.
        if (last && turn && !pattern.turnsAfterQuickBlinks) turn(true);
        co_await Seconds(last ? pattern.quickLast : pattern.quickTime);
    }
    if (turn && pattern.turnsAfterQuickBlinks) turn(true);
    for (int time = 0; time < pattern.slow; ++time) {
        show(false);
        co_await Seconds(pattern.slowTime);
        show(true);
        co_await Seconds(time == pattern.slow - 1 ? pattern.slowLast : pattern.slowTime);
    }
    // Both callbacks end on false, whatever the pattern. A frame, unlike the halo, stays on over
    // the lamp until ResetLampEffect or a later show takes it off.
    if (board) board(false);
    if (turn) turn(false);
    if (pattern.halo) lit_.at(lamp) = false;
}

void Ring24::ShootLightAward(int mainLamp, std::vector<int> shots, int shown, std::function<void()> afterThirdBlink) {
    StartRoutine(Shots(mainLamp, std::move(shots), shown, std::move(afterThirdBlink)), "Shots");
}

Routine Ring24::Shots(int mainLamp, std::vector<int> shots, int shown, std::function<void()> afterThirdBlink) {
    SetAll(true);
    // Only the main lamp keeps its colour back through the chase; the lamps shot stay bare after
    // it.
    for (int lamp = 0; lamp < kLamps24; ++lamp) ColourBack(lamp, lamp == mainLamp);
    for (int time = 0; time < kShootChases; ++time) {
        for (const int step : {0, 1}) {
            // Normally lamps 0, 4, 5, 6, 10 and so on light first, then 1, 2, 3, 7 and so on. The
            // pattern is six long and 24 is a multiple of it, so it closes round the ring without
            // a seam.
            const int half = shotChaseOnesFirst ? 1 - step : step;
            for (int lamp = 0; lamp < kLamps24; ++lamp) {
                lit_[lamp] = kShootPattern[lamp % std::size(kShootPattern)] == half;
            }
            co_await Seconds(kShootChaseStep);
        }
    }
    // Capped at the number of shots, so a larger `shown` can't read beyond them.
    const std::vector<int> lit(shots.begin(), shots.begin() + std::min<std::size_t>(shown, shots.size()));
    // With overlays the halos stay lit through the blink, and the overlays go and come.
    const bool overlays = HasOverlays();
    const auto light = [&](bool on) {
        ColourBack(mainLamp, on);
        if (shotBlinksFrames) {
            SetFrame(mainLamp, on);
            for (const int lamp : lit) SetFrame(lamp, on);
            return;
        }
        if (overlays) {
            views_.at(mainLamp).overlay->SetActive(on);
            for (const int lamp : lit) views_.at(lamp).overlay->SetActive(on);
            return;
        }
        lit_.at(mainLamp) = on;
        for (const int lamp : lit) lit_.at(lamp) = on;
    };
    // Clears the chase and lights the chosen halos here, because `light` leaves the halos alone
    // when it blinks frames or overlays.
    SetAll(false);
    lit_.at(mainLamp) = true;
    for (const int lamp : lit) lit_.at(lamp) = true;
    light(true);
    // With three shots, `shown` 2 gives the short blink and `shown` 3 the long one with the
    // callback.
    const bool last = shown == std::ssize(shots);
    const int blinks = last ? kLastShotBlinks : kShotBlinks;
    for (int time = 0; time < blinks; ++time) {
        light(false);
        co_await Seconds(kShotBlink);
        // Every blink ends lit, so the lamps stay on after the routine until something else
        // changes them.
        light(true);
        co_await Seconds(kShotBlink);
        if (last && time == kThirdBlink && afterThirdBlink) afterThirdBlink();
    }
}

void Ring24::AllPrizeLampControl(bool on, int from) {
    if (on) {
        StartRoutine(AllPrizes(from), "AllPrizes");
        return;
    }
    StopRoutine("AllPrizes");
    for (const View& view : views_) {
        view.highlight->SetActive(false);
        // Also takes away an icon left by AllPrizeBoard, and gives a bare lamp its bare picture,
        // so that `bare` stays true to what is shown.
        view.picture->SetSprite(view.bare ? view.barePicture : view.own);
    }
    SetBackLamp(GameType::Normal);
}

Routine Ring24::AllPrizes(int from) {
    // From 24 the sweep starts at lamp 1 and ends on lamp 0; from 10 it goes from 11 round to 10.
    int lamp = from >= kLamps24 ? 0 : from;
    for (int step = 0; step < kLamps24; ++step) {
        lamp = (lamp + 1) % kLamps24;
        views_[lamp].highlight->SetActive(true);
        if (step == kLamps24 - 1) SetBackLamp(GameType::AllPrizes);
        co_await Seconds(kAllPrizesStep);
    }
}

void Ring24::AllPrizeBoardControl(bool on, int from, std::string icon) {
    // Both sweeps go by this name, so one still under way is stopped first and can't change lamps
    // behind the new one.
    StopRoutine("AllPrizes");
    StartRoutine(AllPrizeBoard(on, from, std::move(icon)), "AllPrizes");
}

Routine Ring24::AllPrizeBoard(bool on, int from, std::string icon) {
    int lamp = from >= kLamps24 || from < 0 ? 0 : from;
    for (int step = 0; step < kLamps24; ++step) {
        lamp = (lamp + 1) % kLamps24;
        const View& view = views_[lamp];
        view.picture->SetSprite(on ? icon : view.own);
        view.highlight->SetActive(on);
        // Turning on, the back lamps change only with the last lamp; turning off, they are normal
        // from the first.
        if (on && step == kLamps24 - 1) SetBackLamp(GameType::AllPrizes);
        if (!on) SetBackLamp(GameType::Normal);
        co_await Seconds(kAllPrizeBoardStep);
    }
}

void Ring24::SetAllPrizesValues(const std::vector<int>& values) {
    // Emptied first, so that a shorter list leaves no former values on the remaining lamps.
    for (View& view : views_) view.value->SetText("");
    for (std::size_t k = 0; k < values.size() && k < views_.size(); ++k) {
        // Value 0 goes to lamp 1 and value 23 to lamp 0, which is result 24; values after the 24th
        // are ignored.
        views_[(k + 1) % kLamps24].value->SetText(fmt::format("{}{}", bareValues ? "" : "×", values[k]));
    }
}

bool Ring24::HighlightOn(int lamp) const {
    return views_.at(lamp).highlight->ActiveSelf();
}

}  // namespace gh::lamp24
