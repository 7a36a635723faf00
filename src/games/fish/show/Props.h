// What the titles, the big fish and their shows are dressed with, and the motions that they share.
#pragma once

#include <string>
#include <string_view>

#include "engine/Build.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "games/fish/rules/Types.h"

namespace gh::fish {

inline constexpr Vec2 kScreen{1366, 768};

// The light that a kind of fish gives off, the orb that carries its counter, and what flies from it.
struct Theme {
    Color light;
    const char* orb;
    const char* mote;
};

inline constexpr Theme kGoldTheme{Rgb(0xFFC83C), "Show_Orb_gold", "Coin"};
inline constexpr Theme kFireTheme{Rgb(0xFF7A1E), "Show_Orb_fire", "Show_Flame"};
inline constexpr Theme kIceTheme{Rgb(0x6FD8FF), "Show_Orb_cyan", "Show_Snowflake"};
inline constexpr Theme kSeaTheme{Rgb(0x3FC8FF), "Show_Orb_cyan", "Bubble"};
inline constexpr Theme kThunderTheme{Rgb(0xB46BFF), "Show_Orb_violet", "Show_Lightning"};

Theme ThemeOf(EFishType type);
// The ribbon with its name.
std::string NameRibbon(EFishType type);

// Gold figures of this height.
Text& AddNumber(NodeArg parent, std::string_view name, std::string_view text, Vec2 at, float height);
// The same on a dark plate, which is the parent of what is returned.
Text& AddNumberPlate(NodeArg parent, std::string_view name, std::string_view text, Vec2 at, Vec2 size);
// A picture of this width.
Image& AddPicture(NodeArg parent, const std::string& sprite, Vec2 at, float width);
Image& AddLight(NodeArg parent, std::string_view sprite, Vec2 at, Vec2 size, Color color);
// A throbbing glow under turning rays.
Node& AddAura(NodeArg parent, Vec2 at, float diameter, Color color);
// They rise from an area for as long as it is shown.
Particles& AddMotes(NodeArg parent, const std::string& sprite, Vec2 at, Vec2 area, float rate);
Particles& AddCoinShower(NodeArg parent, Vec2 at);
// Light and motes along the edges of the screen.
Node& AddScreenFrame(NodeArg parent, const Theme& theme);
Node& AddVeil(NodeArg parent, Color color);
// Plays the clip over and over.
Node& Loop(NodeArg node, Clip clip);

inline constexpr double kBlastTime = 0.8;
// An explosion that removes itself; `shown` longer than it, its glow stays lit until then.
void Blast(NodeArg parent, Vec2 at, float diameter, const Theme& theme, double shown = kBlastTime);
inline constexpr double kThunderTime = 0.6;
// Bolts from a point outward, for a little over half a second; `shown` longer than that, they stay lit until then, and
// for ever when it is infinite.
Node& Thunder(NodeArg parent, Vec2 at, float reach, Color color, double shown = kThunderTime);

// From nothing, and shown if it was hidden.
Tween ScaleIn(NodeArg node, double seconds, Ease ease = Ease::OutQuad);
Tween FadeIn(NodeArg node, double seconds);
// To `peak`, and back to `rest`.
Tween Throb(NodeArg node, float peak, double up, double down, float rest = 1, Ease upEase = Ease::Linear);
// Up a little and down again; each way is a loop.
Tween Bob(NodeArg node, double seconds, int loops);
// In scores.
Tween CountUp(Text& text, double from, double to, double seconds, std::string prefix = "");
// `strength` is in world units.
Tween Tremble(NodeArg node, float strength, double seconds, int vibrato = 20);

// A dragon: a head, and coils that follow it along a route.
class Serpent : public Component {
public:
    // Its head comes `progress` of the way; at 1 its tail has arrived.
    void Lay(const Route& route, float progress);

    std::vector<Ref<Node>> parts;  // the head first
    float gap = 0;
};

Serpent& AddSerpent(NodeArg parent, EFishType dragon, float scale = 1);

}  // namespace gh::fish
