/*
 * Carries a fish along its path until the path ends or a player catches it. Tick drives the mover,
 * and at the path's end FishEnd hides the fish and marks it for removal. TakeCatch only marks it
 * dead, which stops the path but leaves the node in place for the catch's show. It also stores the
 * winner and the target, so it must run before MoveToPlayer.
 */
#include "games/fish/sea/Fish.h"

#include "engine/Build.h"
#include "engine/motion/Tween.h"
#include "games/fish/Field.h"
#include "games/fish/FishGame.h"
#include "games/fish/seats/PlayerController.h"

namespace gh::fish {
namespace {

constexpr double kMoveToPlayerTime = 0.5;

// Numbers count from 1, and one beyond the list gives its last entry.
template <class T>
T EntryFor(const std::vector<T>& list, int number, EFishType type) {
    // Must come first: with a count of 0 the clamp's bounds would be reversed.
    if (list.empty()) return {};
    const int count = static_cast<int>(list.size());
    if (number < 1 || number > count) LogWarning("{} 超出{}位置範圍", number, type);
    return list[std::clamp(number, 1, count) - 1];
}

}  // namespace

std::string FishIcon(EFishType type) {
    return "Fish_" + EnumName(type);
}

ColliderShape BodyShape(Gait gait, Vec2 size) {
    // The circle grows with the sum of the sides: 100 by 50 gives 0.2 * 150 = 30.
    return gait == Gait::Swim ? ColliderShape::Capsule(size * Vec2(0.88, 0.66))
                              : ColliderShape::Circle(0.2f * (size.x + size.y));
}

void Fish::Tick(float dt) {
    if (!isDead && !Swim(dt)) FishEnd();
}

void Fish::Hit() {
    if (body) body->Flash();
}

void Fish::FishEnd() {
    isDead = true;
    isDestroy = true;
    SetActive(false);
}

Vec2 Fish::GetPosition() const {
    // Takes the first attack point in bounds, so OutBound is true only when all of them are out.
    // If none is in bounds the first point serves, or the node when there are none.
    for (const Ref<Node>& point : Attackpiont) {
        const Vec2 at = point->WorldPosition().XY();
        if (!CalculateOutBound(at)) return at;
    }
    return (Attackpiont.empty() ? GetNode() : *Attackpiont.front()).WorldPosition().XY();
}

bool Fish::OutBound() const {
    return CalculateOutBound(GetPosition());
}

FishBody& Fish::AddBody(std::string_view sprite, Gait gait, Vec2 size) {
    body = AddFishBody(GetNode(), sprite, gait, size);
    body->hurt = Game().edition.hitFlash;
    // Measured on the body's own node, so the body has to be added first.
    hitAreas.push_back({body->GetNode(), BodyShape(gait, body->GetNode().size)});
    return *body;
}

bool Fish::Swim(float dt) {
    // A fish without a mover never ends by itself here.
    if (!moveCtrler) return true;
    // Set before the update, which chooses its speed from this value.
    moveCtrler->syncTimerValue = SyncValue;
    moveCtrler->Update(dt);
    return !moveCtrler->PathEnd();
}

void Fish::TakeCatch(PlayerController& winner, double caughtWin, double caughtBet) {
    AwardPlayerCtrl = winner;
    AwardPos = winner.AwardPosition();
    win = caughtWin;
    bet = caughtBet;
    isDead = true;
}

void Fish::SetLayer(int layer) {
    SetSorting(GetNode(), layer);
}

void Fish::PlayFadeOut(double time) {
    Tweens::Fade(GetNode(), 0, time);
}

void Fish::MoveToPlayer() {
    Node& node = GetNode();
    const float level = AwardPlayerCtrl->IsAtTop() ? 0 : 180;
    Tweens::MoveWorld(node, AwardPos, kMoveToPlayerTime);
    // Turns by the difference from the present angle, so a rotation of several full turns isn't
    // unwound.
    Tweens::Rotate(node, node.rotation.z + DeltaAngle(node.rotation.z, level), kMoveToPlayerTime);
}

Vec2 Fish::PathPos() const {
    return ToView(EntryFor(kind->paths.pathPos, fishInfo.extraInfoNum, type));
}

Vec2 Fish::PathPosOnScreen() const {
    return EntryFor(kind->paths.pathPos, fishInfo.extraInfoNum, type) * kUnit;
}

float Fish::PathRot() const {
    return TurnAngle(EntryFor(kind->paths.pathRot, fishInfo.extraInfoNum, type));
}

}  // namespace gh::fish
