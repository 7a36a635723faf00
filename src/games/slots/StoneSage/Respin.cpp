/*
 * Shows, hides and sounds the layers of the respin panel, and builds them hidden over the reels.
 * An entry brings in cover, fire, sparkles and figure through Entry, while RespinEndIn brings
 * ingots and the award and leaves the fire alone. RespinEndOut hides the award, and ResetAnim
 * hides the other layers. The methods name animator states by string, so each name must match a
 * clip added in AddRespinPanel. The song begun by RespinIn and the coin loop begun by RespinEndIn
 * run on until a later method stops them.
 */
#include "games/slots/StoneSage/Respin.h"

#include "core/audio/SysAudioHelper.h"
#include "core/store/GameInfoGlobal.h"
#include "core/store/SysPlayerController.h"
#include "core/ui/Look.h"
#include "games/slots/StoneSage/Sounds.h"
#include "slot/kit/SlotLayers.h"

namespace gh::stone_sage {
namespace {

// Seconds. The award counts up a second after the end opens, for two; the coins' loop ends three and a half seconds
// into the exit; the cover takes half a second to go before the rest goes with it.
constexpr double kAwardDelay = 1;
constexpr double kAwardCount = 2;
// Counted from the start of RespinEndOut. The flight clip lasts 1.2 seconds, so the rain goes on
// for 3.5 - 1.2 = 2.3 seconds after the figure has left.
constexpr double kExitCoins = 3.5;
// Serves as the length of the BlackOut clip and as ResetAnim's wait, so the cover's node is
// switched off just as its fade ends.
constexpr double kCoverOut = 0.5;
// BlackIn ends at this strength and BlackOut begins from it, so the cover doesn't jump in darkness
// as it starts to leave.
constexpr float kCoverAlpha = 0.7f;
constexpr float kCoverCorner = 20;
constexpr Vec2 kFigureSize{300, 340};

// Wakes the layer before starting the state, since the layers are built hidden. An unset reference
// is passed over, as in the helpers below.
void Show(const Ref<Animator>& animator, std::string_view state) {
    if (animator) {
        animator->GetNode().SetActive(true);
        animator->Play(state);
    }
}

// Changes the state without waking the node, so a layer that is hidden stays hidden.
void Play(const Ref<Animator>& animator, std::string_view state) {
    if (animator) {
        animator->Play(state);
    }
}

void Hide(const Ref<Animator>& animator) {
    if (animator) {
        animator->GetNode().SetActive(false);
    }
}

void ShowAll(const std::vector<Ref<Particles>>& effects, bool play) {
    for (const Ref<Particles>& effect : effects) {
        if (!effect) continue;
        effect->GetNode().SetActive(true);
        if (play) effect->Play();
    }
}

void HideAll(const std::vector<Ref<Particles>>& effects) {
    for (const Ref<Particles>& effect : effects) {
        if (effect) effect->GetNode().SetActive(false);
    }
}

// Changes the effect's own style, and the change lasts: after a call with false, the effect stays
// unlooped until a call with true.
void Loop(const std::vector<Ref<Particles>>& effects, bool loops) {
    for (const Ref<Particles>& effect : effects) {
        if (!effect) continue;
        effect->style.loops = loops;
        if (!loops) effect->Stop();
    }
}

// One of the sounds that come in variants, drawn with an even chance.
void PlayOneOf(StoneSage_Sound first, int count) {
    // The number drawn is added to the first variant's value, so the variants must stand one after
    // another in the enum.
    GameAudio().PlaySound(static_cast<StoneSage_Sound>(ToInt(first) + Random::Range(0, count)));
}

}  // namespace

// Restarts each layer from its first state, so it serves the first entry and the repeated ones
// alike. The fire is a bare particle effect with no animator, hence its separate handling.
void StoneSage_Respin::Entry(std::string_view pose) {
    Show(baseBlack, "BlackIn");
    if (fireParticle) {
        fireParticle->GetNode().SetActive(true);
        fireParticle->Play();
    }
    Show(BGFX, "Sparkle");
    Show(fullbodyStoneSage, pose);
}

void StoneSage_Respin::RespinIn() {
    using enum StoneSage_Sound;
    GameAudio().PlaySong(StoneSage_Song::SS_bgm_Respin);
    PlayOneOf(SS_snd_respinAnimStart, 2);
    GameAudio().PlaySound(SS_snd_fire);
    Entry("SS_Look_Respin");
}

// Leaves the song alone, as RespinIn has already started it. A respin of three spins thus sounds
// the fire four times: once at its opening and once for each spin.
void StoneSage_Respin::RespinBigCollectIn() {
    using enum StoneSage_Sound;
    Entry("SS_Laugh_Respin");
    PlayOneOf(SS_snd_respinPeachHit, 3);
    GameAudio().PlaySound(SS_snd_fire);
}

void StoneSage_Respin::StoneSageIn() {
    using enum StoneSage_Sound;
    Entry("SS_Laugh");
    GameAudio().PlaySound(SS_snd_fire);
    PlayOneOf(SS_snd_respinPeachHit, 3);
}

void StoneSage_Respin::RespinEndIn() {
    using enum StoneSage_Sound;
    Show(baseBlack, "BlackIn");
    // The last exit left the rain unlooped, so looping is turned on again before the rain is
    // shown.
    Loop(yuanbaoRain, true);
    ShowAll(yuanbaoRain, true);
    Show(fullbodyStoneSage, "SS_Eat_End");
    Show(BGFX, "Sparkle");
    if (AwardText) {
        AwardText->GetNode().SetActive(true);
        // Clears the figure left by an earlier respin, which would otherwise stand through the
        // second before the count begins.
        AwardText->SetText(ScoreText(0, 0));
    }
    // The award is read from the store here and passed by value, so a later change in the store
    // doesn't alter a count under way.
    StartRoutine(CountAward(Round().JpBonusPoint));
    ShowAll(yuanbaos, true);
    GameAudio().StopSong(StoneSage_Song::SS_bgm_Respin, false);
    GameAudio().PlaySound(SS_snd_respinEnd);
    GameAudio().PlaySound(SS_snd_respin_out);
    GameAudio().PlaySound(SS_snd_respinEndAnim);
    GameAudio().PlaySound_Loop(SS_snd_coin_loop);
}

// Returns once the tween has started, without waiting for it. The total stands 1 + 2 = 3 seconds
// after the call, so an exit before then hides the text in the middle of its count.
Routine StoneSage_Respin::CountAward(double award) {
    co_await Seconds(kAwardDelay);
    const float total = static_cast<float>(award);
    Tweens::Value(*this, 0, total, kAwardCount, [this](double value) {
        if (AwardText) AwardText->SetText(ScoreText(value, 0));
    }).OnComplete([this, total] {
        // Writes the exact total at the end, whatever value the last step of the tween gave.
        if (AwardText) AwardText->SetText(ScoreText(total, 0));
    });
}

// Expects the layers to be up from RespinEndIn, as it plays their states without waking them.
Routine StoneSage_Respin::RespinEndOut() {
    using enum StoneSage_Sound;
    Play(fullbodyStoneSage, "SS_Flying_Respin");
    Play(BGFX, "speedIn");
    if (AwardText) AwardText->GetNode().SetActive(false);
    co_await Seconds(kExitCoins);
    Loop(yuanbaoRain, false);
    GameAudio().StopSound(SS_snd_coin_loop, false);
    GameAudio().PlaySound(SS_snd_respin_out2);
    Play(BGFX, "speedOut");
}

// The figure and ingots go at once, but cover, sparkles and fire wait for the fade. An entry made
// during that half second would have those three layers hidden again when the wait ends.
Routine StoneSage_Respin::ResetAnim() {
    Play(baseBlack, "BlackOut");
    Hide(fullbodyStoneSage);
    HideAll(yuanbaos);
    HideAll(yuanbaoRain);
    co_await Seconds(kCoverOut);
    Hide(baseBlack);
    Hide(BGFX);
    if (fireParticle) fireParticle->GetNode().SetActive(false);
}

// The root stays active and its layers are hidden one by one, so each method can bring up just the
// layers it needs.
StoneSage_Respin& AddRespinPanel(Node& stage, Vec2 window) {
    Node& root = AddNode(stage, "RespinPanel", {}, window);
    SetSorting(root, SortingLayer::Default, kFeatureOrder + 1);
    StoneSage_Respin& panel = root.Add<StoneSage_Respin>();

    Node& cover = AddBox(root, "BaseBlack", Rgb(0x000000), {}, window, kCoverCorner).GetNode();
    cover.alpha = 0;
    panel.baseBlack = cover.Add<Animator>()
                          .Add(Clip("BlackIn", 0.3).Fade(0, kCoverAlpha))
                          .Add(Clip("BlackOut", kCoverOut).Fade(kCoverAlpha, 0));
    Hide(cover);

    // The sparkles and the animator share a node, so the zoom of speedIn and speedOut acts on the
    // sparkles' node. speedOut starts from the 1.25 at which speedIn ends.
    Node& fx = AddNode(root, "BGFX", {}, window);
    fx.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                    .rate = 18,
                                    .loops = true,
                                    .life = {1, 1.8f},
                                    .speed = {20, 80},
                                    .area = window,
                                    .size = {10, 28},
                                    .color = look::kGold,
                                    .otherColor = look::kGoldLight,
                                    .additive = true});
    panel.BGFX = fx.Add<Animator>()
                     .Add(Clip("Sparkle", 1.2).Looping().Pulse(0.04f))
                     .Add(Clip("speedIn", 0.4).Zoom(1, 1.25f))
                     .Add(Clip("speedOut", 0.4).Zoom(1.25f, 1).FadeOut());
    Hide(fx);

    // Stands on the window's lower edge. Directions are angles with 90 pointing up, so 70 to 110
    // sends the flames upwards in a narrow fan.
    Node& fire = AddNode(root, "Fire", {0, -window.y / 2}, {window.x, 40});
    panel.fireParticle = fire.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                                           .rate = 60,
                                                           .loops = true,
                                                           .life = {0.6f, 1.1f},
                                                           .speed = {120, 260},
                                                           .direction = {70, 110},
                                                           .area = {window.x, 20},
                                                           .size = {24, 56},
                                                           .endSize = 0.3f,
                                                           .color = Rgb(0xFFB020),
                                                           .otherColor = Rgb(0xF03A10),
                                                           .additive = true});
    Hide(fire);

    // The poses loop until another state replaces them. The flight runs once and carries the
    // figure up by a whole window height as it fades.
    Node& figure = AddImage(root, "FullbodyStoneSage", "FullbodyMonkey", {0, 20}, kFigureSize).GetNode();
    panel.fullbodyStoneSage = figure.Add<Animator>()
                                  .Add(Clip("SS_Look_Respin", 1.2).Looping().Sway(4))
                                  .Add(Clip("SS_Laugh_Respin", 0.5).Looping().Squash(0.06f))
                                  .Add(Clip("SS_Laugh", 0.5).Looping().Squash(0.06f))
                                  .Add(Clip("SS_Eat_End", 0.8).Looping().Hop(12))
                                  .Add(Clip("SS_Flying_Respin", 1.2).Slide({}, {0, window.y}, Ease::InQuad).FadeOut());
    Hide(figure);

    for (int burst = 0; burst < 3; ++burst) {
        // Spreads the bursts a third of the width apart around the middle: in a window 900 wide
        // they stand at -300, 0 and 300.
        Node& node = AddNode(root, "Yuanbao", {(static_cast<float>(burst) - 1) * window.x / 3, -60});
        // With playsWhenShown off, waking the node throws no ingots; the burst comes from the Play
        // call in ShowAll.
        panel.yuanbaos.push_back(node.Add<Particles>(ParticleStyle{.sprite = fmt::format("YuanBao{}", burst + 1),
                                                                   .burst = 14,
                                                                   .playsWhenShown = false,
                                                                   .life = {0.7f, 1.1f},
                                                                   .speed = {260, 520},
                                                                   .direction = {40, 140},
                                                                   .size = {26, 44},
                                                                   .spin = {-240, 240},
                                                                   .gravity = 1000,
                                                                   .fadeOut = 0.3f}));
        Hide(node);
    }
    // Starts 30 above the window's upper edge and falls at 260 to 280, close to straight down,
    // across the full width.
    Node& rain = AddNode(root, "YuanbaoRain", {0, window.y / 2 + 30});
    panel.yuanbaoRain.push_back(rain.Add<Particles>(ParticleStyle{.sprite = "YuanBao1",
                                                                  .rate = 24,
                                                                  .loops = true,
                                                                  .life = {1.4f, 2},
                                                                  .speed = {140, 260},
                                                                  .direction = {260, 280},
                                                                  .area = {window.x, 0},
                                                                  .size = {24, 40},
                                                                  .spin = {-180, 180},
                                                                  .gravity = 300}));
    Hide(rain);

    // Sits 90 above the lower edge with a margin of 20 on either side, and stays empty until
    // RespinEndIn writes the first zero.
    panel.AwardText =
        AddText(root, "AwardText", "", {0, -window.y / 2 + 90}, {window.x - 40, 100}, look::kGoldValue.Sized(72));
    Hide(panel.AwardText->GetNode());
    return panel;
}

}  // namespace gh::stone_sage
