// The ring on screen: its lamps, dark but for the running lights and their trails, with the marks of the player's
// bets, the sounds of a run, the flash of a stop and the look of a win.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/audio/SysAudioHelper.h"
#include "engine/Build.h"
#include "engine/motion/Clip.h"
#include "games/arcade/lampring/LampRun.h"

namespace gh {

struct LampLook {
    Vec2 at;
    std::string picture;
};

// Clockwise from the left end of the top row: `across` lamps along the top and the foot, `down` on each side, and
// none in the corners. `reach` is how far the side columns and the rows stand from the middle.
std::vector<Vec2> RingPlaces(int across, int down, Vec2 pitch, Vec2 reach);

struct LampCues {
    AudioTag tick, stop, subRun, subStop;
    // The tick sounds, unless it is still sounding, at every move of a main or special run, and not only as it slows.
    bool tickAllTheWay = false;
    // The stop of a main or special run sounds only when its clip isn't still sounding.
    bool stopUnlessSounding = false;
    // A shoot ticks as it goes, unless the tick still sounds, and arrives with a flash, its lamp lit at once.
    AudioTag shootTick{}, shootArrive{};
};

class LampBoard : public Component {
public:
    static constexpr float kMaxMaskAlpha = 0.7f;

    // Adds the node "Lamps", with the LampRun that drives it.
    static LampBoard& AddTo(NodeArg parent, const std::vector<LampLook>& lamps, float lampSize,
                            const LampProperties& ring, LampCues cues);

    Ref<LampRun> run;
    // How far a lamp away from the lights is darkened, or veiled with the light mask: 0 not at all, 1 wholly.
    float darkness = kMaxMaskAlpha;
    // On: the lamp a run stops on blinks dark and bright, and stays bright after. Off: its cover blinks over it, the
    // light's own glow too, and it goes dark with the rest once the run has ended, unless it is shown as won.
    bool stopStaysLit = true;
    // On: with the stop staying lit, each of its blinks darkens the lamp even while the light still stands on it and
    // its trail closes up, so that every blink is seen.
    bool blinksUnderTheLight = false;
    // Off: a shoot of no way, which reaches its lamp without a move, neither flashes nor sounds; only a shoot that
    // moves onto its lamp arrives.
    bool shootOfNoWayArrives = true;
    // On: a shoot's arrival flashes where the last stop's flash stood, the flash not moved onto the shoot's lamp.
    bool shootFlashStaysPut = false;
    // On, with covers: the covers are the lamps' dark. A shown cover is black, as deep as its lamp is darkened away
    // from the lights, over the lamp's own colours; a lamp whose cover is off, as a stop's blink leaves it, stays
    // bright until the next reset, wherever the lights are.
    bool coversDarken = false;

    // All idle and dark.
    void ResetLamp();
    // Marks these lamps, and no others, as holding a stake.
    void SetBetLights(const std::vector<int>& lamps);
    // Lit, with the clip played on it, and the win frame up unless `framed` is off.
    void ShowWinLamp(int lamp, std::string_view clip = "LampBingo", bool framed = true);
    // The picture a lamp takes in place of its own while it is shown as won, until ResetLamp.
    void SetWinPicture(int lamp, std::string picture);
    // A clip for every lamp's animator, for ShowWinLamp; or for one lamp's.
    void AddLampClip(const Clip& clip);
    void AddLampClip(int lamp, const Clip& clip);
    // The lamps away from the lights are veiled in white, rather than darkened.
    void UseLightMask();
    // Two layers in place of one: a lamp's own dark, `darkness` deep, then lies only where the lamp is covered (at
    // rest, and wherever Cover, a blink or ResetLamp puts it), the lights passing over it; and over every lamp lies a
    // black mask this deep, cleared under the lights and their trails alone. A lamp uncovered away from the lights
    // stays under the mask.
    void AddDarkMask(float alpha);
    // A cover of this tint over every lamp, which ResetLamp puts on them all and darkens with its lamp (under a light
    // mask it keeps its tint, and the mask veils it with the lamp). A stop then blinks its lamp's cover on and off,
    // leaving it off, in place of blinking the lamp's light: the stopped lamp darkens with the rest once its light has
    // gone, until it is shown as won.
    void AddCovers(Color tint);
    bool IsCovered(int lamp) const { return lamps_.at(lamp).cover->ActiveSelf(); }
    // Puts one lamp's cover on or takes it off, leaving its light as it is.
    void SetCovered(int lamp, bool covered);
    // A hidden node "Effect" behind every lamp, that `build` fills and gives its clips; and the effect of a won lamp,
    // shown at that scale, playing that clip. ResetLamp hides them.
    void AddWinEffects(const std::function<void(Node& effect)>& build);
    void PlayWinEffect(int lamp, std::string_view clip, float scale = 1);
    bool ShowsWinEffect(int lamp, std::string_view clip) const;
    // The stop's flash, unless `flash` is off, and `times` blinks off and on that leave the lamp lit: 0.4 s each.
    void Blink(int lamp, int times, bool flash = true);
    // The stop's flash alone.
    void Flash(int lamp);
    // The lamps shown as won, framed or not.
    std::vector<int> WinLamps() const;
    int LampCount() const { return static_cast<int>(lamps_.size()); }
    // Bright with no light on it, and dark again.
    void Uncover(int lamp);
    void Cover(int lamp);
    bool IsUncovered(int lamp) const;
    // A mark ("LampMark") over the lamp; and none on any.
    void SetMark(int lamp, bool on);
    void ClearMarks();

    void OnCreate() override;
    void OnLateFrame() override;

private:
    struct View {
        Ref<Node> node;
        Ref<Node> glow;
        Ref<Node> mask;
        Ref<Node> betLight;
        Ref<Node> winFrame;
        Ref<Node> mark;   // made when first shown
        Ref<Node> veil;   // with the light mask
        Ref<Node> dark;   // with the dark mask
        Ref<Node> cover;  // with covers
        Ref<Node> effect;
        std::string picture, winPicture;
        bool held = false;     // stays bright with no light on it
        bool covered = false;  // dark, whatever lights it
        bool won = false;
    };

    void AddLamp(const LampLook& look, float size);
    void OnLampGroupMove(const LampManager::Lamps& moved);
    void OnShootMove(Lamp& shoot);
    Routine LightOC(int times, int lamp, bool flash = true, bool staysLit = true);

    LampCues cues_;
    std::vector<View> lamps_;
    Ref<Node> glows_;
    Ref<Node> bingoFX_;
    Color coverTint_ = kWhite;
    float darkMask_ = 0;
    bool covers_ = false;
    int soundHit_ = 0;
};

}  // namespace gh
