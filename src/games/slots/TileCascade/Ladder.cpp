#include "games/slots/TileCascade/Ladder.h"

#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "slot/kit/SlotLayers.h"

namespace gh::tile_cascade {
namespace {

constexpr float kPitch = 132;
constexpr Vec2 kRungSize{122, 62};
constexpr float kLitScale = 1.18f;
constexpr double kLightTime = 0.25;
constexpr double kEntryTime = 0.5;  // of a rung that comes in alone

}  // namespace

MultiplierLadder& MultiplierLadder::AddTo(NodeArg parent, Vec2 at, bool litAlone) {
    MultiplierLadder& ladder = AddNode(parent, "MultiplierLadder", at).Add<MultiplierLadder>();
    SetSorting(ladder, kFeatureOrder - 1);
    ladder.litAlone_ = litAlone;
    for (int index = 0; index < std::ssize(ladder.rungs_); ++index) {
        const Vec2 place = litAlone ? Vec2() : Vec2((index - 1.5f) * kPitch, 0);
        Rung& rung = ladder.rungs_[index];
        rung.node = AddNode(ladder, fmt::format("Rung{}", index), place);
        rung.plate = AddImage(rung.node, "Plate", "LadderRung", {}, kRungSize);
        rung.text = AddText(rung.node, "Value", "", {0, 2}, kRungSize - Vec2(16, 10), look::kTitle.Sized(34));
    }
    ladder.Set(0, false);
    return ladder;
}

int MultiplierLadder::Value() const {
    return StepMultiplier(level_, free_);
}

void MultiplierLadder::Set(int level, bool freeGame) {
    level_ = std::clamp(level, 0, static_cast<int>(rungs_.size()) - 1);
    free_ = freeGame;
    const Ladder& values = freeGame ? kFreeLadder : kLadder;
    for (int index = 0; index < std::ssize(rungs_); ++index) {
        const Rung& rung = rungs_[index];
        const bool lit = index == level_;
        rung.text->SetText(fmt::format("×{}", values[index]));
        rung.plate->SetSprite(lit ? "LadderRungLit" : "LadderRung");
        if (litAlone_) {
            // A rung already in sight stays; one that comes in grows from nothing, but for the first.
            const bool entering = lit && !rung.node->ActiveSelf() && index > 0;
            rung.node->SetActive(lit);
            rung.node->alpha = 1;
            if (entering) {
                Tweens::Kill(*rung.node);
                rung.node->SetScale(0);
                Tweens::Scale(*rung.node, kLitScale, kEntryTime).SetEase(Ease::OutBack);
            } else if (lit && !Tweens::IsTweening(*rung.node)) {
                rung.node->SetScale(kLitScale);
            }
            continue;
        }
        // A rung goes out at once. The first lights up at once too; any other plays its light from the start each
        // time it is lit, again when it is lit once more for a later step.
        rung.node->SetActive(true);
        rung.node->alpha = lit ? 1 : 0.55f;
        Tweens::Kill(*rung.node);
        if (lit && index > 0) {
            rung.node->SetScale(1);
            Tweens::Scale(*rung.node, kLitScale, kLightTime).SetEase(Ease::OutBack);
        } else {
            rung.node->SetScale(lit ? kLitScale : 1.f);
        }
    }
}

void MultiplierLadder::HideRungs() {
    for (const Rung& rung : rungs_) {
        rung.node->SetActive(false);
    }
}

void MultiplierLadder::Pulse() {
    Node& lit = *rungs_[level_].node;
    Tweens::Kill(lit, true);
    Tweens::PunchScale(lit, {0.3f, 0.3f, 0}, 0.4, 5);
}

}  // namespace gh::tile_cascade
