/*
 * Lays the free game's art over the normal art according to a single share between 0 and 1. Wipe
 * sets how fast that share moves, EndWipe takes it straight to its end, and OnFrame advances it
 * and draws both the backdrop and the frames from it, which keeps them in step.
 */
#include "games/slots/TopReelCascade/Scenery.h"

#include "engine/draw/Screen.h"
#include "slot/kit/SlotScene.h"

namespace gh::top_reel_cascade {

Image& AddTurningBackdrop(Node& parent, const std::string& sprite) {
    Image& image = AddBackdrop(parent, sprite, sprite);
    // The name is captured by value, since the callback outlives the parameter.
    WatchOrientation(image, [&image, sprite](bool portrait) { image.SetSprite(portrait ? sprite + "_V" : sprite); });
    return image;
}

Scenery& Scenery::AddTo(Node& scene) {
    Node& node = AddCanvas(scene, "Scenery");
    Scenery& scenery = node.Add<Scenery>();
    AddTurningBackdrop(node, "Backdrop");
    scenery.free_ = Hidden(AddTurningBackdrop(node, "FreeBackdrop"));
    return scenery;
}

void Scenery::AddFrame(Image& frame) {
    Image& free = AddImage(frame, "FreeFrame", "FreeReelFrame", {}, frame.GetNode().size);
    free.GetNode().alpha = 0;
    frames_.emplace_back(free);
}

void Scenery::Wipe(bool toFreeGame, float seconds) {
    if (seconds <= 0) {
        shown_ = toFreeGame;
    }
    // Half a second gives a rate of 2, or -2 on the way back. The share goes on from where it
    // stands, so a wipe turned back at 0.25 takes 0.125 seconds.
    rate_ = seconds <= 0 ? 0 : (toFreeGame ? 1 : -1) / seconds;
}

void Scenery::EndWipe() {
    // The rate stays set after a wipe has run out, and its sign tells which end was meant.
    if (rate_ != 0) {
        shown_ = rate_ > 0 ? 1 : 0;
        rate_ = 0;
    }
}

void Scenery::OnFrame() {
    shown_ = Clamp01(shown_ + rate_ * Time::Delta());
    const Fill from = Screen::IsPortrait() ? Fill::FromTop : Fill::FromRight;
    free_->SetActive(shown_ > 0);
    free_->fill = from;
    free_->fillAmount = shown_;
    for (const Ref<Image>& frame : frames_) {
        if (framesWipe) {
            frame->GetNode().alpha = shown_ > 0 ? 1 : 0;
            frame->fill = from;
            frame->fillAmount = shown_;
        } else {
            frame->GetNode().alpha = shown_;
        }
    }
}

Animator& AddMascot(Node& parent, Vec2 at) {
    Node& figure = AddImage(AddNode(parent, "Mascot", at), "MascotFigure", "Mascot").GetNode();
    return figure.Add<Animator>()
        .Add(Clip("Idle", 2.4).Looping().Squash(0.025f))
        .Add(Clip("Hand", 0.9).Sway(10, 2))
        .Add(Clip("Jump", 0.7).Hop(40).Squash(0.08f))
        .Add(Clip("Win", 1).Hop(22, 2).Pulse(0.12f, 2))
        .Then("Hand", "Idle")
        .Then("Jump", "Idle")
        .Then("Win", "Idle");
}

}  // namespace gh::top_reel_cascade
