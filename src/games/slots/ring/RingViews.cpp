/*
 * Builds hidden widgets for a ring game's stage and hands back, through reference parameters, the
 * texts that the caller fills later. It also swaps the frame and scenery between two looks, and
 * runs the decode steps that close a round.
 */
#include "games/slots/ring/RingViews.h"

#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "rooms/DecoderSteps.h"
#include "slot/kit/SlotScene.h"

namespace gh::ring {

Ref<Node> AddWinBox(Node& stage, Vec2 window, Ref<Text>& text) {
    // The box is 76 high and its centre lies 46 above the window's lower edge, which leaves a gap
    // of 8. In a window 500 high the centre is at -204 and the box spans -242 to -166.
    Ref<Node> box = Hidden(AddImage(stage, "WinBox", "WinBox", {0, -window.y / 2 + 46}, {380, 76})).GetNode();
    box->Add<Animator>(Clip("Show", 0.3).Pop());
    text = AddText(box, "WinText", "", {}, {340, 60}, look::kGoldValue.Sized(44));
    return box;
}

Ref<Node> AddFreeCounter(Node& stage, Vec2 at, const Phrase& caption, Ref<Text>& count) {
    Ref<Node> counter = Hidden(look::AddPanel(stage, "FreeGameCounter", at, {164, 150})).GetNode();
    look::AddLabel(counter, "FreeGameCaption", caption, {0, 40}, {150, 30}, look::kLabel);
    count = AddText(counter, "FreeGameCount", "", {0, -14}, {150, 60}, look::kGoldValue.Sized(46));
    return counter;
}

void FadeLook(const Ref<Image>& frame, const char* sprite, const Ref<Node>& scenery, bool on, double fadeTime) {
    if (frame) {
        // `sprite` is read only when `on` is true.
        frame->SetSprite(on ? sprite : "ReelFrame");
    }
    if (!scenery) {
        return;
    }
    // An earlier fade must end first, or it would go on changing alpha against the new one.
    Tweens::Kill(*scenery);
    if (fadeTime <= 0) {
        scenery->alpha = on ? 1 : 0;
        scenery->SetActive(on);
        return;
    }
    // Scenery has to be active while it fades, in either direction, so hiding waits for the fade's
    // end.
    scenery->SetActive(true);
    // The lambda holds its own Ref because `scenery` is only a reference to the caller's, which
    // may be gone by then.
    Tweens::Fade(*scenery, on ? 1 : 0, fadeTime).OnComplete([node = scenery] { node->SetActive(node->alpha > 0); });
}

void DecodeRest(const GameData& round) {
    decode::LogFreeGame(round);
    decode::FreeGame(round, decode::kFull.WithBetCheck());
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

}  // namespace gh::ring
