#include "games/arcade/lampring/duel/RollObject.h"

#include "engine/Time.h"

namespace gh {
namespace {

constexpr int kFoeCount = 4;

}  // namespace

RollObject& RollObject::AddTo(NodeArg parent, std::string_view name, Vec2 at) {
    auto& roll = AddMask(parent, name, at, {kPitch, kPitch}, 14).Add<RollObject>();
    for (int foe = 0; foe < kFoeCount; ++foe) {
        const std::string sprite = fmt::format("Foe{}", foe);
        roll.foes_.emplace_back(AddImage(roll, sprite, sprite, {}, Vec2(kPitch, kPitch) * 0.9f).GetNode());
    }
    roll.Show(0);
    return roll;
}

void RollObject::StartSet(EFighterlType foe, int cycles) {
    rolling_.Stop();
    rolling_ = StartRoutine(RollRun(Random::Range(0, kFoeCount), ToInt(foe), cycles));
}

Routine RollObject::RollRun(int from, int foe, int cycles) {
    for (int leg = 0; leg <= cycles; ++leg) {
        const int way = leg < cycles ? kFoeCount : Wrap(foe - from, kFoeCount);
        for (float time = 0; time <= 1; time += Time::Delta()) {
            Show(from + way * time);
            co_await NextFrame();
        }
    }
    Show(static_cast<float>(foe));
}

void RollObject::Show(float offset) {
    offset_ = offset;
    for (int foe = 0; foe < kFoeCount; ++foe) {
        foes_[foe]->position.y = std::remainder(foe - offset, static_cast<float>(kFoeCount)) * kPitch;
    }
}

EFighterlType RollObject::Shown() const {
    return static_cast<EFighterlType>(Wrap(static_cast<int>(std::lround(offset_)), kFoeCount));
}

}  // namespace gh
