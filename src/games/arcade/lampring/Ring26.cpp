/*
 * Lays out the ring of 26 lamps and the word that announces a prize. The places are worked out
 * once for a ring and go both to its board and to its comets, so that the comets ride over the
 * very lamps drawn. The caller supplies the pictures of the keys' lamps, the run's properties and
 * the cues.
 */
#include "games/arcade/lampring/Ring26.h"

#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/arcade/lampring/rules/Results.h"
#include "slot/celebration/Effects.h"

namespace gh {
namespace {

constexpr int kAcross = 9, kDown = 4;
constexpr float kLampSize = 100;

}  // namespace

std::vector<Vec2> Ring26Places() {
    return RingPlaces(kAcross, kDown, {122, 103}, {604, 209});
}

LampBoard& AddRing26(NodeArg parent, const std::function<std::string(int key, int half)>& picture,
                     const LampProperties& ring, LampCues cues) {
    const std::vector<Vec2> places = Ring26Places();
    std::vector<LampLook> lamps;
    for (const Vec2 place : places) lamps.push_back({place, ""});
    // These two lamps belong to no key, so the loop below doesn't reach them.
    lamps[kUpperSpecialLamp].picture = "LampSpecialUp";
    lamps[kLowerSpecialLamp].picture = "LampSpecialDown";
    for (int key = 1; key <= kResultKeys; ++key) {
        for (const int half : {0, 1}) lamps[ToLampIndex(key, half)].picture = picture(key, half);
    }
    LampBoard& board = LampBoard::AddTo(parent, lamps, kLampSize, ring, std::move(cues));
    board.run->comets =
        AddNode(board, "Comets").Add<CometFactory>(places, kAcross, std::vector{look::kGold, look::kGood});
    return board;
}

Node& AddAwardWord(NodeArg parent, Vec2 size, Color veil) {
    Node& word = Hidden(AddNode(parent, "AwardWordRotation"));
    AddBox(word, "Veil", veil, {}, size);
    AddTurningRays(word, {}, 1100).color = look::kGold;
    // The picture is left empty for the caller to set, and keeps its proportions inside this box.
    AddImage(word, "Word", "", {}, {900, 206}).preserveAspect = true;
    // The word's pop ends at 0.9 seconds, before its pulse begins at 1.
    word.Add<Animator>(Clip("AwardWordOpen", 7.5)
                           .During(0, 0.4)
                           .FadeIn()
                           .On("Word")
                           .During(0, 0.9)
                           .Pop()
                           .Spin(2, Ease::OutQuad)
                           .During(1, 7.5)
                           .Pulse(0.08f, 8));
    return word;
}

}  // namespace gh
