/*
 * Runs a catch's show and cleans up after it. StartShow wraps the show in PlayShow, which awaits
 * it and then calls FishEnd. Stage and Overlay make their nodes on first use, and ClearStage
 * removes them both when the fish ends and when StopShow makes room for another show. A win held
 * by HoldWin survives StopShow and is paid out in FishEnd.
 */
#include "games/fish/special/SpecialFish.h"

#include "base/Log.h"
#include "core/Stores.h"
#include "games/fish/FishGame.h"

namespace gh::fish {

Node& SpecialFish::AddUpright(std::string_view name) {
    return *upright_.emplace_back(AddNode(*this, name));
}

void SpecialFish::AddAttackPoints(float reach) {
    for (const float x : {0.f, reach, -reach}) Attackpiont.push_back(AddNode(*this, "Attackpiont", {x, 0}));
}

void SpecialFish::Init() {
    spawnTime_ = SyncValue;
}

void SpecialFish::Tick(float dt) {
    // Puts back the value from Init before the base reads it, which undoes changes made since.
    if (!followsScriptTime) SyncValue = spawnTime_;
    Fish::Tick(dt);
    // Comes after the base's tick, which may have turned the fish.
    for (const Ref<Node>& node : upright_) node->SetWorldAngle(0);
}

void SpecialFish::FishEnd() {
    ClearStage();
    // The exchange empties heldWin_, so a second call can't pay the win twice.
    if (const auto held = std::exchange(heldWin_, std::nullopt)) {
        MainUser().AddArtCredit(*held);
        AwardPlayerCtrl->LockWeapon(false);
    }
    Fish::FishEnd();
}

void SpecialFish::StartShow(Routine show) {
    SetLayer(order::kDeadFish);
    StartRoutine(PlayShow(std::move(show)));
}

void SpecialFish::StopShow() {
    StopAllRoutines();
    Tweens::Kill(GetNode());
    ClearStage();
    // The stopped show may have left the fish faded, and the next one needs it visible.
    GetNode().alpha = 1;
}

void SpecialFish::ClearStage() {
    for (Ref<Node>* node : {&stage_, &overlay_}) {
        if (*node) (*node)->Destroy();
        *node = {};
    }
}

Routine SpecialFish::PlayShow(Routine show) {
    co_await show;
    FishEnd();
}

bool SpecialFish::Readable(bool wasRead, const std::string& info) {
    if (wasRead) return true;
    LogWarning("The catch of {} can't be read: {}", type, info);
    FishEnd();
    return false;
}

Node& SpecialFish::Stage() {
    if (!stage_) {
        stage_ = AddNode(Game().sea, EnumName(type) + "Show");
        SetSorting(stage_, order::kEffects);
    }
    return *stage_;
}

Node& SpecialFish::Overlay() {
    if (!overlay_) overlay_ = AddNode(Game().overlay, EnumName(type) + "Show");
    return *overlay_;
}

void SpecialFish::HoldWin(double amount) {
    // The other seats hold nothing, so FishEnd skips the payout for them.
    if (!AwardPlayerCtrl->IsMain()) return;
    heldWin_ = amount;
    AwardPlayerCtrl->LockWeapon(true);
}

}  // namespace gh::fish
