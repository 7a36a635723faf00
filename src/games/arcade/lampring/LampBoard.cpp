/*
 * Shows a ring of lamps under the running lights, with the sounds and blinks of their stops. Most
 * methods only set flags or switch nodes: held keeps a lamp lit without a light, and covered
 * darkens it even under one. OnLateFrame turns the flags and the shade from the runs into colours,
 * so a colour set elsewhere on those pictures is overwritten in the next frame. Veils, dark masks,
 * covers and win effects are optional layers added after AddTo, and the first three decide how a
 * lamp is dimmed. Moves of the lights arrive through the event subscribed to in OnCreate.
 */
#include "games/arcade/lampring/LampBoard.h"

#include <algorithm>

#include "engine/motion/Animator.h"

namespace gh {
namespace {

// A slowing light ticks only from this move on.
constexpr int kFirstTick = 21;
constexpr int kFirstSubRunTick = 31;
constexpr int kStopBlinks = 4;
constexpr double kBlinkTime = 0.2;

}  // namespace

std::vector<Vec2> RingPlaces(int across, int down, Vec2 pitch, Vec2 reach) {
    std::vector<Vec2> places;
    // The second pass mirrors the first through the centre, so that the places follow each other
    // round the ring without a jump. With 3 across and a pitch of 10, the first row runs x = -10,
    // 0, 10 and the opposite one 10, 0, -10. There are 2 × (across + down) places.
    for (const float side : {1.f, -1.f}) {
        for (int lamp = 0; lamp < across; ++lamp) {
            places.push_back(Vec2((lamp - (across - 1) / 2.f) * pitch.x, reach.y) * side);
        }
        for (int lamp = 0; lamp < down; ++lamp) {
            places.push_back(Vec2(reach.x, ((down - 1) / 2.f - lamp) * pitch.y) * side);
        }
    }
    return places;
}

LampBoard& LampBoard::AddTo(NodeArg parent, const std::vector<LampLook>& lamps, float lampSize,
                            const LampProperties& ring, LampCues cues) {
    Node& node = AddNode(parent, "Lamps");
    auto& board = node.Add<LampBoard>();
    board.cues_ = std::move(cues);
    board.run = node.Add<LampRun>(ring);
    // Under all the lamps, so that a halo that reaches a neighbour does not part the lamps' pictures from each other.
    board.glows_ = AddNode(node, "Glows");
    // The order of the looks gives the lamps their numbers. AddLamp hangs each halo under glows_,
    // so that node has to exist by now.
    for (const LampLook& look : lamps) board.AddLamp(look, lampSize);

    Image& flash = AddImage(node, "BingoFX", "Rays", {}, Vec2(lampSize, lampSize) * 2.8f);
    flash.additive = true;
    board.bingoFX_ = flash.GetNode();
    board.bingoFX_->color = Rgb(0xFFE27A);
    // The flash lasts 1.6 seconds, just as long as the four blinks at a stop, each of them 0.2
    // dark and 0.2 lit.
    board.bingoFX_->Add<Animator>(Clip("Idle", 1).Fade(0, 0))
        .Add(Clip("LightBingoFX", 2 * kStopBlinks * kBlinkTime).Zoom(0.4f, 1.2f).Spin(0.3f).Fade(1, 0, Ease::InQuad));
    return board;
}

void LampBoard::AddLamp(const LampLook& look, float size) {
    const Vec2 square{size, size};
    View& lamp = lamps_.emplace_back();
    lamp.node = AddNode(*this, fmt::format("Lamp{}", lamps_.size() - 1), look.at, square);
    Image& glow = AddImage(glows_, fmt::format("Glow{}", lamps_.size() - 1), "Lamp_Halo", look.at, square * 1.6f);
    glow.additive = true;
    lamp.glow = glow.GetNode();
    lamp.mask = AddImage(lamp.node, "Picture", look.picture, {}, square).GetNode();
    lamp.picture = look.picture;
    lamp.winFrame = Hidden(AddImage(lamp.node, "WinFrame", "Table_WinMark", {}, square * 1.18f)).GetNode();
    lamp.betLight = Hidden(AddImage(lamp.node, "BetLight", "Coin", square * 0.34f, square * 0.3f)).GetNode();
    lamp.node->Add<Animator>(Clip("Idle", 1))
        .Add(Clip("LampBingo", 0.7).Looping().Pulse(0.1f).On("WinFrame").Blink(1, 0.35f));
}

void LampBoard::OnCreate() {
    run->mLampManager.OnLampGroupMove.Subscribe(*this, &LampBoard::OnLampGroupMove);
}

void LampBoard::ResetLamp() {
    // Must come first: a blink still running would go on changing held, covered or the cover of a
    // lamp that has just been reset. Marks and bet lights are left as they are.
    StopAllRoutines();
    for (View& lamp : lamps_) {
        lamp.held = false;
        lamp.covered = false;
        lamp.won = false;
        lamp.winFrame->SetActive(false);
        if (lamp.effect) lamp.effect->SetActive(false);
        if (!lamp.winPicture.empty()) lamp.mask->Get<Image>().SetSprite(lamp.picture);
        if (lamp.cover) lamp.cover->SetActive(true);
        lamp.node->Get<Animator>().Rebind();
    }
}

void LampBoard::SetBetLights(const std::vector<int>& lamps) {
    for (View& lamp : lamps_) lamp.betLight->SetActive(false);
    // A number outside the ring throws here, as in ShowWinLamp, whereas Blink, Cover and Uncover
    // ignore it.
    for (const int lamp : lamps) lamps_.at(lamp).betLight->SetActive(true);
}

void LampBoard::ShowWinLamp(int lamp, std::string_view clip, bool framed) {
    View& view = lamps_.at(lamp);
    view.held = true;
    // Cover may take held away again, but won stays until ResetLamp, so WinLamps still names the
    // lamp.
    view.won = true;
    // Lit at once, even in the dark of a blink.
    if (blinksUnderTheLight) view.covered = false;
    view.winFrame->SetActive(framed);
    if (!view.winPicture.empty()) view.mask->Get<Image>().SetSprite(view.winPicture);
    view.node->Get<Animator>().Play(clip);
}

void LampBoard::SetWinPicture(int lamp, std::string picture) {
    lamps_.at(lamp).winPicture = std::move(picture);
}

void LampBoard::AddLampClip(const Clip& clip) {
    for (View& lamp : lamps_) lamp.node->Get<Animator>().Add(clip);
}

void LampBoard::AddLampClip(int lamp, const Clip& clip) {
    lamps_.at(lamp).node->Get<Animator>().Add(clip);
}

void LampBoard::UseLightMask() {
    for (View& lamp : lamps_) {
        Image& veil = AddImage(lamp.node, "Veil", "Circle", {}, lamp.node->size);
        // The veil goes directly above the picture, and so does a cover in AddCovers, so the one
        // added last lies lower. For the veil to lie over the cover, call this before AddCovers.
        veil.GetNode().SetSiblingIndex(lamp.mask->SiblingIndex() + 1);
        lamp.veil = veil.GetNode();
    }
}

void LampBoard::AddDarkMask(float alpha) {
    darkMask_ = alpha;
    for (View& lamp : lamps_) {
        // The lamp's own shape, over all that the lamp shows.
        Image& dark = AddImage(lamp.node, "DarkMask", lamp.picture, {}, lamp.node->size);
        dark.GetNode().color = kBlack;
        lamp.dark = dark.GetNode();
    }
}

void LampBoard::AddCovers(Color tint) {
    covers_ = true;
    coverTint_ = tint;
    for (View& lamp : lamps_) {
        Image& cover = AddImage(lamp.node, "Cover", "LampCover", {}, lamp.node->size);
        cover.GetNode().SetSiblingIndex(lamp.mask->SiblingIndex() + 1);
        lamp.cover = cover.GetNode();
    }
}

// Switches the cover's node alone; the covered flag of the blinks is a separate thing.
void LampBoard::SetCovered(int lamp, bool covered) {
    if (lamp >= 0 && lamp < LampCount() && lamps_[lamp].cover) lamps_[lamp].cover->SetActive(covered);
}

void LampBoard::AddWinEffects(const std::function<void(Node& effect)>& build) {
    for (View& lamp : lamps_) {
        // Behind the lamp's picture, so that the lamp still shows.
        lamp.effect = Hidden(AddNode(lamp.node, "Effect"));
        lamp.effect->SetAsFirstSibling();
        // PlayWinEffect with a clip, and ShowsWinEffect, ask this node for its Animator, so build
        // is where it gets one.
        build(*lamp.effect);
    }
}

void LampBoard::PlayWinEffect(int lamp, std::string_view clip, float scale) {
    if (lamp < 0 || lamp >= LampCount() || !lamps_[lamp].effect) return;
    Node& effect = *lamps_[lamp].effect;
    effect.SetActive(true);
    effect.scale = {scale, scale, 1};
    if (!clip.empty()) effect.Get<Animator>().Play(clip);
}

bool LampBoard::ShowsWinEffect(int lamp, std::string_view clip) const {
    const Ref<Node>& effect = lamps_.at(lamp).effect;
    return effect && effect->ActiveSelf() && effect->Get<Animator>().IsIn(clip);
}

void LampBoard::Blink(int lamp, int times, bool flash) {
    // LightOC indexes the lamps without a check, so numbers outside the ring are dropped here.
    if (lamp >= 0 && lamp < LampCount()) StartRoutine(LightOC(times, lamp, flash));
}

void LampBoard::Uncover(int lamp) {
    if (lamp >= 0 && lamp < LampCount()) lamps_[lamp].held = true;
}

void LampBoard::Cover(int lamp) {
    if (lamp >= 0 && lamp < LampCount()) lamps_[lamp].held = false;
}

bool LampBoard::IsUncovered(int lamp) const {
    return lamp >= 0 && lamp < LampCount() && lamps_[lamp].held;
}

void LampBoard::SetMark(int lamp, bool on) {
    if (lamp < 0 || lamp >= LampCount()) return;
    View& view = lamps_[lamp];
    // A mark is made on its first use, so ClearMarks creates nothing on lamps that never had one.
    if (!view.mark && !on) return;
    if (!view.mark) {
        const Vec2 size = view.node->size;
        Image& mark = AddImage(view.node, "Mark", "LampMark", {0, -size.y * 0.3f}, size * 0.5f);
        mark.GetNode().Add<Animator>(Clip("Open", 0.3).Pop());
        view.mark = mark.GetNode();
    }
    view.mark->SetActive(on);
    if (on) view.mark->Get<Animator>().Play("Open");
}

void LampBoard::ClearMarks() {
    for (int lamp = 0; lamp < LampCount(); ++lamp) SetMark(lamp, false);
}

std::vector<int> LampBoard::WinLamps() const {
    std::vector<int> lit;
    for (int index = 0; index < std::ssize(lamps_); ++index) {
        if (lamps_[index].won) lit.push_back(index);
    }
    return lit;
}

void LampBoard::OnLateFrame() {
    for (int index = 0; index < std::ssize(lamps_); ++index) {
        const View& lamp = lamps_[index];
        // With a dark mask, the lights and the flags work on separate pictures: a light only lifts
        // the mask, while held and covered alone dim the lamp's own picture. With darkMask_ at 0.6
        // and a shade of 0.5, the mask's alpha is 0.3 and the glow's 0.25.
        if (lamp.dark) {
            float masked = 1;
            for (const auto& light : run->mLampManager.GetLamps()) masked = std::min(masked, light->ShadeAt(index));
            const bool covered = lamp.covered || !lamp.held;
            lamp.mask->color = Gray(1 - (covered ? darkness : 0));
            lamp.dark->alpha = darkMask_ * masked;
            lamp.glow->alpha = (1 - masked) * (1 - masked);
            continue;
        }
        float shade = lamp.held ? 0 : 1;
        // Where several runs shade a lamp, the brightest counts.
        for (const auto& light : run->mLampManager.GetLamps()) shade = std::min(shade, light->ShadeAt(index));
        // Has to follow the lights, as a blink must darken the lamp even with a light resting on
        // it.
        if (lamp.covered) shade = 1;
        // Here the cover does the dimming in place of the picture, which keeps its full colour.
        if (coversDarken && lamp.cover) {
            lamp.mask->color = kWhite;
            lamp.cover->color = Gray(0, darkness * shade);
            lamp.glow->alpha = (1 - shade) * (1 - shade);
            continue;
        }
        if (lamp.veil) {
            lamp.veil->alpha = darkness * shade;
        } else {
            lamp.mask->color = Gray(1 - darkness * shade);
        }
        // The dark lies over the cover as over the lamp; a veil lies over both.
        if (lamp.cover) lamp.cover->color = lamp.veil ? coverTint_ : coverTint_ * Gray(1 - darkness * shade);
        // Squared, so that the halo fades faster than the lamp: at a shade of 0.5 it is down to
        // 0.25.
        lamp.glow->alpha = (1 - shade) * (1 - shade);
    }
}

void LampBoard::OnLampGroupMove(const LampManager::Lamps& moved) {
    // The first run speaks for the whole group, so runs moving together make one sound. The list
    // is never empty, as LampManager raises the event only with something in it.
    Lamp& light = *moved.front();
    if (light.mRunKind == RunKind::Shoot) return OnShootMove(light);
    const bool subRun = light.mRunKind == RunKind::Sup_Special;
    const bool moving = light.state >= LampState::SpeedUp && light.state <= LampState::SlowDown;
    // Only the moving states return here; the stop has to fall through to its own sound and
    // blinks.
    if (cues_.tickAllTheWay && !subRun && moving) {
        if (!GameAudio().IsSoundPlaying(cues_.tick)) GameAudio().PlaySound(cues_.tick);
        return;
    }
    // The flag lives on the light and Run clears it, so this sounds once a run.
    if (light.state == LampState::SpeedUp && subRun && !std::exchange(light.SubRunEffectSound, true)) {
        GameAudio().PlaySound(cues_.subRun);
    } else if (light.state == LampState::SlowDown) {
        // Counts the moves reported while slowing, not the lamps passed: the first 20 are silent,
        // or 30 for a sub run. The stop sets the count back for the next run.
        if (++soundHit_ >= (subRun ? kFirstSubRunTick : kFirstTick)) GameAudio().PlaySound(cues_.tick);
    } else if (light.state == LampState::End) {
        soundHit_ = 0;
        const AudioTag& stop = subRun ? cues_.subStop : cues_.stop;
        if (subRun || !cues_.stopUnlessSounding || !GameAudio().IsSoundPlaying(stop)) GameAudio().PlaySound(stop);
        StartRoutine(LightOC(kStopBlinks, light.location, true, stopStaysLit));
    }
}

// A shoot has no slowing: the move on which it stops slowing is its arrival, and a shoot of no way may arrive
// without moving, so that, unless shootOfNoWayArrives is off, its trail's end stands for it.
void LampBoard::OnShootMove(Lamp& shoot) {
    if (shoot.state == LampState::SpeedUp || shoot.state == LampState::MaxSpeed) {
        if (!cues_.shootTick.name.empty() && !GameAudio().IsSoundPlaying(cues_.shootTick)) {
            GameAudio().PlaySound(cues_.shootTick);
        }
        return;
    }
    const bool arrives = shootOfNoWayArrives ? shoot.state >= LampState::SlowDown : shoot.state == LampState::SlowDown;
    // Slowing, stopping and the trail's end can each be reported, and the flag lets only the first
    // of them through.
    if (!arrives || std::exchange(shoot.SubRunEffectSound, true)) return;
    // The rays play wherever they were last placed, in place of moving to the lamp.
    if (shootFlashStaysPut) {
        bingoFX_->Get<Animator>().Play("LightBingoFX");
    } else {
        Flash(shoot.EndLamp());
    }
    // Keeps the lamp lit once the light is gone. EndLamp is used because a light without slowing
    // may be past its lamp until End sets it back.
    Uncover(shoot.EndLamp());
    if (!cues_.shootArrive.name.empty()) GameAudio().PlaySound(cues_.shootArrive);
}

void LampBoard::Flash(int lamp) {
    bingoFX_->position = lamps_.at(lamp).node->position;
    bingoFX_->Get<Animator>().Play("LightBingoFX");
}

Routine LampBoard::LightOC(int times, int lamp, bool flash, bool staysLit) {
    if (flash) Flash(lamp);
    // Each way of blinking ends differently: a cover stays off, staysLit leaves the lamp held, and
    // otherwise the lamp falls back to what held and the lights give it.
    const auto show = [this, lamp, staysLit](bool lit) {
        if (covers_) {
            lamps_[lamp].cover->SetActive(!lit);
        } else if (staysLit) {
            lamps_[lamp].held = lit;
            // A light resting on the lamp would keep it bright with held off, so covered has to
            // make the dark half of the blink.
            if (blinksUnderTheLight) lamps_[lamp].covered = !lit;
        } else {
            lamps_[lamp].covered = !lit;
        }
    };
    // Each blink goes dark first and ends lit, so the lamp is left lit; with 0 times it is not
    // touched.
    for (int blink = 0; blink < times; ++blink) {
        co_await Seconds(kBlinkTime);
        show(false);
        co_await Seconds(kBlinkTime);
        show(true);
    }
}

}  // namespace gh
