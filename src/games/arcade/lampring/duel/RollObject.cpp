#include "games/arcade/lampring/duel/RollObject.h"

#include "engine/Time.h"

namespace gh {

RollObject& RollObject::AddTo(NodeArg parent, std::string_view name, Vec2 at, int foes) {
    auto& roll = AddMask(parent, name, at, {kPitch, kPitch}, 14).Add<RollObject>();
    for (int foe = 0; foe < foes; ++foe) {
        const std::string sprite = fmt::format("Foe{}", foe);
        roll.foes_.emplace_back(AddImage(roll, sprite, sprite, {}, Vec2(kPitch, kPitch) * 0.9f).GetNode());
    }
    roll.Show(0);
    return roll;
}

void RollObject::StartSet(EFighterlType foe, int cycles) {
    const int count = static_cast<int>(foes_.size());
    if (ToInt(foe) >= 0 && ToInt(foe) < count) stopped_ = ToInt(foe);
    rolling_.Stop();
    rolling_ = StartRoutine(RollRun(Random::Range(0, count), stopped_, cycles));
}

Routine RollObject::RollRun(int from, int foe, int cycles) {
    for (int leg = 0; leg <= cycles; ++leg) {
        const int count = static_cast<int>(foes_.size());
        const int way = leg < cycles ? count : Wrap(foe - from, count);
        for (float time = 0; time <= 1; time += Time::Delta()) {
            Show(from + way * time);
            co_await NextFrame();
        }
    }
    Show(static_cast<float>(foe));
}

void RollObject::Show(float offset) {
    offset_ = offset;
    const int count = static_cast<int>(foes_.size());
    for (int foe = 0; foe < count; ++foe) {
        foes_[foe]->position.y = std::remainder(foe - offset, static_cast<float>(count)) * kPitch;
    }
}

EFighterlType RollObject::Shown() const {
    return static_cast<EFighterlType>(Wrap(static_cast<int>(std::lround(offset_)), static_cast<int>(foes_.size())));
}

}  // namespace gh
