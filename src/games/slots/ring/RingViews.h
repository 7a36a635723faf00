// What the panels and descriptors of the ring games share: the win box over the reels, the free-game counter beside
// them, the fade between two looks of the frame and scenery, and the end of the round's decoding.
#pragma once

#include "base/Math.h"
#include "base/Object.h"
#include "core/text/Phrase.h"

namespace gh {
class Image;
class Node;
class Text;
struct GameData;
}  // namespace gh

namespace gh::ring {

// The win box at the foot of a window of `window`, hidden, which pops as it shows; `text` is its amount.
Ref<Node> AddWinBox(Node& stage, Vec2 window, Ref<Text>& text);
// The free-game counter at `at`, hidden, under a caption; `count` is its "played/total".
Ref<Node> AddFreeCounter(Node& stage, Vec2 at, const Phrase& caption, Ref<Text>& count);
// Puts the frame's `sprite` on, or its "ReelFrame" back, and fades `scenery` in or out over `fadeTime`; at 0, shows or
// hides it at once.
void FadeLook(const Ref<Image>& frame, const char* sprite, const Ref<Node>& scenery, bool on, double fadeTime);

// The free game, checked against the bet, the jackpot, the red envelope and the cells: what every ring game decodes
// after its own members.
void DecodeRest(const GameData& round);

}  // namespace gh::ring
